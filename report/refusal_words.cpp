// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/refusal_words.h"

#include <string>

#include "platform/rtl/float_to_str.h"

namespace report {

namespace {

std::string Hungarian(const core::ELacingRefused::Details& d) {
    using Reason = core::ELacingRefused::Reason;
    const std::string flange = d.left ? "bal karima" : "jobb karima";
    const std::string spokes = std::to_string(d.spokes);
    switch (d.reason) {
        case Reason::CountsDoNotAdd:
            return "Az oldalankénti küllőszámok (" + spokes + " és " +
                   std::to_string(d.otherSpokes) + ") összege " +
                   std::to_string(d.spokes + d.otherSpokes) +
                   ", ez nem egyezik a küllők számával (" + std::to_string(d.count) + ").";
        case Reason::FlangeWithoutSpokes:
            return "A " + flange +
                   " küllők nélkül maradna: az oldalankénti küllőszámok összege a küllők száma "
                   "legyen, mindkét oldalon legalább 1 küllővel.";
        case Reason::OddPairs:
            return "A " + flange + " furatai nem állhatnak párban: " + spokes +
                   " küllője van, ez páratlan szám.";
        case Reason::PairGapTooWide:
            return "A " + flange + " párjai nem lehetnek " + FloatToStr(d.gapDegrees, ',') +
                   " fokra egymástól: egyenletes elosztásnál a furatai " +
                   FloatToStr(d.spacingDegrees, ',') + " fokra vannak egymástól.";
        case Reason::ExitOffsetNotStraightPull:
            return "A " + flange +
                   " kilépési eltolást kapott, de nem egyenes (straight-pull) küllős.";
        case Reason::TooManyToLayOut:
            return "A " + flange + " " + spokes + " küllős; a Tarvelo oldalanként legfeljebb " +
                   std::to_string(d.count) + " küllőt fűz lyukról lyukra.";
    }
    return {};
}

}  // namespace

Sentence RefusalWords(const core::ELacingRefused& refused) {
    return {refused.Message(), Hungarian(refused.Refusal())};
}

}  // namespace report
