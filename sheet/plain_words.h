// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The sheet's messages in a builder's words, naming the field, in place of
// the converters' and the arithmetic's own texts, which the window shows;
// in the sheet's language.
#pragma once

#include <string>
#include <string_view>

#include "core/wheel_parameters.h"
#include "report/language.h"

namespace sheet {

// The message for a wheel text that the member does not read, from the
// error being handled (EConvertError, EOverflow): "ERD: '6o3' is not a
// number.". Call it inside a catch block.
std::string TextNotRead(core::Member member, std::string_view text, report::Language language);

// Why a wheel whose texts all read cannot be computed, from the error being
// handled: "A wheel needs at least 2 spokes." for fewer than 2; a lacing
// refused (core::ELacingRefused) in report::RefusalWords. Call it inside a
// catch block.
std::string WheelNotComputed(const core::WheelParameters& wheel, report::Language language);

}  // namespace sheet
