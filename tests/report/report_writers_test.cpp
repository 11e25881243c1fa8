// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The JSON and the person's report of a wheel whose sides differ in every
// quantity: a side swapped anywhere in a writer shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/wheel_report.h"
#include "report/json_report.h"
#include "report/person_report.h"
#include "tests/support/asymmetric_wheel.h"
#include "tests/support/scoped_decimal_separator.h"
#include "tests/support/wheel_texts.h"

namespace {

using core::Member;
using Inputs = std::vector<std::pair<Member, const char*>>;

class ReportWriters : public testing::Test {
  protected:
    // The writers take their separator as an argument, not from the process.
    test_support::ScopedDecimalSeparator dot_{'.'};

    static core::WheelReport Report(const Inputs& inputs, const core::ReportOptions& options) {
        const test_support::ScopedDecimalSeparator comma(',');
        return core::ReportWheel(test_support::WheelTextsOf(inputs), options);
    }

    static core::WheelReport Asymmetric() {
        return Report(test_support::kAsymmetricWheel,
                      {core::Tension{test_support::kAsymmetricTensionKgf, core::Tension::Unit::Kgf},
                       test_support::kAsymmetricGauge, test_support::kAsymmetricModulus,
                       test_support::kAsymmetricRimOffset});
    }
};

// One side's object: its keys in order, each with the text of its value.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct Sides {
    Fields left;
    Fields right;
    std::string warnings;  // the array's text, brackets included
};

// Reads the object {"left": {...}, "right": {...}, "warnings": [...]} as the
// writer lays it out, or fails the test.
Sides Parse(std::string_view json) {
    Sides sides;
    const auto expect = [&json](std::string_view text) {
        if (!json.starts_with(text)) {
            ADD_FAILURE() << "expected " << text << " at " << json;
            json = {};
            return;
        }
        json.remove_prefix(text.size());
    };
    const auto object = [&](Fields& fields) {
        while (!json.empty() && json[0] == '"') {
            const std::size_t keyEnd = json.find('"', 1);
            std::string key(json.substr(1, keyEnd - 1));
            json.remove_prefix(keyEnd + 1);
            expect(": ");
            // A string value (the length) holds neither quote nor escape.
            const std::size_t end =
                json.starts_with('"') ? json.find('"', 1) + 1 : json.find_first_of(",}");
            fields.emplace_back(std::move(key), std::string(json.substr(0, end)));
            json.remove_prefix(end);
            if (!json.starts_with(", ")) break;
            json.remove_prefix(2);
        }
        expect("}");
    };
    expect("{\"left\": {");
    object(sides.left);
    expect(", \"right\": {");
    object(sides.right);
    expect(", \"warnings\": ");
    if (json.ends_with('}')) {
        sides.warnings = json.substr(0, json.size() - 1);
    } else {
        ADD_FAILURE() << "unclosed: " << json;
    }
    return sides;
}

constexpr double kClose = 1e-5;  // mm, degrees, %, N, kgf

void ExpectSide(const Fields& fields, const test_support::AsymmetricSide& expected) {
    const std::vector<std::string> keys = {"length",          "distance_mm",   "bracing_angle_deg",
                                           "tension_percent", "rim_angle_deg", "tension_n",
                                           "tension_kgf",     "stretch_mm"};
    ASSERT_EQ(fields.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(fields[i].first, keys[i]);
    EXPECT_EQ(fields[0].second, '"' + std::string(expected.length) + '"');
    const double numbers[] = {expected.distance, expected.bracingAngle, expected.tensionPercent,
                              expected.rimAngle, expected.tensionN,     expected.tensionKgf,
                              expected.stretch};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        char* end = nullptr;
        const double value = std::strtod(fields[i].second.c_str(), &end);
        EXPECT_EQ(*end, '\0') << keys[i] << ": " << fields[i].second;
        EXPECT_NEAR(value, numbers[i - 1], kClose) << keys[i];
    }
}

TEST_F(ReportWriters, JsonGivesEachSideItsOwnValues) {
    const Sides sides = Parse(report::JsonReport(Asymmetric(), ','));
    {
        SCOPED_TRACE("left");
        ExpectSide(sides.left, test_support::kAsymmetricLeft);
    }
    {
        SCOPED_TRACE("right");
        ExpectSide(sides.right, test_support::kAsymmetricRight);
    }
    EXPECT_EQ(sides.warnings, "[]");
    // The tighter side at the tension given, in the fewest digits.
    ASSERT_EQ(sides.right.size(), 8u);
    EXPECT_EQ(sides.right[3].second, "100");
    EXPECT_EQ(sides.right[5].second, "1176.798");
    EXPECT_EQ(sides.right[6].second, "120");
}

TEST_F(ReportWriters, JsonWithoutBalanceGivesNullOnEachSide) {
    const Sides sides = Parse(
        report::JsonReport(Report({{Member::FlangeDistLeft, "-1"}}, {core::Tension{1200}}), ','));
    for (const Fields* side : {&sides.left, &sides.right}) {
        ASSERT_EQ(side->size(), 8u);
        for (std::size_t i : {1, 2, 4}) EXPECT_NE((*side)[i].second, "null") << (*side)[i].first;
        for (std::size_t i : {3, 5, 6, 7}) EXPECT_EQ((*side)[i].second, "null") << (*side)[i].first;
    }
    EXPECT_EQ(sides.warnings,
              "[\"The left flange lies -1 mm from the rim's centre plane: no bracing, no lateral "
              "stiffness, no tension balance.\"]");
}

