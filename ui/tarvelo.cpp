// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The program entry: start the platform, create the main window, run the
// event loop. Command-line arguments are ignored.
#include <optional>

#include "platform/vcl/application.h"
#include "ui/unit1.h"

int main(int, char** argv) {
    // Made inside the guarded block, so that a failed start of the window
    // system is reported too; held outside it, so that the box of a failed
    // CreateForm still has the application's title.
    std::optional<TApplication> application;
    try {
        application.emplace(argv[0]);
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (...) {
        WithCurrentError(ShowException);
    }
    return 0;
}
