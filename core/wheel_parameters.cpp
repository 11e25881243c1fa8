// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/wheel_parameters.h"

namespace core {

std::string_view DefaultText(Member member) {
    constexpr std::array<std::string_view, kMemberCount> kDefaults = {
        "575", "36", "36", "36", "37", "37", "2,4", "3", "3", "12", "12",
    };
    return kDefaults[static_cast<std::size_t>(member)];
}

}  // namespace core
