// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/tension_round.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/spoke_stretch.h"

namespace core {

namespace {

std::optional<double> KgfOf(const Reading& reading, std::span<const ChartPair> chart) {
    switch (reading.unit) {
        case Reading::Unit::Kgf:
            return reading.value;
        case Reading::Unit::Newton:
            return reading.value / kNewtonsPerKgf;
        case Reading::Unit::Chart:
            return ChartKgf(chart, reading.value);
    }
    return std::nullopt;
}

MeasuredSide MeasureSide(const WheelReport& report, Side side, std::span<const Reading> readings,
                         std::span<const ChartPair> chart, const RoundOptions& options) {
    MeasuredSide measured;
    for (const Reading& reading : readings) {
        if (reading.side == side) measured.spokes.push_back({reading.spoke, KgfOf(reading, chart)});
    }
    std::sort(measured.spokes.begin(), measured.spokes.end(),
              [](const MeasuredSpoke& a, const MeasuredSpoke& b) { return a.spoke < b.spoke; });
    double sum = 0;
    int64_t count = 0;
    for (const MeasuredSpoke& spoke : measured.spokes) {
        if (spoke.kgf) {
            sum += *spoke.kgf;
            ++count;
        }
    }
    if (count == 0) return measured;
    const double mean = sum / static_cast<double>(count);
    measured.meanKgf = mean;
    double squares = 0;
    const SideReport& lengths = side == Side::Left ? report.left : report.right;
    for (MeasuredSpoke& spoke : measured.spokes) {
        if (!spoke.kgf) continue;
        const double off = *spoke.kgf - mean;
        squares += off * off;
        spoke.deviationPercent = off / mean * 100;
        spoke.outside = std::fabs(spoke.deviationPercent) > options.tolerancePercent;
        if (!spoke.outside) continue;
        spoke.changeKgf = -off;
        // The spoke as cut stretches by T L / (E A) for a change T; each
        // quarter turn of the nipple takes up a quarter of the thread's pitch.
        const double stretch = Stretch(std::fabs(off) * kNewtonsPerKgf, lengths.lengthTenths / 10.0,
                                       report.options.gauge, report.options.modulus);
        // More than 64 bits hold, from a reading or a pitch that no wheel
        // has, stays the most they hold: still a fewest.
        const double quarters = std::ceil(stretch / (options.threadPitch / 4));
        spoke.quarterTurns = quarters < 0x1p63 ? static_cast<int64_t>(quarters)
                                               : std::numeric_limits<int64_t>::max();
    }
    measured.standardDeviationKgf = std::sqrt(squares / static_cast<double>(count));
    return measured;
}

}  // namespace

bool ChartInOrder(std::span<const ChartPair> chart) {
    for (std::size_t i = 1; i < chart.size(); ++i) {
        if (!(chart[i - 1].reading < chart[i].reading)) return false;
    }
    return true;
}

std::optional<double> ChartKgf(std::span<const ChartPair> chart, double reading) {
    for (std::size_t i = 0; i < chart.size(); ++i) {
        if (chart[i].reading == reading) return chart[i].kgf;
        if (i == 0 || chart[i].reading < reading) continue;
        const ChartPair& below = chart[i - 1];
        const ChartPair& above = chart[i];
        if (below.reading > reading) return std::nullopt;
        return below.kgf + (reading - below.reading) * (above.kgf - below.kgf) /
                               (above.reading - below.reading);
    }
    return std::nullopt;
}

MeasuredRound MeasureRound(const WheelReport& report, std::span<const Reading> readings,
                           std::span<const ChartPair> chart, const RoundOptions& options) {
    MeasuredRound round{MeasureSide(report, Side::Left, readings, chart, options),
                        MeasureSide(report, Side::Right, readings, chart, options), std::nullopt};
    const auto& left = round.left.meanKgf;
    const auto& right = round.right.meanKgf;
    if (left && right && std::max(*left, *right) > 0) {
        round.balancePercent = std::min(*left, *right) / std::max(*left, *right) * 100;
    }
    return round;
}

}  // namespace core
