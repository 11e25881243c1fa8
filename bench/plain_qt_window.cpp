// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What Tarvelo's start-up is measured against: a plain Qt 6 program that
// shows the same 36 widgets (11 line edits, 24 labels, 1 check box) at the
// window's places, sizes, texts and fonts, centred on the screen as Tarvelo's
// window is (so that the pointer is over the same widget, whose cursor Qt
// then loads), with Qt's defaults for everything else and no logic. The two
// results are written in as texts.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

namespace {

// Builds one fixed-size window out of a constant table and then just runs the event loop. The main
// function goes through the rows in order, has Create make the child that a row describes, and
// sets its geometry and font itself. No signal is connected, so typing into one field changes no
// other widget. The order of the rows is the order of creation, which in Qt also decides the
// stacking and the default tab order of the children.
enum class Kind { Label, RaisedLabel, Edit, DisabledEdit, CheckBox };
// FontOf maps these to one family: Window is bold at 11 pixels, Value regular at 16, Small regular
// at 11.
enum class Font { Window, Value, Small };

// One row of the table. The rectangle is in pixels from the window's client corner, the text is
// UTF-8, and the alignment is applied to the two label kinds only.
struct Widget {
    Kind kind;
    int left, top, width, height;
    const char* text;
    Font font;
    Qt::Alignment alignment;
};

// QLabel::setAlignment replaces both axes at once, so the vertical flag has to stand beside the
// horizontal one; Qt::AlignCenter already holds both.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Tarvelo's window, in its creation order.
// clang-format off
constexpr Widget kWidgets[] = {
    {Kind::Label, 8, 48, 140, 33, "Küllők száma (n): ", Font::Window, kRight},
    {Kind::Edit, 160, 48, 121, 33, "36", Font::Value, kLeft},
    {Kind::RaisedLabel, 288, 48, 60, 33, "db", Font::Window, kCentre},
    {Kind::Label, 8, 8, 140, 16, "Felni belső (effektív)  ", Font::Window, kRight},
    {Kind::Edit, 160, 8, 121, 33, "575", Font::Value, kLeft},
    {Kind::RaisedLabel, 288, 8, 60, 33, "mm", Font::Window, kCentre},
    {Kind::Label, 8, 112, 140, 16, "Karima középvonaltól  ", Font::Window, kRight},
    {Kind::Edit, 160, 112, 55, 33, "36", Font::Value, kLeft},
    {Kind::RaisedLabel, 288, 112, 60, 33, "mm", Font::Window, kCentre},
    {Kind::Label, 48, 168, 100, 17, "átmérője (d): ", Font::Window, kRight},
    {Kind::Edit, 160, 152, 55, 33, "37", Font::Value, kLeft},
    {Kind::RaisedLabel, 288, 152, 60, 33, "mm", Font::Window, kCentre},
    {Kind::Label, 8, 192, 140, 33, "Küllőlyuk átmérője (S): ", Font::Window, kRight},
    {Kind::Edit, 160, 192, 121, 33, "2,4", Font::Value, kLeft},
    {Kind::RaisedLabel, 288, 192, 60, 33, "mm", Font::Window, kCentre},
    {Kind::Label, 8, 232, 140, 33, "Keresztezés száma: ", Font::Window, kRight},
    {Kind::Edit, 160, 232, 55, 33, "3", Font::Value, kLeft},
    {Kind::Label, 8, 272, 140, 33, "Nipple hossz: ", Font::Window, kRight},
    {Kind::Edit, 160, 272, 55, 33, "12", Font::Value, kLeft},
    {Kind::RaisedLabel, 288, 272, 60, 33, "mm", Font::Window, kCentre},
    {Kind::Label, 160, 88, 49, 25, "bal", Font::Window, kCentre},
    {Kind::Label, 224, 88, 49, 25, "jobb", Font::Window, kCentre},
    {Kind::DisabledEdit, 224, 112, 55, 33, "36", Font::Value, kLeft},
    {Kind::DisabledEdit, 224, 152, 55, 33, "37", Font::Value, kLeft},
    {Kind::DisabledEdit, 224, 232, 55, 33, "3", Font::Value, kLeft},
    {Kind::DisabledEdit, 224, 272, 55, 33, "12", Font::Value, kLeft},
    {Kind::CheckBox, 48, 91, 97, 17, "szimmetrikus", Font::Window, kLeft},
    {Kind::Label, 8, 328, 140, 33, "Küllők számolt hossza: ", Font::Window, kRight},
    {Kind::RaisedLabel, 299, 328, 49, 33, "mm", Font::Window, kCentre},
    {Kind::RaisedLabel, 152, 328, 65, 33, "279,8", Font::Value, kCentre},
    {Kind::RaisedLabel, 224, 328, 65, 33, "279,8", Font::Value, kCentre},
    {Kind::Label, 256, 368, 89, 17, "tarvelo.example", Font::Small, kLeft},
    {Kind::Label, 8, 368, 105, 17, "Totálisan freeware", Font::Small, kLeft},
    {Kind::Label, 8, 128, 140, 16, "mért távolsága (W): ", Font::Window, kRight},
    {Kind::Label, 8, 24, 140, 16, "átmérője (ERD): ", Font::Window, kRight},
    {Kind::Label, 40, 152, 108, 17, "Küllőlyuk-kör  ", Font::Window, kRight},
};
// clang-format on

// The faces that Tarvelo's window shows, by pixel height.
QFont FontOf(Font font) {
    QFont qfont(QStringLiteral("Liberation Sans"));
    // A size in pixels does not change with the screen's logical DPI as one in points would, so
    // the texts keep their proportion to the table's pixel rectangles.
    qfont.setPixelSize(font == Font::Value ? 16 : 11);
    qfont.setBold(font == Font::Window);
    return qfont;
}

// The new widget belongs to window, its parent, which deletes it; the caller must not.
QWidget* Create(const Widget& row, QWidget* window) {
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
        case Kind::Edit:
        case Kind::DisabledEdit: {
            auto* edit = new QLineEdit(text, window);
            edit->setEnabled(row.kind == Kind::Edit);
            return edit;
        }
        case Kind::CheckBox: {
            auto* box = new QCheckBox(text, window);
            // Checked, to go with the right-hand fields that the table lists as DisabledEdit; no
            // code here links the two.
            box->setChecked(true);
            return box;
        }
        case Kind::Label:
        case Kind::RaisedLabel: {
            auto* label = new QLabel(text, window);
            label->setAlignment(row.alignment);
            if (row.kind == Kind::RaisedLabel) label->setFrameStyle(QFrame::Panel | QFrame::Raised);
            return label;
        }
    }
    // No enumerator gets here. The caller uses the result without a test, so a new Kind needs a
    // case above.
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to exist before the first widget, and being declared first it also outlives the window.
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tarvelo       ver. 0.1c"));
    window.setFixedSize(353, 391);
    window.setFont(FontOf(Font::Window));
    for (const Widget& row : kWidgets) {
        QWidget* widget = Create(row, &window);
        widget->setGeometry(row.left, row.top, row.width, row.height);
        widget->setFont(FontOf(row.font));
    }
    // With the fixed size set above, the window's own centre is (176, 195). On a screen of 1920 by
    // 1080 at the origin, whose centre is (959, 539), the window goes to (783, 344).
    window.move(window.screen()->geometry().center() - window.rect().center());
    // Shows the children too; one created after this would need a show() of its own.
    window.show();
    return application.exec();
}
