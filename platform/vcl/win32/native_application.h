// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The application's hidden window, which owns the taskbar button and the
// main form, and what the back end keeps for the whole program.
#pragma once

#include <string>

#include "platform/vcl/win32/windows_api.h"

class TNativeApplication {
  public:
    TNativeApplication();
    ~TNativeApplication();
    TNativeApplication(const TNativeApplication&) = delete;
    TNativeApplication& operator=(const TNativeApplication&) = delete;

    HWND Window() const { return window_; }
    HICON Icon() const { return icon_; }
    // Pixels per inch of the display the form is on.
    int Dpi() const { return dpi_; }
    void SetDpi(int dpi) { dpi_ = dpi; }

    // The show command the program was started with, the first time only;
    // SW_SHOWNORMAL afterwards.
    int TakeStartShowCommand();

    // The system's message box, modal for all of the program's windows.
    int ShowMessageBox(const std::string& text, const std::string& caption, int flags);

    // The main form was hidden as the taskbar button was minimised, and is
    // shown again when the button is restored.
    bool formHiddenWithButton = false;

  private:
    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    int dpi_ = 96;
    int startShowCommand_ = SW_SHOWNORMAL;
    bool started_ = false;
};

// The window classes of the layer's own windows.
inline constexpr wchar_t kApplicationClass[] = L"TApplication";
inline constexpr wchar_t kFormClass[] = L"TForm";
inline constexpr wchar_t kPanelClass[] = L"TPanel";

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PanelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
