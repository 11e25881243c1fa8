// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The Windows command line read into UTF-8 arguments, and a failed read told
// apart from an empty command line. Nothing makes the system's
// CommandLineToArgvW fail on demand (it fails when out of memory), so a
// splitter that fails stands in for it.
#include <gtest/gtest.h>

#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include "cli/wide_arguments.h"

namespace {

wchar_t** FailingSplit(const wchar_t*, int*) { return nullptr; }

TEST(WideArgumentsTest, TheArgumentsAfterTheProgramsNameInUtf8) {
    EXPECT_EQ(cli::WideArguments(L"tarvelo-calc.exe --erd \u0151\u0171 \"a b\"", CommandLineToArgvW),
              (std::vector<std::string>{"--erd", "\u0151\u0171", "a b"}));
    EXPECT_EQ(cli::WideArguments(L"tarvelo-calc.exe", CommandLineToArgvW),
              std::vector<std::string>{});
}

TEST(WideArgumentsTest, AFailedSplitIsNoEmptyCommandLine) {
    EXPECT_EQ(cli::WideArguments(L"tarvelo-calc.exe --erd 603", FailingSplit), std::nullopt);
}

}  // namespace
