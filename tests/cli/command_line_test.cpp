// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "core/wheel_parameters.h"
#include "core/wheel_report.h"
#include "platform/rtl/str_to_float.h"
#include "tests/support/scoped_decimal_separator.h"

namespace {

using core::Member;

// The parsed command line, or nothing for a usage error.
std::optional<cli::CommandLine> Parse(const std::vector<std::string_view>& arguments) {
    auto parsed = cli::ParseCommandLine(arguments);
    if (auto* line = std::get_if<cli::CommandLine>(&parsed)) return std::move(*line);
    return std::nullopt;
}

std::string TextOf(const cli::CommandLine& line, Member member) {
    return line.texts[static_cast<std::size_t>(member)];
}

TEST(ParseCommandLine, MissingOptionsTakeDefaultsAndRightFollowsLeft) {
    const auto line = Parse({"--flange-left", "20", "--circle-right", "58", "--nipple-left", "14",
                             "--nipple-right", "12"});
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
    const auto line = Parse({"--erd", " 5,75E2 ", "--spokes", "--help"});
    ASSERT_TRUE(line);
    EXPECT_EQ(TextOf(*line, Member::Erd), " 5,75E2 ");
    EXPECT_EQ(TextOf(*line, Member::SpokeCount), "--help");
}

TEST(ParseCommandLine, ModeSwitches) {
    EXPECT_EQ(Parse({"--batch"})->mode, cli::Mode::Batch);
    EXPECT_EQ(Parse({"--help"})->mode, cli::Mode::Help);
    EXPECT_EQ(Parse({"--version"})->mode, cli::Mode::Version);
}

struct Misuse {
    std::vector<std::string_view> arguments;
    const char* what;
    friend void PrintTo(const Misuse& row, std::ostream* os) { *os << row.what; }
};

class ParseCommandLineRejects : public testing::TestWithParam<Misuse> {};

// A usage error names what was wrong.
TEST_P(ParseCommandLineRejects, NamesTheMistake) {
    const auto parsed = cli::ParseCommandLine(GetParam().arguments);
    const auto* error = std::get_if<cli::UsageError>(&parsed);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->what, GetParam().what);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseCommandLineRejects,
    testing::Values(
        Misuse{{"--erd"}, "option '--erd' needs a value"},
        Misuse{{"--ERD", "5"}, "unknown option '--ERD'"},
        Misuse{{"--foo"}, "unknown option '--foo'"}, Misuse{{"575"}, "unexpected argument '575'"},
        Misuse{{"-erd", "5"}, "unknown option '-erd'"},
        Misuse{{"--erd=575"}, "unknown option '--erd=575'"},
        Misuse{{"--batch", "--erd", "5"}, "option '--erd' cannot be combined with '--batch'"},
        Misuse{{"--erd", "5", "--version"}, "option '--erd' cannot be combined with '--version'"},
        Misuse{{"--batch", "--help"}, "option '--help' cannot be combined with '--batch'"},
        Misuse{{"--version", "--version"}, "option '--version' given twice"},
        Misuse{{"--spokes", "36", "--hole"}, "option '--hole' needs a value"},
        Misuse{{"--json", "--report"}, "option '--report' cannot be combined with '--json'"},
        Misuse{{"--svg", "w.svg", "--batch"}, "option '--svg' cannot be combined with '--batch'"},
        // The round's values: a pitch that is no length, and one without a round.
        Misuse{{"--tensions", "t", "--thread-pitch", "0"},
               "option '--thread-pitch' needs a length greater than 0 in mm, not '0'"},
        Misuse{{"--tensions", "t", "--thread-pitch", "0,4 mm"},
               "option '--thread-pitch' needs a length greater than 0 in mm, not '0,4 mm'"},
        Misuse{{"--thread-pitch", "0,5"}, "option '--thread-pitch' needs '--tensions' beside it"},
        Misuse{{"--tolerance", "-5"},
               "option '--tolerance' needs a percentage greater than 0, not '-5'"},
        Misuse{{"--version", "--tension", "1"},
               "option '--tension' cannot be combined with '--version'"},
        Misuse{{"--tension", "kgf"},
               "option '--tension' needs a tension greater than 0 in N, or in kgf with the suffix "
               "kgf, not 'kgf'"},
        Misuse{{"--tension", "100 Nm"},
               "option '--tension' needs a tension greater than 0 in N, or in kgf with the suffix "
               "kgf, not '100 Nm'"},
        Misuse{{"--tension", "N"},
               "option '--tension' needs a tension greater than 0 in N, or in kgf with the suffix "
               "kgf, not 'N'"},
        // A tension must be finite in N too.
        Misuse{{"--tension", "1E308kgf"},
               "option '--tension' needs a tension greater than 0 in N, or in kgf with the suffix "
               "kgf, not '1E308kgf'"},
        Misuse{{"--gauge", "0"}, "option '--gauge' needs a diameter greater than 0 in mm, not '0'"},
        Misuse{{"--modulus", ""},
               "option '--modulus' needs a modulus greater than 0 in GPa, not ''"},
        Misuse{{"--rim-offset", "INF"}, "option '--rim-offset' needs a distance in mm, not 'INF'"},
        Misuse{{"--stock-step", "3"}, "option '--stock-step' needs a step of 1 or 2 mm, not '3'"},
        Misuse{{"--stock-step", "1,5"},
               "option '--stock-step' needs a step of 1 or 2 mm, not '1,5'"},
        // The rounding's words, named from the options table.
        Misuse{{"--round", "sideways"},
               "option '--round' needs down, nearest or up, not 'sideways'"},
        Misuse{{"--round", "Up"}, "option '--round' needs down, nearest or up, not 'Up'"},
        // The hub and lacing options' own ranges; what the wheel allows
        // (a pair no wider than the even spacing) the core checks.
        Misuse{{"--spokes-left", "0"},
               "option '--spokes-left' needs a whole number of spokes from 1 to 1000, not '0'"},
        Misuse{{"--spokes-right", "8,5"},
               "option '--spokes-right' needs a whole number of spokes from 1 to 1000, not '8,5'"},
        Misuse{{"--spokes-left", "1001"},
               "option '--spokes-left' needs a whole number of spokes from 1 to 1000, not '1001'"},
        Misuse{{"--pair-left", "0"},
               "option '--pair-left' needs an angle greater than 0 and less than 360 in degrees, "
               "not '0'"},
        Misuse{{"--pair-right", "360"},
               "option '--pair-right' needs an angle greater than 0 and less than 360 in "
               "degrees, not '360'"},
        Misuse{{"--pairs", "crossed"}, "option '--pairs' needs apart or together, not 'crossed'"},
        Misuse{{"--exit-offset-left", "-1"},
               "option '--exit-offset-left' needs a distance of 0 or more in mm, not '-1'"}));

