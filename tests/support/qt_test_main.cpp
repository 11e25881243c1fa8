// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Runs widget tests headless, with the application object that the program has.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/vcl/application.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argv[0]);
    return RUN_ALL_TESTS();
}
