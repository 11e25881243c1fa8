// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The application object: starts the window system, creates the main window,
// runs the event loop and reports every error that leaves an event handler.
#pragma once

#include <functional>
#include <memory>
#include <new>
#include <string>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/component.h"
#include "platform/vcl/form.h"

// Message box flags and answers, under the system's names and with its
// values, which the Win32 back end hands to the system's box as they are.
// windows.h defines them as macros: where it came first, its macros stand;
// where it comes later, its macros mean the same numbers as these (the Win32
// tests build both orders: system_header_first_test, system_header_last_test).
#ifndef MB_OK
inline constexpr int MB_OK = 0x0;
#endif
#ifndef MB_ICONERROR
inline constexpr int MB_ICONERROR = 0x10;
#endif
#ifndef IDOK
inline constexpr int IDOK = 1;
#endif
// windows.h also defines MessageBox as a macro for MessageBoxW, which would
// rename TApplication::MessageBox in a file that includes windows.h first.
#undef MessageBox

// The back end's own state of the application (its event loop, its hidden
// window, its watchers). What a back end defines: platform/vcl/back_end.h.
class TNativeApplication;

class TApplication;
// The one application object while it exists, else null.
extern TApplication* Application;

class TApplication : public TComponent {
  public:
    // Starts the window system without handing it any command-line option;
    // the back end reads the executable's path from the system. The title
    // comes from the executable's file name, the decimal separator from the
    // user's regional settings.
    explicit TApplication(const char* programName);
    ~TApplication() override;

    void Initialize() {}
    // Allocates the form, stores it in reference, then constructs it; on error
    // resets reference to null and passes the error on. The first form becomes
    // the main form.
    template <class T>
    void CreateForm(T*& reference);
    // Shows the main form as the program was asked to start (normal,
    // maximised, minimised) and dispatches events until Terminate.
    void Run();
    // Ends the event loop once control returns to it.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Reports the error being handled; call it from a catch block. EAbort is
    // silent, OnException takes the place of the box where assigned, and
    // std::bad_alloc is reported as "Out of memory".
    void HandleException(TObject* sender);
    // The error box: the message with the full-stop rule, the title as caption.
    void ShowException(const Exception& error);
    // A modal box over all of the program's windows; the text is plain text.
    int MessageBox(const std::string& text, const std::string& caption, int flags);

    const std::string& Title() const { return title_; }
    TForm* MainForm() const { return mainForm_; }
    TNativeApplication& Native() const { return *native_; }

    std::function<void(TObject* sender, const Exception& error)> OnException;
    // Whether a change of the system's settings reloads DecimalSeparator from
    // the user's regional settings.
    bool UpdateFormatSettings = true;
    void SettingsChanged();

    // Where MessageBox shows its box; tests put a recorder here.
    using MessageBoxFunction =
        std::function<int(const std::string& text, const std::string& caption, int flags)>;
    MessageBoxFunction ShowMessageBox;

  private:
    // Application points at the object from before the back end starts until
    // after it has gone, and is null again when the construction fails.
    class TCurrent {
      public:
        explicit TCurrent(TApplication* application) { Application = application; }
        ~TCurrent() { Application = nullptr; }
        TCurrent(const TCurrent&) = delete;
        TCurrent& operator=(const TCurrent&) = delete;
    };

    // The first form: its closing ends the program, and a window list names
    // it by the title.
    void MakeMainForm(TForm* form);
    void Report(TObject* sender, const Exception& error);
    // The back end's: ends a mouse capture, as the cancel-mode message does,
    // so that a press that started a drag does not keep the mouse.
    void NativeCancelMode();

    TCurrent current_{this};  // first: set before, reset after the other members
    std::unique_ptr<TNativeApplication> native_;
    std::string title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

// The program entry's error box: the application's ShowException, or, when
// the application object could not be made, the system's box without an
// owner (standard error where the window system has no box without one).
void ShowException(const Exception& error);

template <class T>
void TApplication::CreateForm(T*& reference) {
    void* memory = ::operator new(sizeof(T));
    reference = static_cast<T*>(memory);
    try {
        new (memory) T(this);
    } catch (...) {
        reference = nullptr;
        ::operator delete(memory);
        throw;
    }
    if (!mainForm_) MakeMainForm(reference);
}
