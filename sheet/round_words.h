// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A tension round's messages and sentences in the sheet's language, its
// numbers with the decimal comma.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/measured_round.h"
#include "core/wheel_report.h"
#include "report/language.h"

namespace sheet {

// The messages beside a round's fields whose texts do not read.
std::string ToleranceNotRead(report::Language language);
std::string PitchNotRead(report::Language language);
// "'abc' is not a reading greater than 0".
std::string ReadingNotRead(std::string_view text, report::Language language);

// The side whose measured mean is the greater, the right on a tie; none
// unless both sides have a mean.
std::optional<core::Side> TighterSide(const core::MeasuredRound& round);

// What the words of a round say beside the round itself.
struct RoundFacts {
    int64_t leftSpokes = 0;  // each side's spokes, and of them those with a tension
    int64_t leftWithTension = 0;
    int64_t rightSpokes = 0;
    int64_t rightWithTension = 0;
    std::optional<double> predictedBalance;  // the report's tension balance, %
    std::optional<core::Tension> target;     // the tension given
};

// The round in sentences, for the page and the print: each side's mean,
// standard deviation and spokes with a tension; the measured balance beside
// the predicted; the tighter side's mean beside the target; and that the
// quarter turns are the fewest, the rim taking up part of each turn.
std::vector<std::string> RoundWords(const core::MeasuredRound& round, const RoundFacts& facts,
                                    report::Language language);

}  // namespace sheet
