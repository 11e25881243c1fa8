// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The words of each warning of the report, side by side for every front end.
#pragma once

#include <string>
#include <string_view>

#include "core/wheel_report.h"
#include "report/language.h"

namespace report {

struct WarningWords {
    std::string_view key;  // its kind, for a script: "crossings-do-not-fit"
    // tarvelo-calc's sentence, in --report and --json: "The left crossing
    // count 5 does not fit the hub: ...".
    std::string report;
    // The build sheet's, for a builder at the stand, in each of its languages.
    Sentence sheet;
};

// Takes a warning of the report and the decimal separator for its numbers;
// returns its words.
WarningWords WordWarning(const core::Warning& warning, char separator);

}  // namespace report
