// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Which end of the program is the end of its session: the exit status it
// should have when it exits while its X connection is in error. Free of Qt,
// so that the tests can drive it with every combination.
#pragma once

#include <xcb/xcb.h>

// Qt's status when it finds its X connection broken ("The X11 connection
// broke (error N). Did the X11 server die?").
inline constexpr int kQtDisplayLossStatus = 1;

// The exit status for a program that exits with `status` while
// xcb_connection_has_error() gives `connectionError` (0 for none). Only Qt's
// own exit after a lost connection (XCB_CONN_ERROR: the server went away, as
// at the end of a session) becomes 0, as after a close. Every other status,
// and every other connection error (out of memory, a request too long, a
// missing extension), which is a failure of the program, keeps its status.
constexpr int ExitStatusOnDisplayLoss(int status, int connectionError) {
    return status == kQtDisplayLossStatus && connectionError == XCB_CONN_ERROR ? 0 : status;
}
