// SPDX-License-Identifier: MIT
#pragma once

// The pointer over the native look: what a press, a move and a release on the parts the style
// drew do, as the stock widgets do it under that style. A spin button steps on its press and
// repeats while held, as QAbstractSpinBox does; the reset button acts on a click, as QToolButton
// does; the ruler grabs its handle without a jump, and a press beside the handle sets the value
// there or pages toward the pointer, repeating while held, as the style's QSlider does.
//
// The unit knows neither the editor nor its binding: it reads the look through TNativeEditor and
// hands what the user asks for back through it.

#include <QPoint>
#include <QTimer>

#include "style/NativeLook.h"

// What the pointer needs of the editor it drives.
class TNativeEditor {
public:
    virtual ~TNativeEditor() = default;
    // The look as it shows now, and its layout.
    virtual const TNativeState& NativeState() = 0;
    virtual const TNativeLayout& NativeLayout() = 0;
    // A spin button's step (the modifiers held decide its size), a page toward an end, the reset.
    virtual void Step(bool Decrease) = 0;
    virtual void Page(bool Decrease) = 0;
    virtual void Reset() = 0;
    // The thumb taken, or dragged to where a pointer at Fraction of the ruler puts it; let go.
    virtual void Drag(double Fraction) = 0;
    virtual void Release() = 0;
    // A part's pressed or hovered look changed.
    virtual void Changed() = 0;
};

class TNativePointer {
public:
    explicit TNativePointer(TNativeEditor& Editor);
    TNativePointer(const TNativePointer&) = delete;
    TNativePointer& operator=(const TNativePointer&) = delete;

    // The events, in the editor's coordinates; true where a part took the press.
    bool Press(QPoint Point, Qt::MouseButton Button);
    void Move(QPoint Point);
    void Release(QPoint Point, Qt::MouseButton Button);
    void Leave();

    // The part that shows pressed (a held spin button, the reset button while the pointer is on
    // it, the groove being paged; the held handle is the editor's to tell) and the part under
    // the pointer.
    TNativePart Pressed() const;
    TNativePart Hovered() const { return FHovered; }

private:
    void Repeat();
    void Hover(TNativePart Part);
    // The pointer's place along the ruler, less the offset it was pressed at from the handle's
    // centre: where the handle's centre goes.
    QPoint HandleCentre(QPoint Point) const;

    TNativeEditor& FEditor;
    TNativePart FHeld = TNativePart::None;
    TNativePart FHovered = TNativePart::None;
    Qt::MouseButton FButton = Qt::NoButton;
    QPoint FPressedAt;
    int FOffset = 0; // along the ruler, from the handle's centre
    QTimer FRepeat;
};
