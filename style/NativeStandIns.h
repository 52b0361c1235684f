// SPDX-License-Identifier: MIT
#pragma once

// Stand-ins through which a style sheet reaches the parts of an editor widget that the widget
// is not of the Qt class of.
//
// QStyleSheetStyle picks the rules for a part from the widget passed with it: its class and the
// classes it inherits, its object name, its properties and its ancestors. An editor widget that
// is a QAbstractSlider is passed with its ruler, so QAbstractSlider::handle and its own class's
// rules reach the ruler; its readout is drawn for a hidden QSpinBox child, which
// QAbstractSpinBox::up-button, QSpinBox's rules and the rules of the editor's ancestors reach.
// The same holds the other way round for an editor that is a QAbstractSpinBox. The reset button
// is drawn for a hidden QToolButton child, as the tool buttons beside it are styled.
//
// The children are made only while a style sheet styles the editor, and are never shown, take
// no focus and no input.

#include <QPointer>

class QSpinBox;
class QSlider;
class QToolButton;
class QWidget;
struct TNativeState;

class TNativeStandIns {
public:
    explicit TNativeStandIns(QWidget* Editor);
    TNativeStandIns(const TNativeStandIns&) = delete;
    TNativeStandIns& operator=(const TNativeStandIns&) = delete;

    // Sets State's Style (the editor's), Widget (the editor) and the part widgets: the editor
    // where it is of the part's class or no style sheet styles it, a stand-in otherwise.
    void Fill(TNativeState& State);

private:
    template <class TWidget> QWidget* StandIn(QPointer<TWidget>& Kept);

    QPointer<QWidget> FEditor;
    QPointer<QSlider> FSlider;
    QPointer<QSpinBox> FSpinBox;
    QPointer<QToolButton> FToolButton;
};
