// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "core/wheel_parameters.h"

namespace core {

// Converts an input text and, only once the conversion has returned, stores it
// in its member: StrToInt for SpokeCount and the crossing counts, StrToInt
// stored as a double for the nipple lengths, StrToFloat rounded to the nearest
// double for the rest. The text must be the whole text the user sees.
// Raises EConvertError for a text that does not convert and EOverflow for a
// real beyond the double range; the member then keeps its value.
void ReadMember(WheelParameters& wheel, Member member, std::string_view text);

// ReadMember with the same result and errors, quicker for plain short texts
// ("575", "2,4"), for reading many wheels.
void ReadMemberQuickly(WheelParameters& wheel, Member member, std::string_view text);

// Reads every member from textOf(member) in kReadingOrder, the order in which
// a new window reads its edits, so that a bad text fails as it would there;
// read is ReadMember or ReadMemberQuickly. Raises what ReadMember raises; the
// members read before the failing one keep their new values.
template <class TextOf>
void ReadWheel(WheelParameters& wheel, TextOf&& textOf, decltype(&ReadMember) read = &ReadMember) {
    for (Member member : kReadingOrder) read(wheel, member, textOf(member));
}

// The wheel that the texts describe, read by ReadWheel. Expects
// DecimalSeparator to be set. Raises what ReadMember raises.
WheelParameters ReadWheelTexts(const WheelTexts& texts, decltype(&ReadMember) read = &ReadMember);

}  // namespace core
