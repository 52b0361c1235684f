// SPDX-License-Identifier: MIT
#include "WidgetEditor.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QToolTip>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>

namespace {

// The readout's alignment as a spin box's line edit takes it: vertically centred unless told.
Qt::Alignment FieldAlignment(Qt::Alignment Alignment) {
    return (Alignment & Qt::AlignVertical_Mask) != 0 ? Alignment : Alignment | Qt::AlignVCenter;
}

// The red the editor marks a text with, for the widget's Base, which a native field shows.
QColor NativeWarning(const QLineEdit& Edit) {
    return WarningOn(Edit.parentWidget()->palette().color(QPalette::Base));
}

} // namespace

// Natively the field keeps the widget's font and palette, as a spin box's line edit does.
void TLineEditField::SetLook(const QFont& Font, const QColor& Text, const QColor& Background,
                             Qt::Alignment Alignment) {
    Edit->setAlignment(FieldAlignment(Alignment));
    QPalette P = Edit->palette();
    if (Editor.Native()) {
        Edit->setFont(QFont());
        P = QPalette();
        TextColor = Edit->parentWidget()->palette().color(QPalette::Text);
        if (Marked)
            P.setColor(QPalette::Text, NativeWarning(*Edit));
    } else {
        Edit->setFont(Font);
        TextColor = Text;
        P.setColor(QPalette::Base, Background);
    }
    if (!Marked)
        P.setColor(QPalette::Text, TextColor);
    Edit->setPalette(P);
}

// A text that is no value shows in the warning colour.
void TLineEditField::SetMarked(bool AMarked, const QColor& Color) {
    const QColor Warning = Editor.Native() ? NativeWarning(*Edit) : Color;
    if (Marked == AMarked && (!AMarked || Edit->palette().color(QPalette::Text) == Warning))
        return;
    Marked = AMarked;
    QPalette P = Edit->palette();
    P.setColor(QPalette::Text, Marked ? Warning : TextColor);
    Edit->setPalette(P);
}

void TLineEditField::Open() {
    Edit->show();
    Edit->setFocus(Qt::OtherFocusReason);
}

void TWidgetEditor::Start() {
    Widget->setAttribute(Qt::WA_OpaquePaintEvent);
    Widget->setAttribute(Qt::WA_NoSystemBackground);
    // Moves are reported with no button held too.
    Widget->setMouseTracking(true);
    SetFont(Widget->font());
    SyncPalette();
    SetLocale(Widget->locale());
    SetEnabled(Widget->isEnabled());
    Resized(Widget->width(), Widget->height());
    SyncFlags();
}

void TWidgetEditor::SyncPalette() {
    const QPalette& Palette = Widget->palette();
    SetPalette(Palette.resolveMask() != 0 ? &Palette : nullptr);
}

void TWidgetEditor::Paint() {
    SyncFlags();
    ShowValue();
    Prepare();
    if (Native())
        return PaintNativeLook();
    const QImage View = Picture(std::max(qRound(Widget->devicePixelRatioF()), 1));
    if (!View.isNull()) {
        QPainter Painter(Widget);
        Painter.drawImage(0, 0, View);
    }
    // The toolkit keeps what shows: the control need not keep its pictures too.
    PictureShown();
}

void TWidgetEditor::PaintNativeLook() {
    const TNativeState& Look = MakeNativeState();
    QPainter Painter(Widget);
    PaintNative(&Painter, Look, Kept.For(Look));
}

const TNativeState& TWidgetEditor::MakeNativeState() const {
    TEditorView View = this->View(Widget->font());
    State.Size = Widget->size();
    State.Orientation = View.Orientation;
    State.Mirrored = View.Mirrored;
    State.InvertedAppearance = View.InvertedAppearance;
    State.Enabled = Widget->isEnabled();
    State.WindowActive = Widget->isActiveWindow();
    State.Focused = HasFocus();
    // As QStyleOption::initFrom tells a style of a focus that came by the keyboard.
    State.FocusByKeyboard = Widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    State.Text = View.Text;
    State.WidestText = View.WidestText;
    State.TextAlignment = FieldAlignment(View.Alignment);
    State.ResetCaption = View.ResetCaption;
    State.Fraction = View.Fraction;
    State.TickStyle = View.TickStyle;
    State.LongTicks = std::move(View.LongTicks);
    State.ShortTicks = std::move(View.ShortTicks);
    State.Pressed = View.Down ? TNativePart::Handle : Pointer.Pressed();
    State.Hovered = Pointer.Hovered();
    State.CanIncrease = View.CanIncrease;
    State.CanDecrease = View.CanDecrease;
    State.Font = Widget->font();
    State.Palette = Widget->palette();
    if (!StandIns)
        StandIns = std::make_unique<TNativeStandIns>(Widget);
    StandIns->Fill(State);
    return State;
}

const TNativeState& TWidgetEditor::NativeState() {
    return MakeNativeState();
}

