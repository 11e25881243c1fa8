// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/wheel_parameters.h"

namespace cli {

// One text per member, indexed by core::Member.
using WheelTexts = std::array<std::string_view, core::kMemberCount>;

struct SpokeLengthTexts {
    std::string left;
    std::string right;
};

// Reads the texts in the order a new window reads its edits, so a bad text
// fails as it would there, then computes both lengths. Expects
// DecimalSeparator to be set. Raises what ReadMember and CalculateSpokeLengths raise.
SpokeLengthTexts CalculateFromTexts(const WheelTexts& texts);

}  // namespace cli
