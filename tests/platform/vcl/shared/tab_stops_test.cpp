// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The order in which Tab and Shift+Tab walk a form's tab stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/edit.h"
#include "platform/vcl/form.h"
#include "platform/vcl/panel.h"

namespace {

// Four edits created as A, B, C, D with tab orders 2, 0, 1, 1 (so the order
// is B, C, D, A: equal orders keep creation order), and a panel, which is no
// tab stop.
class TabStopsTest : public testing::Test {
  protected:
    TabStopsTest() {
        for (const auto& [name, order] : {std::pair{"A", 2}, {"B", 0}, {"C", 1}, {"D", 1}}) {
            auto* edit = new TEdit(&form);
            edit->SetName(name);
            edit->SetTabOrder(order);
        }
        panel = new TPanel(&form);
    }

    TControl* Named(const std::string& name) const {
        for (TComponent* component : form.Components()) {
            if (component->Name() == name) return static_cast<TControl*>(component);
        }
        return nullptr;
    }
    // Disables the named edits.
    void Disable(const std::string& names) {
        for (char name : names) Named(std::string(1, name))->SetEnabled(false);
    }
    std::string Next(const TControl* current, bool forward) const {
        const TControl* next = form.NextTabStop(current, forward);
        return next ? next->Name() : "(none)";
    }

    TForm form{nullptr};
    TPanel* panel = nullptr;
};

TEST_F(TabStopsTest, TabStopsAreInTabOrderThenCreationOrder) {
    std::vector<std::string> names;
    for (const TControl* stop : form.TabStops()) names.push_back(stop->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C", "D", "A"}));
}

struct Step {
    const char* label;
    const char* disabled;  // the edits disabled first
    const char* from;      // null: no control has the focus
    bool forward;
    const char* next;
    friend void PrintTo(const Step& step, std::ostream* os) { *os << step.label; }
};

class NextTabStopTest : public TabStopsTest, public testing::WithParamInterface<Step> {};

TEST_P(NextTabStopTest, GoesToTheNextEnabledStop) {
    const Step& step = GetParam();
    Disable(step.disabled);
    EXPECT_EQ(Next(step.from ? Named(step.from) : nullptr, step.forward), step.next);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NextTabStopTest,
    testing::Values(Step{"ForwardInTheMiddle", "", "C", true, "D"},
                    Step{"BackwardInTheMiddle", "", "D", false, "C"},
                    Step{"ForwardWrapsAroundAtTheLast", "", "A", true, "B"},
                    Step{"BackwardWrapsAroundAtTheFirst", "", "B", false, "A"},
                    Step{"NoFocusForwardGivesTheFirst", "", nullptr, true, "B"},
                    Step{"NoFocusBackwardGivesTheLast", "", nullptr, false, "A"},
                    Step{"NoFocusSkipsDisabledFirsts", "BC", nullptr, true, "D"},
                    Step{"ForwardSkipsDisabled", "D", "C", true, "A"},
                    Step{"BackwardSkipsDisabled", "C", "D", false, "B"},
                    Step{"WrapAroundSkipsDisabled", "B", "A", true, "C"},
                    Step{"TheOnlyEnabledStopStays", "BCD", "A", true, "A"},
                    Step{"FromADisabledStopGoesOn", "C", "C", true, "D"},
                    Step{"NoEnabledStopGivesNone", "ABCD", "A", true, "(none)"},
                    Step{"NoEnabledStopAndNoFocusGivesNone", "ABCD", nullptr, false, "(none)"}),
    [](const testing::TestParamInfo<Step>& info) { return std::string(info.param.label); });

TEST_F(TabStopsTest, FromAControlThatIsNoTabStopGoesToTheFirst) {
    EXPECT_EQ(Next(panel, true), "B");
}

}  // namespace
