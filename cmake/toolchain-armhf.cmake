# Cross build for 32-bit ARM hard-float Linux (armhf) with Debian's arm-linux-gnueabihf tool chain
# and the multiarch GTK 2 development packages (libgtk2.0-dev:armhf).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

# Debian's armhf compiler targets ARMv7 with VFPv3-D16 and the hard-float ABI by default; VFP rounds
# every double operation to IEEE double, like SSE2 on x86, so no floating-point flags are needed.

# Test programs run under user-mode qemu, both when GoogleTest lists their tests at build time and
# under ctest; the armhf loader and libraries come from the multiarch folders of the host.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm-static)

# pkg-config reads the armhf .pc files only (their libdir is /usr/lib/arm-linux-gnueabihf).
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig)
