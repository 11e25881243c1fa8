// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A window class of the application window's name that refuses every window,
// registered before the application object registers its own: the
// application window then cannot be created, as when the system is out of
// resources.
#pragma once

// Registers it for this program; false if a class of that name is there.
bool RefuseApplicationWindows();
// Gives the name free again.
void AllowApplicationWindows();
