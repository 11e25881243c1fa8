// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "platform/vcl/accessible_forwarding.h"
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
        const bool line = std::find(labels->lines.begin(), labels->lines.end(), panel) !=
                          labels->lines.end();
        const bool other = labels->columnHead == panel || labels->unit == panel;
        if (line || (part == Part::Any && other)) labelled.push_back(widget);
    }
    return labelled;
}

// Adds the relations of a panel or an edit: the panel labels what names it
// as a line, and a control is labelled by its lines.
void AddLabelRelations(QWidget* widget, QAccessible::Relation match, Relations& relations) {
    if (match & QAccessible::Labelled) {
        for (QWidget* labelled : ControlsLabelledBy(widget, Part::Line)) {
            relations.append({QAccessible::queryAccessibleInterface(labelled), QAccessible::Labelled});
        }
    }
    const LabelsOfWidget* labels = LabelsOf(widget);
    if (labels && (match & QAccessible::Label)) {
        for (const QPointer<QWidget>& line : labels->lines) {
            if (line) relations.append({QAccessible::queryAccessibleInterface(line), QAccessible::Label});
        }
    }
}

void Notify(QWidget* widget, QAccessible::Event type) {
    QAccessibleEvent event(widget, type);
    QAccessible::updateAccessibility(&event);
}

// A form: a frame whose name is its caption, as a window manager shows it.
class FormAccessible : public QAccessibleWidget {
  public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
};

// A panel reads as a label whose name is its caption. A result panel is
// described with its row, side and unit.
class PanelAccessible : public QAccessibleWidget {
  public:
    explicit PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const LabelsOfWidget* labels = LabelsOf(widget());
        if (t == QAccessible::Description && labels) {
            QString description = NameFrom(*labels) + QStringLiteral(": ") + widget()->accessibleName();
            if (const QString unit = UnitOf(*labels); !unit.isEmpty()) description += u' ' + unit;
            return description;
        }
        return QAccessibleWidget::text(t);
    }

    Relations relations(QAccessible::Relation match) const override {
        Relations result = QAccessibleWidget::relations(match);
        AddLabelRelations(widget(), match, result);
        return result;
    }
};

// An edit keeps Qt's own interface for its text, its caret and its selection;
// this one adds the name, the description and the labels.
class LabelledEditAccessible : public ForwardingAccessible {
  public:
    using ForwardingAccessible::ForwardingAccessible;

    QString text(QAccessible::Text t) const override {
        if (const LabelsOfWidget* labels = LabelsOf(static_cast<QWidget*>(object()))) {
            if (t == QAccessible::Name) return NameFrom(*labels);
            if (t == QAccessible::Description) return UnitOf(*labels);
        }
        return ForwardingAccessible::text(t);
    }

    Relations relations(QAccessible::Relation match) const override {
        Relations result = ForwardingAccessible::relations(match);
        if (auto* edit = static_cast<QWidget*>(object())) AddLabelRelations(edit, match, result);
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
    // Every edit, as its labels may come after Qt first asked for it.
    if (className == u"QLineEdit") {
        if (QAccessibleInterface* qt = QtAccessible(object)) return new LabelledEditAccessible(qt);
    }
    return nullptr;
}

}  // namespace

void SetAccessibleLabels(TControl& control, const TAccessibleLabels& labels) {
    new LabelsOfWidget(control.Widget(), labels);
    Notify(control.Widget(), QAccessible::NameChanged);
    Notify(control.Widget(), QAccessible::DescriptionChanged);
}

void AccessibleCaptionChanged(QWidget* panel) {
    // Qt told of the new name itself, when the panel's accessible name was set.
    if (LabelsOf(panel)) Notify(panel, QAccessible::DescriptionChanged);
    for (QWidget* labelled : ControlsLabelledBy(panel, Part::Any)) {
        Notify(labelled, QAccessible::NameChanged);
        Notify(labelled, QAccessible::DescriptionChanged);
    }
}

void InstallAccessibility() { QAccessible::installFactory(WindowLayerAccessible); }
