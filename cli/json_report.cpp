// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/json_report.h"

#include <cstdint>
#include <optional>

#include "cli/number_text.h"
#include "cli/warning_text.h"

namespace cli {

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (first < 0x80) return 1;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        if (first == 0xE0) low = 0xA0;
        if (first == 0xED) high = 0x9F;  // no surrogates
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

std::string Number(const std::optional<double>& value) {
    return value ? JsonNumber(*value) : "null";
}

std::string Side(const core::SideReport& side, bool withTension) {
    const core::SideGeometry& g = side.geometry;
    std::string out = "{\"length\": " + JsonString(side.length) +
                      ", \"distance_mm\": " + JsonNumber(g.distance) +
                      ", \"bracing_angle_deg\": " + JsonNumber(g.bracingAngle) +
                      ", \"tension_percent\": " + Number(side.tensionPercent) +
                      ", \"rim_angle_deg\": " + JsonNumber(g.rimAngle);
    if (withTension) {
        out += ", \"tension_n\": " + Number(side.tension) +
               ", \"tension_kgf\": " + Number(side.tensionKgf) +
               ", \"stretch_mm\": " + Number(side.stretch);
    }
    return out + '}';
}

}  // namespace

std::string JsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text[0]);
        const std::size_t length = Utf8Length(text);
        if (length == 0) {
            out += "\\ufffd";
            text.remove_prefix(1);
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out + '"';
}

std::string JsonReport(const core::WheelReport& report) {
    const bool withTension = report.options.tension.has_value();
    std::string out = "{\"left\": " + Side(report.left, withTension) +
                      ", \"right\": " + Side(report.right, withTension) + ", \"warnings\": [";
    for (std::size_t i = 0; i < report.warnings.size(); ++i) {
        if (i > 0) out += ", ";
        out += JsonString(WarningText(report.warnings[i]));
    }
    return out + "]}";
}

std::string JsonError(std::string_view message) {
    return "{\"error\": " + JsonString(message) + '}';
}

}  // namespace cli
