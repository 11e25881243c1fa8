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
#include <vector>

#include "core/lacing_layout.h"
#include "core/spoke_lengths.h"
#include "core/spoke_numbers.h"
#include "platform/rtl/float_to_str.h"
#include "report/lacing_words.h"
#include "report/number_text.h"

namespace report {

namespace {

constexpr double kWidth = 600;  // px; as high as its lines need
// Every text: about 11 px high where a phone 360 px wide shows the drawing
// across its width, and 3 mm on paper 150 mm wide.
constexpr double kFont = 20;                   // px
constexpr core::Point kWheelCentre{300, 300};  // px
constexpr double kWheelRadius = 220;           // px, of the largest circle
constexpr double kRimNumbers = 22;             // px outside the rim
constexpr double kValveWord = 52;              // px outside the rim
constexpr double kLeftSpokeNumbers = 26;       // px inside the rim
constexpr double kRightSpokeNumbers = 56;      // px inside the rim
// Each flange enlarged in a round window of its own below the wheel, its
// hole circle at 72 % of the window's radius, its holes numbered inside it.
constexpr double kFlangeViewY = 790, kFlangeViewRadius = 140;  // px
constexpr double kFlangeViewX[2] = {150, 450};                 // px: left, right
constexpr double kFlangeFill = 0.72;
constexpr double kFlangeNumbers = 20;    // px inside the hole circle
constexpr double kFlangeHoleRadius = 5;  // px, in the flange's window
constexpr double kTextLeft = 20;         // px
constexpr double kLine = 27;             // px from one line of text to the next
// A browser reads an SVG number as a single float: below this size the
// drawing's scale in px per mm would leave its range. (A wheel that computes
// is never too large: its lengths in tenths fit 32 bits.)
constexpr double kSmallestDrawn = 1e-20;  // mm across
// A flange far smaller than the rim stays a dot in its window, with a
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

std::string Circle(const std::string& kind, core::Point centre, double radius) {
    return "<circle class=\"" + kind + "\" cx=\"" + ShortestNumber(centre.x) + "\" cy=\"" +
           ShortestNumber(centre.y) + "\" r=\"" + ShortestNumber(std::fabs(radius)) + "\"/>\n";
}

std::string Line(const std::string& kind, core::Point from, core::Point to) {
    return "<line class=\"" + kind + "\" x1=\"" + ShortestNumber(from.x) + "\" y1=\"" +
           ShortestNumber(from.y) + "\" x2=\"" + ShortestNumber(to.x) + "\" y2=\"" +
           ShortestNumber(to.y) + "\"/>\n";
}

const char* SideKind(core::Side side) { return side == core::Side::Left ? "left" : "right"; }

const char* PullKind(core::Pull pull) {
    switch (pull) {
        case core::Pull::Leading:
            return "leading";
        case core::Pull::Trailing:
            return "trailing";
        case core::Pull::Radial:
            return "radial";
    }
    return "radial";
}

// A spoke's line's classes: "spoke left trailing".
std::string SpokeKind(core::Side side, core::Pull pull) {
    return std::string("spoke ") + SideKind(side) + " " + PullKind(pull);
}

// Where a point of the wheel (mm, the hub's centre at 0 0) is drawn: at
// `offset` plus `scale` times it.
struct Placing {
    core::Point offset;
    double scale;
    core::Point operator()(core::Point p) const {
        return {offset.x + p.x * scale, offset.y + p.y * scale};
    }
};

// One flange: its hole circle, its spokes, then its holes over them.
std::string Flange(const core::LacingLayout& drawing, const core::SpokeNumbers& numbers,
                   core::Side side, double holeRadius, const Placing& place) {
    const std::string kind = SideKind(side);
    const core::DrawnFlange& flange = side == core::Side::Left ? drawing.left : drawing.right;
    std::string out = Circle("flange " + kind, place({0, 0}), flange.holeCircle / 2 * place.scale);
    for (std::size_t s = 0; s < drawing.spokes.size(); ++s) {
        const core::DrawnSpoke& spoke = drawing.spokes[s];
        if (spoke.side == side) {
            out += Line(SpokeKind(side, numbers.pull[s]), place(spoke.hub), place(spoke.rim));
        }
    }
    for (const core::Point& hole : flange.holes) {
        out += Circle("flange-hole " + kind, place(hole), holeRadius);
    }
    return out;
}

std::string Text(core::Point at, const std::string& text, const std::string& kind = "") {
    return "<text x=\"" + ShortestNumber(at.x) + "\" y=\"" + ShortestNumber(at.y) + "\"" +
           (kind.empty() ? "" : " class=\"" + kind + "\"") + ">" + Escaped(text) + "</text>\n";
}

// A number beside a hole, centred on `at` (px).
struct Label {
    int64_t number;
    core::Point at;
    std::string text;
};

// Whether two labels' boxes, as wide as a sans-serif font's digits and
// capitals at most, overlap or touch.
bool Overlap(const Label& a, const Label& b) {
    const auto width = [](const Label& l) {
        return 0.62 * kFont * static_cast<double>(l.text.size()) + 2;
    };
    return std::fabs(a.at.x - b.at.x) < (width(a) + width(b)) / 2 &&
           std::fabs(a.at.y - b.at.y) < 0.8 * kFont;
}

// One ring of labels, in their order round it: all of them where they fit
// side by side, else number 1 and every 2nd, 5th, 10th, 20th, ... number,
// the first of these steps whose labels keep apart; none where none do.
std::string Labels(const std::vector<Label>& ring, const std::string& kind) {
    for (const int64_t step : {1, 2, 5, 10, 20, 50, 100, 200, 500}) {
        std::vector<const Label*> kept;
        for (const Label& label : ring) {
            if (label.number == 1 || label.number % step == 0) kept.push_back(&label);
        }
        bool apart = true;
        for (std::size_t k = 0; apart && k < kept.size() && kept.size() > 1; ++k) {
            apart = !Overlap(*kept[k], *kept[(k + 1) % kept.size()]);
        }
        if (!apart) continue;
        std::string out;
        for (const Label* label : kept) {
            out += Text({label->at.x, label->at.y + 0.35 * kFont}, label->text, kind);
        }
        return out;
    }
    return "";
}

// `distance` px out from `centre` along the direction of `point` (mm) from
// the hub's centre, or nothing where the point is the centre.
std::optional<core::Point> Along(core::Point centre, core::Point point, double distance) {
    const double length = std::sqrt(point.x * point.x + point.y * point.y);
    if (!(length > 0)) return std::nullopt;
    return core::Point{centre.x + point.x / length * distance,
                       centre.y + point.y / length * distance};
}

// The wheel's numbers: each rim hole's outside the rim, each spoke's inside
// it at its rim hole (the left side's ring outside the right's), and the
// valve.
std::string WheelNumbers(const core::LacingLayout& drawing, const core::SpokeNumbers& numbers,
                         double scale, Language language) {
    const double rim = std::fabs(drawing.erd) / 2 * scale;  // px
    std::vector<Label> holes, spokes[2];
    for (std::size_t j = 0; j < drawing.rimHoles.size(); ++j) {
        if (const auto at = Along(kWheelCentre, drawing.rimHoles[j], rim + kRimNumbers)) {
            holes.push_back({numbers.rimHole[j], *at, std::to_string(numbers.rimHole[j])});
        }
    }
    std::vector<std::size_t> order(drawing.spokes.size());
    for (std::size_t s = 0; s < order.size(); ++s) order[s] = s;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return numbers.spoke[a] < numbers.spoke[b];
    });
    for (const std::size_t s : order) {
        const core::DrawnSpoke& spoke = drawing.spokes[s];
        const bool left = spoke.side == core::Side::Left;
        const double inside = left ? kLeftSpokeNumbers : kRightSpokeNumbers;
        if (const auto at = Along(kWheelCentre, spoke.rim, rim - inside)) {
            // Appended: GCC 12 warns falsely of "L" + std::string (-Wrestrict).
            std::string text(SideLetter(spoke.side, language));
            text.append(std::to_string(numbers.spoke[s]));
            spokes[left ? 0 : 1].push_back({numbers.spoke[s], *at, std::move(text)});
        }
    }
    std::string out = Labels(holes, "number rim-number") +
                      Labels(spokes[0], "number spoke-number left") +
                      Labels(spokes[1], "number spoke-number right");
    const core::Point valve{kWheelCentre.x + numbers.valve.x * scale,
                            kWheelCentre.y + numbers.valve.y * scale};
    out += Circle("valve", valve, 6);
    if (const auto at = Along(kWheelCentre, numbers.valve, rim + kValveWord)) {
        out += Text({at->x, at->y + 0.35 * kFont},
                    std::string(Words{"valve", "szelep"}.In(language)), "number valve-word");
    }
    return out;
}

