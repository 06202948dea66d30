# Shared part of the cross toolchains: Debian's cross compiler for ${cross_triplet}, the target's libraries
# from its multiarch folders (/usr/lib/${cross_triplet}, installed beside the host's by
# scripts/ensure-cross-packages), the host's programs, and qemu to run what the build makes.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${cross_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triplet}-g++)
# find_library, find_path and find_package look in /usr/lib/${cross_triplet} and never in the host's
# /usr/lib/<host triplet>, so nothing of the host's architecture can be linked by mistake.
set(CMAKE_LIBRARY_ARCHITECTURE ${cross_triplet})
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${cross_triplet}/pkgconfig:/usr/share/pkgconfig)

# Qt's code generators (moc, uic, rcc) are the host's, from its own Qt packages.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
                OUTPUT_VARIABLE cross_host_triplet OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${cross_host_triplet}/cmake)

# ctest and gtest_discover_tests run the target's programs through qemu, named here because the kernel
# may not have binfmt_misc to start them by itself. qemu then takes the target's dynamic loader from
# /lib, where the multiarch libc6 of the same version as the libraries it loads puts it (qemu's -L
# /usr/${cross_triplet} would pair the cross toolchain's loader, of another version, with them).
find_program(qemu_program ${cross_qemu} REQUIRED NO_CACHE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu_program})
