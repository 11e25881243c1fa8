// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A one-line text entry.
#pragma once

#include <string>

#include "platform/vcl/control.h"

// The on-screen keyboard that suits an edit's texts, where the system shows
// one (a phone's browser): digits and the decimal separator, or digits alone.
// It only chooses the keys offered; every text can still be typed.
enum class TKeyboard { Decimal, Digits };

class TEdit : public TControl {
  public:
    explicit TEdit(TComponent* owner);

    // The whole text the edit shows, as UTF-8.
    std::string Text() const;
    // Replacing the text with a different one runs OnChange to its end before
    // this returns, also while the edit is disabled; the same text does nothing.
    void SetText(const std::string& text);

    // Decimal until set; a system without an on-screen keyboard of its own
    // ignores it.
    void SetKeyboard(TKeyboard keyboard);

    // Runs once after each change of the text, by the user or by SetText.
    TNotifyEvent OnChange;

    // For the back end: the native edit now shows text. Runs OnChange when it
    // differs from the text OnChange last saw, so only real changes fire.
    void NativeTextChanged(const std::string& text);

  private:
    std::string lastText_;
};
