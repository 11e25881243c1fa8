// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// UTF-8 to UTF-16 and back, as the Windows programs hand text to the system.
#include "platform/rtl/utf16.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf16Test, TextsGoThereAndBackUnchanged) {
    struct Case {
        std::string utf8;
        std::wstring utf16;
    };
    const Case cases[] = {
        {"", L""},
        {"Küllők száma (n): ", L"K\u00fcll\u0151k sz\u00e1ma (n): "},
        {"\xf0\x9f\x9a\xb2", L"\xd83d\xdeb2"},  // a bicycle: outside the BMP, a surrogate pair
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},  // a NUL is a character too
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wide(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf16Test, AnInvalidSequenceBecomesTheReplacementCharacter) {
    EXPECT_EQ(Wide("36\xff"), L"36\ufffd");
}

}  // namespace
