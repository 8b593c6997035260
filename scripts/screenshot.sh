#!/usr/bin/env bash
# Saves a PNG screenshot of the program's main window after Check and START of the initial
# values (the designed schematic with its element values), taken on an Xvfb server
# that the screenshot tool starts itself. Builds the program and the tool first, in build/x86_64
# or in the folder named by TOMBAX_BUILD_DIR.
# Usage: scripts/screenshot.sh OUTPUT.png   (e.g. docs/screenshot.png)
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 OUTPUT.png" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TOMBAX_BUILD_DIR:-$root/build/x86_64}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target tombax tombax_screenshot >/dev/null
"$build/tests/e2e/tombax_screenshot" "$build/src/tombax" "$1"
echo "saved $1"
