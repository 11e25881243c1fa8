// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Names and descriptions as ARIA attributes, from the shared label texts; the
// results are announced through the page's live region.
#include "platform/vcl/accessibility.h"

#include <emscripten.h>

#include "platform/vcl/panel.h"
#include "platform/vcl/web/accessible_value.h"
#include "platform/vcl/web/native_control.h"

namespace {

// clang-format off
EM_JS(void, SetAccessibleTexts, (int id, const char* name, const char* description), {
    var input = TarveloPage.input(id);
    var text = UTF8ToString(description);
    if (name) input.setAttribute("aria-label", UTF8ToString(name));
    if (text) input.setAttribute("aria-description", text); else input.removeAttribute("aria-description");
});
EM_JS(void, KeepValue, (int id, const char* description), {
    TarveloPage.values.set(id, UTF8ToString(description));
});
EM_JS(void, AnnounceKeptValues, (), { TarveloPage.announce(); });
// clang-format on

}  // namespace

void SetAccessibleLabels(TControl& control, const TAccessibleLabels& labels) {
    if (auto* panel = dynamic_cast<TPanel*>(&control)) {
        panel->Native().valueLabels = labels;
        DescribeValue(*panel);
        return;
    }
    SetAccessibleTexts(control.Native().Id(), AccessibleName(labels).c_str(),
                       AccessibleUnit(labels).c_str());
}

// A value keeps its caption as its name, which is the text it shows.
void DescribeValue(const TPanel& panel) {
    const std::optional<TAccessibleLabels>& labels = panel.Native().valueLabels;
    if (!labels) return;
    const std::string description = ValueDescription(*labels, panel.Caption());
    SetAccessibleTexts(panel.Native().Id(), nullptr, description.c_str());
    KeepValue(panel.Native().Id(), description.c_str());
}

void AnnounceValues() { AnnounceKeptValues(); }
