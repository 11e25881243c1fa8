// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/wheel_calculation.h"

namespace cli {

enum class Mode { Single, Batch, Help };

struct CommandLine {
    Mode mode = Mode::Single;
    // The texts of one wheel: given ones, else the right side's partner, else
    // the default.
    std::array<std::string, core::kMemberCount> texts;
};

// nullopt for an unknown option, a missing value, or --batch/--help mixed with
// wheel options.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string_view>& arguments);

extern const char* const kUsage;

}  // namespace cli