// Each flange alone, magnified so that its hole circle fills 72 % of its
// window, with the starts of its spokes and each hole numbered by the spoke
// it carries: which flange hole goes where is what a builder laces by.
std::string FlangeView(const core::LacingLayout& drawing, const core::SpokeNumbers& numbers,
                       core::Side side, double wheelScale, Language language) {
    const bool left = side == core::Side::Left;
    const core::DrawnFlange& flange = left ? drawing.left : drawing.right;
    const core::Point centre{kFlangeViewX[left ? 0 : 1], kFlangeViewY};
    const double radius = std::fabs(flange.holeCircle) / 2;  // mm
    const double magnify =
        radius > 0 ? std::min(kFlangeFill * kFlangeViewRadius / radius, wheelScale * kMostMagnified)
                   : wheelScale;  // px per mm
    const std::string kind = SideKind(side);
    const std::string x = ShortestNumber(centre.x), y = ShortestNumber(centre.y),
                      r = ShortestNumber(kFlangeViewRadius);
    std::string out = Text({centre.x, centre.y - kFlangeViewRadius - 14},
                           std::string(left ? Words{"Left flange", "Bal karima"}.In(language)
                                            : Words{"Right flange", "Jobb karima"}.In(language)),
                           "number heading") +
                      "<clipPath id=\"" + kind + "-flange-view\"><circle cx=\"" + x + "\" cy=\"" +
                      y + "\" r=\"" + r + "\"/></clipPath>\n<g clip-path=\"url(#" + kind +
                      "-flange-view)\">\n" +
                      Flange(drawing, numbers, side, kFlangeHoleRadius, {centre, magnify}) +
                      "</g>\n" + Circle("view", centre, kFlangeViewRadius);
    std::vector<Label> ring;
    const double inside = radius * magnify - kFlangeNumbers;
    for (std::size_t s = 0; s < drawing.spokes.size() && inside > kFont; ++s) {
        const core::DrawnSpoke& spoke = drawing.spokes[s];
        if (spoke.side != side) continue;
        if (const auto at = Along(centre, spoke.hub, inside)) {
            ring.push_back({numbers.spoke[s], *at, std::to_string(numbers.spoke[s])});
        }
    }
    return out + Labels(ring, "number " + kind);
}

