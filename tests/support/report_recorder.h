// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Records the error boxes that would be shown, in order, instead of opening
// them; what was visible when each box would have opened is noted as well.
#pragma once

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/vcl/application.h"

struct RecordedBox {
    std::string text;
    std::string caption;
    int flags;
    bool operator==(const RecordedBox&) const = default;
};

class ReportRecorder {
  public:
    ReportRecorder() : previous_(Application->ShowMessageBox) {
        Application->ShowMessageBox = [this](const std::string& text, const std::string& caption,
                                             int flags) {
            boxes.push_back({text, caption, flags});
            if (onBox) onBox();
            return IDOK;
        };
    }
    ~ReportRecorder() { Application->ShowMessageBox = previous_; }

    // The texts of the boxes so far.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const RecordedBox& box : boxes) texts.push_back(box.text);
        return texts;
    }

    std::vector<RecordedBox> boxes;
    std::function<void()> onBox;  // runs while the box would be open

  private:
    TApplication::MessageBoxFunction previous_;
};
