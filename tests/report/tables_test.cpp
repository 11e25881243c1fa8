// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The tables that every front end reads: rows that a front end indexes by
// place must be in that place, and every row must be complete.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "core/wheel_report.h"
#include "report/options.h"
#include "report/quantities.h"
#include "report/warning_words.h"

namespace {

// The command line and the build sheet take a wheel option's place for its
// member's.
TEST(WheelOptions, AreInTheOrderOfTheMembers) {
    for (std::size_t i = 0; i < report::kWheelOptions.size(); ++i) {
        EXPECT_EQ(report::kWheelOptions[i].member, static_cast<core::Member>(i))
            << report::kWheelOptions[i].name;
    }
}

TEST(Options, HaveOneNameEachAndWordsForEveryFrontEnd) {
    std::set<std::string_view> names;
    for (const report::WheelOption& option : report::kWheelOptions) {
        EXPECT_TRUE(names.insert(option.name).second) << option.name;
        EXPECT_FALSE(option.help.empty() || option.label.In(report::Language::English).empty())
            << option.name;
    }
    for (const report::ValueOption& option : report::kValueOptions) {
        EXPECT_TRUE(names.insert(option.name).second) << option.name;
        // An option of a fixed set needs its choices, which follow the words;
        // a flag takes no value on the command line.
        EXPECT_FALSE(option.help.empty() || option.label.In(report::Language::English).empty() ||
                     (option.needs.empty() && option.choices.empty()) ||
                     option.sheetNeeds.In(report::Language::English).empty() ||
                     option.valueName.empty() != option.flag)
            << option.name;
        EXPECT_EQ(report::FindValueOption(option.name), &option);
    }
    for (std::string_view name : names) EXPECT_EQ("--" + std::string(report::LinkKey(name)), name);
}

TEST(ValueOptions, StoreWithTheSeparatorGiven) {
    core::ReportOptions options;
    const report::ValueOption& gauge = *report::FindValueOption("--gauge");
    EXPECT_TRUE(gauge.store("1.8", '.', options));
    EXPECT_EQ(options.gauge, 1.8);
    EXPECT_FALSE(gauge.store("1,5", '.', options));
    EXPECT_EQ(options.gauge, 1.8);  // a text refused stores nothing
    EXPECT_EQ(report::DefaultText(gauge, ','), "2");
    EXPECT_EQ(report::DefaultText(*report::FindValueOption("--tension"), ','), "");
}

TEST(Quantities, HaveOneKeyEachAndTheirWords) {
    std::set<std::string_view> keys = {report::kLength.key};
    for (const report::Quantity& quantity : report::kQuantities) {
        EXPECT_TRUE(keys.insert(quantity.name.key).second) << quantity.name.key;
        EXPECT_FALSE(quantity.name.reportLabel.empty() ||
                     quantity.name.sheetLabel.In(report::Language::English).empty() ||
                     quantity.name.unit.empty())
            << quantity.name.key;
        EXPECT_TRUE(quantity.decimals >= 0 && quantity.decimals <= 3) << quantity.name.key;
    }
}

// Every kind up to the last has its own key and both sentences.
TEST(WarningWords, EveryKindHasItsWords) {
    std::set<std::string_view> keys;
    for (int kind = 0; kind <= static_cast<int>(core::WarningKind::FlangeBeyondRim); ++kind) {
        const core::Warning warning{static_cast<core::WarningKind>(kind), core::Side::Right, 5,
                                    -1.5};
        const report::WarningWords words = report::WordWarning(warning, ',');
        EXPECT_TRUE(keys.insert(words.key).second) << kind;
        EXPECT_FALSE(words.report.empty() || words.sheet.In(report::Language::English).empty())
            << kind;
        EXPECT_NE(words.report, words.sheet.In(report::Language::English)) << kind;
    }
    const report::WarningWords noBracing = report::WordWarning(
        {core::WarningKind::FlangeOnCentrePlane, core::Side::Left, 0, -1.5}, ',');
    EXPECT_EQ(noBracing.sheet.In(report::Language::English),
              "The left flange lies -1,5 mm from the rim\u2019s centre plane (rim offset "
              "included): its spokes do not brace the rim sideways, and no tension balance can "
              "be given.");
    // The sizes no real wheel has, with their numbers in the report's words.
    core::Warning within{core::WarningKind::ErdWithinHoleCircle, core::Side::Right};
    within.erdMm = 30;
    within.sizeMm = 37.5;
    EXPECT_EQ(report::WordWarning(within, ',').report,
              "The ERD 30 mm is smaller than the right hole circle 37,5 mm: the rim would lie "
              "inside the flange.");
    core::Warning beyond{core::WarningKind::FlangeBeyondRim, core::Side::Left, 0, 400};
    beyond.erdMm = 603;
    EXPECT_EQ(report::WordWarning(beyond, ',').sheet.In(report::Language::English),
              "The left flange lies 400 mm from the rim\u2019s centre plane, farther out than "
              "the rim\u2019s radius (half the ERD of 603 mm). Check the flange distance.");
}

}  // namespace