// What the lines and numbers mean: a short line of each kind drawn, and words.
std::string Key(double& y, const core::SpokeNumbers& numbers, Language language) {
    std::string out;
    const auto sample = [&](double x, core::Side side, core::Pull pull, Words words) {
        out += Line(SpokeKind(side, pull), {x, y - 0.3 * kFont}, {x + 40, y - 0.3 * kFont});
        out += Text({x + 50, y}, std::string(words.In(language)), SideKind(side));
    };
    const auto line = [&](Words words) {
        out += Text({kTextLeft, y}, std::string(words.In(language)));
        y += kLine;
    };
    const bool pulls = std::any_of(numbers.pull.begin(), numbers.pull.end(),
                                   [](core::Pull pull) { return pull != core::Pull::Radial; });
    if (pulls) {
        sample(kTextLeft, core::Side::Left, core::Pull::Trailing, {"left, trailing", "bal, húzó"});
        sample(kWidth / 2, core::Side::Left, core::Pull::Leading, {"left, leading", "bal, toló"});
        y += kLine;
        sample(kTextLeft, core::Side::Right, core::Pull::Trailing,
               {"right, trailing", "jobb, húzó"});
        sample(kWidth / 2, core::Side::Right, core::Pull::Leading,
               {"right, leading", "jobb, toló"});
        y += kLine;
        line({"Trailing spokes: pulled by the hub when pedalled.",
              "Húzó küllők: pedálozáskor az agy húzza őket."});
    } else {
        sample(kTextLeft, core::Side::Left, core::Pull::Radial, {"left", "bal"});
        sample(kWidth / 2, core::Side::Right, core::Pull::Radial, {"right", "jobb"});
        y += kLine;
    }
    line({"Numbered from the valve clockwise: rim holes",
          "Számozás a szeleptől, az óramutató irányában:"});
    line({"outside the rim, each side's spokes inside it",
          "a felnilyukak a felnin kívül, az oldalak küllői"});
    line({"(L1, R1) and at their flange holes.", "belül (B1, J1) és a karimalyukaknál."});
    y += 8;
    return out;
}

