// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace {

using core::Member;

std::string TextOf(const cli::CommandLine& line, Member member) {
    return line.texts[static_cast<std::size_t>(member)];
}

TEST(ParseCommandLine, MissingOptionsTakeDefaultsAndRightFollowsLeft) {
    const auto line = cli::ParseCommandLine({"--flange-left", "20", "--circle-right", "58",
                                             "--nipple-left", "14", "--nipple-right", "12"});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->mode, cli::Mode::Single);
    EXPECT_EQ(TextOf(*line, Member::Erd), "575");
    EXPECT_EQ(TextOf(*line, Member::SpokeHole), "2,4");
    EXPECT_EQ(TextOf(*line, Member::FlangeDistLeft), "20");
    EXPECT_EQ(TextOf(*line, Member::FlangeDistRight), "20");  // follows its partner
    EXPECT_EQ(TextOf(*line, Member::HoleCircleLeft), "37");
    EXPECT_EQ(TextOf(*line, Member::HoleCircleRight), "58");
    EXPECT_EQ(TextOf(*line, Member::CrossesRight), "3");
    EXPECT_EQ(TextOf(*line, Member::NippleLeft), "14");
    EXPECT_EQ(TextOf(*line, Member::NippleRight), "12");
}

TEST(ParseCommandLine, TextsAreTakenVerbatim) {
    const auto line = cli::ParseCommandLine({"--erd", " 5,75E2 ", "--spokes", "--help"});
    ASSERT_TRUE(line);
    EXPECT_EQ(TextOf(*line, Member::Erd), " 5,75E2 ");
    EXPECT_EQ(TextOf(*line, Member::SpokeCount), "--help");
}

TEST(ParseCommandLine, ModeSwitches) {
    EXPECT_EQ(cli::ParseCommandLine({"--batch"})->mode, cli::Mode::Batch);
    EXPECT_EQ(cli::ParseCommandLine({"--help"})->mode, cli::Mode::Help);
}

class ParseCommandLineRejects : public testing::TestWithParam<std::vector<std::string_view>> {};

TEST_P(ParseCommandLineRejects, GivesNoCommandLine) {
    EXPECT_FALSE(cli::ParseCommandLine(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Table, ParseCommandLineRejects,
                         testing::Values(std::vector<std::string_view>{"--erd"},
                                         std::vector<std::string_view>{"--ERD", "5"},
                                         std::vector<std::string_view>{"575"},
                                         std::vector<std::string_view>{"-erd", "5"},
                                         std::vector<std::string_view>{"--erd=575"},
                                         std::vector<std::string_view>{"--batch", "--erd", "5"},
                                         std::vector<std::string_view>{"--batch", "--help"},
                                         std::vector<std::string_view>{"--spokes", "36",
                                                                       "--hole"}));

}  // namespace
