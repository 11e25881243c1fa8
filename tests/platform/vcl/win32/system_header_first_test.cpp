// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// windows.h before the window layer's header (system_header_last_test.cpp
// has the other order): both name the message box's flags and answer, and
// windows.h names MessageBox too; each order builds, and the names mean the
// numbers that the shared part hands on.
// clang-format off
#include <windows.h>

#include "platform/vcl/application.h"
// clang-format on

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SystemHeaderFirstTest, TheBoxTakesTheSystemsFlagsThroughTheLayersMessageBox) {
    TApplication application("system_header_first_test.exe");
    std::vector<int> flags;
    application.ShowMessageBox = [&](const std::string&, const std::string&, int given) {
        flags.push_back(given);
        return IDOK;
    };
    EXPECT_EQ(application.MessageBox("Szöveg", "Tarvelo", MB_OK | MB_ICONERROR), IDOK);
    application.ShowException(Exception("Floating point division by zero"));
    EXPECT_EQ(flags, (std::vector<int>{MB_OK | MB_ICONERROR, MB_OK | MB_ICONERROR}));
}

}  // namespace
