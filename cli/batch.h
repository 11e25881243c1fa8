// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "core/spoke_lengths.h"
#include "core/wheel_parameters.h"
#include "core/wheel_report.h"
#include "report/report_output.h"

namespace cli {

// Appends the output line (without newline) for one batch input line:
// "LEFT;RIGHT", or "error: MESSAGE" with the text an error box would show. A
// trailing CR is ignored. Returns whether the wheel computed. The same memory
// serves the lines of one batch.
bool AppendBatchLine(std::string_view line, unsigned long long lineNumber, std::string& output,
                     core::LacingMemory& memory);

// Splits a batch input line into the texts of one wheel; a trailing CR is
// ignored. For a line without the right number of fields, appends the error
// text (without "error: " and newline) to error and returns false.
bool SplitBatchLine(std::string_view line, unsigned long long lineNumber, core::WheelTexts& texts,
                    std::string& error);

// Appends the output (without its last newline) for one batch input line to
// output; returns whether the wheel computed.
using BatchLineWriter =
    std::function<bool(std::string_view line, unsigned long long lineNumber, std::string& output)>;

// Runs writeLine over every line of input, a last line without newline
// included, and a newline after each output. Memory does not grow with the
// number of lines. Returns whether every line computed. Raises a StreamError
// when input cannot be read (after writing the results of the lines read
// whole) or output cannot be written, at once, without reading further.
bool RunBatch(std::FILE* input, std::FILE* output, const BatchLineWriter& writeLine);

// RunBatch with AppendBatchLine, one memory for all lines.
bool RunBatch(std::FILE* input, std::FILE* output);

// RunBatch with each line's ReportWheel: "LEFT;RIGHT" or "error: MESSAGE" a
// line; each wheel's report or error line followed by an empty line; or one
// JSON object a line, {"error": "MESSAGE"} for a line that fails.
bool RunReportBatch(std::FILE* input, std::FILE* output, report::Output form,
                    const core::ReportOptions& options);

}  // namespace cli