// A flange's drilling where it is not the classic wheel's: "8 spokes,
// holes paired 15°, straight-pull, exit offset 2 mm"; empty for the classic.
std::string FlangeWords(const core::FlangeLacing& flange, char separator, Language language) {
    std::string words;
    const auto add = [&words](const std::string& part) {
        words += (words.empty() ? "" : ", ") + part;
    };
    if (flange.spokes) {
        const std::string spokes = std::to_string(*flange.spokes);
        add(Pick(language, spokes + " spokes", spokes + " küllő"));
    }
    if (flange.pairGapDegrees) {
        const std::string gap = FloatToStr(*flange.pairGapDegrees, separator) + "\u00b0";
        add(Pick(language, "holes paired " + gap, "páros furatok " + gap));
    }
    if (flange.straightPull)
        add(std::string(Words{"straight-pull", "egyenes küllős"}.In(language)));
    if (flange.exitOffset != 0) {
        const std::string offset = FloatToStr(flange.exitOffset, separator) + " mm";
        add(Pick(language, "exit offset " + offset, "kilépési eltolás " + offset));
    }
    return words;
}

// A side's length, or its shortest to its longest where its spokes differ.
std::string SideLength(const core::SideReport& side, char separator, Language language) {
    std::string text = core::LengthText(side.lengthTenths, separator);
    if (side.longestTenths != side.lengthTenths) {
        text += std::string(Words{" to ", "\u2013"}.In(language)) +
                core::LengthText(side.longestTenths, separator);
    }
    return text + " mm";
}

// The lengths and the inputs, one line each.
std::string Legend(double& y, const core::WheelReport& report, char separator, Language language) {
    const core::WheelParameters& w = report.wheel;
    const auto Millimetres = [separator](double value) {
        return FloatToStr(value, separator) + " mm";
    };
    const auto pair = [language](const std::string& left, const std::string& right) {
        return Pick(language, "left " + left + ", right " + right,
                    "bal " + left + ", jobb " + right);
    };
    const auto say = [language](Words words) { return std::string(words.In(language)); };
    std::string out;
    const auto line = [&](const std::string& text, const std::string& kind = "") {
        out += Text({kTextLeft, y}, text, kind);
        y += kLine;
    };
    line(say({"Spoke lengths", "Küllőhosszak"}), "heading");
    line(say({"left ", "bal "}) + SideLength(report.left, separator, language), "left");
    line(say({"right ", "jobb "}) + SideLength(report.right, separator, language), "right");
    y += 8;
    line(say({"Inputs", "Bemenetek"}), "heading");
    const std::string spokes = std::to_string(w.SpokeCount);
    line("ERD " + Millimetres(w.Erd) + ", " + spokes + say({" spokes", " küllő"}));
    line(say({"flange distance (W): ", "karima távolsága (W): "}) +
         pair(Millimetres(w.FlangeDistLeft), Millimetres(w.FlangeDistRight)));
    line(say({"hole circle (d): ", "küllőlyuk-kör (d): "}) +
         pair(Millimetres(w.HoleCircleLeft), Millimetres(w.HoleCircleRight)));
    line(say({"spoke hole ", "küllőlyuk "}) + Millimetres(w.SpokeHole) +
         say({", rim offset ", ", felni eltolása "}) + Millimetres(report.options.rimOffset));
    line(say({"crossings: ", "keresztezések: "}) +
         pair(std::to_string(w.CrossesLeft), std::to_string(w.CrossesRight)));
    line(say({"nipples: ", "nipple hossz: "}) +
         pair(Millimetres(w.NippleLeft), Millimetres(w.NippleRight)));
    const core::HubLacing& lacing = report.options.lacing;
    for (const auto& [side, flange] :
         {std::pair{Words{"left flange: ", "bal karima: "}, &lacing.left},
          {Words{"right flange: ", "jobb karima: "}, &lacing.right}}) {
        const std::string words = FlangeWords(*flange, separator, language);
        if (!words.empty()) line(say(side) + words);
    }
    if (lacing.pairs == core::PairLacing::Together) {
        line(say({"pairs' spokes run together", "a párok küllői együtt futnak"}));
    }
    return out;
}

}  // namespace

