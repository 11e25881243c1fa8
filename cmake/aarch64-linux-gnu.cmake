# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
# Cross-builds Tarvelo for 64-bit Arm Linux with Debian's aarch64-linux-gnu
# compilers, where long double is IEEE binary128 and there is no x87 unit.
# Tests run under qemu-user with the cross libraries as the system's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(TARVELO_CROSS_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${TARVELO_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${TARVELO_CROSS_TRIPLE}-g++)

# Look for libraries and headers in the cross tree only, programs on the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TARVELO_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest and the tests that start programs run them through qemu-user.
find_program(TARVELO_QEMU qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVELO_QEMU} -L /usr/${TARVELO_CROSS_TRIPLE})
