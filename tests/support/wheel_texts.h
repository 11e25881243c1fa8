// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The texts of a wheel: the window's defaults with some inputs typed over.
#pragma once

#include <utility>
#include <vector>

#include "core/wheel_parameters.h"

namespace test_support {

inline core::WheelTexts WheelTextsOf(
    const std::vector<std::pair<core::Member, const char*>>& inputs) {
    core::WheelTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = core::DefaultText(static_cast<core::Member>(i));
    }
    for (const auto& [member, text] : inputs) texts[static_cast<std::size_t>(member)] = text;
    return texts;
}

}  // namespace test_support
