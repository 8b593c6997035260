#!/usr/bin/env bash
# Configures and builds the program and its tests for one target in build/TARGET.
# Usage: scripts/build.sh x86_64|i386|armhf|sanitize [extra cmake options, e.g. -DTOMBAX_WERROR=ON]
# "sanitize" is the x86-64 headless suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-}
build_targets=()
case "$target" in
  x86_64) target_options=() ;;
  # Google Benchmark is packaged for the host only, so the cross targets build no benchmarks.
  i386 | armhf)
    target_options=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$target.cmake" -DTOMBAX_BUILD_BENCHMARKS=OFF) ;;
  # Only the headless test programs: the optimisation level comes with the sanitizer options.
  sanitize)
    target_options=(-DCMAKE_BUILD_TYPE= -DTOMBAX_SANITIZE=ON -DTOMBAX_BUILD_BENCHMARKS=OFF -DTOMBAX_BUILD_E2E=OFF)
    build_targets=(--target core_tests ui_tests designer_tests random_use_tests platform_tests) ;;
  *)
    echo "usage: $0 x86_64|i386|armhf|sanitize [cmake options]" >&2
    exit 2 ;;
esac
shift
cmake -S "$root" -B "$root/build/$target" -DCMAKE_BUILD_TYPE=Release "${target_options[@]}" "$@"
cmake --build "$root/build/$target" --parallel "$(nproc)" "${build_targets[@]}"
