// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// One control's element of the page, known to the page's script by the
// address of its control, which the events it posts carry back.
#pragma once

#include <optional>
#include <string>

#include "platform/vcl/accessibility.h"
#include "platform/vcl/control.h"

class TNativeControl {
  public:
    // kind: "form", "panel", "edit" or "check" (page.js makes the element).
    explicit TNativeControl(const char* kind) : kind_(kind) {}
    ~TNativeControl();
    TNativeControl(const TNativeControl&) = delete;
    TNativeControl& operator=(const TNativeControl&) = delete;

    // Makes the element, inside the parent's or, for a form, on the page.
    void Create(TControl& control, const TNativeControl* parent);
    int Id() const { return id_; }

    // A panel's that shows a value: what labels it, for its description.
    std::optional<TAccessibleLabels> valueLabels;

  private:
    const char* kind_;
    int id_ = 0;
};

// The control whose element posted an event.
TControl* ControlOfId(int id);

// A text that the page's script handed over in memory of malloc's, freed
// here; none (malloc found no room for it) raises std::bad_alloc.
std::string TakeText(char* text);
