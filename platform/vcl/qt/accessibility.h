// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// How the Qt back end tells Qt's accessibility about the window layer's
// widgets.
#pragma once

class QWidget;

// Lets Qt's accessibility ask the window layer for its forms', panels' and
// edits' interfaces; call it before any window asks for one.
void InstallAccessibility();

// After a panel's caption (its accessible name) changed: tells of the new
// description and of the new names of the controls it labels.
void AccessibleCaptionChanged(QWidget* panel);
