// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What screen readers learn about a form beyond what the window system tells
// by itself: a form is a frame named by its caption, and an edit or a result
// panel is named by the panels that label it on screen.
#pragma once

#include <string>
#include <vector>

class TControl;
class TPanel;

// The panels that say what a control holds: the lines of its label, top
// first; the head of its column, for a value of one side; and its unit.
struct TAccessibleLabels {
    std::vector<TPanel*> lines;
    TPanel* columnHead = nullptr;
    TPanel* unit = nullptr;
};

// An edit is named by its label lines and column head ("Keresztezés száma,
// bal") and described by its unit; its lines are labels for it. A panel that
// shows a value (a result) keeps its caption as its name and is described
// with what it shows ("Küllők számolt hossza, bal: 279,8 mm"); when values
// change while the window is active, the window announces all of them once.
// The back end's.
void SetAccessibleLabels(TControl& control, const TAccessibleLabels& labels);

// The texts above, from the panels' captions as they are now; shared by the
// back ends. A label line reads without the colon and blanks that end it.
std::string AccessibleName(const TAccessibleLabels& labels);
std::string AccessibleUnit(const TAccessibleLabels& labels);
std::string ValueDescription(const TAccessibleLabels& labels, const std::string& value);
