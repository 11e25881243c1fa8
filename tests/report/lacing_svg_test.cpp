// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The drawing, parsed back: the core's lacing geometry, with the lengths and
// the inputs beside it.
#include "report/lacing_svg.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lacing_layout.h"
#include "core/wheel_parameters.h"
#include "core/wheel_report.h"
#include "tests/support/asymmetric_wheel.h"
#include "tests/support/dished_rear_wheel.h"
#include "tests/support/scoped_decimal_separator.h"
#include "tests/support/wheel_texts.h"

namespace {

using core::Member;

using core::Point;

struct Circle {
    std::string kind;  // "rim", "flange left", "rim-hole", "flange-hole right", ...
    Point centre;
    double radius;
};

struct Spoke {
    bool left;
    Point hub;
    Point rim;
};

struct Drawing {
    std::vector<Circle> circles;
    std::vector<Spoke> spokes;
};

// The value of the attribute `name` of an element ("<circle cx=\"1\" .../>").
std::string Attribute(std::string_view element, std::string_view name) {
    std::string key = " ";  // appended: GCC 12 warns falsely of " " + std::string (-Wrestrict)
    key.append(name).append("=\"");
    const std::size_t at = element.find(key);
    if (at == std::string_view::npos) {
        ADD_FAILURE() << "no " << name << " in " << element;
        return "";
    }
    const std::size_t begin = at + key.size();
    return std::string(element.substr(begin, element.find('"', begin) - begin));
}

double Number(std::string_view element, std::string_view name) {
    return std::stod(Attribute(element, name));
}

// The circles and lines inside the group of the wheel, in millimetres.
Drawing Parse(const std::string& svg) {
    const std::size_t begin = svg.find("<g id=\"wheel\"");
    const std::string_view wheel =
        std::string_view(svg).substr(begin, svg.find("</g>", begin) - begin);
    Drawing drawing;
    for (std::size_t at = wheel.find('<', 1); at != std::string_view::npos;
         at = wheel.find('<', at + 1)) {
        const std::string_view element = wheel.substr(at, wheel.find("/>", at) + 2 - at);
        if (element.starts_with("<circle ")) {
            drawing.circles.push_back({Attribute(element, "class"),
                                       {Number(element, "cx"), Number(element, "cy")},
                                       Number(element, "r")});
        } else if (element.starts_with("<line ")) {
            const std::string kind = Attribute(element, "class");
            EXPECT_TRUE(kind == "spoke left" || kind == "spoke right") << kind;
            drawing.spokes.push_back({kind == "spoke left",
                                      {Number(element, "x1"), Number(element, "y1")},
                                      {Number(element, "x2"), Number(element, "y2")}});
        } else {
            ADD_FAILURE() << "unexpected element " << element;
        }
    }
    return drawing;
}

class LacingSvg : public testing::Test {
  protected:
    // The writer takes its separator as an argument, not from the process.
    test_support::ScopedDecimalSeparator dot_{'.'};

    static core::WheelReport Report(const std::vector<std::pair<Member, const char*>>& inputs) {
        const test_support::ScopedDecimalSeparator comma(',');
        return core::ReportWheel(test_support::WheelTextsOf(inputs), {});
    }
};

void ExpectAt(Point drawn, Point expected) {
    EXPECT_EQ(drawn.x, expected.x);
    EXPECT_EQ(drawn.y, expected.y);
}

// Every circle and line where the core's geometry puts it, each side with its
// own class, on a wheel whose sides differ.
TEST_F(LacingSvg, DrawsTheGeometry) {
    const core::WheelReport report = Report(test_support::kAsymmetricWheel);
    const core::LacingLayout geometry = report::LacingToDraw(report, ',');
    const Drawing drawing = Parse(report::LacingSvg(report, geometry, ','));
    std::vector<const Circle*> rim, rimHoles, flanges[2], flangeHoles[2];
    for (const Circle& c : drawing.circles) {
        if (c.kind == "rim") rim.push_back(&c);
        if (c.kind == "rim-hole") rimHoles.push_back(&c);
        if (c.kind == "flange left") flanges[0].push_back(&c);
        if (c.kind == "flange right") flanges[1].push_back(&c);
        if (c.kind == "flange-hole left") flangeHoles[0].push_back(&c);
        if (c.kind == "flange-hole right") flangeHoles[1].push_back(&c);
    }
    ASSERT_EQ(rim.size(), 1u);
    EXPECT_EQ(rim[0]->radius, 301.5);
    ASSERT_EQ(rimHoles.size(), geometry.rimHoles.size());
    for (std::size_t j = 0; j < rimHoles.size(); ++j) {
        ExpectAt(rimHoles[j]->centre, geometry.rimHoles[j]);
    }
    const core::DrawnFlange* sides[2] = {&geometry.left, &geometry.right};
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "left" : "right");
        ASSERT_EQ(flanges[side].size(), 1u);
        EXPECT_EQ(flanges[side][0]->radius, sides[side]->holeCircle / 2);
        ASSERT_EQ(flangeHoles[side].size(), sides[side]->holes.size());
        for (std::size_t h = 0; h < flangeHoles[side].size(); ++h) {
            ExpectAt(flangeHoles[side][h]->centre, sides[side]->holes[h]);
        }
    }
    ASSERT_EQ(drawing.spokes.size(), geometry.spokes.size());
    for (std::size_t s = 0; s < drawing.spokes.size(); ++s) {
        SCOPED_TRACE("spoke " + std::to_string(s));
        EXPECT_EQ(drawing.spokes[s].left, geometry.spokes[s].side == core::Side::Left);
        ExpectAt(drawing.spokes[s].hub, geometry.spokes[s].hub);
        ExpectAt(drawing.spokes[s].rim, geometry.spokes[s].rim);
    }
}

