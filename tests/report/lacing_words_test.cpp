// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The words beside the drawing say what it shows: the crossings as drawn,
// and why a flange's spokes lean one way.
#include "report/lacing_words.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/lacing_layout.h"
#include "core/wheel_parameters.h"
#include "core/wheel_report.h"
#include "tests/support/scoped_decimal_separator.h"
#include "tests/support/wheel_texts.h"

namespace {

using core::Member;

constexpr const char* kSeen =
    "The lacing seen along the axle from the left, the valve hole at the top: ";
// After the spokes laced.
constexpr const char* kNumbered =
    ". The rim holes are numbered from the valve clockwise, and so are each side's spokes, from "
    "1 (L1, R1), at their rim holes and at their flange holes. ";
constexpr const char* kPulls =
    " Trailing spokes, which the hub pulls when pedalled, are thick lines; leading spokes thin.";

struct CaptionCase {
    const char* name;
    std::vector<std::pair<Member, const char*>> inputs;
    std::string caption;  // after kSeen
    friend void PrintTo(const CaptionCase& row, std::ostream* os) { *os << row.name; }
};

class SheetCaption : public testing::TestWithParam<CaptionCase> {};

TEST_P(SheetCaption, SaysWhatTheDrawingShows) {
    const test_support::ScopedDecimalSeparator comma(',');
    const core::WheelReport report =
        core::ReportWheel(test_support::WheelTextsOf(GetParam().inputs), {});
    EXPECT_EQ(report::SheetCaption(*core::LayOutLacing(report), report::Language::English),
              kSeen + GetParam().caption);
}

// Each row: the spokes laced, then the crossings and the pulls.
std::string Caption(const std::string& laced, const std::string& crossings,
                    const std::string& after = kPulls) {
    return laced + kNumbered + crossings + after;
}

const CaptionCase kCaptions[] = {
    {"Default",
     {},
     Caption("36 spokes, 18 on each flange",
             "Each left spoke (solid line) crosses 3 other spokes of its side, each right spoke "
             "(dashed line) 3 other spokes of its side.")},
    {"OneCrossAndRadial",
     {{Member::SpokeCount, "24"}, {Member::CrossesLeft, "1"}, {Member::CrossesRight, "0"}},
     Caption("24 spokes, 12 on each flange",
             "Each left spoke (solid line) crosses 1 other spoke of its side, each right spoke "
             "(dashed line) 0 other spokes of its side.")},
    // A negative count turns the spokes the other way; each still crosses one.
    {"NegativeCrossings",
     {{Member::SpokeCount, "32"}, {Member::CrossesLeft, "2"}, {Member::CrossesRight, "-1"}},
     Caption("32 spokes, 16 on each flange",
             "Each left spoke (solid line) crosses 2 other spokes of its side, each right spoke "
             "(dashed line) 1 other spoke of its side.")},
    // Radial both sides: no spoke leads or trails.
    {"Radial",
     {{Member::SpokeCount, "32"}, {Member::CrossesLeft, "0"}, {Member::CrossesRight, "0"}},
     Caption("32 spokes, 16 on each flange",
             "Each left spoke (solid line) crosses 0 other spokes of its side, each right spoke "
             "(dashed line) 0 other spokes of its side.",
             "")},
    // 33 holes, 16 spokes a flange, radial: 32 laced. The spokes are laced
    // as on a rim of 32 holes, whose angles the lengths take: left spoke i to
    // hole 2 i, right spoke i to hole 2 i + 1, so that the layout's last
    // hole, 32, rim hole 33 from the valve, stays empty.
    {"ThirtyThreeHoles",
     {{Member::SpokeCount, "33"}, {Member::CrossesLeft, "0"}, {Member::CrossesRight, "0"}},
     Caption("32 spokes, 16 on each flange, in a rim of 33 holes: rim hole 33 stays empty",
             "Each left spoke (solid line) crosses 0 other spokes of its side, each right spoke "
             "(dashed line) 0 other spokes of its side.",
             "")},
    // Spokes that all lean one way cross none of their side, whatever the count.
    {"FifteenAFlange",
     {{Member::SpokeCount, "30"}},
     Caption("30 spokes, 15 on each flange",
             "Each left spoke (solid line) crosses 0 other spokes of its side, each right spoke "
             "(dashed line) 0 other spokes of its side.",
             std::string(kPulls) +
                 " On each flange all spokes lean one way: 15 a flange cannot alternate.")},
    {"SeventeenAFlangeRadialOnTheRight",
     {{Member::SpokeCount, "34"}, {Member::CrossesLeft, "1"}, {Member::CrossesRight, "0"}},
     Caption("34 spokes, 17 on each flange",
             "Each left spoke (solid line) crosses 0 other spokes of its side, each right spoke "
             "(dashed line) 0 other spokes of its side.",
             std::string(kPulls) +
                 " On the left flange all spokes lean one way: 17 a flange cannot alternate.")},
    {"ThirteenAFlangeRadialOnTheLeft",
     {{Member::SpokeCount, "26"}, {Member::CrossesLeft, "0"}, {Member::CrossesRight, "2"}},
     Caption("26 spokes, 13 on each flange",
             "Each left spoke (solid line) crosses 0 other spokes of its side, each right spoke "
             "(dashed line) 0 other spokes of its side.",
             std::string(kPulls) +
                 " On the right flange all spokes lean one way: 13 a flange cannot alternate.")},
};

INSTANTIATE_TEST_SUITE_P(Table, SheetCaption, testing::ValuesIn(kCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

// Crossings that do not fit can cross unevenly: the caption gives the range.
// A layout whose sides differ in count says so.
TEST(SheetCaptionOfUnevenCrossings, GivesTheFewestAndTheMost) {
    core::LacingLayout drawing{};
    drawing.rimHoles.resize(8);
    drawing.left.holes.resize(5);
    drawing.right.holes.resize(3);
    for (int64_t j = 0; j < 8; ++j) {
        drawing.spokes.push_back({j < 5 ? core::Side::Left : core::Side::Right, j % 5, j, {}, {}});
    }
    drawing.left.fewestCrossings = drawing.left.mostCrossings = 3;
    drawing.right.fewestCrossings = 2;
    drawing.right.mostCrossings = 3;
    EXPECT_EQ(report::SheetCaption(drawing, report::Language::English),
              kSeen + Caption("8 spokes, 5 on the left flange and 3 on the right",
                              "Each left spoke (solid line) crosses 3 other spokes of its side, "
                              "each right spoke (dashed line) 2 to 3 other spokes of its side.",
                              ""));
}

}  // namespace
