#!/usr/bin/env bash
# Installs everything install-deps.sh does plus the i386 and armhf cross tool chains, their GTK 2
# development packages (Debian multiarch) and user-mode qemu that runs the cross-built tests.
set -euo pipefail
sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
for arch in i386 armhf; do
  $sudo_cmd dpkg --add-architecture "$arch"
done
exec "$(dirname "$0")/install-deps.sh" \
  g++-i686-linux-gnu g++-arm-linux-gnueabihf qemu-user-static \
  libgtk2.0-dev:i386 libgtk2.0-dev:armhf
