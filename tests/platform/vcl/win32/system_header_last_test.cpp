// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// windows.h after the window layer's header (system_header_first_test.cpp
// has the other order): its macros take over the names, with the numbers
// that the shared part hands on. MessageBox is windows.h's macro from here on.
// clang-format off
#include "platform/vcl/application.h"

#include <windows.h>
// clang-format on

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SystemHeaderLastTest, TheErrorBoxHasTheSystemsFlags) {
    TApplication application("system_header_last_test.exe");
    std::vector<int> flags;
    application.ShowMessageBox = [&](const std::string&, const std::string&, int given) {
        flags.push_back(given);
        return IDOK;
    };
    application.ShowException(Exception("Floating point division by zero"));
    EXPECT_EQ(flags, std::vector<int>{MB_OK | MB_ICONERROR});
}

}  // namespace
