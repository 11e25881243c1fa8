// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Linked with the program's entry: before the entry runs, the application
// window's class is taken, so that constructing the application fails.
#include "tests/support/refused_window_class.h"

namespace {

const bool refused = RefuseApplicationWindows();

}  // namespace
