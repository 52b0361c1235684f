// SPDX-License-Identifier: MIT
#pragma once

// What the library's widgets share of the editor: a widget as its surface. The widget's paint,
// size, font, palette, locale and enabled state are the editor's; each widget adds how its Qt
// base class keeps the value and how it takes keys while the user types.

#include <QLineEdit>
#include <QPointer>

#include <memory>

#include "editor/SliderEditor.h"

class QWidget;

// A line edit as the editor's field.
class TLineEditField : public TEditorField {
public:
    explicit TLineEditField(QLineEdit* AEdit) : Edit(AEdit) {}

    QObject* Object() override { return Edit; }
    QString Text() const override { return Edit->text(); }
    void SetText(const QString& Text) override { Edit->setText(Text); }
    void SelectAll() override { Edit->selectAll(); }
    void CursorToEnd() override { Edit->end(false); }
    void Place(const QRect& Geometry) override { Edit->setGeometry(Geometry); }
    void SetLook(const QFont& Font, const QColor& Text, const QColor& Background,
                 Qt::Alignment Alignment) override;
    void Open() override;
    void Close() override { Edit->hide(); }
    // Not hidden by the widget; it may be out of sight with a hidden parent.
    bool IsOpen() const override { return !Edit->isHidden(); }
    bool HasFocus() const override { return Edit->hasFocus(); }
    void SetMarked(bool Marked, const QColor& Color) override;

    QLineEdit* const Edit;

private:
    QColor TextColor;
    bool Marked = false;
};

class TWidgetEditor : public SliderEditor {
public:
    TWidgetEditor(QWidget* AWidget, Qt::Orientation Orientation)
        : SliderEditor(AWidget, Orientation), Widget(AWidget) {}

    // Once the widget holds its editor: the widget's notation may be asked for from here on.
    void Start();
    // A palette of the widget's own, or of a parent's or a style sheet's, is the widget's;
    // otherwise the colours follow the application's, as soon as it changes.
    void SyncPalette();
    // Hands the widget's events to the editor: true when it took one. The changes of the
    // widget's font, palette, locale, enabled state and layout direction reach it too.
    bool WidgetEvent(QEvent* E);

protected:
    // The widget's own state that the editor follows, read whenever it can matter.
    virtual void SyncFlags() = 0;

    void Repaint() override;
    void TakeFocus(bool Keyboard) override;
    bool Focusable() const override;
    bool HasFocus() const override;
    void LookChanged() override;
    void ReadoutMayWiden() override;

    QWidget* const Widget;

private:
    // Paints the editor's picture at the widget's scale; nothing is erased first.
    void Paint();
};

// The events a widget of the library hands to its editor (TWidgetEditor::WidgetEvent): its
// input, focus, paint and size, and the changes of its state. Others (a child's coming and
// going among them) may come while the editor is made or goes, and stay the widget's.
bool IsEditorEvent(const QEvent* E);
