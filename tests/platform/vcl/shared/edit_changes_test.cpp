// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// An edit runs OnChange once for each real change of its text, whatever the
// back end reports.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vcl/edit.h"
#include "platform/vcl/event_dispatch.h"
#include "platform/vcl/form.h"

namespace {

class EditChangesTest : public testing::Test {
  protected:
    EditChangesTest() {
        edit->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, edit);
            seen.push_back(edit->Text());
        };
    }

    TForm form{nullptr};
    TEdit* edit = new TEdit(&form);
    std::vector<std::string> seen;
};

TEST_F(EditChangesTest, OnlyRealChangesFire) {
    edit->SetText("575");
    edit->NativeTextChanged("575");  // the same text reported again
    edit->SetText("57");
    edit->SetText("57");
    edit->SetText("");
    edit->SetText("575");
    EXPECT_EQ(seen, (std::vector<std::string>{"575", "57", "", "575"}));
}

TEST_F(EditChangesTest, AnErrorInTheHandlerIsReportedOnceAndTheTextStays) {
    std::vector<TObject*> reports;
    SetEventErrorReport([&reports](TObject* sender) { reports.push_back(sender); });
    edit->OnChange = [](TObject*) { throw std::runtime_error("bad"); };
    edit->SetText("36a");
    edit->SetText("36a");
    SetEventErrorReport(nullptr);
    EXPECT_EQ(reports, (std::vector<TObject*>{edit}));
    EXPECT_EQ(edit->Text(), "36a");
}

}  // namespace
