// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Everything the page shows of the fifteen texts, as one JSON object that it
// reads with JSON.parse and puts into the page as text only.
#pragma once

#include <string>

#include "sheet/sheet_inputs.h"

namespace sheet {

// {"errors": [15 messages or null],
//  "wheel": null while a wheel text or the rim offset does not read,
//           {"error": MESSAGE} when the wheel cannot be computed, else
//           {"left": SIDE, "right": SIDE, "warnings": [WARNING...],
//            "tensionGiven": bool, "spokes": n, "crossings": [left, right],
//            "json": the bytes of tarvelo-calc --json (null while a report
//                    option does not read),
//            "svg": those of --svg, or null with "drawingError": MESSAGE}}
// SIDE: {"length": "279,8", and for each of tarvelo-calc's JSON quantities
// ("distance_mm", ...) [its JSON number, its text as --report writes it], or
// null where it cannot be given}.
// WARNING: core::Warning as {"kind": "odd-spokes" | "few-spokes" |
// "negative-crossings" | "crossings-do-not-fit" | "flange-on-centre-plane",
// "side": "left" | "right" | null, "count": the spoke or crossing count,
// "fewest": kFewestSpokes, "distance": [number, text] of the flange}.
// Expects DecimalSeparator ','.
std::string SheetResults(const SheetTexts& texts);

}  // namespace sheet
