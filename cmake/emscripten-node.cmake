# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
# Builds Tarvelo's programs and tests with Emscripten into WebAssembly that
# runs under Node, with the real files and standard streams. Tests run under
# node. Emscripten's optimiser needs NODE_PATH=/usr/share/nodejs on Debian.
find_program(TARVELO_EMXX em++ REQUIRED)
get_filename_component(TARVELO_EMSCRIPTEN_ROOT ${TARVELO_EMXX} REALPATH)
get_filename_component(TARVELO_EMSCRIPTEN_ROOT ${TARVELO_EMSCRIPTEN_ROOT} DIRECTORY)
include(${TARVELO_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# NODERAWFS: the host's files and streams, not a virtual file system.
# WASM_ASYNC_COMPILATION=0: Node 20 cannot fetch the .wasm from a file URL.
# EXIT_RUNTIME: the exit status of main becomes the process's, after the
# streams are flushed.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1")

find_program(TARVELO_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVELO_NODE})
