// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The program entry: start the platform, create the main window, run the
// event loop. Command-line arguments are ignored.
#include "platform/vcl/application.h"
#include "ui/unit1.h"

int main(int, char** argv) {
    TApplication application(argv[0]);
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (...) {
        WithCurrentError([](const Exception& error) { Application->ShowException(error); });
    }
    return 0;
}
