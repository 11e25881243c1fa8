// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What the window layer asks of the X server itself, where Qt's own interface
// falls short. Without an X display (offscreen, Wayland) each does nothing.
#pragma once

class QWidget;

// Qt ends the program with exit code 1 when its connection to the X server
// breaks, as when the session ends; from now on such an end has exit code 0,
// and Qt's one line about it is all that reaches standard error. Any other
// exit status, and an exit after any other connection error, stays as it is.
void ExitWithZeroOnDisplayLoss();

// Gives a created top-level window an empty title, which Qt would replace by
// the application's name; call it before the window is mapped, as from its
// show event.
void ClearX11Title(QWidget* window);

// Moves a shown top-level window so that its frame, as the window manager
// drew it, is centred on the root window, counted in the screen's own pixels
// rather than in Qt's scaled ones; a negative place becomes 0. Returns false
// without an X display.
bool CentreFrameOnX11Root(QWidget* window);
