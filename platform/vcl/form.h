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
    // A single fixed frame around a client area of this size; the user cannot
    // resize it, and the frame has only the window menu and the close button.
    void SetFixedClientSize(int width, int height);

    // When first shown, the frame is centred on the area of all screens.
    void Show();
    void Close();
    // Runs once the window has closed; CreateForm ends the program through it
    // when this is the main form.
    void SetCloseNotification(std::function<void()> notify) {
        closeNotification_ = std::move(notify);
    }

    // Links the focus chain of the tab stops in TabOrder; the first enabled one
    // takes the focus when the window is first activated.
    void UpdateTabOrder();

  private:
    friend class FormWidget;
    std::vector<TControl*> TabStops() const;
    void FocusFirstTabStop();
    void Closed();
    void Centre();
    void Framed();

    enum class Placement { Pending, Estimated, Done };
    Placement placement_ = Placement::Pending;
    std::function<void()> closeNotification_;
};
