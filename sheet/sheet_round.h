// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A tension round on the sheet's wheel: the readings as typed, the meter's
// chart, the tolerance and the thread's pitch, measured as tarvelo-calc
// measures its --tensions file (core::MeasureRound), as JSON text that the
// page reads with JSON.parse and puts into the page as text only.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/hub_lacing.h"
#include "report/language.h"
#include "sheet/sheet_inputs.h"

namespace sheet {

// The spokes of a side that take readings: as many as a flange is laced
// with one by one.
inline constexpr std::size_t kMostReadSpokes = core::kMostSpokesPerSide;

// A round's texts as typed.
struct RoundTexts {
    std::string chart;      // "reading;kgf" lines, as tarvelo-calc's --chart; blank for none
    std::string tolerance;  // in %, empty for 20
    std::string pitch;      // in mm, empty for core::kSpokeThreadPitch
    // Each side's (left, right) readings by spoke number less 1, as typed;
    // empty or blank for a spoke not read. At most kMostReadSpokes a side.
    std::array<std::vector<std::string>, 2> readings;
};

// The round measured on the wheel of the sheet's texts (read as
// SheetResults reads them), its words in the language:
// {"chartError": null or the chart's first fault, naming its line,
//  "chartPairs": the pairs read,
//  "tolerance": the % used ("20"), or null with "toleranceError": MESSAGE,
//  "pitch": the mm used, 3 places ("0,454"), or null with "pitchError",
//  "readingErrors": {"left": [null or MESSAGE for each of the side's
//                    spokes], "right": [...]}, both empty while the wheel
//                   is not computed,
//  "round": null while the wheel is not computed or any of these errors is
//           set, else {"left": SIDE, "right": SIDE, "holes": the rim's holes,
//           "measuredBalance", "predictedBalance": % with 1 place, or null,
//           "tighter": "left", "right" or null, "tighterMean": kgf, 1 place,
//           or null, "target": the tension given (TensionRead),
//           "json": tarvelo-calc --json's bytes with these readings (null
//                   while a report option does not read),
//           "tensionsFile": the readings as tarvelo-calc's --tensions file,
//           "words": [RoundWords]}}
// SIDE: {"count": the side's spokes, "read": those with a tension,
//        "meanKgf", "low", "high" (the tolerance band, kgf): numbers or null,
//        "mean", "sd": kgf with 1 place, or null,
//        "spokes": [{"spoke": n, "hole": its rim hole as the drawing
//                    numbers them, or null where the lacing cannot be laid
//                    out, "state": "empty", "outsideChart", "within" or
//                    "outside", "kgf": number or null, "text": kgf with 1
//                    place or null, "deviation": % from the mean with 1
//                    place, signed ("+2,1", "-0,4", "0,0"), or null,
//                    "change": kgf to bring it to the mean, signed (+
//                    tighten), and "quarterTurns", for an outside spoke
//                    only, else null; quarterTurns null too while the gauge
//                    or the modulus does not read}, one for each spoke]}.
// Expects DecimalSeparator ',' (see ReadSheetInputs).
std::string SheetMeasure(const SheetTexts& texts, const RoundTexts& round,
                         report::Language language);

}  // namespace sheet
