// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/control.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/vcl/web/native_control.h"

namespace {

// clang-format off
EM_JS(void, CreateElement, (int id, const char* kind, int parent), {
    TarveloPage.create(id, UTF8ToString(kind), parent);
});
EM_JS(void, RemoveElement, (int id), { TarveloPage.remove(id); });
// Layout pixels are CSS pixels: the browser scales them to the screen.
EM_JS(void, PlaceElement, (int id, int left, int top, int width, int height), {
    var style = TarveloPage.element(id).style;
    style.left = left + "px";
    style.top = top + "px";
    style.width = width + "px";
    style.height = height + "px";
});
// An edit's or a check box's input is disabled; another element is marked.
EM_JS(int, ElementEnabled, (int id), {
    var input = TarveloPage.input(id);
    return "disabled" in input ? !input.disabled : !TarveloPage.element(id).classList.contains("disabled");
});
EM_JS(void, EnableElement, (int id, int enabled), {
    var element = TarveloPage.element(id);
    var input = TarveloPage.input(id);
    if ("disabled" in input) input.disabled = !enabled;
    element.classList.toggle("disabled", !enabled);
});
// "MS Sans Serif" is a Windows face: these have close metrics.
EM_JS(void, SetElementFont, (int id, const char* face, int height, int bold), {
    var style = TarveloPage.element(id).style;
    style.fontFamily = "\"" + UTF8ToString(face) + "\", \"Liberation Sans\", Arimo, Arial, sans-serif";
    style.fontSize = -height + "px";
    style.fontWeight = bold ? "bold" : "normal";
});
EM_JS(void, FocusElement, (int id), { TarveloPage.focus(id); });
// clang-format on

}  // namespace

TNativeControl::~TNativeControl() {
    if (id_) RemoveElement(id_);
}

void TNativeControl::Create(TControl& control, const TNativeControl* parent) {
    id_ = static_cast<int>(reinterpret_cast<std::uintptr_t>(&control));
    CreateElement(id_, kind_, parent ? parent->id_ : 0);
}

TControl* ControlOfId(int id) {
    return reinterpret_cast<TControl*>(static_cast<std::uintptr_t>(static_cast<unsigned>(id)));
}

std::string TakeText(char* text) {
    if (!text) throw std::bad_alloc();
    std::string taken = text;
    std::free(text);
    return taken;
}

// The element is made once the control exists, inside its owner's, as it
// carries the control's address.
TControl::TControl(TComponent* owner, std::unique_ptr<TNativeControl> native, bool tabStop)
    : TComponent(owner), native_(std::move(native)), tabStop_(tabStop) {
    auto* parent = dynamic_cast<TControl*>(owner);
    native_->Create(*this, parent ? &parent->Native() : nullptr);
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
    PlaceElement(native_->Id(), left, top, width, height);
}

bool TControl::Enabled() const { return ElementEnabled(native_->Id()); }

void TControl::SetEnabled(bool enabled) {
    if (Enabled() != enabled) EnableElement(native_->Id(), enabled);
}

void TControl::SetFont(const TFont& font) {
    SetElementFont(native_->Id(), font.name.c_str(), font.height, font.bold);
}

void TControl::SetFocus() { FocusElement(native_->Id()); }
