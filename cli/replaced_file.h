// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Writes text as the whole content of the file at path (UTF-8), replacing the
// file only once all of it is written: it goes to a new file beside it, which
// is then renamed. Raises a StreamError "write error: PATH: REASON" when that
// fails, and leaves nothing new behind; a file already at path is then as it
// was.
void WriteReplacingFile(const std::string& path, std::string_view text);

}  // namespace cli
