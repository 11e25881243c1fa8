// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A top-level window that owns its controls.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/control.h"

class TForm : public TControl {
  public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    void SetCaption(const std::string& caption);
    // The name a window list shows for the window, minimised or not.
    void SetIconText(const std::string& text);
    // A single fixed frame around a client area of this size (pixels at 96
    // pixels per inch); the user cannot resize it, and the frame has only the
    // window menu and the close button.
    void SetFixedClientSize(int width, int height);

    // When first shown, the frame is centred on the area of all screens, and
    // the first enabled tab stop takes the focus.
    void Show();
    void Close();
    // Runs once the window has closed; CreateForm ends the program through it
    // when this is the main form.
    void SetCloseNotification(std::function<void()> notify) {
        closeNotification_ = std::move(notify);
    }

    // Links the tab stops in TabOrder; call it once the controls are built.
    void UpdateTabOrder();
    // The owned tab stops in tab order (creation order among equals).
    std::vector<TControl*> TabStops() const;
    // The enabled tab stop after (or, backwards, before) current, wrapping
    // around at both ends; the first enabled one when current is no tab stop.
    // Null when no tab stop is enabled.
    TControl* NextTabStop(const TControl* current, bool forward) const;

    // For the back end: the window has closed.
    void NativeClosed();

  private:
    std::function<void()> closeNotification_;
};
