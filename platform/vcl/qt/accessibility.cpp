// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "platform/vcl/accessible_announcement.h"
#include "platform/vcl/accessible_edit.h"
#include "platform/vcl/control.h"
#include "platform/vcl/panel.h"

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The labels of one control, kept with its widget. Pointers to widgets, not
// to panels, so that a label destroyed first is simply left out.
class LabelsOfWidget : public QObject {
  public:
    LabelsOfWidget(QWidget* labelled, const TAccessibleLabels& labels) : QObject(labelled) {
        for (TPanel* line : labels.lines) lines.push_back(line->Widget());
        if (labels.columnHead) columnHead = labels.columnHead->Widget();
        if (labels.unit) unit = labels.unit->Widget();
    }
    std::vector<QPointer<QWidget>> lines;
    QPointer<QWidget> columnHead;
    QPointer<QWidget> unit;
};

const LabelsOfWidget* LabelsOf(const QWidget* widget) {
    for (QObject* child : widget->children()) {
        if (auto* labels = dynamic_cast<LabelsOfWidget*>(child)) return labels;
    }
    return nullptr;
}

// A panel with labels shows a value of the form, such as a result.
bool ShowsValue(const QWidget* widget) {
    return dynamic_cast<const AccessibleStaticText*>(widget) && LabelsOf(widget);
}

// A label line as it reads: without the colon and blanks that end it.
QString LineText(const QWidget* panel) {
    QString text = panel->accessibleName();
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u':')) text.chop(1);
    return text;
}

// "Karima középvonaltól mért távolsága (W), bal": the lines joined by one
// blank, then the column head.
QString NameFrom(const LabelsOfWidget& labels) {
    QStringList lines;
    for (const QPointer<QWidget>& line : labels.lines) {
        if (line) lines.push_back(LineText(line));
    }
    QString name = lines.join(u' ');
    if (labels.columnHead) name += QStringLiteral(", ") + LineText(labels.columnHead);
    return name;
}

QString UnitOf(const LabelsOfWidget& labels) {
    return labels.unit ? LineText(labels.unit) : QString();
}

// The controls whose labels hold the panel: as a line only, or at all.
enum class Part { Line, Any };

std::vector<QWidget*> ControlsLabelledBy(const QWidget* panel, Part part) {
    std::vector<QWidget*> labelled;
    if (!panel->parentWidget()) return labelled;
    for (QObject* sibling : panel->parentWidget()->children()) {
        auto* widget = qobject_cast<QWidget*>(sibling);
        const LabelsOfWidget* labels = widget ? LabelsOf(widget) : nullptr;
        if (!labels) continue;
        const bool line =
            std::find(labels->lines.begin(), labels->lines.end(), panel) != labels->lines.end();
        const bool other = labels->columnHead == panel || labels->unit == panel;
        if (line || (part == Part::Any && other)) labelled.push_back(widget);
    }
    return labelled;
}

// A label line points at what it labels. The labelled control does not
// point back: Orca 43 reads a control's first labelled-by target in place of
// its name, which would drop the second line and the column head.
void AddLabelRelations(QWidget* panel, QAccessible::Relation match, Relations& relations) {
    if (!(match & QAccessible::Labelled)) return;
    for (QWidget* labelled : ControlsLabelledBy(panel, Part::Line)) {
        relations.append({QAccessible::queryAccessibleInterface(labelled), QAccessible::Labelled});
    }
}

// Gives a control the name and the description that its labels make now. A
// value keeps its caption as its name; its description tells what it is.
void Relabel(QWidget* control) {
    const LabelsOfWidget* labels = LabelsOf(control);
    if (ShowsValue(control)) {
        QString description = NameFrom(*labels) + QStringLiteral(": ") + control->accessibleName();
        if (const QString unit = UnitOf(*labels); !unit.isEmpty()) description += u' ' + unit;
        control->setAccessibleDescription(description);
    } else {
        control->setAccessibleName(NameFrom(*labels));
        control->setAccessibleDescription(UnitOf(*labels));
    }
}

