// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cli {

// Readies the standard streams for the system the program runs on and returns
// the arguments after the program's name, in UTF-8, or nothing when the
// system's command line cannot be read. On Windows, input from a
// pipe or a file is read as it is (a Ctrl+Z byte is data; a CR before LF is
// dropped by the batch reader, as on Linux), output keeps the system's CR LF
// line ends, and a console shows UTF-8 until the program ends.
std::optional<std::vector<std::string>> StartConsoleProgram(int argc, char** argv);

}  // namespace cli
