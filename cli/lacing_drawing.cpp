// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/lacing_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string_view>

#include "cli/number_text.h"
#include "platform/rtl/float_to_str.h"

namespace cli {

namespace {

constexpr int64_t kMostSpokes = 1000;
constexpr double kWheelRadius = 300;           // px, of the largest circle
constexpr double kWheelCentre = 320;           // px from the left and the top
constexpr double kTextLeft = 650;              // px
constexpr double kWidth = 980, kHeight = 680;  // px
// The hub enlarged, in a round window below the legend, px.
constexpr double kHubViewX = 800, kHubViewY = 570, kHubViewRadius = 90;

// Text for an SVG element's content or attribute.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

struct Point {
    double x;
    double y;
};

// On a circle of the given radius (mm), at `turn` radians clockwise from the top.
Point OnCircle(double radius, double turn) {
    return {radius * std::sin(turn), -radius * std::cos(turn)};
}

std::string Circle(const char* kind, Point centre, double radius) {
    return "<circle class=\"" + std::string(kind) + "\" cx=\"" + JsonNumber(centre.x) + "\" cy=\"" +
           JsonNumber(centre.y) + "\" r=\"" + JsonNumber(std::fabs(radius)) + "\"/>\n";
}

struct SideDrawing {
    const char* name;       // "left" or "right"
    double holeCircle;      // d, mm
    double turnAngle;       // a, rad
    double holeStepOffset;  // where hole 0 lies, in hole steps from the top
};

// The rim holes' places: hole j of n at j / n of a turn clockwise from the top.
struct RimHoles {
    int64_t count;
    double radius;  // mm
    Point At(int64_t j) const {
        return OnCircle(radius,
                        2 * std::numbers::pi * static_cast<double>(j) / static_cast<double>(count));
    }
    // The hole nearest to `turn` radians clockwise from the top.
    int64_t Nearest(double turn) const {
        const auto j = std::llround(turn * static_cast<double>(count) / (2 * std::numbers::pi));
        return ((j % count) + count) % count;
    }
};

// One flange: its hole circle, its holes and its spokes, each spoke to the
// rim hole that the turn angle points it to.
std::string Flange(const SideDrawing& side, int64_t spokesPerFlange, const RimHoles& rim,
                   double holeRadius) {
    const std::string kind(side.name);
    std::string out = Circle(("flange " + kind).c_str(), {0, 0}, side.holeCircle / 2);
    // With an odd count, alternating leans would send two spokes to one rim hole.
    const bool alternate = spokesPerFlange % 2 == 0;
    std::string spokes;
    for (int64_t i = 0; i < spokesPerFlange; ++i) {
        const double at = 2 * std::numbers::pi * (static_cast<double>(i) + side.holeStepOffset) /
                          static_cast<double>(spokesPerFlange);
        const Point hub = OnCircle(side.holeCircle / 2, at);
        const double lean = alternate && i % 2 != 0 ? -side.turnAngle : side.turnAngle;
        const Point end = rim.At(rim.Nearest(at + lean));
        out += Circle(("flange-hole " + kind).c_str(), hub, holeRadius);
        spokes += "<line class=\"spoke " + kind + "\" x1=\"" + JsonNumber(hub.x) + "\" y1=\"" +
                  JsonNumber(hub.y) + "\" x2=\"" + JsonNumber(end.x) + "\" y2=\"" +
                  JsonNumber(end.y) + "\"/>\n";
    }
    return out + spokes;
}

std::string TextLine(double y, const std::string& text, const char* kind = "", double indent = 0) {
    return "<text x=\"" + JsonNumber(kTextLeft + indent) + "\" y=\"" + JsonNumber(y) +
           "\" class=\"" + kind + "\">" + Escaped(text) + "</text>\n";
}

std::string Millimetres(double value) { return FloatToStr(value) + " mm"; }

// The lengths and the inputs, one line each.
std::string Legend(const WheelReport& report) {
    const core::WheelParameters& w = report.wheel;
    const auto pair = [](const std::string& left, const std::string& right) {
        return "left " + left + ", right " + right;
    };
    std::string out = TextLine(40, "Spoke lengths", "heading");
    out += TextLine(66, "left " + report.left.length + " mm", "left");
    out += TextLine(90, "right " + report.right.length + " mm", "right");
    double y = 130;
    const auto line = [&](const std::string& text, double indent = 0) {
        out += TextLine(y, text, "", indent);
        y += 22;
    };
    constexpr double kIndent = 16;  // px
    out += TextLine(y, "Inputs", "heading");
    y += 26;
    line("ERD " + Millimetres(w.Erd));
    line(std::to_string(w.SpokeCount) + " spokes");
    line("flange distance (W):");
    line(pair(Millimetres(w.FlangeDistLeft), Millimetres(w.FlangeDistRight)), kIndent);
    line("hole circle (d):");
    line(pair(Millimetres(w.HoleCircleLeft), Millimetres(w.HoleCircleRight)), kIndent);
    line("spoke hole " + Millimetres(w.SpokeHole));
    line("crossings:");
    line(pair(std::to_string(w.CrossesLeft), std::to_string(w.CrossesRight)), kIndent);
    line("nipples:");
    line(pair(Millimetres(w.NippleLeft), Millimetres(w.NippleRight)), kIndent);
    line("rim offset " + Millimetres(report.options.rimOffset));
    return out;
}

// The wheel once more, magnified so that the larger flange fills 60 % of a
// round window: which flange hole goes where is what a builder laces by.
std::string HubView(const core::WheelParameters& w, double wheelScale) {
    const double flange = std::max(std::fabs(w.HoleCircleLeft), std::fabs(w.HoleCircleRight)) / 2;
    if (!(flange > 0)) return "";
    const double magnify = 0.6 * kHubViewRadius / (flange * wheelScale);
    const std::string x = JsonNumber(kHubViewX), y = JsonNumber(kHubViewY),
                      r = JsonNumber(kHubViewRadius);
    return "<clipPath id=\"hub-view\"><circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"" + r +
           "\"/></clipPath>\n"
           "<g clip-path=\"url(#hub-view)\"><use xlink:href=\"#wheel\" transform=\"translate(" +
           x + " " + y + ") scale(" + JsonNumber(magnify) + ") translate(" +
           JsonNumber(-kWheelCentre) + " " + JsonNumber(-kWheelCentre) + ")\"/></g>\n" +
           "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"" + r +
           "\" fill=\"none\" stroke=\"#555\"/>\n" +
           TextLine(kHubViewY - kHubViewRadius - 12, "The hub, enlarged:");
}

}  // namespace

std::string LacingDrawing(const WheelReport& report) {
    const core::WheelParameters& w = report.wheel;
    const int64_t spokes = std::llabs(static_cast<int64_t>(w.SpokeCount));
    if (spokes > kMostSpokes) {
        throw DrawingError("cannot draw " + std::to_string(spokes) +
                           " spokes: the drawing shows at most " + std::to_string(kMostSpokes));
    }
    const int64_t perFlange = spokes / 2;
    const double rimRadius = w.Erd / 2;
    const double largest = std::max(
        {std::fabs(rimRadius), std::fabs(w.HoleCircleLeft / 2), std::fabs(w.HoleCircleRight / 2)});
    const double scale = largest > 0 ? kWheelRadius / largest : 1;             // px per mm
    const double rimHoleRadius = 2.6 / scale, flangeHoleRadius = 1.6 / scale;  // 2.6 px, 1.6 px

    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
        JsonNumber(kWidth) + "\" height=\"" + JsonNumber(kHeight) + "\" viewBox=\"0 0 " +
        JsonNumber(kWidth) + " " + JsonNumber(kHeight) +
        "\">\n"
        "<style>\n"
        "text { font-family: sans-serif; font-size: 16px; fill: #222; }\n"
        "text.heading { font-weight: bold; }\n"
        "text.left { fill: #1f5fbf; } text.right { fill: #c0392b; }\n"
        // Lines as thin in the enlarged hub as in the wheel.
        ".rim, .flange, .rim-hole, .flange-hole, .spoke { vector-effect: non-scaling-stroke; }\n"
        ".rim, .flange { fill: none; stroke: #555; stroke-width: 1.4; }\n"
        ".rim-hole, .flange-hole { fill: #fff; stroke: #333; stroke-width: 0.8; }\n"
        ".spoke { stroke-width: 1.4; }\n"
        ".spoke.left { stroke: #1f5fbf; } .spoke.right { stroke: #c0392b; }\n"
        ".flange.left { stroke: #1f5fbf; } .flange.right { stroke: #c0392b; stroke-dasharray: 4; "
        "}\n"
        "</style>\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n"
        "<g id=\"wheel\" transform=\"translate(" +
        JsonNumber(kWheelCentre) + " " + JsonNumber(kWheelCentre) + ") scale(" + JsonNumber(scale) +
        ")\">\n";
    out += Circle("rim", {0, 0}, rimRadius);
    const SideDrawing left{"left", w.HoleCircleLeft, report.left.geometry.turnAngle, 0};
    const SideDrawing right{"right", w.HoleCircleRight, report.right.geometry.turnAngle, 0.5};
    const RimHoles rim{spokes, rimRadius};
    out += Flange(left, perFlange, rim, flangeHoleRadius);
    out += Flange(right, perFlange, rim, flangeHoleRadius);
    for (int64_t j = 0; j < spokes; ++j) out += Circle("rim-hole", rim.At(j), rimHoleRadius);
    out += "</g>\n" + Legend(report) + HubView(w, scale) +
           "<text x=\"20\" y=\"664\">Seen along the axle from the left; rim hole 0 at the "
           "top.</text>\n</svg>\n";
    return out;
}

}  // namespace cli
