#!/usr/bin/env bash
# The test command: installs everything, builds x86-64, i386 and armhf and runs the headless test
# suite on each: armhf under qemu, i386 natively or under qemu where the kernel cannot run 32-bit
# x86 programs. Then the x86-64 headless suite once more with AddressSanitizer and
# UndefinedBehaviorSanitizer, with 300000 random actions on the window, and the end-to-end tests
# (label e2e, under Xvfb) on x86-64.
# Arguments are passed to cmake for every build (CI passes -DTOMBAX_WERROR=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-cross-deps.sh"
run_tests() {
  ctest --test-dir "$root/build/$1" --output-on-failure --no-tests=error --parallel "$(nproc)" "${@:2}"
}
for target in x86_64 i386 armhf; do
  echo "== $target: build"
  "$root/scripts/build.sh" "$target" "$@"
  echo "== $target: headless tests"
  run_tests "$target" --label-exclude e2e
done
echo "== x86_64 with sanitizers: build"
"$root/scripts/build.sh" sanitize "$@"
echo "== x86_64 with sanitizers: headless tests and random use"
TOMBAX_RANDOM_ACTIONS=300000 \
  LSAN_OPTIONS="suppressions=$root/tests/sanitizer/leaks.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1 \
  run_tests sanitize
echo "== x86_64: end-to-end test under Xvfb"
run_tests x86_64 --label-regex e2e
echo "== all three targets built and passed in $((SECONDS / 60)) min $((SECONDS % 60)) s"
