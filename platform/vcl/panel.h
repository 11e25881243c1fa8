// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A panel: a rectangle that shows one line of text, used for labels, units,
// column heads, results and the footer.
#pragma once

#include <string>

#include "platform/vcl/control.h"

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TBevelCut { bvNone, bvRaised };

class TPanel : public TControl {
  public:
    explicit TPanel(TComponent* owner);

    const std::string& Caption() const { return caption_; }
    // Setting the caption it already shows changes nothing, not even a repaint.
    void SetCaption(const std::string& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);

  private:
    // The back end's: repaint, and tell screen readers of a new caption.
    void NativeLookChanged();
    void NativeCaptionChanged();

    std::string caption_;
    TAlignment alignment_ = TAlignment::taCenter;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
};
