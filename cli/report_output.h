// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The forms in which tarvelo-calc gives a wheel's report.
#pragma once

#include <cstdio>
#include <string>

#include "cli/wheel_report.h"

namespace cli {

enum class Output {
    Lengths,  // the two lengths only, as without any report option
    Report,   // for a person
    Json,     // one JSON object a wheel
};

// One wheel's output, ending with a newline: "LEFT RIGHT", the person's
// report, or the JSON object.
std::string WheelOutput(const WheelReport& report, Output output);

// RunBatch with each line's ReportWheel: "LEFT;RIGHT" or "error: MESSAGE" a
// line; each wheel's report or error line followed by an empty line; or one
// JSON object a line, {"error": "MESSAGE"} for a line that fails.
bool RunReportBatch(std::FILE* input, std::FILE* output, Output form, const ReportOptions& options);

}  // namespace cli
