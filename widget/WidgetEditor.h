// SPDX-License-Identifier: MIT
#pragma once

// What the library's widgets share of the editor: a widget as its surface. The widget's paint,
// size, font, palette, locale and enabled state are the editor's; each widget adds how its Qt
// base class keeps the value and how it takes keys while the user types.

#include <QLineEdit>
#include <QPointer>

#include <memory>

#include "editor/SliderEditor.h"
#include "style/NativeKeptLayout.h"
#include "style/NativeLook.h"
#include "style/NativePointer.h"
#include "style/NativeStandIns.h"

class QWidget;
class TWidgetEditor;

// A line edit as the editor's field. In the native appearance it is a spin box's own line edit:
// the widget's font and palette, not the classic readout's.
class TLineEditField : public TEditorField {
public:
    TLineEditField(QLineEdit* AEdit, const TWidgetEditor& AEditor) : Edit(AEdit), Editor(AEditor) {}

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
    const TWidgetEditor& Editor;
    QColor TextColor;
    bool Marked = false;
};

class TWidgetEditor : public SliderEditor, private TNativeEditor {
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

    // Whether the widget is drawn by its style (the native appearance).
    bool Native() const { return Appearance() == eaNative; }
    // The widget's sizeHint and minimumSizeHint: the style's in the native look, else the
    // editor's, whose readout fits its texts.
    QSize WidgetSizeHint();
    QSize WidgetMinimumSizeHint();

protected:
    // The widget's own state that the editor follows, read whenever it can matter.
    virtual void SyncFlags() = 0;

    void Repaint() override;
    void TakeFocus(bool Keyboard) override;
    bool Focusable() const override;
    bool HasFocus() const override;
    void LookChanged() override;
    std::optional<QRect> OwnReadout() const override;
    bool PointerEvent(QEvent* E) override;
    void ReadoutMayWiden() override;

    QWidget* const Widget;

private:
    // Paints the editor's picture at the widget's scale; nothing is erased first.
    void Paint();
    // Paints the native look over the widget's parent, as a stock widget paints.
    void PaintNativeLook();
    // Whether P is on the reset button that shows.
    bool OnResetButton(QPoint P) const;

    // --- The native look, as its pointer sees it ----------------------------------------------
    const TNativeState& NativeState() override;
    const TNativeLayout& NativeLayout() override;
    void Step(bool Decrease) override { StepByButton(Decrease); }
    void Page(bool Decrease) override { PageByRuler(Decrease); }
    void Reset() override { ResetByButton(); }
    void Drag(double Fraction) override { DragThumb(Fraction); }
    void Release() override { ReleaseThumb(); }
    void Changed() override { Widget->update(); }

    // The native look's state as the widget shows now: its font, palette, style and focus, and
    // the editor's view.
    const TNativeState& MakeNativeState() const;

    // Made when first drawn natively.
    mutable std::unique_ptr<TNativeStandIns> StandIns;
    mutable TNativeState State;
    mutable TNativeKeptLayout Kept;
    TNativePointer Pointer{*this};
    bool NativeShown = false;
};

// The events a widget of the library hands to its editor (TWidgetEditor::WidgetEvent): its
// input, focus, paint and size, and the changes of its state. Others (a child's coming and
// going among them) may come while the editor is made or goes, and stay the widget's.
bool IsEditorEvent(const QEvent* E);
