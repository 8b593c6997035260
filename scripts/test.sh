#!/usr/bin/env bash
# The test command: installs everything, builds x86-64, i386 and armhf and runs the headless test
# suite on each: armhf under qemu, i386 natively or under qemu where the kernel cannot run 32-bit
# x86 programs. The end-to-end tests (label e2e, under Xvfb) run on x86-64 only.
# Arguments are passed to cmake for every target (CI passes -DTOMBAX_WERROR=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-cross-deps.sh"
for target in x86_64 i386 armhf; do
  echo "== $target: build"
  "$root/scripts/build.sh" "$target" "$@"
  echo "== $target: headless tests"
  ctest --test-dir "$root/build/$target" --output-on-failure --no-tests=error \
        --parallel "$(nproc)" --label-exclude e2e
done
echo "== x86_64: end-to-end test under Xvfb"
ctest --test-dir "$root/build/x86_64" --output-on-failure --no-tests=error --label-regex e2e
echo "== all three targets built and passed in $((SECONDS / 60)) min $((SECONDS % 60)) s"
