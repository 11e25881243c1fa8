// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <deque>

#include "platform/vcl/panel.h"
#include "platform/vcl/qt/accessibility.h"
#include "platform/vcl/qt/accessible_announcement.h"
#include "platform/vcl/qt/accessible_edit.h"
#include "platform/vcl/qt/form_widget.h"
#include "platform/vcl/qt/native_control.h"
#include "platform/vcl/qt/panel_widget.h"

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// A panel that labels a control, with its widget, so that a label destroyed
// first is simply left out.
struct Label {
    TPanel* panel;
    QPointer<QWidget> widget;
};

Label LabelFor(TPanel* panel) { return {panel, panel ? QtWidget(*panel) : nullptr}; }

// The labels of one control, kept with its widget.
class LabelsOfWidget : public QObject {
  public:
    LabelsOfWidget(QWidget* labelled, const TAccessibleLabels& labels)
        : QObject(labelled), columnHead(LabelFor(labels.columnHead)), unit(LabelFor(labels.unit)) {
        for (TPanel* line : labels.lines) lines.push_back(LabelFor(line));
    }

    // The labels that still exist.
    TAccessibleLabels Living() const {
        TAccessibleLabels living;
        for (const Label& line : lines) {
            if (line.widget) living.lines.push_back(line.panel);
        }
        if (columnHead.widget) living.columnHead = columnHead.panel;
        if (unit.widget) living.unit = unit.panel;
        return living;
    }
    bool HasLine(const QWidget* panel) const {
        return std::any_of(lines.begin(), lines.end(),
                           [panel](const Label& line) { return line.widget == panel; });
    }

    std::vector<Label> lines;
    Label columnHead;
    Label unit;
};

const LabelsOfWidget* LabelsOf(const QWidget* widget) {
    for (QObject* child : widget->children()) {
        if (auto* labels = dynamic_cast<LabelsOfWidget*>(child)) return labels;
    }
    return nullptr;
}

// A panel with labels shows a value of the form, such as a result.
bool ShowsValue(const QWidget* widget) {
    return dynamic_cast<const PanelWidget*>(widget) && LabelsOf(widget);
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The controls whose labels hold the panel: as a line only, or at all.
enum class Part { Line, Any };

std::vector<QWidget*> ControlsLabelledBy(const QWidget* panel, Part part) {
    std::vector<QWidget*> labelled;
    if (!panel->parentWidget()) return labelled;
    for (QObject* sibling : panel->parentWidget()->children()) {
        auto* widget = qobject_cast<QWidget*>(sibling);
        const LabelsOfWidget* labels = widget ? LabelsOf(widget) : nullptr;
        if (!labels) continue;
        const bool line = labels->HasLine(panel);
        const bool other = labels->columnHead.widget == panel || labels->unit.widget == panel;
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
    const TAccessibleLabels labels = LabelsOf(control)->Living();
    if (ShowsValue(control)) {
        control->setAccessibleDescription(
            FromUtf8(ValueDescription(labels, control->accessibleName().toStdString())));
    } else {
        control->setAccessibleName(FromUtf8(AccessibleName(labels)));
        control->setAccessibleDescription(FromUtf8(AccessibleUnit(labels)));
    }
}

// A form: a frame whose name is its caption, as a window manager shows it.
// When values it shows change while it is active, it announces all of them
// once, after the handler that changed them, and only what is new. Its last
// child is the newest announcement.
class FormAccessible : public QAccessibleWidget {
  public:
    explicit FormAccessible(FormWidget* form) : QAccessibleWidget(form, QAccessible::Window) {
        Keep(new AccessibleAnnouncement(form, QString()));
    }
    ~FormAccessible() override {
        for (QAccessible::Id id : announcements_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == QAccessibleWidget::childCount()) return Newest();
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child == Newest()) return QAccessibleWidget::childCount();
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
    // A screen reader reads an announcement when it comes to its event, which
    // may be some announcements later; this many stay readable.
    static constexpr std::size_t kReadableAnnouncements = 8;

    QAccessibleInterface* Newest() const {
        return QAccessible::accessibleInterface(announcements_.back());
    }

    void Keep(AccessibleAnnouncement* announcement) {
        announcements_.push_back(QAccessible::uniqueId(announcement));
        if (announcements_.size() > kReadableAnnouncements) {
            QAccessible::deleteAccessibleInterface(announcements_.front());
            announcements_.pop_front();
        }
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
        if (text == announced_) return;
        announced_ = text;
        auto* announcement = new AccessibleAnnouncement(widget(), text);
        Keep(announcement);
        announcement->Announce();
    }

    std::deque<QAccessible::Id> announcements_;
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

// Picks the window layer's widgets by their classes; every other object
// keeps the interface that Qt makes for it.
QAccessibleInterface* WindowLayerAccessible(const QString&, QObject* object) {
    if (auto* form = dynamic_cast<FormWidget*>(object)) return new FormAccessible(form);
    if (dynamic_cast<PanelWidget*>(object)) {
        return new PanelAccessible(static_cast<QWidget*>(object));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(object)) return new AccessibleEdit(edit);
    return nullptr;
}

}  // namespace

void SetAccessibleLabels(TControl& control, const TAccessibleLabels& labels) {
    QWidget* widget = QtWidget(control);
    // Labelling again replaces the labels, as the Win32 back end's annotations do.
    delete LabelsOf(widget);
    new LabelsOfWidget(widget, labels);
    Relabel(widget);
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
