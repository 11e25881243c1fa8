// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/panel.h"

// Stores the new value first, then notifies the back end; unlike the caption, alignment and bevel
// notify even when set to the same value.
void TPanel::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    NativeCaptionChanged();
}

void TPanel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    NativeLookChanged();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    bevelOuter_ = bevel;
    NativeLookChanged();
}
