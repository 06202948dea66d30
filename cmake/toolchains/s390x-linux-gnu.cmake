# 64-bit IBM Z (Debian's s390x), big-endian, with Debian's cross compiler:
# cmake --toolchain cmake/toolchains/s390x-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(cross_triplet s390x-linux-gnu)
set(cross_qemu qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
