// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "sheet/sheet_results.h"

#include <optional>

#include "cli/json_report.h"
#include "cli/lacing_drawing.h"
#include "cli/number_text.h"
#include "cli/report_output.h"
#include "core/wheel_report.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/float_to_str.h"

namespace sheet {

namespace {

std::string Pair(double value, const std::string& text) {
    return '[' + cli::JsonNumber(value) + ", " + cli::JsonString(text) + ']';
}

// The row of each quantity: its key in tarvelo-calc's JSON, its places in
// the report, its value (none where it cannot be given).
struct Quantity {
    const char* key;
    int decimals;
    std::optional<double> (*value)(const core::SideReport& side);
};

constexpr Quantity kQuantities[] = {
    {"distance_mm", 2,
     [](const core::SideReport& s) { return std::optional(s.geometry.distance); }},
    {"bracing_angle_deg", 2,
     [](const core::SideReport& s) { return std::optional(s.geometry.bracingAngle); }},
    {"tension_percent", 1, [](const core::SideReport& s) { return s.tensionPercent; }},
    {"tension_n", 0, [](const core::SideReport& s) { return s.tension; }},
    {"tension_kgf", 1, [](const core::SideReport& s) { return s.tensionKgf; }},
    {"stretch_mm", 3, [](const core::SideReport& s) { return s.stretch; }},
    {"rim_angle_deg", 2,
     [](const core::SideReport& s) { return std::optional(s.geometry.rimAngle); }},
};

std::string Side(const core::SideReport& side) {
    std::string out = "{\"length\": " + cli::JsonString(side.length);
    for (const Quantity& quantity : kQuantities) {
        const auto value = quantity.value(side);
        out += ", \"" + std::string(quantity.key) +
               "\": " + (value ? Pair(*value, cli::FixedText(*value, quantity.decimals)) : "null");
    }
    return out + '}';
}

const char* KindName(core::WarningKind kind) {
    switch (kind) {
        case core::WarningKind::OddSpokeCount:
            return "odd-spokes";
        case core::WarningKind::TooFewSpokes:
            return "few-spokes";
        case core::WarningKind::NegativeCrossings:
            return "negative-crossings";
        case core::WarningKind::CrossingsDoNotFit:
            return "crossings-do-not-fit";
        case core::WarningKind::NoBracing:
            break;
    }
    return "flange-on-centre-plane";
}

std::string Warnings(const core::WheelReport& report) {
    std::string out = "[";
    for (const core::Warning& warning : report.warnings) {
        if (out.size() > 1) out += ", ";
        out += std::string("{\"kind\": \"") + KindName(warning.kind) + "\", \"side\": " +
               (!warning.side                       ? "null"
                : *warning.side == core::Side::Left ? "\"left\""
                                                    : "\"right\"") +
               ", \"count\": " + std::to_string(warning.count) +
               ", \"fewest\": " + std::to_string(core::kFewestSpokes) + ", \"distance\": " +
               Pair(warning.flangeDistance, FloatToStr(warning.flangeDistance)) + '}';
    }
    return out + ']';
}

std::string ErrorText() {
    std::string text;
    WithCurrentError([&text](const Exception& error) { text = ReportText(error.Message()); });
    return text;
}

std::string Wheel(const ReadInputs& read) {
    core::WheelTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = read.wheelTexts[i];
    core::WheelReport report;
    try {
        report = core::ReportWheel(texts, read.options);
    } catch (...) {
        return "{\"error\": " + cli::JsonString(ErrorText()) + '}';
    }
    std::string out =
        "{\"left\": " + Side(report.left) + ", \"right\": " + Side(report.right) +
        ", \"warnings\": " + Warnings(report) +
        ", \"tensionGiven\": " + (read.options.tension ? "true" : "false") +
        ", \"spokes\": " + std::to_string(report.wheel.SpokeCount) + ", \"crossings\": [" +
        std::to_string(report.wheel.CrossesLeft) + ", " +
        std::to_string(report.wheel.CrossesRight) + "], \"json\": " +
        (read.allRead ? cli::JsonString(cli::WheelOutput(report, cli::Output::Json)) : "null");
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
