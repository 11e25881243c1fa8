// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A <div> whose one line of text the style sheet places by its alignment,
// inside its bevel; trailing blanks count, as white space is kept.
#include "platform/vcl/panel.h"

#include <emscripten.h>

#include "platform/vcl/web/accessible_value.h"
#include "platform/vcl/web/native_control.h"

namespace {

// clang-format off
EM_JS(void, SetPanelText, (int id, const char* text), {
    TarveloPage.element(id).textContent = UTF8ToString(text);
});
EM_JS(void, SetPanelLook, (int id, const char* alignment, int raised), {
    var element = TarveloPage.element(id);
    element.dataset.align = UTF8ToString(alignment);
    element.classList.toggle("raised", !!raised);
});
// clang-format on

const char* AlignmentName(TAlignment alignment) {
    switch (alignment) {
        case TAlignment::taLeftJustify:
            return "left";
        case TAlignment::taRightJustify:
            return "right";
        case TAlignment::taCenter:
            break;
    }
    return "center";
}

}  // namespace

TPanel::TPanel(TComponent* owner)
    : TControl(owner, std::make_unique<TNativeControl>("panel"), false) {
    NativeLookChanged();
}

void TPanel::NativeCaptionChanged() {
    SetPanelText(Native().Id(), caption_.c_str());
    DescribeValue(*this);
}

void TPanel::NativeLookChanged() {
    SetPanelLook(Native().Id(), AlignmentName(alignment_), bevelOuter_ == TBevelCut::bvRaised);
}