struct SpokeCounts {
    const char* name;
    std::vector<std::string_view> arguments;
    const char* spokeCount;  // the wheel's text, or nothing for the usage error
    const char* error;
    friend void PrintTo(const SpokeCounts& row, std::ostream* os) { *os << row.name; }
};

class SpokesPerSide : public testing::TestWithParam<SpokeCounts> {};

TEST_P(SpokesPerSide, AgreeWithTheSpokeCount) {
    const auto parsed = cli::ParseCommandLine(GetParam().arguments);
    if (GetParam().spokeCount == nullptr) {
        ASSERT_TRUE(std::holds_alternative<cli::UsageError>(parsed));
        EXPECT_EQ(std::get<cli::UsageError>(parsed).what, GetParam().error);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<cli::CommandLine>(parsed));
    const cli::CommandLine& line = std::get<cli::CommandLine>(parsed);
    EXPECT_EQ(line.texts[static_cast<std::size_t>(core::Member::SpokeCount)],
              GetParam().spokeCount);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpokesPerSide,
    testing::Values(
        SpokeCounts{
            "BothSidesGiveTheCount", {"--spokes-left", "8", "--spokes-right", "16"}, "24", ""},
        SpokeCounts{"BothSidesAndTheCount",
                    {"--spokes", "24", "--spokes-left", "8", "--spokes-right", "16"},
                    "24",
                    ""},
        SpokeCounts{"OneSideBesideTheCount", {"--spokes-right", "16", "--spokes", "24"}, "24", ""},
        SpokeCounts{"CountsThatDoNotAddUp",
                    {"--spokes", "36", "--spokes-left", "8", "--spokes-right", "16"},
                    nullptr,
                    "options '--spokes-left' and '--spokes-right' add up to 24, not to "
                    "'--spokes' 36"},
        SpokeCounts{"OneSideAlone",
                    {"--spokes-left", "8"},
                    nullptr,
                    "option '--spokes-left' needs '--spokes-right' or '--spokes' beside it"},
        // A flag takes no value: the next argument is an option of its own.
        SpokeCounts{"FlagTakesNoValue", {"--straight-pull-left", "--spokes", "20"}, "20", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseCommandLine, ReportOptionsHaveDefaults) {
    const auto line = Parse({"--report"});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->output, report::Output::Report);
    EXPECT_EQ(line->options.tension, std::nullopt);
    EXPECT_EQ(line->options.gauge, 2.0);
    EXPECT_EQ(line->options.modulus, 193.0);
    EXPECT_EQ(line->options.rimOffset, 0.0);
    EXPECT_EQ(line->svgFile, "");
}

// Values are read as the wheel's texts are, decimal comma and blanks included;
// a tension keeps the unit it is given in.
TEST(ParseCommandLine, ReportOptionsReadTheirValues) {
    const auto line = Parse({"--batch", "--json", "--tension", "120kgf", "--gauge", " 1,8",
                             "--modulus", "2,1E2", "--rim-offset", "-3,5"});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->mode, cli::Mode::Batch);
    EXPECT_EQ(line->output, report::Output::Json);
    EXPECT_EQ(line->options.tension, (core::Tension{120, core::Tension::Unit::Kgf}));
    EXPECT_EQ(line->options.gauge, 1.8);
    EXPECT_EQ(line->options.modulus, 210.0);
    EXPECT_EQ(line->options.rimOffset, -3.5);
    // Either unit in any case, after a blank or not.
    for (const char* kgf : {"1200 kgf", "1200KGF", "1200 Kgf", "1200kGf"}) {
        EXPECT_EQ(Parse({"--tension", kgf})->options.tension,
                  (core::Tension{1200, core::Tension::Unit::Kgf}))
            << kgf;
    }
    for (const char* newtons : {"1200", "1200 N", "1200N", "1200n", "1,2E3 N"}) {
        EXPECT_EQ(Parse({"--tension", newtons})->options.tension, core::Tension{1200}) << newtons;
    }
    EXPECT_EQ(Parse({"--svg", "--report"})->svgFile, "--report");
}