const TNativeLayout& TWidgetEditor::NativeLayout() {
    return Kept.For(State);
}

// The widget's own state first: a QAbstractSlider may not have told of a new orientation yet,
// nor a QAbstractSpinBox of a new prefix or suffix.
QSize TWidgetEditor::WidgetSizeHint() {
    SyncFlags();
    if (Native())
        return SizeHintNative(MakeNativeState());
    return SizeHint(Orientation());
}

QSize TWidgetEditor::WidgetMinimumSizeHint() {
    SyncFlags();
    if (Native())
        return MinimumSizeHintNative(MakeNativeState());
    const QSize Hint = SizeHint(Orientation());
    return Orientation() == Qt::Vertical ? QSize(Hint.width(), MinimumLength())
                                         : QSize(MinimumLength(), Hint.height());
}

std::optional<QRect> TWidgetEditor::OwnReadout() const {
    if (!Native())
        return std::nullopt;
    return Kept.For(MakeNativeState()).Readout;
}

// The widget takes the focus on a press itself, as Qt gives it to any widget that takes it by
// clicks; a double click presses again, as it does a QSlider's or a QSpinBox's part.
bool TWidgetEditor::PointerEvent(QEvent* E) {
    if (E->type() != QEvent::MouseButtonPress && E->type() != QEvent::MouseButtonDblClick &&
        E->type() != QEvent::MouseMove && E->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* Mouse = static_cast<QMouseEvent*>(E);
    const QPoint At = Mouse->position().toPoint();
    if (E->type() == QEvent::MouseMove)
        Pointer.Move(At);
    else if (E->type() == QEvent::MouseButtonRelease)
        Pointer.Release(At, Mouse->button());
    else
        Pointer.Press(At, Mouse->button());
    return true;
}

bool TWidgetEditor::OnResetButton(QPoint P) const {
    if (Native())
        return Kept.For(MakeNativeState()).Reset.contains(P);
    return InResetButton(P);
}

bool TWidgetEditor::WidgetEvent(QEvent* E) {
    switch (E->type()) {
    case QEvent::Paint:
        Paint();
        return true;
    case QEvent::Resize:
        Resized(Widget->width(), Widget->height());
        return false;
    case QEvent::FontChange:
        SetFont(Widget->font());
        Widget->updateGeometry();
        return false;
    case QEvent::PaletteChange:
        SyncPalette();
        return false;
    case QEvent::LocaleChange:
        SetLocale(Widget->locale());
        return false;
    case QEvent::EnabledChange:
        SetEnabled(Widget->isEnabled());
        return false;
    case QEvent::LayoutDirectionChange:
        SyncFlags();
        return false;
    case QEvent::StyleChange:
        // A new style or style sheet: the native look's sizes and parts are its.
        Kept.Forget();
        Widget->updateGeometry();
        Widget->update();
        return false;
    case QEvent::Leave:
        if (Native())
            Pointer.Leave();
        return false;
    case QEvent::ToolTip: {
        // The reset button says what it does, unless the program gave the widget a tooltip.
        if (!Widget->toolTip().isEmpty())
            return false;
        auto* Help = static_cast<QHelpEvent*>(E);
        if (OnResetButton(Help->pos())) {
            QToolTip::showText(Help->globalPos(), ResetDescription(), Widget);
        } else {
            QToolTip::hideText();
            E->ignore();
        }
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
        SyncFlags();
        break;
    default:
        break;
    }
    return Event(E);
}

void TWidgetEditor::Repaint() {
    Widget->update();
}

// The toolkit marks keyboard focus only while it handles Tab itself; the platform moves the
// focus for its dialog keys, so it marks the window the same way, and styles draw their focus
// cue.
void TWidgetEditor::TakeFocus(bool Keyboard) {
    if (Keyboard)
        Widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    Widget->setFocus(Keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

bool TWidgetEditor::Focusable() const {
    return Widget->focusPolicy() != Qt::NoFocus;
}

bool TWidgetEditor::HasFocus() const {
    const TEditorField* F = MadeField();
    return Widget->hasFocus() || (F != nullptr && F->HasFocus());
}

// A stock widget is drawn over its parent; the classic picture covers the whole widget.
void TWidgetEditor::LookChanged() {
    if (NativeShown != Native()) {
        NativeShown = Native();
        Widget->setAttribute(Qt::WA_OpaquePaintEvent, !NativeShown);
        Widget->setAttribute(Qt::WA_NoSystemBackground, !NativeShown);
        Widget->update();
    }
    Widget->updateGeometry();
}

void TWidgetEditor::ReadoutMayWiden() {
    Widget->updateGeometry();
}

bool IsEditorEvent(const QEvent* E) {
    switch (E->type()) {
    case QEvent::Paint:
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::LocaleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ToolTip:
    case QEvent::StyleChange:
    case QEvent::Leave:
        return true;
    default:
        return false;
    }
}
