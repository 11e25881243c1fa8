// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "sheet/round_words.h"

#include "report/number_text.h"
#include "sheet/sheet_results.h"

namespace sheet {

namespace {

using report::Language;
using report::Pick;

constexpr char kComma = ',';

std::string Kgf(double value) { return report::FixedText(value, 1, kComma) + " kgf"; }

// Appended: GCC 12 warns falsely of "'" + std::string (-Wrestrict).
std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text);
    quoted += '\'';
    return quoted;
}

std::string SideWords(const core::MeasuredSide& side, int64_t spokes, int64_t withTension,
                      bool left, Language language) {
    const std::string name = Pick(
        language, left ? "Left side: " : "Right side: ", left ? "Bal oldal: " : "Jobb oldal: ");
    const std::string of = std::to_string(spokes);
    if (!side.meanKgf) {
        return name + Pick(language, "none of " + of + " spokes with a tension yet.",
                           of + " küllőből egynek sincs még feszessége.");
    }
    const std::string read = std::to_string(withTension);
    const std::string mean = Kgf(*side.meanKgf), deviation = Kgf(side.standardDeviationKgf);
    return name + Pick(language,
                       read + " of " + of + " spokes with a tension, mean " + mean +
                           ", standard deviation " + deviation + ".",
                       of + " küllőből " + read + " feszessége ismert, átlag " + mean +
                           ", szórás " + deviation + ".");
}

std::string BalanceWords(double measured, const std::optional<double>& predicted,
                         Language language) {
    const std::string percent = report::FixedText(measured, 1, kComma);
    std::string words =
        Pick(language,
             "Measured balance: the looser side's mean is " + percent + " % of the tighter side's",
             "Mért feszességarány: a lazább oldal átlaga a feszesebbének " + percent + " %-a");
    if (predicted) {
        const std::string sheet = report::FixedText(*predicted, 1, kComma);
        words += Pick(language, "; the sheet predicts " + sheet + " %",
                      "; a lap szerint " + sheet + " %");
    }
    return words + '.';
}

std::string TargetWords(core::Side tighter, double mean, const std::optional<core::Tension>& target,
                        Language language) {
    const bool left = tighter == core::Side::Left;
    std::string words = Pick(
        language,
        std::string("The tighter (") + (left ? "left" : "right") + ") side averages " + Kgf(mean),
        std::string("A feszesebb (") + (left ? "bal" : "jobb") + ") oldal átlaga " + Kgf(mean));
    if (!target) {
        return words +
               Pick(language, "; no target tension is given.", "; célfeszesség nincs megadva.");
    }
    std::string given = TensionText(*target);
    // A target in N beside a mean in kgf, in kgf too.
    if (target->unit == core::Tension::Unit::Newton) {
        given += " (" + Kgf(target->Newtons() / core::kNewtonsPerKgf) + ")";
    }
    return words + Pick(language, "; the target tension is " + given + ".",
                        "; a célfeszesség " + given + ".");
}

}  // namespace

std::string ToleranceNotRead(Language language) {
    return Pick(language, "The tolerance must be a number greater than 0, in % of the side's mean.",
                "A tűrés 0-nál nagyobb szám legyen, az oldal átlagának %-ában.");
}

std::string PitchNotRead(Language language) {
    return Pick(language, "The thread pitch must be a length greater than 0, in mm.",
                "A menetemelkedés 0-nál nagyobb hossz legyen, mm-ben.");
}

std::string ReadingNotRead(std::string_view text, Language language) {
    const std::string quoted = Quoted(text);
    return Pick(language, quoted + " is not a reading greater than 0",
                quoted + " nem 0-nál nagyobb leolvasás");
}

std::optional<core::Side> TighterSide(const core::MeasuredRound& round) {
    if (!round.left.meanKgf || !round.right.meanKgf) return std::nullopt;
    return *round.left.meanKgf > *round.right.meanKgf ? core::Side::Left : core::Side::Right;
}

std::vector<std::string> RoundWords(const core::MeasuredRound& round, const RoundFacts& facts,
                                    Language language) {
    std::vector<std::string> words = {
        SideWords(round.left, facts.leftSpokes, facts.leftWithTension, true, language),
        SideWords(round.right, facts.rightSpokes, facts.rightWithTension, false, language)};
    if (round.balancePercent) {
        words.push_back(BalanceWords(*round.balancePercent, facts.predictedBalance, language));
    }
    if (const auto tighter = TighterSide(round)) {
        const core::MeasuredSide& side = *tighter == core::Side::Left ? round.left : round.right;
        words.push_back(TargetWords(*tighter, *side.meanKgf, facts.target, language));
    }
    words.push_back(Pick(
        language,
        "The quarter turns are the fewest that stretch a spoke by the change it needs: the rim "
        "takes up part of each turn, so the real number of turns is higher.",
        "A negyedfordulatok száma a legkevesebb, amely a szükséges változással nyújtja a "
        "küllőt: a felni minden fordulat egy részét felveszi, ezért a szükséges fordulatok "
        "száma valójában nagyobb."));
    return words;
}

}  // namespace sheet
