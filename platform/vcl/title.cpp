// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/title.h"

#include "platform/vcl/back_end.h"

namespace {

// The length of the UTF-8 sequence that starts with this byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string TitleFromExecutablePath(const std::string& path) {
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    name = name.substr(0, name.find('.'));
    if (name.empty()) return name;
    const std::size_t first = std::min(name.size(), SequenceLength(name[0]));
    return name.substr(0, first) + LowerCase(name.substr(first));
}
