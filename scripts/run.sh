#!/usr/bin/env bash
# Installs what the program needs, builds the x86-64 program and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" x86_64
exec "$root/build/x86_64/src/tombax"
