// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A one-line text entry.
#pragma once

#include <QString>
#include <string>

#include "platform/vcl/control.h"

class TEdit : public TControl {
  public:
    explicit TEdit(TComponent* owner);

    // The whole text the edit shows, as UTF-8.
    std::string Text() const;
    // Replacing the text with a different one runs OnChange to its end before
    // this returns, also while the edit is disabled; the same text does nothing.
    void SetText(const std::string& text);

    // Runs once after each change of the text, by the user or by SetText.
    TNotifyEvent OnChange;

  private:
    friend class EditWidget;
    void TextChanged(const QString& text);

    QString lastText_;  // the text OnChange last saw, so only real changes fire
};
