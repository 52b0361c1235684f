// SPDX-License-Identifier: MIT
#include "style/NativeStandIns.h"

#include "style/NativeLook.h"

#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

// Chooses the widget through which each part of the editor is styled, making hidden children on
// first need under a style sheet and reusing them on later fills.
TNativeStandIns::TNativeStandIns(QWidget* Editor) : FEditor(Editor) {}

template <class TWidget> QWidget* TNativeStandIns::StandIn(QPointer<TWidget>& Kept) {
    // The QPointer turns null if the child is destroyed, so the next call makes a new one.
    if (!Kept) {
        // The editor owns it; hidden explicitly, it stays hidden when the editor is shown.
        Kept = new TWidget(FEditor);
        Kept->setObjectName(QStringLiteral("slideredit_native_stand_in"));
        Kept->setFocusPolicy(Qt::NoFocus);
        Kept->setAttribute(Qt::WA_TransparentForMouseEvents);
        Kept->hide();
    }
    return Kept;
}

void TNativeStandIns::Fill(TNativeState& State) {
    State.Widget = FEditor;
    State.SliderWidget = State.SpinBoxWidget = State.ResetWidget = nullptr;
    if (!FEditor)
        return;
    State.Style = FEditor->style();
    // QStyleSheetStyle is private to Qt, hence the test by class name.
    if (!State.Style->inherits("QStyleSheetStyle"))
        return;
    if (!FEditor->inherits("QAbstractSlider"))
        State.SliderWidget = StandIn(FSlider);
    if (!FEditor->inherits("QAbstractSpinBox"))
        State.SpinBoxWidget = StandIn(FSpinBox);
    State.ResetWidget = StandIn(FToolButton);
}
