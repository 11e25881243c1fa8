// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/spoke_lengths.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/read_member.h"
#include "platform/rtl/exceptions.h"
#include "tests/support/dished_rear_wheel.h"
#include "tests/support/raises_error.h"
#include "tests/support/scoped_decimal_separator.h"

namespace {

using core::Member;

// Records what the computation hands over, in order.
class RecordingSink : public core::SpokeLengthSink {
  public:
    void SetLeftLength(const std::string& text) override { calls.push_back("left " + text); }
    void SetRightLength(const std::string& text) override { calls.push_back("right " + text); }
    std::vector<std::string> calls;
};

using Inputs = std::vector<std::pair<Member, const char*>>;

class SpokeLengthsTest : public testing::Test {
  protected:
    test_support::ScopedDecimalSeparator comma_{','};

    // The default wheel with the given texts read over it.
    static core::WheelParameters Wheel(const Inputs& inputs) {
        core::WheelParameters wheel;
        core::ReadWheel(wheel, core::DefaultText);
        for (const auto& [member, text] : inputs) core::ReadMember(wheel, member, text);
        return wheel;
    }

    RecordingSink sink;
};

struct Example {
    const char* name;
    Inputs inputs;
    const char* left;
    const char* right;
    friend void PrintTo(const Example& row, std::ostream* os) { *os << row.name; }
};

class SpokeLengthExamples : public SpokeLengthsTest, public testing::WithParamInterface<Example> {};

TEST_P(SpokeLengthExamples, ShowsBothLengths) {
    core::CalculateSpokeLengths(Wheel(GetParam().inputs), sink);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{std::string("left ") + GetParam().left,
                                                    std::string("right ") + GetParam().right}));
}

const Example kExamples[] = {
    {"Defaults", {}, "279,8", "279,8"},
    {"OddSpokeCountHalvedDown", {{Member::SpokeCount, "37"}}, "279,8", "279,8"},
    {"NegativeSpokeCount", {{Member::SpokeCount, "-36"}}, "279,8", "279,8"},
    {"ThirtyTwoSpokes", {{Member::SpokeCount, "32"}}, "282", "282"},
    {"FourCross", {{Member::CrossesLeft, "4"}, {Member::CrossesRight, "4"}}, "285,9", "285,9"},
    {"Radial", {{Member::CrossesLeft, "0"}, {Member::CrossesRight, "0"}}, "270,1", "270,1"},
    {"CutNotRounded",
     {{Member::FlangeDistLeft, "20"}, {Member::FlangeDistRight, "38"}},
     "278,2",
     "280"},
    {"CutNotRoundedAsymmetric",
     {{Member::FlangeDistLeft, "17,5"},
      {Member::FlangeDistRight, "33,2"},
      {Member::HoleCircleLeft, "44"},
      {Member::HoleCircleRight, "58"}},
     "276,5",
     "274,9"},
    {"LongNipples", {{Member::NippleLeft, "14"}, {Member::NippleRight, "14"}}, "277,8", "277,8"},
    {"RoadRim", test_support::kDishedRearWheel, "292,5", "291,1"},
    {"MixedCrossings",
     {{Member::Erd, "605"},
      {Member::FlangeDistLeft, "34,9"},
      {Member::FlangeDistRight, "20,1"},
      {Member::HoleCircleLeft, "45"},
      {Member::HoleCircleRight, "45"},
      {Member::SpokeHole, "2,6"},
      {Member::CrossesLeft, "3"},
      {Member::CrossesRight, "2"}},
     "292,6",
     "285"},
    {"SmallWheel",
     {{Member::Erd, "540"},
      {Member::SpokeCount, "24"},
      {Member::FlangeDistLeft, "32"},
      {Member::FlangeDistRight, "32"},
      {Member::HoleCircleLeft, "38"},
      {Member::HoleCircleRight, "38"},
      {Member::SpokeHole, "2,2"},
      {Member::CrossesLeft, "1"},
      {Member::CrossesRight, "1"}},
     "254,6",
     "254,6"},
    {"NegativeHoleCircle", {{Member::HoleCircleLeft, "-37"}}, "298,1", "279,8"},
    {"ZeroErd", {{Member::Erd, "0"}}, "39,2", "39,2"},
    {"NegativeTCutTowardZero",
     {{Member::NippleLeft, "291"}, {Member::NippleRight, "292"}},
     "0,8",
     "0,1"},
    {"ZeroLength", {{Member::SpokeHole, "2,0"}, {Member::NippleLeft, "292"}}, "0", "280"},
    {"NegativeLengthShownPositive",
     {{Member::Erd, "100"}, {Member::NippleLeft, "100"}},
     "32,5",
     "55,4"},
    {"TwoSpokesAngleIsCrossingsTimesK", {{Member::SpokeCount, "2"}}, "270,1", "270,1"},
    // The exact length is 267.9 mm; extended intermediates put t just below 2679.
    {"ExtendedPrecision",
     {{Member::FlangeDistLeft, "0"},
      {Member::FlangeDistRight, "0"},
      {Member::CrossesLeft, "0"},
      {Member::CrossesRight, "0"},
      {Member::SpokeHole, "2,2"}},
     "267,8",
     "267,8"},
    // Radial: the exact left length is 3035 - 0,1 - 2 + 12 = 3044,9 mm, which
    // the extended intermediates reach.
    {"ExtendedRoundingOnAWholeTenth",
     {{Member::Erd, "6033"},
      {Member::FlangeDistLeft, "0"},
      {Member::FlangeDistRight, "382"},
      {Member::HoleCircleLeft, "-37"},
      {Member::HoleCircleRight, "-37"},
      {Member::SpokeHole, ",2"},
      {Member::CrossesLeft, "0"},
      {Member::CrossesRight, "0"},
      {Member::NippleLeft, "2"},
      {Member::NippleRight, "2"}},
     "3044,9",
     "3068,8"},
    {"NearlyLargestTenthCount", {{Member::FlangeDistLeft, "214748365,8"}}, "214748364,6", "279,8"},
};

