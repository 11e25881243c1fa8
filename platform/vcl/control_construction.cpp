// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A control's construction for the back ends that make its window once the
// control exists, inside the window of the control that owns it: Win32's
// window and the page's element both carry the control's address. Qt's
// widgets are made before, with their parent (platform/vcl/qt/control.cpp).
#include "platform/vcl/control.h"

#if defined(_WIN32)
#include "platform/vcl/win32/native_control.h"
#elif defined(__EMSCRIPTEN__)
#include "platform/vcl/web/native_control.h"
#endif

TControl::TControl(TComponent* owner, std::unique_ptr<TNativeControl> native, bool tabStop)
    : TComponent(owner), native_(std::move(native)), tabStop_(tabStop) {
    auto* parent = dynamic_cast<TControl*>(owner);
    native_->Create(*this, parent ? &parent->Native() : nullptr);
}
