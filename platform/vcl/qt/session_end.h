// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// Runs close on the event loop when the session ends the program: SIGTERM,
// and SIGHUP, which a Linux session sends its programs on log-off.
void CloseOnSessionEnd(std::function<void()> close);