std::string Svg(const core::WheelReport& report) {
    return report::LacingSvg(report, report::LacingToDraw(report, ','), ',');
}

// The lengths of the manual's dished rear wheel; the inputs of a wheel whose
// sides differ in each, so that a pair given the wrong way round shows.
TEST_F(LacingSvg, NamesTheLengthsAndTheInputs) {
    const std::string rear = Svg(Report(test_support::kDishedRearWheel));
    for (const char* text : {">left 292,5 mm<", ">right 291,1 mm<"}) {
        EXPECT_NE(rear.find(text), std::string::npos) << text;
    }
    const std::string svg = Svg(Report(test_support::kAsymmetricWheel));
    for (const char* text :
         {">ERD 603 mm<", ">32 spokes<", ">left 35 mm, right 20 mm<", ">left 58 mm, right 45 mm<",
          ">spoke hole 2,4 mm<", ">left 3, right 2<", ">left 12 mm, right 14 mm<"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
}

// Under the drawing, why the spokes of a flange lean one way, where they do.
TEST_F(LacingSvg, SaysWhySpokesLeanOneWay) {
    const std::string oneWay =
        "<text x=\"20\" y=\"642\">On each flange all spokes lean one way: 15 a flange cannot "
        "alternate.</text>\n<text x=\"20\" y=\"664\">Seen along the axle";
    EXPECT_NE(Svg(Report({{Member::SpokeCount, "30"}})).find(oneWay), std::string::npos);
    for (const char* spokes : {"36", "32"}) {
        EXPECT_EQ(Svg(Report({{Member::SpokeCount, spokes}})).find("y=\"642\""), std::string::npos)
            << spokes;
    }
}

TEST_F(LacingSvg, RefusesMoreSpokesThanItCanShow) {
    EXPECT_NO_THROW(report::LacingToDraw(Report({{Member::SpokeCount, "1000"}}), ','));
    try {
        report::LacingToDraw(Report({{Member::SpokeCount, "-1002"}}), ',');  // drawn as 1002
        ADD_FAILURE() << "drew 1002 spokes";
    } catch (const report::DrawingError& error) {
        EXPECT_STREQ(error.what(), "cannot draw 1002 spokes: the drawing shows at most 1000");
    }
}

// Every number written is one a browser reads as a float, for any wheel that
// computes: the odd sizes that the drawing takes, and those it refuses.
struct OddSize {
    const char* name;
    std::vector<std::pair<Member, const char*>> inputs;
    bool drawn;
};

class LacingSvgOfOddSizes : public testing::TestWithParam<OddSize> {};

TEST_P(LacingSvgOfOddSizes, WritesOnlyNumbersAFloatHolds) {
    const OddSize& size = GetParam();
    core::WheelReport wheel;
    {
        const test_support::ScopedDecimalSeparator comma(',');
        wheel = core::ReportWheel(test_support::WheelTextsOf(size.inputs), {});
    }
    std::string svg;
    try {
        svg = Svg(wheel);
    } catch (const report::DrawingError& error) {
        EXPECT_FALSE(size.drawn) << error.what();
        EXPECT_TRUE(std::string_view(error.what()).starts_with("cannot draw a wheel 9,99"));
        EXPECT_TRUE(std::string_view(error.what())
                        .ends_with(" mm across: the smallest the drawing shows is 1E-20 mm across"))
            << error.what();
        return;
    }
    EXPECT_TRUE(size.drawn);
    EXPECT_EQ(svg.find("null"), std::string::npos);
    // Every number, as an SVG parser takes it from where it starts.
    for (const char* at = svg.c_str(); *at != '\0';) {
        const bool starts =
            std::isdigit(static_cast<unsigned char>(*at)) ||
            ((*at == '-' || *at == '.') && std::isdigit(static_cast<unsigned char>(at[1])));
        if (!starts) {
            ++at;
            continue;
        }
        char* end = nullptr;
        const double value = std::strtod(at, &end);
        EXPECT_LE(std::fabs(value), std::numeric_limits<float>::max())
            << std::string_view(at, static_cast<std::size_t>(end - at));
        at = end;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LacingSvgOfOddSizes,
    testing::Values(
        OddSize{"SubnormalWheel",
                {{Member::Erd, "1E-320"},
                 {Member::HoleCircleLeft, "0"},
                 {Member::HoleCircleRight, "0"}},
                false},
        OddSize{"SubnormalRim", {{Member::Erd, "1E-320"}}, true},
        OddSize{"NothingAtAll",
                {{Member::Erd, "0"}, {Member::HoleCircleLeft, "0"}, {Member::HoleCircleRight, "0"}},
                true},
        OddSize{"DotsOfFlanges",
                {{Member::HoleCircleLeft, "1E-300"}, {Member::HoleCircleRight, "1E-300"}},
                true},
        OddSize{
            "SmallestDrawn",
            {{Member::Erd, "1E-20"}, {Member::HoleCircleLeft, "0"}, {Member::HoleCircleRight, "0"}},
            true},
        // A rim 100 km across, about the largest whose lengths fit.
        OddSize{"LargestRim", {{Member::Erd, "1E8"}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
