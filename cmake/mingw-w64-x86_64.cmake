# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
# Cross-builds Tarvelo for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# thread model, which std::thread and friends need). Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARVELO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARVELO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVELO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVELO_MINGW_TRIPLE}-windres)

# Look for libraries and headers in the MinGW tree only, programs on the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TARVELO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained .exe each: libstdc++, libgcc and winpthread linked in.
# Release programs go out without their symbols, a third of their size.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT -s)

# ctest and gtest_discover_tests start the test programs through Wine.
find_program(TARVELO_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVELO_WINE})
