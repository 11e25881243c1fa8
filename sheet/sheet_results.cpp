// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "sheet/sheet_results.h"

#include <functional>
#include <optional>

#include "cli/json_report.h"
#include "cli/lacing_drawing.h"
#include "cli/number_text.h"
#include "cli/report_output.h"
#include "core/spoke_stretch.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/float_to_str.h"

namespace sheet {

namespace {

constexpr int kFewestSpokes = 4;

std::string Pair(double value, const std::string& text) {
    return '[' + cli::JsonNumber(value) + ", " + cli::JsonString(text) + ']';
}

// The row of each quantity: its key in tarvelo-calc's JSON, its places in
// the report, its value (none where it cannot be given).
struct Quantity {
    const char* key;
    int decimals;
    std::function<std::optional<double>(const cli::SideReport&)> value;
};

const Quantity kQuantities[] = {
    {"distance_mm", 2, [](const cli::SideReport& s) { return s.geometry.distance; }},
    {"bracing_angle_deg", 2, [](const cli::SideReport& s) { return s.geometry.bracingAngle; }},
    {"tension_percent", 1,
     [](const cli::SideReport& s) -> std::optional<double> {
         if (!s.geometry.tensionRatio) return std::nullopt;
         return *s.geometry.tensionRatio * 100;
     }},
    {"tension_n", 0, [](const cli::SideReport& s) { return s.tension; }},
    {"tension_kgf", 1,
     [](const cli::SideReport& s) -> std::optional<double> {
         if (!s.tension) return std::nullopt;
         return *s.tension / core::kNewtonsPerKgf;
     }},
    {"stretch_mm", 3, [](const cli::SideReport& s) { return s.stretch; }},
    {"rim_angle_deg", 2, [](const cli::SideReport& s) { return s.geometry.rimAngle; }},
};

std::string Side(const cli::SideReport& side) {
    std::string out = "{\"length\": " + cli::JsonString(side.length);
    for (const Quantity& quantity : kQuantities) {
        const auto value = quantity.value(side);
        out += ", \"" + std::string(quantity.key) + "\": " +
               (value ? Pair(*value, cli::FixedText(*value, quantity.decimals)) : "null");
    }
    return out + '}';
}

std::string Warning(const char* kind, const char* side, int count, const std::string& more = "") {
    return std::string("{\"kind\": \"") + kind + "\", \"side\": " +
           (side ? '"' + std::string(side) + '"' : "null") +
           ", \"count\": " + std::to_string(count) + more + '}';
}

// What tarvelo-calc warns of, as typed values, in its order.
std::string Warnings(const cli::WheelReport& report) {
    std::vector<std::string> warnings;
    const int spokes = report.wheel.SpokeCount;
    if (spokes % 2 != 0) warnings.push_back(Warning("odd-spokes", nullptr, spokes));
    if (spokes < kFewestSpokes) {
        warnings.push_back(Warning("few-spokes", nullptr, spokes,
                                   ", \"fewest\": " + std::to_string(kFewestSpokes)));
    }
    const auto side = [&](const char* name, int crosses, const core::SideGeometry& geometry) {
        if (crosses < 0) warnings.push_back(Warning("negative-crossings", name, crosses));
        if (!geometry.crossingsFit) {
            warnings.push_back(Warning("crossings-do-not-fit", name, crosses));
        }
        if (!(geometry.flangeDistance > 0)) {
            warnings.push_back(Warning(
                "flange-on-centre-plane", name, crosses,
                ", \"distance\": " +
                    Pair(geometry.flangeDistance, FloatToStr(geometry.flangeDistance))));
        }
    };
    side("left", report.wheel.CrossesLeft, report.left.geometry);
    side("right", report.wheel.CrossesRight, report.right.geometry);
    std::string out = "[";
    for (std::size_t i = 0; i < warnings.size(); ++i) out += (i ? ", " : "") + warnings[i];
    return out + ']';
}

std::string ErrorText() {
    std::string text;
    WithCurrentError([&text](const Exception& error) { text = ReportText(error.Message()); });
    return text;
}

std::string Wheel(const ReadInputs& read) {
    cli::WheelTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = read.wheelTexts[i];
    cli::WheelReport report;
    try {
        report = cli::ReportWheel(texts, read.options);
    } catch (...) {
        return "{\"error\": " + cli::JsonString(ErrorText()) + '}';
    }
    std::string out = "{\"left\": " + Side(report.left) + ", \"right\": " + Side(report.right) +
                      ", \"warnings\": " + Warnings(report) +
                      ", \"tensionGiven\": " + (read.options.tension ? "true" : "false") +
                      ", \"spokes\": " + std::to_string(report.wheel.SpokeCount) +
                      ", \"crossings\": [" + std::to_string(report.wheel.CrossesLeft) + ", " +
                      std::to_string(report.wheel.CrossesRight) + "], \"json\": " +
                      (read.allRead ? cli::JsonString(cli::WheelOutput(report, cli::Output::Json))
                                    : "null");
    try {
        out += ", \"svg\": " + cli::JsonString(cli::LacingDrawing(report));
    } catch (const cli::DrawingError& error) {
        out += ", \"svg\": null, \"drawingError\": " + cli::JsonString(error.what());
    }
    return out + '}';
}

}  // namespace

std::string SheetResults(const SheetTexts& texts) {
    const ReadInputs read = ReadSheetInputs(texts);
    std::string out = "{\"errors\": [";
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (i > 0) out += ", ";
        out += read.errors[i] ? cli::JsonString(*read.errors[i]) : "null";
    }
    return out + "], \"wheel\": " + (read.wheelRead ? Wheel(read) : "null") + '}';
}

}  // namespace sheet
