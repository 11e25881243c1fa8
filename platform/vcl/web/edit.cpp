// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// An <input>. Its own edits post an event that the event loop turns into
// NativeTextChanged; a text the program sets fires no event of the page's, so
// SetText tells the change itself.
#include "platform/vcl/edit.h"

#include <emscripten.h>

#include <cstring>

#include "platform/vcl/web/native_control.h"

namespace {

// clang-format off
// The text goes straight into the string that Text returns, with no copy
// in between: a pasted text may be long.
EM_JS(int, InputValueBytes, (int id), { return lengthBytesUTF8(TarveloPage.element(id).value); });
EM_JS(void, CopyInputValue, (int id, char* text, int size), {
    stringToUTF8(TarveloPage.element(id).value, text, size);
});
EM_JS(void, SetInputValue, (int id, const char* text), {
    TarveloPage.element(id).value = UTF8ToString(text);
});
EM_JS(void, SetInputMode, (int id, bool digits), {
    TarveloPage.element(id).inputMode = digits ? 'numeric' : 'decimal';
});
// clang-format on

}  // namespace

TEdit::TEdit(TComponent* owner) : TControl(owner, std::make_unique<TNativeControl>("edit"), true) {}

std::string TEdit::Text() const {
    const int id = Native().Id();
    std::string text(static_cast<std::size_t>(InputValueBytes(id)), '\0');
    // With room for the terminating NUL that std::string keeps after its text.
    CopyInputValue(id, text.data(), static_cast<int>(text.size() + 1));
    // Texts go back to the page as C strings (a mirrored text, the error
    // box's), so a NUL ends the text here too, as it does in a Windows edit.
    text.resize(std::strlen(text.c_str()));
    return text;
}

void TEdit::SetText(const std::string& text) {
    if (text == Text()) return;
    SetInputValue(Native().Id(), text.c_str());
    NativeTextChanged(text);
}

void TEdit::SetKeyboard(TKeyboard keyboard) {
    SetInputMode(Native().Id(), keyboard == TKeyboard::Digits);
}
