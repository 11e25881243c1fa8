// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The drawing, parsed back: the core's lacing geometry, with the lengths and
// the inputs beside it.
#include "report/lacing_svg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lacing_layout.h"
#include "core/spoke_numbers.h"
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
    std::string pull;  // "leading", "trailing" or "radial"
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
            const bool left = kind.starts_with("spoke left "),
                       right = kind.starts_with("spoke right ");
            EXPECT_TRUE(left || right) << kind;
            drawing.spokes.push_back({left,
                                      kind.substr(kind.rfind(' ') + 1),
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
    const Drawing drawing =
        Parse(report::LacingSvg(report, geometry, ',', report::Language::English));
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
    const core::SpokeNumbers numbers = core::NumberSpokes(geometry);
    const char* pulls[] = {"leading", "trailing", "radial"};  // core::Pull's order
    for (std::size_t s = 0; s < drawing.spokes.size(); ++s) {
        SCOPED_TRACE("spoke " + std::to_string(s));
        EXPECT_EQ(drawing.spokes[s].left, geometry.spokes[s].side == core::Side::Left);
        EXPECT_EQ(drawing.spokes[s].pull, pulls[static_cast<int>(numbers.pull[s])]);
        ExpectAt(drawing.spokes[s].hub, geometry.spokes[s].hub);
        ExpectAt(drawing.spokes[s].rim, geometry.spokes[s].rim);
    }
}

std::string Svg(const core::WheelReport& report) {
    return report::LacingSvg(report, report::LacingToDraw(report, ','), ',',
                             report::Language::English);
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
         {">ERD 603 mm, 32 spokes<", ">flange distance (W): left 35 mm, right 20 mm<",
          ">hole circle (d): left 58 mm, right 45 mm<", ">spoke hole 2,4 mm, rim offset 0 mm<",
          ">crossings: left 3, right 2<", ">nipples: left 12 mm, right 14 mm<"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
}

// Under the drawing, why the spokes of a flange lean one way, where they do.
TEST_F(LacingSvg, SaysWhySpokesLeanOneWay) {
    const std::string oneWay = "On each flange all spokes lean one way";
    EXPECT_NE(Svg(Report({{Member::SpokeCount, "30"}}))
                  .find(">" + oneWay + ": 15 a flange cannot alternate.</text>"),
              std::string::npos);
    for (const char* spokes : {"36", "32"}) {
        EXPECT_EQ(Svg(Report({{Member::SpokeCount, spokes}})).find(oneWay), std::string::npos)
            << spokes;
    }
}

// The texts of one kind ("number rim-number", ...), with their anchor points.
struct DrawnText {
    std::string text;
    Point at;  // px
};

std::vector<DrawnText> Texts(const std::string& svg, const std::string& kind) {
    std::vector<DrawnText> texts;
    const std::string start = "<text ";
    for (std::size_t at = svg.find(start); at != std::string::npos; at = svg.find(start, at + 1)) {
        const std::size_t close = svg.find('>', at);
        const std::string_view element(svg.data() + at, close + 1 - at);
        if (element.find(" class=\"" + kind + "\"") == std::string_view::npos) continue;
        const std::size_t end = svg.find("</text>", close);
        texts.push_back(
            {svg.substr(close + 1, end - close - 1), {Number(element, "x"), Number(element, "y")}});
    }
    return texts;
}

// Whether `label` (px; its anchor lies 7 px below its centre) lies on the
// ray from `centre` (px) in the direction of `point` (mm about the hub).
bool OnRay(const DrawnText& label, Point centre, Point point) {
    const double x = label.at.x - centre.x, y = label.at.y - 7 - centre.y;
    const double cross = x * point.y - y * point.x, dot = x * point.x + y * point.y;
    return std::fabs(cross) <= 1e-9 * std::fabs(dot) && dot > 0;
}

// The numbers a builder laces by, worked out by hand for the dished rear
// wheel: its 32 rim holes numbered 1 to 32 from the valve clockwise, and as
// the left spokes go to rim holes 0, 2, 4, ... of the layout and the right
// ones to 1, 3, 5, ..., left spoke k at rim hole 2k - 2 and right spoke k at
// 2k - 1; each flange's hole numbered by the spoke it carries.
TEST_F(LacingSvg, NumbersTheRimHolesAndEachSidesSpokes) {
    const core::WheelReport report = Report(test_support::kDishedRearWheel);
    const core::LacingLayout geometry = report::LacingToDraw(report, ',');
    const std::string svg = report::LacingSvg(report, geometry, ',', report::Language::English);
    const Point wheel{300, 300};
    const std::vector<DrawnText> rim = Texts(svg, "number rim-number");
    ASSERT_EQ(rim.size(), 32u);
    for (std::size_t j = 0; j < rim.size(); ++j) {
        EXPECT_EQ(rim[j].text, std::to_string(j + 1));
        EXPECT_TRUE(OnRay(rim[j], wheel, geometry.rimHoles[j])) << rim[j].text;
    }
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        const std::vector<DrawnText> spokes =
            Texts(svg, std::string("number spoke-number ") + (left ? "left" : "right"));
        const std::vector<DrawnText> flange =
            Texts(svg, std::string("number ") + (left ? "left" : "right"));
        ASSERT_EQ(spokes.size(), 16u);
        ASSERT_EQ(flange.size(), 16u);
        for (std::size_t k = 1; k <= 16; ++k) {
            const std::size_t rimHole = left ? 2 * k - 2 : 2 * k - 1;
            const auto spoke = std::find_if(geometry.spokes.begin(), geometry.spokes.end(),
                                            [&](const core::DrawnSpoke& s) {
                                                return s.rimHole == static_cast<int64_t>(rimHole);
                                            });
            ASSERT_NE(spoke, geometry.spokes.end());
            const std::string name = (left ? "L" : "R") + std::to_string(k);
            const auto label = std::find_if(spokes.begin(), spokes.end(),
                                            [&](const DrawnText& t) { return t.text == name; });
            ASSERT_NE(label, spokes.end()) << name;
            EXPECT_TRUE(OnRay(*label, wheel, geometry.rimHoles[rimHole])) << name;
            const auto hole = std::find_if(flange.begin(), flange.end(), [&](const DrawnText& t) {
                return t.text == std::to_string(k);
            });
            ASSERT_NE(hole, flange.end()) << k;
            EXPECT_TRUE(OnRay(*hole, {left ? 150.0 : 450.0, 790}, spoke->hub)) << k;
        }
    }
    // The valve on the rim, half-way between rim holes 32 and 1: at -180/32
    // degrees, sin and cos of which give 300 - 220 sin(5,625 deg) and
    // 300 - 220 cos(5,625 deg) px for a rim of radius 220 px.
    const std::size_t valve = svg.find("<circle class=\"valve\" ");
    ASSERT_NE(valve, std::string::npos);
    const std::string_view element(svg.data() + valve, svg.find("/>", valve) - valve);
    EXPECT_NEAR(Number(element, "cx"), 300 - 21.56377, 1e-4);
    EXPECT_NEAR(Number(element, "cy"), 300 - 218.94064, 1e-4);
}

// The downloaded file tells the sides apart by line, not by colour alone:
// a style rule dashes the right side's spokes and none the left's; trailing
// and leading spokes differ in width.
TEST_F(LacingSvg, TellsTheSidesAndThePullsApartByLine) {
    const std::string svg = Svg(Report({}));
    const std::string style =
        svg.substr(svg.find("<style>"), svg.find("</style>") - svg.find("<style>"));
    bool rightDashed = false;
    std::string trailingWidth, leadingWidth;
    for (std::size_t at = 0, brace; (brace = style.find('{', at)) != std::string::npos;
         at = style.find('}', brace) + 1) {
        std::string selectors = style.substr(at, brace - at);
        selectors = selectors.substr(selectors.find_first_not_of("<style>\n "));
        const std::string rules = style.substr(brace, style.find('}', brace) - brace);
        const auto width = [&] {
            const std::size_t w = rules.find("stroke-width:");
            return w == std::string::npos ? "" : rules.substr(w, rules.find(';', w) - w);
        };
        if (rules.find("stroke-dasharray") != std::string::npos) {
            EXPECT_EQ(selectors.find(".spoke.left"), std::string::npos) << selectors;
            EXPECT_EQ(selectors.find(".spoke,"), std::string::npos) << selectors;
            rightDashed = rightDashed || selectors.find(".spoke.right") != std::string::npos;
        }
        if (selectors.find(".spoke.trailing") != std::string::npos) trailingWidth = width();
        if (selectors.find(".spoke.leading") != std::string::npos) leadingWidth = width();
    }
    EXPECT_TRUE(rightDashed) << style;
    EXPECT_FALSE(trailingWidth.empty());
    EXPECT_NE(trailingWidth, leadingWidth);
    // The default wheel's spokes alternate, so both kinds are drawn.
    EXPECT_NE(svg.find("class=\"spoke left trailing\""), std::string::npos);
    EXPECT_NE(svg.find("class=\"spoke right leading\""), std::string::npos);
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
