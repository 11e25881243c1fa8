// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The words beside the lacing drawing, for tarvelo-calc's SVG and the build
// sheet alike: what the drawing shows, as core::LayOutLacing laid it out, in
// the language given (tarvelo-calc's is English).
#pragma once

#include <string>

#include "core/lacing_layout.h"
#include "report/language.h"

namespace report {

// Which flanges' spokes all lean one way (core::DrawnFlange::leansOneWay), and
// why, or "" where none does: "On each flange all spokes lean one way: 15 a
// flange cannot alternate." Short enough for a line under the drawing.
std::string OneWayWords(const core::LacingLayout& drawing, Language language);

// The spokes laced and where: "36 spokes, 18 on each flange", "32 spokes, 16
// on each flange, in a rim of 33 holes: rim hole 17 stays empty", or "24
// spokes, 16 on the left flange and 8 on the right".
std::string LacedWords(const core::LacingLayout& drawing, Language language);

// The build sheet's caption of the drawing, its text alternative: the
// spokes laced (LacedWords), how the holes and spokes are numbered
// (core::NumberSpokes), how many spokes of its side each left and each right
// spoke crosses in the drawing, which lines are trailing and leading, then
// OneWayWords.
std::string SheetCaption(const core::LacingLayout& drawing, Language language);

// The letter before a spoke's number in the drawing and its caption: "L1",
// "R1" in English, "B1", "J1" (bal, jobb) in Hungarian.
std::string_view SideLetter(core::Side side, Language language);

}  // namespace report