core::LacingLayout LacingToDraw(const core::WheelReport& report, char separator) {
    std::optional<core::LacingLayout> drawing = core::LayOutLacing(report);
    if (!drawing) {
        const std::string spokes =
            std::to_string(std::llabs(static_cast<int64_t>(report.wheel.SpokeCount)));
        const std::string most = std::to_string(core::kMostDrawnSpokes);
        throw DrawingError({"cannot draw " + spokes + " spokes: the drawing shows at most " + most,
                            "nem rajzolható meg " + spokes + " küllő: a rajz legfeljebb " + most +
                                " küllőt mutat"});
    }
    const double across = std::max({std::fabs(drawing->erd), std::fabs(drawing->left.holeCircle),
                                    std::fabs(drawing->right.holeCircle)});
    if (across != 0 && across < kSmallestDrawn) {
        const std::string wheel = FloatToStr(across, separator);
        const std::string smallest = FloatToStr(kSmallestDrawn, separator);
        throw DrawingError(
            {"cannot draw a wheel " + wheel + " mm across: the smallest the drawing shows is " +
                 smallest + " mm across",
             "nem rajzolható meg egy " + wheel + " mm átmérőjű kerék: a rajz legalább " + smallest +
                 " mm átmérőjűt mutat"});
    }
    return std::move(*drawing);
}

std::string LacingSvg(const core::WheelReport& report, const core::LacingLayout& drawing,
                      char separator, Language language) {
    const core::SpokeNumbers numbers = core::NumberSpokes(drawing);
    const double largest =
        std::max({std::fabs(drawing.erd / 2), std::fabs(drawing.left.holeCircle / 2),
                  std::fabs(drawing.right.holeCircle / 2)});
    const double scale = largest > 0 ? kWheelRadius / largest : 1;             // px per mm
    const double rimHoleRadius = 2.6 / scale, flangeHoleRadius = 1.6 / scale;  // 2.6 px, 1.6 px

    std::string body = "<g id=\"wheel-view\">\n<g id=\"wheel\" transform=\"translate(" +
                       ShortestNumber(kWheelCentre.x) + " " + ShortestNumber(kWheelCentre.y) +
                       ") scale(" + ShortestNumber(scale) + ")\">\n" +
                       Circle("rim", {0, 0}, drawing.erd / 2);
    // In mm inside the wheel's group, which scales them.
    body += Flange(drawing, numbers, core::Side::Left, flangeHoleRadius, {{0, 0}, 1});
    body += Flange(drawing, numbers, core::Side::Right, flangeHoleRadius, {{0, 0}, 1});
    for (const core::Point& hole : drawing.rimHoles)
        body += Circle("rim-hole", hole, rimHoleRadius);
    body += "</g>\n" + WheelNumbers(drawing, numbers, scale, language) +
            "</g>\n<g id=\"details\">\n" +
            FlangeView(drawing, numbers, core::Side::Left, scale, language) +
            FlangeView(drawing, numbers, core::Side::Right, scale, language);
    double y = kFlangeViewY + kFlangeViewRadius + 40;
    const auto line = [&](const std::string& text) {
        body += Text({kTextLeft, y}, text);
        y += kLine;
    };
    line(std::string(
        Words{"Seen along the axle from the left.", "Balról, a tengely irányából nézve."}.In(
            language)));
    const std::string oneWay = OneWayWords(drawing, language);
    if (!oneWay.empty()) line(oneWay);
    y += 8;
    body += Key(y, numbers, language);
    body += Legend(y, report, separator, language);
    body += "</g>\n";
    const std::string width = ShortestNumber(kWidth), height = ShortestNumber(y - kLine + 12);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
           "\">\n"
           "<style>\n"
           "text { font-family: sans-serif; font-size: 20px; fill: #222; }\n"
           "text.heading { font-weight: bold; }\n"
           "text.number { text-anchor: middle; }\n"
           "text.left { fill: #1f5fbf; } text.right { fill: #c0392b; }\n"
           // Lines as thin in the wheel, drawn in mm, as elsewhere.
           ".rim, .flange, .rim-hole, .flange-hole, .spoke { vector-effect: non-scaling-stroke; }\n"
           ".rim, .flange, .view { fill: none; stroke: #555; stroke-width: 1.4; }\n"
           ".rim-hole, .flange-hole { fill: #fff; stroke: #333; stroke-width: 0.8; }\n"
           ".valve { fill: #222; }\n"
           // The sides apart by line, not by colour alone: the right dashed;
           // trailing spokes thick, leading ones thin.
           ".spoke { stroke-width: 1.8; }\n"
           ".spoke.trailing { stroke-width: 3; } .spoke.leading { stroke-width: 1.2; }\n"
           ".spoke.left, .flange.left { stroke: #1f5fbf; }\n"
           ".spoke.right, .flange.right { stroke: #c0392b; stroke-dasharray: 6 4; }\n"
           "</style>\n"
           "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n" +
           body + "</svg>\n";
}

}  // namespace report
