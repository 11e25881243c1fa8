// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A <label> around a check box <input> and the caption, so that a click on
// either toggles; the page posts each toggle by the user, and a state the
// program sets posts nothing.
#include "platform/vcl/check_box.h"

#include <emscripten.h>

#include "platform/vcl/web/native_control.h"

namespace {

// clang-format off
EM_JS(int, BoxChecked, (int id), { return TarveloPage.element(id).firstChild.checked; });
EM_JS(void, SetBoxChecked, (int id, int checked), {
    TarveloPage.element(id).firstChild.checked = !!checked;
});
EM_JS(void, SetBoxCaption, (int id, const char* caption), {
    TarveloPage.element(id).lastChild.textContent = UTF8ToString(caption);
});
// clang-format on

}  // namespace

TCheckBox::TCheckBox(TComponent* owner)
    : TControl(owner, std::make_unique<TNativeControl>("check"), true) {}

bool TCheckBox::Checked() const { return BoxChecked(Native().Id()); }

void TCheckBox::SetChecked(bool checked) { SetBoxChecked(Native().Id(), checked); }

void TCheckBox::SetCaption(const std::string& caption) {
    SetBoxCaption(Native().Id(), caption.c_str());
}
