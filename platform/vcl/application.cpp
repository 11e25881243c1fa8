// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What the application object does the same on every window system: the
// error report and the main form. The back end starts the system, runs its
// event loop and shows its message box.
#include "platform/vcl/application.h"

#include "platform/vcl/back_end.h"

TApplication* Application = nullptr;

void TApplication::MakeMainForm(TForm* form) {
    mainForm_ = form;
    form->SetIconText(title_);
    form->SetCloseNotification([this] { Terminate(); });
}

void TApplication::HandleException(TObject* sender) {
    NativeCancelMode();
    WithCurrentError([this, sender](const Exception& error) {
        if (!dynamic_cast<const EAbort*>(&error)) Report(sender, error);
    });
}

void TApplication::Report(TObject* sender, const Exception& error) {
    if (OnException) {
        OnException(sender, error);
    } else {
        ShowException(error);
    }
}

void TApplication::ShowException(const Exception& error) {
    MessageBox(ReportText(error.Message()), title_, MB_OK | MB_ICONERROR);
}

void ShowException(const Exception& error) {
    if (Application) {
        Application->ShowException(error);
    } else {
        ShowExceptionWithoutApplication(ReportText(error.Message()));
    }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    // Once the program is ending, no box waits for an answer.
    if (terminated_) return IDOK;
    return ShowMessageBox(text, caption, flags);
}