// Either of the stock's options asks for the length to order; neither keeps
// today's output.
TEST(ParseCommandLine, StockOptionsAskForTheLengthToOrder) {
    EXPECT_FALSE(Parse({"--report"})->options.stockGiven);
    const auto step = Parse({"--stock-step", "1"});
    EXPECT_EQ(step->options.stock, (core::StockOrder{1, core::StockRounding::Nearest}));
    EXPECT_TRUE(step->options.stockGiven);
    const auto rounding = Parse({"--batch", "--round", "down"});
    EXPECT_EQ(rounding->options.stock, (core::StockOrder{2, core::StockRounding::Down}));
    EXPECT_TRUE(rounding->options.stockGiven);
    EXPECT_EQ(Parse({"--round", "up", "--stock-step", "2"})->options.stock,
              (core::StockOrder{2, core::StockRounding::Up}));
}

// Each option's line of --help ends with the default that the core gives
// (none for a right-side input, which takes its partner's), so that a default
// changed in the core cannot leave the usage text behind.
TEST(UsageText, GivesTheCoresDefaults) {
    const std::string usage = cli::UsageText();
    // The text in parentheses at the end of the option's line, or "" for none.
    const auto defaultOf = [&usage](const std::string& option) {
        const std::size_t at = usage.find("\n  " + option + " ");
        if (at == std::string::npos) {
            ADD_FAILURE() << "no line for " << option;
            return std::string();
        }
        const std::string line = usage.substr(at + 1, usage.find('\n', at + 1) - at - 1);
        if (!line.ends_with(')')) return std::string();
        const std::size_t open = line.rfind('(');
        return line.substr(open + 1, line.size() - open - 2);
    };
    const std::pair<const char*, Member> wheel[] = {
        {"--erd T", Member::Erd},
        {"--spokes T", Member::SpokeCount},
        {"--flange-left T", Member::FlangeDistLeft},
        {"--circle-left T", Member::HoleCircleLeft},
        {"--hole T", Member::SpokeHole},
        {"--crosses-left T", Member::CrossesLeft},
        {"--nipple-left T", Member::NippleLeft},
    };
    for (const auto& [option, member] : wheel) {
        EXPECT_EQ(defaultOf(option), core::DefaultText(member)) << option;
    }
    for (const char* option :
         {"--flange-right T", "--circle-right T", "--crosses-right T", "--nipple-right T"}) {
        EXPECT_EQ(defaultOf(option), "") << option;
    }
    const test_support::ScopedDecimalSeparator comma(',');
    const core::ReportOptions defaults;
    const std::pair<const char*, double> report[] = {
        {"--gauge MM", defaults.gauge},
        {"--modulus GPA", defaults.modulus},
        {"--rim-offset MM", defaults.rimOffset},
    };
    for (const auto& [option, value] : report) {
        EXPECT_EQ(static_cast<double>(StrToFloat(defaultOf(option))), value) << option;
    }
    // The stock's defaults end the second lines of theirs, the rounding's after
    // its choices.
    EXPECT_NE(
        usage.find("\n                     the stock length to order beside each length (2)\n"),
        std::string::npos);
    EXPECT_NE(usage.find("\n                     down, nearest or up (nearest)\n"),
              std::string::npos);
}

}  // namespace
