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

std::string Utf8(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1) return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
    utf8.pop_back();  // the terminating NUL
    return utf8;
}

}  // namespace

namespace cli {

std::vector<std::string> StartConsoleProgram(int, char**) {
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

    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

}  // namespace cli