// A form: a frame whose name is its caption, as a window manager shows it.
// When values it shows change while it is active, it announces all of them
// once, after the handler that changed them, and only what is new.
class FormAccessible : public QAccessibleWidget {
  public:
    explicit FormAccessible(QWidget* form)
        : QAccessibleWidget(form, QAccessible::Window),
          announcement_(QAccessible::uniqueId(new AccessibleAnnouncement(form))) {}
    ~FormAccessible() override { QAccessible::deleteAccessibleInterface(announcement_); }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == QAccessibleWidget::childCount()) return Announcement();
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child == Announcement()) return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

    void ValueChanged() {
        if (pending_) return;
        pending_ = true;
        QMetaObject::invokeMethod(
            widget(),
            [form = QPointer<QWidget>(widget())] {
                auto* self =
                    dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(form));
                if (self) self->AnnounceValues();
            },
            Qt::QueuedConnection);
    }

  private:
    AccessibleAnnouncement* Announcement() const {
        return static_cast<AccessibleAnnouncement*>(
            QAccessible::accessibleInterface(announcement_));
    }

    void AnnounceValues() {
        pending_ = false;
        QStringList values;
        for (QObject* child : widget()->children()) {
            auto* value = qobject_cast<QWidget*>(child);
            if (value && ShowsValue(value)) {
                values.push_back(
                    QAccessible::queryAccessibleInterface(value)->text(QAccessible::Description));
            }
        }
        const QString text = values.join(QStringLiteral("; "));
        if (text == announced_ || !Announcement()) return;
        announced_ = text;
        Announcement()->Announce(text);
    }

    QAccessible::Id announcement_;
    bool pending_ = false;
    QString announced_;
};

// A panel reads as a label whose name is its caption.
class PanelAccessible : public QAccessibleWidget {
  public:
    explicit PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    Relations relations(QAccessible::Relation match) const override {
        Relations result = QAccessibleWidget::relations(match);
        AddLabelRelations(widget(), match, result);
        return result;
    }
};

// Set while Qt's own factory is asked for the interface that ours adds to.
bool askingQt = false;

QAccessibleInterface* QtAccessible(QObject* object) {
    askingQt = true;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
    askingQt = false;
    return qt;
}

QAccessibleInterface* WindowLayerAccessible(const QString& className, QObject* object) {
    if (askingQt || !object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // A form's widget is the only plain QWidget that is a window.
    if (widget->isWindow() && widget->metaObject() == &QWidget::staticMetaObject) {
        return new FormAccessible(widget);
    }
    if (dynamic_cast<AccessibleStaticText*>(widget)) return new PanelAccessible(widget);
    if (className == u"QLineEdit") {
        // Qt keeps its line-edit interface to itself: ask its factory, with
        // ours stood aside, and read that one's text whole.
        QAccessibleInterface* qt = QtAccessible(object);
        if (qt && qt->textInterface()) return new AccessibleEdit(qt);
    }
    return nullptr;
}

}  // namespace

void SetAccessibleLabels(TControl& control, const TAccessibleLabels& labels) {
    new LabelsOfWidget(control.Widget(), labels);
    Relabel(control.Widget());
}

void AccessibleCaptionChanged(QWidget* panel) {
    // Qt told of the new name itself, when the panel's accessible name was set.
    if (ShowsValue(panel)) {
        Relabel(panel);
        QWidget* form = panel->window();
        if (form->isActiveWindow()) {
            if (auto* accessible =
                    dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(form))) {
                accessible->ValueChanged();
            }
        }
    }
    for (QWidget* labelled : ControlsLabelledBy(panel, Part::Any)) Relabel(labelled);
}

void InstallAccessibility() { QAccessible::installFactory(WindowLayerAccessible); }
