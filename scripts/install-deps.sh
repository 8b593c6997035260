#!/usr/bin/env bash
# Installs what tombax needs on a Debian 12 machine to build, run and test the x86-64 program.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
$sudo_cmd apt-get update
$sudo_cmd apt-get install -y --no-install-recommends \
  build-essential cmake pkg-config \
  libgtk2.0-dev libcairo2-dev libpango1.0-dev libgdk-pixbuf2.0-dev libx11-dev \
  googletest libgtest-dev libbenchmark-dev \
  fonts-dejavu-core xvfb xauth x11-utils
