// SPDX-License-Identifier: MIT
#include "WidgetEditor.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPalette>
#include <QToolTip>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>

void TLineEditField::SetLook(const QFont& Font, const QColor& Text, const QColor& Background,
                             Qt::Alignment Alignment) {
    Edit->setFont(Font);
    Edit->setAlignment(Alignment | Qt::AlignVCenter);
    TextColor = Text;
    QPalette P = Edit->palette();
    P.setColor(QPalette::Base, Background);
    if (!Marked)
        P.setColor(QPalette::Text, Text);
    Edit->setPalette(P);
}

// A text that is no value shows in the warning colour.
void TLineEditField::SetMarked(bool AMarked, const QColor& Color) {
    if (Marked == AMarked && (!AMarked || Edit->palette().color(QPalette::Text) == Color))
        return;
    Marked = AMarked;
    QPalette P = Edit->palette();
    P.setColor(QPalette::Text, Marked ? Color : TextColor);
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
    const QImage View = Picture(std::max(qRound(Widget->devicePixelRatioF()), 1));
    if (!View.isNull()) {
        QPainter Painter(Widget);
        Painter.drawImage(0, 0, View);
    }
    // The toolkit keeps what shows: the control need not keep its pictures too.
    PictureShown();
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
    case QEvent::ToolTip: {
        // The reset button says what it does, unless the program gave the widget a tooltip.
        if (!Widget->toolTip().isEmpty())
            return false;
        auto* Help = static_cast<QHelpEvent*>(E);
        if (InResetButton(Help->pos())) {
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

void TWidgetEditor::LookChanged() {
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
        return true;
    default:
        return false;
    }
}
