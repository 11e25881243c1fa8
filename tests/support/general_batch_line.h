// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The output line that the general path gives one batch line: the full
// conversions StrToInt and StrToFloat, CalculateSpokeLengths and FloatToStr,
// through CalculateFromTexts. The batch's own quick path must give the same,
// byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "report/report_output.h"

namespace test_support {

inline std::string GeneralBatchLine(std::string_view line, unsigned long long lineNumber) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t semicolon = line.find(';', start);
        fields.push_back(line.substr(start, semicolon - start));
        if (semicolon == std::string_view::npos) break;
        start = semicolon + 1;
    }
    core::WheelTexts texts;
    if (fields.size() != texts.size()) {
        return "error: line " + std::to_string(lineNumber) +
               ": expected 11 fields separated by "
               "';', found " +
               std::to_string(fields.size());
    }
    std::copy(fields.begin(), fields.end(), texts.begin());
    try {
        const report::SpokeLengthTexts lengths = report::CalculateFromTexts(texts);
        return lengths.left + ";" + lengths.right;
    } catch (...) {
        std::string report;
        WithCurrentError([&report](const Exception& error) {
            report = "error: " + ReportText(error.Message());
        });
        return report;
    }
}

}  // namespace test_support
