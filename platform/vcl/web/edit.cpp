// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// An <input>. Its own edits post an event that the event loop turns into
// NativeTextChanged; a text the program sets fires no event of the page's, so
// SetText tells the change itself.
#include "platform/vcl/edit.h"

#include <emscripten.h>

#include "platform/vcl/web/native_control.h"

namespace {

// clang-format off
EM_JS(char*, InputValue, (int id), { return allocateUTF8(TarveloPage.element(id).value); });
EM_JS(void, SetInputValue, (int id, const char* text), {
    TarveloPage.element(id).value = UTF8ToString(text);
});
EM_JS(void, SetInputMode, (int id, bool digits), {
    TarveloPage.element(id).inputMode = digits ? 'numeric' : 'decimal';
});
// clang-format on

}  // namespace

TEdit::TEdit(TComponent* owner) : TControl(owner, std::make_unique<TNativeControl>("edit"), true) {}

std::string TEdit::Text() const { return TakeText(InputValue(Native().Id())); }

void TEdit::SetText(const std::string& text) {
    if (text == Text()) return;
    SetInputValue(Native().Id(), text.c_str());
    NativeTextChanged(text);
}

void TEdit::SetKeyboard(TKeyboard keyboard) {
    SetInputMode(Native().Id(), keyboard == TKeyboard::Digits);
}
