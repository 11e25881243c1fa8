// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The rule by which the spokes per side and the spoke count agree, which
// tarvelo-calc's options and the build sheet's fields both follow.
#include "report/spoke_count.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct SpokeCountCase {
    const char* name;
    std::optional<int32_t> left;
    std::optional<int32_t> right;
    bool countGiven;
    bool countLater;
    std::string count;
    std::string settledCount;  // the count's text afterwards
    std::string usage;         // empty: no error
};

class SettleSpokeCountTest : public testing::TestWithParam<SpokeCountCase> {};

TEST_P(SettleSpokeCountTest, SettlesOrSaysWhy) {
    const SpokeCountCase& c = GetParam();
    core::HubLacing lacing;
    lacing.left.spokes = c.left;
    lacing.right.spokes = c.right;
    std::string count = c.count;
    const auto error = report::SettleSpokeCount(lacing, c.countGiven, c.countLater, count);
    EXPECT_EQ(count, c.settledCount);
    EXPECT_EQ(error ? error->usage : "", c.usage);
    if (error) {
        EXPECT_FALSE(error->sheet.In(report::Language::English).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettleSpokeCountTest,
    testing::Values(
        SpokeCountCase{"NeitherSide", {}, {}, false, false, "36", "36", ""},
        SpokeCountCase{"BothSidesGiveTheCount", 8, 16, false, false, "36", "24", ""},
        SpokeCountCase{"BothSidesAgree", 8, 16, true, false, "24", "24", ""},
        // $18 and 024 are 24 as the window reads them.
        SpokeCountCase{"BothSidesAgreeWithHexadecimal", 8, 16, true, false, "$18", "$18", ""},
        SpokeCountCase{"BothSidesAgreeWithLeadingZero", 8, 16, true, false, "024", "024", ""},
        SpokeCountCase{"BothSidesDisagree", 8, 16, true, false, "36", "36",
                       "options '--spokes-left' and '--spokes-right' add up to 24, not to "
                       "'--spokes' 36"},
        // A count that does not read is its own reading's error.
        SpokeCountCase{"CountDoesNotRead", 8, 16, true, false, "2x", "2x", ""},
        SpokeCountCase{"OneSideBesideTheCount", 8, {}, true, false, "24", "24", ""},
        SpokeCountCase{"OneSideAlone",
                       {},
                       16,
                       false,
                       false,
                       "36",
                       "36",
                       "option '--spokes-right' needs '--spokes-left' or '--spokes' beside it"},
        SpokeCountCase{"OneSideInABatch", 8, {}, false, true, "36", "36", ""}),
    [](const testing::TestParamInfo<SpokeCountCase>& info) { return info.param.name; });

}  // namespace
