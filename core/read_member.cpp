// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/read_member.h"

#include "platform/rtl/extended_math.h"
#include "platform/rtl/str_to_float.h"
#include "platform/rtl/str_to_int.h"

namespace core {

namespace {

double ReadReal(std::string_view text) { return RoundToDouble(StrToFloat(text)); }

double ReadWholeMillimetres(std::string_view text) { return StrToInt(text); }

}  // namespace

void ReadMember(WheelParameters& wheel, Member member, std::string_view text) {
    switch (member) {
        case Member::Erd:
            wheel.Erd = ReadReal(text);
            break;
        case Member::SpokeCount:
            wheel.SpokeCount = StrToInt(text);
            break;
        case Member::FlangeDistLeft:
            wheel.FlangeDistLeft = ReadReal(text);
            break;
        case Member::FlangeDistRight:
            wheel.FlangeDistRight = ReadReal(text);
            break;
        case Member::HoleCircleLeft:
            wheel.HoleCircleLeft = ReadReal(text);
            break;
        case Member::HoleCircleRight:
            wheel.HoleCircleRight = ReadReal(text);
            break;
        case Member::SpokeHole:
            wheel.SpokeHole = ReadReal(text);
            break;
        case Member::CrossesLeft:
            wheel.CrossesLeft = StrToInt(text);
            break;
        case Member::CrossesRight:
            wheel.CrossesRight = StrToInt(text);
            break;
        case Member::NippleLeft:
            wheel.NippleLeft = ReadWholeMillimetres(text);
            break;
        case Member::NippleRight:
            wheel.NippleRight = ReadWholeMillimetres(text);
            break;
    }
}

}  // namespace core
