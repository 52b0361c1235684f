// SPDX-License-Identifier: MIT
#pragma once

// The native appearance: the slider-edit drawn by the application's QStyle, part by part as a
// QToolButton, a QSlider and a QSpinBox of the same state and size would be drawn, so that the
// editor looks like the stock widgets beside it under any style, palette or style sheet.
//
// The unit speaks Qt only: the editor fills a TNativeState (plain data, on the GUI thread),
// LayoutNative places the parts, and the same layout serves painting and hit tests.
//
// The arrangement is the classic one. Horizontally: the reset button at the left, the ruler in
// the middle, the readout at the right. Vertically: the readout at the top, the ruler under it
// (its maximum at the top), the reset button at the bottom left. A mirrored state flips the
// arrangement left to right. The readout and its spin buttons are one spin box, whose buttons
// lie where the style puts a QSpinBox's: only so are they the style's own buttons, pixel for
// pixel, at a height that lines up with a QSpinBox.
//
// Painting goes through QStyle, which draws with QPixmap and QPixmapCache: PaintNative runs on
// the GUI thread, into any paint device (a Qt Quick item paints into a QImage there).

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;
class QStyle;
class QWidget;

enum class TNativePart {
    None,
    Readout,  // the spin box's field, its frame included
    Increase, // the spin box's up button
    Decrease, // the spin box's down button
    Reset,
    // The ruler's area off the style's groove and handle, where a QSlider neither pages nor
    // grabs (an absolute-set press still sets the value there).
    Groove,
    Handle,
    PageTowardsMinimum, // the style's groove between the handle and the minimum's end
    PageTowardsMaximum,
};

// The ruler's tick styles.
enum TNativeTicks { ntNone, ntMinMax, ntAll };

// What the look needs to know of the editor, made on the GUI thread.
struct TNativeState {
    QSize Size; // the whole editor, logical pixels
    Qt::Orientation Orientation = Qt::Vertical;
    bool Mirrored = false;           // right-to-left arrangement
    bool InvertedAppearance = false; // the ruler's maximum at the left (right when mirrored)
                                     // or at the bottom
    bool Enabled = true;
    bool WindowActive = true;     // the editor's window is the active one
    bool Focused = false;         // has the keyboard focus
    bool FocusByKeyboard = false; // the focus came by Tab: styles draw a focus cue then
    QString Text;                 // the readout's text; empty while a line edit covers it
    QString WidestText;           // the widest text the readout shows, for its width
    Qt::Alignment TextAlignment = Qt::AlignCenter;
    QString ResetCaption = "0";
    double Fraction = 0; // where the thumb is, 0..1 from the minimum's end
    int TickStyle = ntAll;
    std::vector<double> LongTicks, ShortTicks;   // fractions 0..1
    TNativePart Pressed = TNativePart::None;     // a spin button, the reset button or the
                                                 // handle held (a page part: the groove)
    TNativePart Hovered = TNativePart::None;     // the part under the pointer
    bool CanIncrease = true, CanDecrease = true; // the spin buttons' enabled states
    QFont Font;                                  // the readout's and the reset button's font
    QPalette Palette;                            // its colour group is set from the state
    QStyle* Style = nullptr;                     // nullptr: the application's style
    // The widget drawn for, if any (a Qt Quick item has none). A style sheet's rules reach a part
    // through the widget passed with it: Widget's own rules (its class, object name and
    // properties, its ancestors') reach each part it is of the Qt class of (the ruler for a
    // QAbstractSlider, the readout for a QAbstractSpinBox). The others, where set, are hidden
    // stand-ins of the part's class (see TNativeStandIns), and nullptr means Widget.
    const QWidget* Widget = nullptr;
    const QWidget* SliderWidget = nullptr;
    const QWidget* SpinBoxWidget = nullptr;
    const QWidget* ResetWidget = nullptr;
};

// Where each part lies for a state, in logical pixels of the editor. An empty rectangle is a part
// that has no room.
struct TNativeLayout {
    QRect SpinBox;            // the readout's spin box: frame, field and buttons
    QRect Readout;            // its field, where the text is and a line edit goes
    QRect Increase, Decrease; // its buttons
    QRect Reset;              // the reset button
    QRect Slider;             // the whole QSlider-like area of the ruler
    QRect Groove, Handle;     // inside Slider, as the style puts them
    int HandleLength = 0;     // along the ruler
    bool UpsideDown = false;  // the ruler's minimum at the right or at the top
    int SliderThickness = 0;  // the ruler's breadth: a QSlider's, as its size hint gives it
};

// The integer range the ruler's fraction is drawn over, fine enough that the handle sits where
// the fraction says at any size.
constexpr int kNativeRange = 1000000;

TNativeLayout LayoutNative(const TNativeState& State);
// Moves Layout's handle to State's fraction: all a new value changes of the layout, where the
// size, the orientation, the widest text, the font and the style stay.
void PlaceHandleNative(const TNativeState& State, TNativeLayout& Layout);
void PaintNative(QPainter* Painter, const TNativeState& State, const TNativeLayout& Layout);
TNativePart HitTestNative(const TNativeState& State, const TNativeLayout& Layout, QPoint Point);
// The fraction 0..1 of the ruler at a point along it, read as a QSlider reads a pointer: Point is
// where the handle's centre would be (for a drag, the pointer less its offset from the centre
// at the press).
double FractionAtNative(const TNativeState& State, const TNativeLayout& Layout, QPoint Point);
// sizeHint and minimumSizeHint of the editor, from those of a QToolButton, a QSlider and a
// QSpinBox (for the widest text) of the state. Horizontally the height is the tallest of them,
// the ruler's with its ticks, so that the spin box, centred, lines up with a QSpinBox in a row.
QSize SizeHintNative(const TNativeState& State);
QSize MinimumSizeHintNative(const TNativeState& State);
// Whether a press of Button sets the value where it lands (SH_Slider_AbsoluteSetButtons) or
// pages toward it (SH_Slider_PageSetButtons), as the style's QSlider does.
bool AbsoluteSetOnPress(const TNativeState& State, Qt::MouseButton Button);
bool PageSetOnPress(const TNativeState& State, Qt::MouseButton Button);
