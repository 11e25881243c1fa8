// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What the page shows, as JSON text that it reads with JSON.parse and puts
// into the page as text only. Its words are in the language given; the
// choices, the keys and the JSON of tarvelo-calc are the same in every one.
#pragma once

#include <string>

#include "report/language.h"
#include "sheet/sheet_inputs.h"

namespace sheet {

// The page's layout, which it builds once at start:
// {"fields": [{"key": "erd", "label": ..., "unit": ..., "start": "575",
//              "wholeNumber": false, "partner": null or the left partner's
//              index, "choices": [the values offered, for a field of a fixed
//              set, else none], "choiceWords": [what the page shows for
//              each], "flag": ticked for the last choice,
//              "section": null or the title of its section}, ...],
//  "rows": [{"key": "length" or a quantity's key, "label": ..., "unit": ...,
//            "needs": [the keys of the fields beside the wheel it depends on]}, ...],
//  "longest": the row of the longest spoke, as "rows" has them, shown only
//             where a side's spokes differ}
std::string SheetLayout(report::Language language);

// Everything the page shows of the texts:
// {"errors": [a message or null for each field],
//  "placeholders": [what an empty field stands for, or null, for each],
//  "tension": the tension read, with its unit ("1200 N", "120 kgf"), or null,
//  "wheel": null while a wheel text or the rim offset does not read,
//           {"error": MESSAGE} when the wheel cannot be computed, else
//           {"left": SIDE, "right": SIDE, "warnings": [{"kind": its key,
//            "text": the sheet's sentence}, ...],
//            "tensionGiven": bool,
//            "json": the bytes of tarvelo-calc --json (null while a report
//                    option does not read),
//            "svg": those of --svg, with "caption": its text alternative
//                   (report::SheetCaption), or null with "drawingError": MESSAGE}}
// SIDE: {"length": "279,8", "longest": [the longest spoke as --json writes
// longest_length_mm, null where the side's spokes are alike, and as --report
// writes it], "spokesByLength": which spokes take which length, or null
// where they are alike, and for each row's quantity [its number as the
// text --json writes, its text as --report writes it], or null where it
// cannot be given}.
// Expects DecimalSeparator ',' (see ReadSheetInputs).
std::string SheetResults(const SheetTexts& texts, report::Language language);

// A tension with its unit as given: "1200 N", "120 kgf".
std::string TensionText(const core::Tension& tension);

// The tension as read, as JSON: TensionText, or null for none. The print
// gives it in place of the field's unit, which says how to write one.
std::string TensionRead(const core::ReportOptions& options);

}  // namespace sheet
