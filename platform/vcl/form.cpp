// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/form.h"

#include <algorithm>

std::vector<TControl*> TForm::TabStops() const {
    std::vector<TControl*> stops;
    // Disabled stops stay in the list, so NextTabStop can still find its place from a current that
    // is disabled.
    for (TComponent* component : Components()) {
        auto* control = dynamic_cast<TControl*>(component);
        if (control && control->TabStop()) stops.push_back(control);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    return stops;
}

TControl* TForm::NextTabStop(const TControl* current, bool forward) const {
    std::vector<TControl*> stops = TabStops();
    if (!forward) std::reverse(stops.begin(), stops.end());
    const auto at = std::find(stops.begin(), stops.end(), current);
    // With three stops and the last as current, start is 3, which the modulo below wraps to 0.
    const std::size_t start = at == stops.end() ? 0 : (at - stops.begin()) + 1;
    // When current is a stop, the last step returns to it, so a sole enabled stop follows itself.
    for (std::size_t i = 0; i < stops.size(); ++i) {
        TControl* candidate = stops[(start + i) % stops.size()];
        if (candidate->Enabled()) return candidate;
    }
    return nullptr;
}

void TForm::NativeClosed() {
    // Calling an empty std::function would throw.
    if (closeNotification_) closeNotification_();
}
