// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The Windows console and pipes: binary input from pipes and files, UTF-8 on a
// console, and the arguments read from the system's UTF-16 command line (the
// char** arguments are in the ANSI code page, which lacks "ő" and "ű").
#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "cli/console.h"
#include "cli/wide_arguments.h"

namespace {

UINT savedInputCodePage = 0;
UINT savedOutputCodePage = 0;

// The console's code pages outlive the program: give the shell its own back.
void RestoreCodePages() {
    if (savedInputCodePage != 0) SetConsoleCP(savedInputCodePage);
    if (savedOutputCodePage != 0) SetConsoleOutputCP(savedOutputCodePage);
}

bool IsConsole(DWORD stream) {
    DWORD mode;
    return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

}  // namespace

namespace cli {

std::optional<std::vector<std::string>> StartConsoleProgram(int, char**) {
    // A console ends typed input at Ctrl+Z, which text mode keeps; elsewhere
    // every byte counts, as on Linux.
    if (!IsConsole(STD_INPUT_HANDLE)) _setmode(_fileno(stdin), _O_BINARY);
    if (IsConsole(STD_INPUT_HANDLE)) {
        savedInputCodePage = GetConsoleCP();
        SetConsoleCP(CP_UTF8);
    }
    if (IsConsole(STD_OUTPUT_HANDLE) || IsConsole(STD_ERROR_HANDLE)) {
        savedOutputCodePage = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
    }
    std::atexit(RestoreCodePages);

    return WideArguments(GetCommandLineW(), CommandLineToArgvW);
}

}  // namespace cli
