// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The eleven inputs of the calculation and the texts they start from.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace core {

// Lengths in millimetres. The nipple lengths are whole millimetres held as
// doubles. No member has a range check: zero and negative values are computed
// with like any other.
struct WheelParameters {
    double Erd = 0;             // effective rim diameter
    int32_t SpokeCount = 0;     // spokes of the wheel, both flanges together
    double FlangeDistLeft = 0;  // flange distance from the hub's centre line
    double FlangeDistRight = 0;
    double HoleCircleLeft = 0;  // diameter of the flange's spoke-hole circle
    double HoleCircleRight = 0;
    double SpokeHole = 0;     // diameter of a flange's spoke hole, both sides
    int32_t CrossesLeft = 0;  // crossing count
    int32_t CrossesRight = 0;
    double NippleLeft = 0;  // nipple length
    double NippleRight = 0;

    bool operator==(const WheelParameters&) const = default;
};

// The members in declaration order.
enum class Member {
    Erd,
    SpokeCount,
    FlangeDistLeft,
    FlangeDistRight,
    HoleCircleLeft,
    HoleCircleRight,
    SpokeHole,
    CrossesLeft,
    CrossesRight,
    NippleLeft,
    NippleRight,
};
inline constexpr std::size_t kMemberCount = 11;

// Whether a member's text is read as a whole number (StrToInt): the spoke
// count, the crossing counts and the nipple lengths.
constexpr bool IsWholeNumber(Member member) {
    return member == Member::SpokeCount || member == Member::CrossesLeft ||
           member == Member::CrossesRight || member == Member::NippleLeft ||
           member == Member::NippleRight;
}

// The text each input starts with; together they describe the default wheel.
std::string_view DefaultText(Member member);

// One text per member, indexed by Member: the wheel as typed.
using WheelTexts = std::array<std::string_view, kMemberCount>;

// The order in which a new window reads its inputs: the left side and the
// shared values first, then the right side.
inline constexpr std::array<Member, kMemberCount> kReadingOrder = {
    Member::SpokeCount,      Member::Erd,          Member::FlangeDistLeft, Member::HoleCircleLeft,
    Member::SpokeHole,       Member::CrossesLeft,  Member::NippleLeft,     Member::FlangeDistRight,
    Member::HoleCircleRight, Member::CrossesRight, Member::NippleRight,
};

// The side-specific inputs, left with its right partner, in the order in which
// symmetric mode copies them.
struct MirrorPair {
    Member left;
    Member right;
};
inline constexpr std::array<MirrorPair, 4> kMirrorPairs = {{
    {Member::FlangeDistLeft, Member::FlangeDistRight},
    {Member::HoleCircleLeft, Member::HoleCircleRight},
    {Member::CrossesLeft, Member::CrossesRight},
    {Member::NippleLeft, Member::NippleRight},
}};

// Whether a member is a right-side input, which follows its left partner.
constexpr bool IsRightPartner(Member member) {
    for (const MirrorPair& pair : kMirrorPairs) {
        if (pair.right == member) return true;
    }
    return false;
}

}  // namespace core
