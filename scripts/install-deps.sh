#!/usr/bin/env bash
# Installs what tombax needs on a Debian 12 machine to build, run and test the x86-64 program,
# plus any further packages named as arguments (the cross targets add theirs this way).
set -euo pipefail
# The variable goes through env so that sudo, which resets the environment, keeps it too; the lock
# timeout waits for an apt run already busy on a fresh machine instead of failing.
apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
if [ "$(id -u)" -ne 0 ]; then apt_get=(sudo "${apt_get[@]}"); fi
"${apt_get[@]}" update
"${apt_get[@]}" install -y --no-install-recommends \
  build-essential cmake pkg-config \
  libgtk2.0-dev libcairo2-dev libpango1.0-dev libgdk-pixbuf2.0-dev libx11-dev libxtst-dev \
  googletest libgtest-dev libbenchmark-dev \
  fonts-dejavu-core xvfb xauth x11-utils \
  "$@"
