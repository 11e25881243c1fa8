// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/lacing_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "core/lacing_layout.h"
#include "core/spoke_lengths.h"
#include "platform/rtl/float_to_str.h"
#include "report/lacing_words.h"
#include "report/number_text.h"

namespace report {

namespace {

constexpr double kWheelRadius = 300;           // px, of the largest circle
constexpr double kWheelCentre = 320;           // px from the left and the top
constexpr double kTextLeft = 650;              // px
constexpr double kWidth = 980, kHeight = 680;  // px
// The hub enlarged, in a round window below the legend, px.
constexpr double kHubViewX = 800, kHubViewY = 570, kHubViewRadius = 90;
// A browser reads an SVG number as a single float: below this size the
// drawing's scale in px per mm would leave its range. (A wheel that computes
// is never too large: its lengths in tenths fit 32 bits.)
constexpr double kSmallestDrawn = 1e-20;  // mm across
// A flange far smaller than the rim stays a dot in the enlarged hub, with a
// magnification that a float holds.
constexpr double kMostMagnified = 1e6;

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

std::string Circle(const char* kind, core::Point centre, double radius) {
    return "<circle class=\"" + std::string(kind) + "\" cx=\"" + ShortestNumber(centre.x) +
           "\" cy=\"" + ShortestNumber(centre.y) + "\" r=\"" + ShortestNumber(std::fabs(radius)) +
           "\"/>\n";
}

// One flange: its hole circle, its holes, then its spokes.
std::string Flange(const core::LacingLayout& drawing, core::Side side, double holeRadius) {
    const std::string kind = side == core::Side::Left ? "left" : "right";
    const core::DrawnFlange& flange = side == core::Side::Left ? drawing.left : drawing.right;
    std::string out = Circle(("flange " + kind).c_str(), {0, 0}, flange.holeCircle / 2);
    for (const core::Point& hole : flange.holes) {
        out += Circle(("flange-hole " + kind).c_str(), hole, holeRadius);
    }
    for (const core::DrawnSpoke& spoke : drawing.spokes) {
        if (spoke.side != side) continue;
        out += "<line class=\"spoke " + kind + "\" x1=\"" + ShortestNumber(spoke.hub.x) +
               "\" y1=\"" + ShortestNumber(spoke.hub.y) + "\" x2=\"" + ShortestNumber(spoke.rim.x) +
               "\" y2=\"" + ShortestNumber(spoke.rim.y) + "\"/>\n";
    }
    return out;
}

std::string TextLine(double y, const std::string& text, const char* kind = "", double indent = 0) {
    return "<text x=\"" + ShortestNumber(kTextLeft + indent) + "\" y=\"" + ShortestNumber(y) +
           "\" class=\"" + kind + "\">" + Escaped(text) + "</text>\n";
}

// The lengths and the inputs, one line each.
std::string Legend(const core::WheelReport& report, char separator) {
    const core::WheelParameters& w = report.wheel;
    const auto Millimetres = [separator](double value) {
        return FloatToStr(value, separator) + " mm";
    };
    const auto pair = [](const std::string& left, const std::string& right) {
        return "left " + left + ", right " + right;
    };
    std::string out = TextLine(40, "Spoke lengths", "heading");
    out += TextLine(66, "left " + core::LengthText(report.left.lengthTenths, separator) + " mm",
                    "left");
    out += TextLine(90, "right " + core::LengthText(report.right.lengthTenths, separator) + " mm",
                    "right");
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
    const double magnify = std::min(0.6 * kHubViewRadius / (flange * wheelScale), kMostMagnified);
    const std::string x = ShortestNumber(kHubViewX), y = ShortestNumber(kHubViewY),
                      r = ShortestNumber(kHubViewRadius);
    return "<clipPath id=\"hub-view\"><circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"" + r +
           "\"/></clipPath>\n"
           "<g clip-path=\"url(#hub-view)\"><use xlink:href=\"#wheel\" transform=\"translate(" +
           x + " " + y + ") scale(" + ShortestNumber(magnify) + ") translate(" +
           ShortestNumber(-kWheelCentre) + " " + ShortestNumber(-kWheelCentre) + ")\"/></g>\n" +
           "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"" + r +
           "\" fill=\"none\" stroke=\"#555\"/>\n" +
           TextLine(kHubViewY - kHubViewRadius - 12, "The hub, enlarged:");
}

}  // namespace

core::LacingLayout LacingToDraw(const core::WheelReport& report, char separator) {
    std::optional<core::LacingLayout> drawing = core::LayOutLacing(report);
    if (!drawing) {
        throw DrawingError(
            "cannot draw " +
            std::to_string(std::llabs(static_cast<int64_t>(report.wheel.SpokeCount))) +
            " spokes: the drawing shows at most " + std::to_string(core::kMostDrawnSpokes));
    }
    const core::WheelParameters& w = report.wheel;
    const double across = std::max(
        {std::fabs(drawing->erd), std::fabs(w.HoleCircleLeft), std::fabs(w.HoleCircleRight)});
    if (across != 0 && across < kSmallestDrawn) {
        throw DrawingError("cannot draw a wheel " + FloatToStr(across, separator) +
                           " mm across: the smallest the drawing shows is " +
                           FloatToStr(kSmallestDrawn, separator) + " mm across");
    }
    return std::move(*drawing);
}

std::string LacingSvg(const core::WheelReport& report, const core::LacingLayout& drawing,
                      char separator) {
    const core::WheelParameters& w = report.wheel;
    const double rimRadius = drawing.erd / 2;
    const double largest = std::max(
        {std::fabs(rimRadius), std::fabs(w.HoleCircleLeft / 2), std::fabs(w.HoleCircleRight / 2)});
    const double scale = largest > 0 ? kWheelRadius / largest : 1;             // px per mm
    const double rimHoleRadius = 2.6 / scale, flangeHoleRadius = 1.6 / scale;  // 2.6 px, 1.6 px

    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
        ShortestNumber(kWidth) + "\" height=\"" + ShortestNumber(kHeight) + "\" viewBox=\"0 0 " +
        ShortestNumber(kWidth) + " " + ShortestNumber(kHeight) +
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
        ShortestNumber(kWheelCentre) + " " + ShortestNumber(kWheelCentre) + ") scale(" +
        ShortestNumber(scale) + ")\">\n";
    out += Circle("rim", {0, 0}, rimRadius);
    out += Flange(drawing, core::Side::Left, flangeHoleRadius);
    out += Flange(drawing, core::Side::Right, flangeHoleRadius);
    for (const core::Point& hole : drawing.rimHoles) out += Circle("rim-hole", hole, rimHoleRadius);
    out += "</g>\n" + Legend(report, separator) + HubView(w, scale);
    const std::string oneWay = OneWayWords(drawing);
    if (!oneWay.empty()) out += "<text x=\"20\" y=\"642\">" + Escaped(oneWay) + "</text>\n";
    out +=
        "<text x=\"20\" y=\"664\">Seen along the axle from the left; rim hole 0 at the "
        "top.</text>\n</svg>\n";
    return out;
}

}  // namespace report