INSTANTIATE_TEST_SUITE_P(Table, SpokeLengthExamples, testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

struct Failure {
    const char* name;
    Inputs inputs;
    const char* message;
    std::vector<std::string> handedOver;  // what the sink saw before the error
    friend void PrintTo(const Failure& row, std::ostream* os) { *os << row.name; }
};

class SpokeLengthFailures : public SpokeLengthsTest, public testing::WithParamInterface<Failure> {};

TEST_P(SpokeLengthFailures, FailAtTheStepWhereTheyArise) {
    const core::WheelParameters wheel = Wheel(GetParam().inputs);
    EXPECT_TRUE(test_support::RaisesError<EMathError>(
        [&] { core::CalculateSpokeLengths(wheel, sink); }, GetParam().message));
    EXPECT_EQ(sink.calls, GetParam().handedOver);
    // Nothing stays pending: the next wheel computes normally.
    RecordingSink next;
    core::CalculateSpokeLengths(Wheel({}), next);
    EXPECT_EQ(next.calls, (std::vector<std::string>{"left 279,8", "right 279,8"}));
}

const Failure kFailures[] = {
    {"NoSpokes", {{Member::SpokeCount, "0"}}, "Floating point division by zero", {}},
    {"OneSpoke", {{Member::SpokeCount, "1"}}, "Floating point division by zero", {}},
    {"MinusOneSpoke", {{Member::SpokeCount, "-1"}}, "Floating point division by zero", {}},
    {"ZeroByZero",
     {{Member::SpokeCount, "1"}, {Member::CrossesLeft, "0"}},
     "Invalid floating point operation",
     {}},
    {"LeftDividesFirst",
     {{Member::SpokeCount, "0"}, {Member::CrossesRight, "0"}},
     "Floating point division by zero",
     {}},
    {"LeftSumOfSquaresOverflows",
     {{Member::FlangeDistLeft, "1E155"}},
     "Floating point overflow",
     {}},
    {"RightSumOfSquaresOverflows",
     {{Member::HoleCircleRight, "3E154"}},
     "Floating point overflow",
     {"left 279,8"}},
    {"LeftTenthsBeyond32Bits", {{Member::FlangeDistLeft, "3E8"}}, "Floating point overflow", {}},
    {"RightTenthsBeyond32Bits",
     {{Member::FlangeDistRight, "3E8"}},
     "Floating point overflow",
     {"left 279,8"}},
    {"NegativeTenthsBeyond32Bits",
     {{Member::NippleLeft, "2147483647"}},
     "Floating point overflow",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Table, SpokeLengthFailures, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// Underflow and inexact intermediates are silent.
TEST_F(SpokeLengthsTest, TinyValuesAreNoError) {
    core::CalculateSpokeLengths(
        Wheel({{Member::FlangeDistLeft, "1E-310"}, {Member::HoleCircleRight, "4,9E-324"}}), sink);
    EXPECT_EQ(sink.calls.size(), 2u);
}

TEST_F(SpokeLengthsTest, ResultUsesTheCurrentSeparator) {
    const core::WheelParameters wheel = Wheel({});
    const test_support::ScopedDecimalSeparator point('.');
    core::CalculateSpokeLengths(wheel, sink);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"left 279.8", "right 279.8"}));
}

}  // namespace

// One memory over wheels of changing lacing gives, wheel by wheel, the tenths
// behind a fresh computation's texts, and the errors of one; a wheel that
// fails leaves nothing remembered that a later wheel could pick up.
TEST_F(SpokeLengthsTest, LacingMemoryGivesWhatAFreshComputationGives) {
    const std::vector<Inputs> wheels = {
        {},
        {{Member::Erd, "603"}},
        {{Member::CrossesRight, "2"}},
        {{Member::CrossesRight, "2"}, {Member::HoleCircleRight, "58"}},
        {{Member::SpokeCount, "32"}},
        {{Member::SpokeCount, "33"}},
        {{Member::SpokeCount, "0"}},
        {{Member::SpokeCount, "1"}, {Member::CrossesLeft, "0"}},
        {{Member::SpokeCount, "0"}},
        {{Member::CrossesLeft, "4"}, {Member::CrossesRight, "4"}},
        {{Member::CrossesLeft, "2"}, {Member::CrossesRight, "4"}},
        {{Member::CrossesLeft, "4"}, {Member::CrossesRight, "2"}},
        {},
    };
    core::LacingMemory memory;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const core::WheelParameters wheel = Wheel(wheels[i]);
        RecordingSink fresh;
        std::string freshError;
        try {
            core::CalculateSpokeLengths(wheel, fresh);
        } catch (const Exception& error) {
            freshError = error.Message();
        }
        if (!freshError.empty()) {
            EXPECT_TRUE(test_support::RaisesError<Exception>(
                [&] { core::CalculateLengthTenths(wheel, memory); }, freshError))
                << "wheel " << i;
            continue;
        }
        const core::LengthTenths tenths = core::CalculateLengthTenths(wheel, memory);
        char left[16];
        char right[16];
        EXPECT_EQ(fresh.calls,
                  (std::vector<std::string>{
                      "left " + std::string(left, core::WriteLengthText(tenths.left,
                                                                        DecimalSeparator, left)),
                      "right " + std::string(right, core::WriteLengthText(
                                                        tenths.right, DecimalSeparator, right))}))
            << "wheel " << i;
    }
}
