// SPDX-License-Identifier: MIT
#include "style/NativePointer.h"

#include <QApplication>
#include <QStyle>

namespace {

// QAbstractSlider's repeat of a held page: the first after 500 ms, then every 50 ms, the times
// its setRepeatAction takes by default.
constexpr int kPageThreshold = 500;
constexpr int kPageRepeat = 50;

QStyle* StyleOf(const TNativeState& State) {
    return State.Style ? State.Style : QApplication::style();
}

const QWidget* SpinBoxWidgetOf(const TNativeState& State) {
    return State.SpinBoxWidget ? State.SpinBoxWidget : State.Widget;
}

const QWidget* SliderWidgetOf(const TNativeState& State) {
    return State.SliderWidget ? State.SliderWidget : State.Widget;
}

bool IsPage(TNativePart Part) {
    return Part == TNativePart::PageTowardsMinimum || Part == TNativePart::PageTowardsMaximum;
}

bool IsRuler(TNativePart Part) {
    return Part == TNativePart::Groove || Part == TNativePart::Handle || IsPage(Part);
}

int AlongOf(const TNativeState& State, QPoint Point) {
    return State.Orientation == Qt::Horizontal ? Point.x() : Point.y();
}

} // namespace

TNativePointer::TNativePointer(TNativeEditor& Editor) : FEditor(Editor) {
    FRepeat.callOnTimeout([this] { Repeat(); });
}

bool TNativePointer::Press(QPoint Point, Qt::MouseButton Button) {
    // A second button while one is held belongs to the first press.
    if (FHeld != TNativePart::None)
        return true;
    const TNativeState& State = FEditor.NativeState();
    if (!State.Enabled)
        return false;
    const TNativeLayout& Layout = FEditor.NativeLayout();
    const TNativePart Part = HitTestNative(State, Layout, Point);
    FHovered = Part;
    FButton = Button;
    FPressedAt = Point;
    QStyle* Style = StyleOf(State);

    // Spin buttons: a step on the press, then more while held, as QAbstractSpinBox steps
    if (Part == TNativePart::Increase || Part == TNativePart::Decrease) {
        const bool Decrease = Part == TNativePart::Decrease;
        if (Button != Qt::LeftButton || !(Decrease ? State.CanDecrease : State.CanIncrease))
            return Button == Qt::LeftButton;
        FRepeat.start(Style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr,
                                       SpinBoxWidgetOf(State)));
        FHeld = Part;
        FEditor.Step(Decrease);
        FEditor.Changed();
        return true;
    }

    // Reset button: it acts when the click ends on it
    if (Part == TNativePart::Reset) {
        if (Button != Qt::LeftButton)
            return false;
        FHeld = Part;
        FEditor.Changed();
        return true;
    }

    if (!IsRuler(Part))
        return false;
    // Ruler: as the style's QSlider takes a press. The absolute-set button puts the handle's
    // centre under the pointer wherever on the ruler it lands, and drags it from there.
    if (AbsoluteSetOnPress(State, Button)) {
        FHeld = TNativePart::Handle;
        FOffset = 0;
        FEditor.Drag(FractionAtNative(State, Layout, Point));
        FEditor.Changed();
        return true;
    }
    if (!PageSetOnPress(State, Button))
        return false;
    // The page-set button grabs the handle where it stands, at the pointer's offset from its
    // centre, so that the value does not move until the pointer does.
    if (Part == TNativePart::Handle) {
        FHeld = Part;
        FOffset = AlongOf(State, Point - Layout.Handle.center());
        FEditor.Drag(State.Fraction);
        FEditor.Changed();
        return true;
    }
    // Beside the handle it pages toward the pointer, and again while held.
    if (IsPage(Part)) {
        FHeld = Part;
        FRepeat.start(kPageThreshold);
        FEditor.Page(Part == TNativePart::PageTowardsMinimum);
        FEditor.Changed();
        return true;
    }
    return false;
}

void TNativePointer::Move(QPoint Point) {
    const TNativeState& State = FEditor.NativeState();
    const TNativeLayout& Layout = FEditor.NativeLayout();
    // A drag taken back by Escape or the right button leaves the editor's thumb let go.
    if (FHeld == TNativePart::Handle && State.Pressed == TNativePart::Handle)
        FEditor.Drag(FractionAtNative(State, Layout, HandleCentre(Point)));
    Hover(HitTestNative(FEditor.NativeState(), FEditor.NativeLayout(), Point));
}

void TNativePointer::Release(QPoint Point, Qt::MouseButton Button) {
    if (FHeld == TNativePart::None || Button != FButton)
        return;
    const TNativePart Held = FHeld;
    FHeld = TNativePart::None;
    FRepeat.stop();
    if (Held == TNativePart::Handle)
        FEditor.Release();
    else if (Held == TNativePart::Reset &&
             HitTestNative(FEditor.NativeState(), FEditor.NativeLayout(), Point) ==
                 TNativePart::Reset)
        FEditor.Reset();
    FEditor.Changed();
}

void TNativePointer::Leave() {
    Hover(TNativePart::None);
}

TNativePart TNativePointer::Pressed() const {
    switch (FHeld) {
    case TNativePart::Handle:
        return TNativePart::None;
    case TNativePart::Reset:
        // As QToolButton: down while the pointer that pressed it is on it.
        return FHovered == TNativePart::Reset ? FHeld : TNativePart::None;
    default:
        return FHeld;
    }
}

void TNativePointer::Repeat() {
    const TNativeState& State = FEditor.NativeState();
    QStyle* Style = StyleOf(State);
    if (FHeld == TNativePart::Increase || FHeld == TNativePart::Decrease) {
        FRepeat.setInterval(Style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr,
                                             SpinBoxWidgetOf(State)));
        // A button the pointer has left waits for it to come back.
        const bool Decrease = FHeld == TNativePart::Decrease;
        if (FHovered == FHeld && (Decrease ? State.CanDecrease : State.CanIncrease))
            FEditor.Step(Decrease);
        return;
    }
    if (IsPage(FHeld)) {
        FRepeat.setInterval(kPageRepeat);
        // A style may stop the paging where the handle reaches the pointer.
        const TNativePart Under = HitTestNative(State, FEditor.NativeLayout(), FPressedAt);
        if (Under != FHeld && Style->styleHint(QStyle::SH_Slider_StopMouseOverSlider, nullptr,
                                               SliderWidgetOf(State))) {
            FRepeat.stop();
            return;
        }
        FEditor.Page(FHeld == TNativePart::PageTowardsMinimum);
        return;
    }
    FRepeat.stop();
}

void TNativePointer::Hover(TNativePart Part) {
    if (FHovered == Part)
        return;
    FHovered = Part;
    FEditor.Changed();
}

QPoint TNativePointer::HandleCentre(QPoint Point) const {
    const bool Horizontal = FEditor.NativeState().Orientation == Qt::Horizontal;
    return Point - (Horizontal ? QPoint(FOffset, 0) : QPoint(0, FOffset));
}
