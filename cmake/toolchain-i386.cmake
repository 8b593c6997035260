# Cross build for 32-bit x86 Linux (i386) with Debian's i686-linux-gnu tool chain and the
# multiarch GTK 2 development packages (libgtk2.0-dev:i386).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

# Doubles in SSE2 registers, not on the x87 stack: x87 keeps intermediates in 80-bit extended
# precision and rounds them to 64 bits only when it spills them, so a sum or a product could come
# out one unit in the last place different from x86-64 (SSE2) and armhf (VFP), which round every
# operation to IEEE double. Any Pentium 4 or newer has SSE2.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# pkg-config reads the i386 .pc files only (their libdir is /usr/lib/i386-linux-gnu).
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/i386-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# Test programs run natively where the x86-64 kernel runs 32-bit programs. A kernel built without
# IA-32 emulation (some virtual machines) refuses them, so there they run under user-mode qemu;
# the i386 loader answering --version tells which case this host is.
execute_process(COMMAND /lib/ld-linux.so.2 --version RESULT_VARIABLE i386_loader_result
                OUTPUT_QUIET ERROR_QUIET)
if(NOT i386_loader_result EQUAL 0)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386-static)
endif()
