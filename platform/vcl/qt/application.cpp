// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/application.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "platform/rtl/decimal_separator.h"
#include "platform/vcl/back_end.h"
#include "platform/vcl/event_dispatch.h"
#include "platform/vcl/qt/accessibility.h"
#include "platform/vcl/qt/session_end.h"
#include "platform/vcl/qt/x11.h"
#include "platform/vcl/title.h"

namespace {

// Qt keeps pointers to these for its whole life.
int qtArgc = 1;
char* qtArgv[2] = {nullptr, nullptr};

// The first character of the locale's decimal separator when it is a single
// byte, else ".".
char DecimalSeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    if (point.isEmpty() || point[0].unicode() > 0x7F) return '.';
    return static_cast<char>(point[0].unicode());
}

// Hears the locale-change notice that Qt sends to the application.
class LocaleWatcher : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::LocaleChange) {
            Application->SettingsChanged();
        }
        return false;
    }
};

// Qt shows the application's name for an empty caption; an executable named
// ".hidden" has an empty title, and its boxes an empty caption.
class ErrorBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (windowTitle().isEmpty()) ClearX11Title(this);
    }
};

int ShowQtMessageBox(const std::string& text, const std::string& caption, int flags) {
    ErrorBox box(QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(QString::fromStdString(caption));
    // Messages quote what the user typed: never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setIcon(flags & MB_ICONERROR ? QMessageBox::Critical : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return IDOK;
}

}  // namespace

// Qt's application object, and the watchers that pass its notices on.
class TNativeApplication {
  public:
    TNativeApplication() : qt(qtArgc, qtArgv) { qt.installEventFilter(&localeWatcher); }

    QApplication qt;
    LocaleWatcher localeWatcher;
};

TApplication::TApplication(const char* programName) : TComponent(nullptr) {
    qtArgv[0] = const_cast<char*>(programName);
    // The classic look on every desktop: no theme of the user's desktop applies.
    QApplication::setDesktopSettingsAware(false);
    native_ = std::make_unique<TNativeApplication>();
    InstallAccessibility();  // before any window asks for its interface
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create("Windows"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    // "MS Sans Serif" is a Windows face; these have close metrics.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"});

    // The program's icon, built into the executable as resource MAINICON.
    // Named as PNG and not detected, so that Qt's own PNG reader takes it
    // without loading every image plugin to ask whether it reads PNG too.
    QImageReader icon(QStringLiteral(":/MAINICON"), "PNG");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
    title_ = TitleFromExecutablePath(QCoreApplication::applicationFilePath().toStdString());
    DecimalSeparator = DecimalSeparatorOf(QLocale::system());
    ShowMessageBox = ShowQtMessageBox;
    SetEventErrorReport([this](TObject* sender) { HandleException(sender); });
    // Ending the session (SIGTERM, SIGHUP) closes the program as its close button would.
    CloseOnSessionEnd([this] {
        if (mainForm_) mainForm_->Close();
        Terminate();
    });
    // Losing the display is how a Linux session may end too.
    ExitWithZeroOnDisplayLoss();
}

TApplication::~TApplication() {
    DestroyComponents();  // the forms, before Qt goes
    SetEventErrorReport(nullptr);
    native_.reset();
}

// Without the application object there is no Qt to show a box. Written as
// it is (fputs, not a format), which also keeps the program free of the
// fortified printf that the package's lintian override says it does not have.
void ShowExceptionWithoutApplication(const std::string& text) {
    std::fputs((text + "\n").c_str(), stderr);
}

void TApplication::Run() {
    if (mainForm_) mainForm_->Show();
    if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    QCoreApplication::exit(0);
}

void TApplication::NativeCancelMode() {
    // A press that started a drag must not keep the mouse.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

void TApplication::SettingsChanged() {
    if (UpdateFormatSettings) DecimalSeparator = DecimalSeparatorOf(QLocale());
}

std::string LowerCase(const std::string& text) {
    return QString::fromStdString(text).toLower().toStdString();
}
