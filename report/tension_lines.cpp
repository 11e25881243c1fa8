// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/tension_lines.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/extended_math.h"
#include "platform/rtl/str_to_float.h"
#include "report/any_case.h"

namespace report {

namespace {

// The fields of a line split at ';'.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t end = line.find(';');
        fields.push_back(line.substr(0, end));
        if (end == std::string_view::npos) return fields;
        line.remove_prefix(end + 1);
    }
}

// A finite number with a decimal comma or a full stop.
std::optional<double> Number(std::string_view text) {
    std::string comma(text);
    if (comma.find(',') == std::string::npos) std::replace(comma.begin(), comma.end(), '.', ',');
    try {
        const double value = rtl::RoundToDouble(StrToFloat(comma, ','));
        if (std::isfinite(value)) return value;
    } catch (const Exception&) {
    }
    return std::nullopt;
}

// Calls read(line) for each line that is not empty; stops at the first
// error, which it returns with the line's number.
template <class Read>
auto EachLine(std::string_view text, Read&& read)
    -> std::optional<std::pair<unsigned long long, typename decltype(read(text))::value_type>> {
    unsigned long long number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(' ') == std::string_view::npos) continue;
        if (auto error = read(line)) return std::pair{number, std::move(*error)};
    }
    return std::nullopt;
}

std::string LineWords(unsigned long long number, std::string_view error) {
    return "line " + std::to_string(number) + ": " + std::string(error);
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text);
    quoted += '\'';
    return quoted;
}

// What is wrong with a chart's line, in each language.
Sentence ChartFault(const ChartError& error) {
    using Kind = ChartError::Kind;
    const std::string quoted = Quoted(error.text);
    switch (error.kind) {
        case Kind::NotAPair:
            return {"expected 'reading;kgf', found " + quoted,
                    "'érték;kgf' párt vár, de ez áll benne: " + quoted};
        case Kind::ReadingNotNumber:
            return {quoted + " is not a number", quoted + " nem szám"};
        case Kind::KgfNotTension:
            return {quoted + " is not a tension greater than 0 in kgf",
                    quoted + " nem 0-nál nagyobb feszesség kgf-ban"};
        case Kind::NotIncreasing:
            return {
                "the readings must increase, and " + quoted + " does not",
                "a leolvasásoknak növekedniük kell, de " + quoted + " nem nagyobb az előzőnél"};
    }
    return {"", ""};
}

}  // namespace

std::optional<double> ReadGreaterThanZero(std::string_view text) {
    const auto value = Number(text);
    if (value && *value > 0) return value;
    return std::nullopt;
}

std::optional<ChartError> ReadChartLines(std::string_view text,
                                         std::vector<core::ChartPair>& chart) {
    using Kind = ChartError::Kind;
    auto error = EachLine(text, [&chart](std::string_view line) -> std::optional<ChartError> {
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() != 2) return ChartError{0, Kind::NotAPair, std::string(line)};
        const auto reading = Number(fields[0]);
        const auto kgf = Number(fields[1]);
        if (!reading) return ChartError{0, Kind::ReadingNotNumber, std::string(fields[0])};
        if (!kgf || !(*kgf > 0)) return ChartError{0, Kind::KgfNotTension, std::string(fields[1])};
        if (!chart.empty() && !(chart.back().reading < *reading)) {
            return ChartError{0, Kind::NotIncreasing, std::string(fields[0])};
        }
        chart.push_back({*reading, *kgf});
        return std::nullopt;
    });
    if (!error) return std::nullopt;
    error->second.line = error->first;
    return error->second;
}

std::string ChartErrorWords(const ChartError& error, Language language) {
    const Sentence words = ChartFault(error);
    if (language == Language::Hungarian) {
        return std::to_string(error.line) + ". sor: " + words.In(language);
    }
    return LineWords(error.line, words.In(language));
}

std::optional<std::string> ReadChart(std::string_view text, std::vector<core::ChartPair>& chart) {
    const std::optional<ChartError> error = ReadChartLines(text, chart);
    if (!error) return std::nullopt;
    return ChartErrorWords(*error, Language::English);
}

std::optional<core::Reading> ReadReading(std::string_view text, bool withChart) {
    core::Reading::Unit unit = withChart ? core::Reading::Unit::Chart : core::Reading::Unit::Kgf;
    if (CutSuffixAnyCase(text, "kgf"))
        unit = core::Reading::Unit::Kgf;
    else if (CutSuffixAnyCase(text, "n"))
        unit = core::Reading::Unit::Newton;
    const auto value = Number(text);
    if (!value || !(*value > 0)) return std::nullopt;
    return core::Reading{core::Side::Left, 0, *value, unit};
}

std::optional<std::string> ReadTensions(std::string_view text, bool withChart,
                                        const core::WheelReport& report,
                                        std::vector<core::Reading>& readings) {
    std::set<std::pair<core::Side, int64_t>> seen;
    auto error = EachLine(text, [&](std::string_view line) -> std::optional<std::string> {
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() != 3) return "expected 'side;spoke;reading', found " + Quoted(line);
        if (fields[0] != "left" && fields[0] != "right") {
            return Quoted(fields[0]) + " is not a side: left or right";
        }
        const core::Side side = fields[0] == "left" ? core::Side::Left : core::Side::Right;
        const int32_t spokes = (side == core::Side::Left ? report.left : report.right).spokes;
        const auto spoke = Number(fields[1]);
        if (!spoke || *spoke != std::floor(*spoke) || *spoke < 1 || *spoke > spokes) {
            return Quoted(fields[1]) + " is not a spoke of the " + std::string(fields[0]) +
                   " side, numbered 1 to " + std::to_string(spokes);
        }
        if (!seen.emplace(side, static_cast<int64_t>(*spoke)).second) {
            return std::string(fields[0]) + " spoke " + std::string(fields[1]) + " is read twice";
        }
        std::optional<core::Reading> reading = ReadReading(fields[2], withChart);
        if (!reading) return Quoted(fields[2]) + " is not a reading greater than 0";
        reading->side = side;
        reading->spoke = static_cast<int32_t>(*spoke);
        readings.push_back(*reading);
        return std::nullopt;
    });
    if (!error) return std::nullopt;
    return LineWords(error->first, error->second);
}

}  // namespace report
