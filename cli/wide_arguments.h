// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Windows only: the arguments of the program's UTF-16 command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cli {

// CommandLineToArgvW's signature: an array from LocalAlloc, or null on failure.
using SplitCommandLine = wchar_t** (*)(const wchar_t* commandLine, int* count);

// The arguments after the program's name, in UTF-8; nothing when split
// fails, which is an error to report, not an empty command line.
std::optional<std::vector<std::string>> WideArguments(const wchar_t* commandLine,
                                                      SplitCommandLine split);

}  // namespace cli
