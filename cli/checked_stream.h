// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Reading and writing the standard streams so that no failure goes unseen: a
// result that never reached its file must not end with a status of success.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace cli {

// A stream that failed, with what failed and why, as one line:
// "write error: No space left on device", "read error: Is a directory".
//
// Not one of the run-time layer's classes, on purpose (DrawingError neither):
// those are the calculator's errors, which a batch writes on the line of the
// wheel that raised them (every Exception is caught there) and the program
// reports as the window's error box would, with a full stop and no name. A
// failed stream or drawing ends the run instead, reported as the system's
// tools report theirs, "tarvelo-calc: write error: ..." (main.cpp), and a
// class of its own is what keeps the two apart.
class StreamError : public std::runtime_error {
  public:
    // what is "read error" or "write error"; error is the C library's errno.
    StreamError(const char* what, int error);
};

// Writes all of text to stream, or raises a StreamError "write error".
void WriteAll(std::FILE* stream, std::string_view text);

// Flushes stream, or raises a StreamError "write error" when what was written
// to it did not all reach its file.
void Flush(std::FILE* stream);

// Flushes and closes stream, or raises a StreamError "write error" when what
// was written to it did not all reach its file. A stream whose descriptor was
// already closed when the program started (as with >&-) is an error only when
// something was written to it, as with the other tools of the system.
void CloseOutput(std::FILE* stream);

}  // namespace cli
