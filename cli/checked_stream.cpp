// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/checked_stream.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace cli {

namespace {

// The C standard does not promise that a failed stream sets errno; where it
// does not, the failure is still reported, as an input/output error.
int ErrorOrIo(int error) { return error != 0 ? error : EIO; }

}  // namespace

StreamError::StreamError(const char* what, int error)
    : std::runtime_error(std::string(what) + ": " + std::strerror(ErrorOrIo(error))) {}

void WriteAll(std::FILE* stream, std::string_view text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size())
        throw StreamError("write error", errno);
}

void Flush(std::FILE* stream) {
    errno = 0;
    if (std::fflush(stream) != 0 || std::ferror(stream)) throw StreamError("write error", errno);
}

void CloseOutput(std::FILE* stream) {
    Flush(stream);
    // Closing is the last chance for the system to report a failed write (as
    // some network file systems do). With everything flushed, a descriptor
    // that was never open (EBADF) lost nothing.
    errno = 0;
    if (std::fclose(stream) != 0 && errno != EBADF) throw StreamError("write error", errno);
}

}  // namespace cli
