// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/spoke_lengths.h"

namespace cli {

// Appends the output line (without newline) for one batch input line:
// "LEFT;RIGHT", or "error: MESSAGE" with the text an error box would show. A
// trailing CR is ignored. Returns whether the wheel computed. The same memory
// serves the lines of one batch.
bool AppendBatchLine(std::string_view line, unsigned long long lineNumber, std::string& output,
                     core::LacingMemory& memory);

// Runs AppendBatchLine over every line of input, a last line without newline
// included, writing one output line each. Memory does not grow with the number
// of lines. Returns whether every line computed. Raises a StreamError when
// input cannot be read (after writing the results of the lines read whole)
// or output cannot be written, at once, without reading further.
bool RunBatch(std::FILE* input, std::FILE* output);

}  // namespace cli
