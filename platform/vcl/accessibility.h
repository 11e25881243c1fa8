// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What screen readers learn about a form beyond what Qt tells by itself: a
// form is a frame named by its caption, and an edit or a result panel is named
// by the panels that label it on screen, read from their captions each time.
#pragma once

#include <vector>

class QWidget;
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
void SetAccessibleLabels(TControl& control, const TAccessibleLabels& labels);

// Lets Qt's accessibility ask the window layer for the interfaces above.
void InstallAccessibility();

// For the window layer's own widgets: one that paints its caption itself
// derives from this to be read as a label, whose name is its accessible name.
class AccessibleStaticText {
  public:
    virtual ~AccessibleStaticText() = default;
};
// After such a panel's caption (its accessible name) changed: tells of the
// new description and of the new names of the controls it labels.
void AccessibleCaptionChanged(QWidget* panel);
