// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/read_member.h"

#include "platform/rtl/extended_math.h"
#include "platform/rtl/short_decimal.h"
#include "platform/rtl/str_to_float.h"
#include "platform/rtl/str_to_int.h"

namespace core {

namespace {

int32_t GeneralInteger(std::string_view text) { return StrToInt(text); }

double GeneralReal(std::string_view text) { return rtl::RoundToDouble(StrToFloat(text)); }

int32_t QuickInteger(std::string_view text) {
    int32_t value;
    return rtl::ReadShortInteger(text, value) ? value : StrToInt(text);
}

double QuickReal(std::string_view text) {
    double value;
    return rtl::ReadShortReal(text, value) ? value : GeneralReal(text);
}

// Which conversion feeds which member; the nipple lengths are whole
// millimetres stored as doubles.
template <int32_t (*Integer)(std::string_view), double (*Real)(std::string_view)>
void Read(WheelParameters& wheel, Member member, std::string_view text) {
    switch (member) {
        case Member::Erd:
            wheel.Erd = Real(text);
            break;
        case Member::SpokeCount:
            wheel.SpokeCount = Integer(text);
            break;
        case Member::FlangeDistLeft:
            wheel.FlangeDistLeft = Real(text);
            break;
        case Member::FlangeDistRight:
            wheel.FlangeDistRight = Real(text);
            break;
        case Member::HoleCircleLeft:
            wheel.HoleCircleLeft = Real(text);
            break;
        case Member::HoleCircleRight:
            wheel.HoleCircleRight = Real(text);
            break;
        case Member::SpokeHole:
            wheel.SpokeHole = Real(text);
            break;
        case Member::CrossesLeft:
            wheel.CrossesLeft = Integer(text);
            break;
        case Member::CrossesRight:
            wheel.CrossesRight = Integer(text);
            break;
        case Member::NippleLeft:
            wheel.NippleLeft = Integer(text);
            break;
        case Member::NippleRight:
            wheel.NippleRight = Integer(text);
            break;
    }
}

}  // namespace

void ReadMember(WheelParameters& wheel, Member member, std::string_view text) {
    Read<GeneralInteger, GeneralReal>(wheel, member, text);
}

void ReadMemberQuickly(WheelParameters& wheel, Member member, std::string_view text) {
    Read<QuickInteger, QuickReal>(wheel, member, text);
}

WheelParameters ReadWheelTexts(const WheelTexts& texts, decltype(&ReadMember) read) {
    WheelParameters wheel;
    ReadWheel(
        wheel, [&texts](Member member) { return texts[static_cast<std::size_t>(member)]; }, read);
    return wheel;
}

}  // namespace core
