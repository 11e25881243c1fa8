// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The texts of a tension round as tarvelo-calc reads them from its files:
// a chart, one "reading;kgf" pair a line, and readings, one "side;spoke;
// reading" a line, numbers with a decimal comma or a full stop.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tension_round.h"
#include "core/wheel_report.h"
#include "report/language.h"

namespace report {

// A number greater than 0 (the tolerance in %, the thread's pitch in mm),
// with a decimal comma or a full stop; none for any other text.
std::optional<double> ReadGreaterThanZero(std::string_view text);

// What is wrong with a chart's line, for each front end to word.
struct ChartError {
    enum class Kind { NotAPair, ReadingNotNumber, KgfNotTension, NotIncreasing };
    unsigned long long line;  // from 1
    Kind kind;
    std::string text;  // the line, for NotAPair, else the field at fault
};

// Reads a chart's lines into chart: each "reading;kgf", the readings
// increasing; empty lines are skipped. Returns what is wrong, or nothing.
std::optional<ChartError> ReadChartLines(std::string_view text,
                                         std::vector<core::ChartPair>& chart);

// What is wrong with a chart's line in the language, naming the line:
// "line 3: ...", "3. sor: ...".
std::string ChartErrorWords(const ChartError& error, Language language);

// ReadChartLines in tarvelo-calc's words (ChartErrorWords in English).
std::optional<std::string> ReadChart(std::string_view text, std::vector<core::ChartPair>& chart);

// A reading's text as a round's line gives it ("22", "120kgf", "1200 N"):
// without a chart in kgf, or in N with the suffix N; with one, on the
// meter's scale, or in kgf or N with their suffix; units in any case. None
// for a text that is not a reading greater than 0. Its side and spoke are
// the caller's to set.
std::optional<core::Reading> ReadReading(std::string_view text, bool withChart);

// Reads a round's lines into readings: each "left;3;22" or "right;3;22",
// the spoke a number of its side on the report's wheel, each spoke once.
// Without a chart a reading is in kgf, or in N with the suffix N; with one,
// on the meter's scale, or in kgf or N with their suffix. Units in any case.
// Returns what is wrong, naming the line, or nothing.
std::optional<std::string> ReadTensions(std::string_view text, bool withChart,
                                        const core::WheelReport& report,
                                        std::vector<core::Reading>& readings);

}  // namespace report