TEST_F(ReportWriters, JsonWithoutTensionLeavesItsFieldsOut) {
    const Sides sides = Parse(report::JsonReport(Report({}, {}), ','));
    for (const Fields* side : {&sides.left, &sides.right}) {
        ASSERT_EQ(side->size(), 5u);
        EXPECT_EQ(side->back().first, "rim_angle_deg");
    }
}

// The values of the asymmetric wheel, rounded by hand.
TEST_F(ReportWriters, PersonReportGivesEachSideItsColumn) {
    EXPECT_EQ(report::PersonReport(Asymmetric(), ','),
              "                       left      right\n"
              "length                292,3      283,6 mm\n"
              "distance             293,55     286,84 mm\n"
              "bracing angle          6,55       4,30 \u00b0\n"
              "tension balance        65,7      100,0 %\n"
              "tension                 773       1177 N\n"
              "tension                78,8      120,0 kgf\n"
              "stretch               0,423      0,625 mm\n"
              "rim angle              5,27       3,19 \u00b0\n");
}

// The stock length beside the length, where the order was asked for: 292,3
// and 283,6 up to 2 mm steps are 294 (1,7 over, more than the nipple takes
// up) and 284 (0,4 over).
TEST_F(ReportWriters, GiveTheLengthToOrderWhereItWasAskedFor) {
    const core::WheelReport report =
        Report(test_support::kAsymmetricWheel, {std::nullopt,
                                                test_support::kAsymmetricGauge,
                                                test_support::kAsymmetricModulus,
                                                test_support::kAsymmetricRimOffset,
                                                {2, core::StockRounding::Up},
                                                true});
    const std::string warning =
        "The left stock length 294 mm is 1,7 mm longer than the length: more than the 1 mm "
        "either way that a nipple's thread takes up.";
    EXPECT_EQ(report::PersonReport(report, ','),
              "                       left      right\n"
              "length                292,3      283,6 mm\n"
              "stock to order          294        284 mm\n"
              "stock - length          1,7        0,4 mm\n"
              "distance             293,55     286,84 mm\n"
              "bracing angle          6,55       4,30 \u00b0\n"
              "tension balance        65,7      100,0 %\n"
              "rim angle              5,27       3,19 \u00b0\n"
              "warning: " +
                  warning + "\n");
    const Sides sides = Parse(report::JsonReport(report, ','));
    const auto order = [](const Fields& side) {
        return Fields(side.begin(), side.begin() + std::min<std::size_t>(side.size(), 4));
    };
    EXPECT_EQ(order(sides.left),
              (Fields{{"length", "\"292,3\""},
                      {"order_length_mm", "294"},
                      {"order_difference_mm", "1.7"},
                      {"distance_mm", sides.left.size() > 3 ? sides.left[3].second : ""}}));
    EXPECT_EQ(order(sides.right)[1],
              (std::pair<std::string, std::string>{"order_length_mm", "284"}));
    EXPECT_EQ(order(sides.right)[2],
              (std::pair<std::string, std::string>{"order_difference_mm", "0.4"}));
    EXPECT_EQ(sides.warnings, "[\"" + warning + "\"]");
    // Without a step or a rounding given, nothing of the order.
    core::ReportOptions unasked = report.options;
    unasked.stock = {};
    unasked.stockGiven = false;
    const core::WheelReport today = Report(test_support::kAsymmetricWheel, unasked);
    EXPECT_EQ(report::PersonReport(today, ',').find("stock"), std::string::npos);
    EXPECT_EQ(report::JsonReport(today, ',').find("order"), std::string::npos);
}

// A value beyond the double range cannot be given: a dash, as JSON's null;
// values too long for their column stay apart.
TEST_F(ReportWriters, ReportSaysWhatCannotBeGiven) {
    const core::WheelReport huge =
        Report({{Member::FlangeDistRight, "20"}}, {core::Tension{1e308}});
    EXPECT_EQ(report::PersonReport(huge, ','),
              "                       left      right\n"
              "length                279,8      278,2 mm\n"
              "distance             281,03     279,43 mm\n"
              "bracing angle          7,36       4,10 \u00b0\n"
              "tension balance        55,9      100,0 %\n"
              "tension          5,58734086856792E307      1E308 N\n"
              "tension          5,69750207111288E306 1,01971621297793E307 kgf\n"
              "stretch                   -          - mm\n"
              "rim angle              3,30       3,30 \u00b0\n");
    const Sides sides = Parse(report::JsonReport(huge, ','));
    for (const Fields* side : {&sides.left, &sides.right}) {
        ASSERT_EQ(side->size(), 8u);
        EXPECT_EQ(side->back(), (std::pair<std::string, std::string>{"stretch_mm", "null"}));
    }
}

}  // namespace
