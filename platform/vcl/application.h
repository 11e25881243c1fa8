// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The application object: starts Qt, creates the main window, runs the event
// loop and reports every error that leaves an event handler.
#pragma once

#include <functional>
#include <memory>
#include <new>
#include <string>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/component.h"
#include "platform/vcl/form.h"

class QApplication;

// Message box flags and answers.
inline constexpr int MB_OK = 0x0;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int IDOK = 1;

class TApplication : public TComponent {
  public:
    // Starts Qt with the program's name only, so that no command-line option
    // reaches it; Qt's environment variables still apply. The title comes from
    // the executable's file name, the decimal separator from the user's locale.
    explicit TApplication(const char* programName);
    ~TApplication() override;

    void Initialize() {}
    // Allocates the form, stores it in reference, then constructs it; on error
    // resets reference to null and passes the error on. The first form becomes
    // the main form.
    template <class T>
    void CreateForm(T*& reference);
    // Shows the main form and dispatches events until Terminate.
    void Run();
    // Ends the event loop once control returns to it.
    void Terminate();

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

    std::function<void(TObject* sender, const Exception& error)> OnException;
    // Whether a change of the user's locale reloads DecimalSeparator.
    bool UpdateFormatSettings = true;
    void SettingsChanged();

    // Where MessageBox shows its box; tests put a recorder here.
    using MessageBoxFunction =
        std::function<int(const std::string& text, const std::string& caption, int flags)>;
    MessageBoxFunction ShowMessageBox;

  private:
    // The first form: its closing ends the program, and a window list names
    // it by the title.
    void MakeMainForm(TForm* form);
    void Report(TObject* sender, const Exception& error);

    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<QObject> watchers_;
    std::string title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

extern TApplication* Application;

// The title for an executable path: the name after the last "/" (or "\"), cut
// before its first full stop, every character after the first in lower case.
std::string TitleFromExecutablePath(const std::string& path);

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
