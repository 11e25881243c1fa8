// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A control: a component shown in a window of the window system. This header
// and the others that ui/ includes name no type of any window system; each
// back end (platform/vcl/qt/, platform/vcl/win32/, platform/vcl/web/) defines
// TNativeControl and the rest of what platform/vcl/back_end.h lists.
#pragma once

#include <memory>
#include <string>

#include "platform/vcl/component.h"

// A font as the layout gives it: a face name and a character height in pixels
// at 96 pixels per inch (the layout writes it negative, as -11).
struct TFont {
    std::string name = "MS Sans Serif";
    int height = -11;
    bool bold = false;
};

// The back end's window for one control; only the back end looks inside.
class TNativeControl;

class TControl : public TComponent {
  public:
    ~TControl() override;

    TNativeControl& Native() const { return *native_; }

    // Place and size in pixels of the owner's client area at 96 pixels per
    // inch; the back end scales them to the display.
    void SetBounds(int left, int top, int width, int height);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetFont(const TFont& font);
    // Takes the keyboard focus as the Tab key would give it.
    void SetFocus();

    // The place in the window's tab order; only tab stops take the focus by Tab.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    bool TabStop() const { return tabStop_; }

  protected:
    // The native control is made a child of the owner's when the owner is a
    // control.
    TControl(TComponent* owner, std::unique_ptr<TNativeControl> native, bool tabStop);

  private:
    std::unique_ptr<TNativeControl> native_;
    int tabOrder_ = 0;
    bool tabStop_;
};
