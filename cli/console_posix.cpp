// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// POSIX streams need nothing; the arguments come in the locale's encoding,
// UTF-8 on Debian.
#include "cli/console.h"

namespace cli {

std::optional<std::vector<std::string>> StartConsoleProgram(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace cli
