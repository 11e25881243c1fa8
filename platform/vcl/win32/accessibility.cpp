// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Names and descriptions for screen readers through Dynamic Annotation: the
// system's accessible object of each window takes the texts that the
// properties set here override, and everything else stays the system's.
#include "platform/vcl/accessibility.h"

#include "platform/vcl/panel.h"
#include "platform/vcl/win32/accessible_value.h"
#include "platform/vcl/win32/native_control.h"

// clang-format off
#include <initguid.h>
#include <oleacc.h>
// clang-format on

namespace {

// The annotation service, for the program's life; null where the system has none.
IAccPropServices* Annotations() {
    static IAccPropServices* const services = [] {
        IAccPropServices* created = nullptr;
        // S_FALSE: COM was started already on this thread; both are fine.
        if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return created;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void**>(&created)))) {
            created = nullptr;
        }
        return created;
    }();
    return services;
}

void Annotate(HWND window, const MSAAPROPID& property, const std::string& text) {
    if (IAccPropServices* services = Annotations()) {
        services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                                 Wide(text).c_str());
    }
}

}  // namespace

void SetAccessibleLabels(TControl& control, const TAccessibleLabels& labels) {
    HWND window = control.Native().Handle();
    if (auto* panel = dynamic_cast<TPanel*>(&control)) {
        panel->Native().valueLabels = labels;
        DescribeValue(*panel);
        return;
    }
    Annotate(window, PROPID_ACC_NAME, AccessibleName(labels));
    if (const std::string unit = AccessibleUnit(labels); !unit.empty()) {
        Annotate(window, PROPID_ACC_DESCRIPTION, unit);
    }
}

void DescribeValue(const TPanel& panel) {
    const std::optional<TAccessibleLabels>& labels = panel.Native().valueLabels;
    if (!labels) return;
    HWND window = panel.Native().Handle();
    Annotate(window, PROPID_ACC_NAME, panel.Caption());
    Annotate(window, PROPID_ACC_DESCRIPTION, ValueDescription(*labels, panel.Caption()));
}
