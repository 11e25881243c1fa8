// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The drawing, parsed back: a wheel laced after it is the wheel computed.
#include "cli/lacing_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/wheel_report.h"
#include "core/wheel_parameters.h"
#include "tests/support/dished_rear_wheel.h"
#include "tests/support/scoped_decimal_separator.h"

namespace {

using core::Member;

struct Point {
    double x;
    double y;
};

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
    const std::string key = " " + std::string(name) + "=\"";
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

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
double Radius(Point p) { return std::hypot(p.x, p.y); }

// The angle from a to b about the hub's centre, between -pi and pi.
double AngleBetween(Point a, Point b) {
    return std::remainder(std::atan2(b.y, b.x) - std::atan2(a.y, a.x), 2 * std::numbers::pi);
}

// Whether the open segments cross (no shared end: every hole carries one spoke).
bool Cross(const Spoke& s, const Spoke& t) {
    const auto side = [](Point a, Point b, Point p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    return side(s.hub, s.rim, t.hub) * side(s.hub, s.rim, t.rim) < 0 &&
           side(t.hub, t.rim, s.hub) * side(t.hub, t.rim, s.rim) < 0;
}

struct Lacing {
    const char* name;
    std::vector<std::pair<Member, const char*>> inputs;
    int spokes;
    double erd, circleLeft, circleRight;  // mm
    int crossesLeft, crossesRight;
    // The turn angle c * 360 deg / (n / 2), worked by hand.
    double angleLeft, angleRight;  // degrees
    friend void PrintTo(const Lacing& row, std::ostream* os) { *os << row.name; }
};

class LacingDrawing : public testing::TestWithParam<Lacing> {
  protected:
    test_support::ScopedDecimalSeparator comma_{','};

    static cli::WheelReport Report(const std::vector<std::pair<Member, const char*>>& inputs) {
        cli::WheelTexts texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = core::DefaultText(static_cast<Member>(i));
        }
        for (const auto& [member, text] : inputs) {
            texts[static_cast<std::size_t>(member)] = text;
        }
        return cli::ReportWheel(texts, {});
    }
};

constexpr double kOnCircle = 1e-9;  // mm
constexpr double kAngle = 1e-6;     // rad; the calculator's turn is 1e-7 short of a circle's

TEST_P(LacingDrawing, CanBeLacedFrom) {
    const Lacing& lacing = GetParam();
    const Drawing drawing = Parse(cli::LacingDrawing(Report(lacing.inputs)));
    const double rimRadius = lacing.erd / 2;
    const auto circleOf = [&](bool left) {
        return (left ? lacing.circleLeft : lacing.circleRight) / 2;
    };

    ASSERT_EQ(drawing.spokes.size(), static_cast<std::size_t>(lacing.spokes));
    std::vector<Circle> rimHoles, flangeHoles[2];
    for (const Circle& c : drawing.circles) {
        if (c.kind == "rim") {
            EXPECT_NEAR(c.radius, rimRadius, kOnCircle);
        }
        if (c.kind == "flange left") {
            EXPECT_NEAR(c.radius, lacing.circleLeft / 2, kOnCircle);
        }
        if (c.kind == "flange right") {
            EXPECT_NEAR(c.radius, lacing.circleRight / 2, kOnCircle);
        }
        if (c.kind == "rim-hole") rimHoles.push_back(c);
        if (c.kind == "flange-hole left") flangeHoles[1].push_back(c);
        if (c.kind == "flange-hole right") flangeHoles[0].push_back(c);
    }
    ASSERT_EQ(rimHoles.size(), static_cast<std::size_t>(lacing.spokes));
    ASSERT_EQ(flangeHoles[0].size(), static_cast<std::size_t>(lacing.spokes / 2));
    ASSERT_EQ(flangeHoles[1].size(), static_cast<std::size_t>(lacing.spokes / 2));

    // The spoke at each hole, as an index into drawing.spokes, or -1.
    std::vector<int> atRimHole(rimHoles.size(), -1);
    std::vector<int> atFlangeHole[2] = {std::vector<int>(flangeHoles[0].size(), -1),
                                        std::vector<int>(flangeHoles[1].size(), -1)};
    int leaningForward[2] = {0, 0};
    for (std::size_t s = 0; s < drawing.spokes.size(); ++s) {
        const Spoke& spoke = drawing.spokes[s];
        SCOPED_TRACE("spoke " + std::to_string(s));
        EXPECT_NEAR(Radius(spoke.hub), circleOf(spoke.left), kOnCircle);
        EXPECT_NEAR(Radius(spoke.rim), rimRadius, kOnCircle);
        const double turn =
            (spoke.left ? lacing.angleLeft : lacing.angleRight) * std::numbers::pi / 180;
        const double angle = AngleBetween(spoke.hub, spoke.rim);
        EXPECT_NEAR(std::fabs(angle), turn, kAngle);
        if (angle > 0) ++leaningForward[spoke.left];
        for (std::size_t h = 0; h < rimHoles.size(); ++h) {
            if (Distance(rimHoles[h].centre, spoke.rim) > 1e-6) continue;
            EXPECT_EQ(atRimHole[h], -1) << "rim hole " << h << " carries two spokes";
            atRimHole[h] = static_cast<int>(s);
        }
        auto& holes = flangeHoles[spoke.left];
        for (std::size_t h = 0; h < holes.size(); ++h) {
            if (Distance(holes[h].centre, spoke.hub) > 1e-6) continue;
            EXPECT_EQ(atFlangeHole[spoke.left][h], -1) << "flange hole " << h << " carries two";
            atFlangeHole[spoke.left][h] = static_cast<int>(s);
        }
    }
    for (std::size_t h = 0; h < rimHoles.size(); ++h) {
        ASSERT_NE(atRimHole[h], -1) << "rim hole " << h << " carries no spoke";
        // The flanges take turns around the rim.
        const std::size_t next = atRimHole[(h + 1) % rimHoles.size()];
        EXPECT_NE(drawing.spokes[atRimHole[h]].left, drawing.spokes[next].left) << "rim hole " << h;
    }
    for (const auto& side : atFlangeHole) {
        for (int spoke : side) EXPECT_NE(spoke, -1);
    }
    // Half of a crossed flange's spokes lead, half trail.
    for (int left = 0; left < 2; ++left) {
        const int crosses = left ? lacing.crossesLeft : lacing.crossesRight;
        if (crosses != 0) {
            EXPECT_EQ(leaningForward[left], lacing.spokes / 4);
        }
    }
    for (const Spoke& spoke : drawing.spokes) {
        int crossings = 0;
        for (const Spoke& other : drawing.spokes) {
            if (other.left == spoke.left && Cross(spoke, other)) ++crossings;
        }
        EXPECT_EQ(crossings, spoke.left ? lacing.crossesLeft : lacing.crossesRight);
    }
}

const Lacing kLacings[] = {
    // 3 * 360 / 18 = 60 deg.
    {"DefaultThreeCross", {}, 36, 575, 37, 37, 3, 3, 60, 60},
    // A dished rear wheel: 3 * 360 / 16 = 67,5 deg.
    {"DishedRearWheel", test_support::kDishedRearWheel, 32, 603, 58, 58, 3, 3, 67.5, 67.5},
    // 2 * 360 / 16 = 45 deg on the right.
    {"ThreeCrossLeftTwoCrossRight",
     {{Member::SpokeCount, "32"}, {Member::HoleCircleRight, "45"}, {Member::CrossesRight, "2"}},
     32,
     575,
     37,
     45,
     3,
     2,
     67.5,
     45},
    {"RadialFront",
     {{Member::SpokeCount, "28"}, {Member::CrossesLeft, "0"}, {Member::CrossesRight, "0"}},
     28,
     575,
     37,
     37,
     0,
     0,
     0,
     0},
    // 1 * 360 / 12 = 30 deg, 2 * 360 / 12 = 60 deg.
    {"TwentyFourOneAndTwoCross",
     {{Member::SpokeCount, "24"}, {Member::CrossesLeft, "1"}, {Member::CrossesRight, "2"}},
     24,
     575,
     37,
     37,
     1,
     2,
     30,
     60},
    // 2 * 360 / 10 = 72 deg, radial on the left.
    {"TwentyRadialAndTwoCross",
     {{Member::SpokeCount, "20"}, {Member::CrossesLeft, "0"}, {Member::CrossesRight, "2"}},
     20,
     575,
     37,
     37,
     0,
     2,
     0,
     72},
    // 4 * 360 / 18 = 80 deg; a large flange.
    {"FourCrossLargeFlange",
     {{Member::HoleCircleLeft, "70"},
      {Member::HoleCircleRight, "70"},
      {Member::CrossesLeft, "4"},
      {Member::CrossesRight, "4"}},
     36,
     575,
     70,
     70,
     4,
     4,
     80,
     80},
};

INSTANTIATE_TEST_SUITE_P(Table, LacingDrawing, testing::ValuesIn(kLacings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LacingDrawing, NamesTheLengthsAndTheInputs) {
    const std::string svg = cli::LacingDrawing(Report(test_support::kDishedRearWheel));
    for (const char* text :
         {">left 292,5 mm<", ">right 291,1 mm<", ">ERD 603 mm<", ">32 spokes<",
          ">left 35 mm, right 20 mm<", ">left 58 mm, right 58 mm<", ">spoke hole 2,4 mm<"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
}

TEST_F(LacingDrawing, RefusesMoreSpokesThanItCanShow) {
    EXPECT_NO_THROW(cli::LacingDrawing(Report({{Member::SpokeCount, "1000"}})));
    try {
        cli::LacingDrawing(Report({{Member::SpokeCount, "-1002"}}));
        ADD_FAILURE() << "drew 1002 spokes";
    } catch (const cli::DrawingError& error) {
        EXPECT_STREQ(error.what(), "cannot draw 1002 spokes: the drawing shows at most 1000");
    }
}

}  // namespace
