// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A back end without a window system, for the shared part's tests: each
// control is a record in memory. Only what those tests reach is here.
#include <memory>

#include "platform/vcl/edit.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/title.h"

class TNativeControl {
  public:
    bool enabled = true;
    std::string text;
};

TControl::TControl(TComponent* owner, std::unique_ptr<TNativeControl> native, bool tabStop)
    : TComponent(owner), native_(std::move(native)), tabStop_(tabStop) {}
TControl::~TControl() = default;
bool TControl::Enabled() const { return native_->enabled; }
void TControl::SetEnabled(bool enabled) { native_->enabled = enabled; }

TForm::TForm(TComponent* owner) : TControl(owner, std::make_unique<TNativeControl>(), false) {}
TForm::~TForm() { DestroyComponents(); }

TPanel::TPanel(TComponent* owner) : TControl(owner, std::make_unique<TNativeControl>(), false) {}
void TPanel::NativeCaptionChanged() {}
void TPanel::NativeLookChanged() {}

TEdit::TEdit(TComponent* owner) : TControl(owner, std::make_unique<TNativeControl>(), true) {}
std::string TEdit::Text() const { return Native().text; }
void TEdit::SetText(const std::string& text) {
    Native().text = text;
    NativeTextChanged(text);
}
void TEdit::SetKeyboard(TKeyboard) {}
