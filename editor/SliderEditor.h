// SPDX-License-Identifier: MIT
#pragma once

// SliderEditor: the slider-edit as a Qt object, below every binding. It owns the one control
// (TSliderEdit) and everything a Qt programmer sees of it whatever the toolkit: the value and
// the order of its signals, the readout's text, typing into the readout and its validation,
// the colours by role and the font handed to the control, and the guarded calls into it. It
// speaks Qt's core and GUI types only.
//
// A binding (the widget, the Qt Quick item) derives its private class from it and is the
// toolkit's surface over it: it hands the editor its object's events, shows the picture the
// editor paints, offers the text field typing uses, and names things as its toolkit's
// programmers expect. A binding whose toolkit keeps the value itself (QAbstractSlider) takes
// over the value's virtual functions; the others use the editor's own.
//
// The library exports the editor to the module beside it under a version of its own, which is
// no part of the library's public interface.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QObject>
#include <QRect>
#include <QString>
#include <QValidator>

#include <memory>
#include <optional>
#include <vector>

#define SLIDEREDIT_EDITOR_EXPORT __attribute__((visibility("default")))

class QEvent;
class QKeyEvent;
class QPalette;
class SliderEditorPrivate;

// The colours a binding offers as properties, in the order of its property list.
enum TEditorColor : int {
    ecBackground,
    ecDisplayBackground,
    ecDisplayFrame,
    ecDisplayText,
    ecRuler,
    ecSliderBorder,
    ecSliderTop,
    ecSliderMark,
    ecTick,
    kEditorColorCount
};

// What the editor tells its binding of (SliderEditor::Noticed), in the order of QAbstractSlider's
// signals where it has them.
enum TEditorNotice {
    enValueChanged,   // any change of the value; Value: the new one
    enMoved,          // a change the user made, after enValueChanged
    enDownChanged,    // the thumb taken or let go; Value: 1 or 0
    enSliderPressed,  // the thumb taken, after enDownChanged
    enSliderMoved,    // the dragged thumb moved; Value: its position
    enSliderReleased, // the thumb let go, after enDownChanged
    enRangeChanged,   // a new range
    enDisplayTextChanged,
    enEditingFinished, // typing ended with a commit
    enColorsChanged
};

// The steps the user takes: an arrow, a spin button or a notch; with Shift or Page Up and Down;
// with Ctrl.
enum TEditorStep { esSingle, esPage, esLarge };

// When the wheel steps the value, and how the editor looks; the numbers are the bindings' enums'.
enum TEditorWheel : int { ewAlways, ewWhenFocused, ewNever };
enum TEditorAppearance : int { eaClassic, eaNative };

// The red a text that is no value shows in on Background: light on a dark one, dark on a light
// one.
QColor WarningOn(const QColor& Background);

// The toolkit's text field that typing uses, put over the readout while the user types.
class SLIDEREDIT_EDITOR_EXPORT TEditorField {
public:
    virtual ~TEditorField();
    // The field's object, to which keys sent to the surface go while the user types.
    virtual QObject* Object() = 0;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& Text) = 0;
    virtual void SelectAll() = 0;
    virtual void CursorToEnd() = 0;
    virtual void Place(const QRect& Geometry) = 0;
    virtual void SetLook(const QFont& Font, const QColor& Text, const QColor& Background,
                         Qt::Alignment Alignment) = 0;
    // Shows the field and gives it the focus; hides it.
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool HasFocus() const = 0;
    // Shows the text as no value (Marked), in Color, or as it was.
    virtual void SetMarked(bool Marked, const QColor& Color) = 0;
};

// What the parts of the editor show, for a binding that lays them out and draws them itself
// (SliderEditor::View).
struct TEditorView {
    Qt::Orientation Orientation = Qt::Vertical;
    bool Mirrored = false;
    bool InvertedAppearance = false;
    bool Enabled = true;
    QString Text;       // the readout's; empty while the user types over it
    QString WidestText; // the widest the readout shows, which its width is made for
    Qt::Alignment Alignment = Qt::AlignHCenter;
    QString ResetCaption;
    double Fraction = 0; // the thumb's place on the ruler, 0 at the minimum's end, 1 at the other
    int TickStyle = 2;   // the control's tick style
    std::vector<double> LongTicks, ShortTicks;   // fractions of the ruler
    bool CanIncrease = true, CanDecrease = true; // what the spin buttons may do
    bool Down = false;                           // the thumb is held
};

class SLIDEREDIT_EDITOR_EXPORT SliderEditor : public QObject {
    Q_OBJECT
public:
    // An editor over Surface, the binding's widget or item, which must outlive it.
    SliderEditor(QObject* Surface, Qt::Orientation Orientation);
    ~SliderEditor() override;

    // --- The value ------------------------------------------------------------------------------
    // The editor's own value, for a binding whose toolkit keeps none. Every change of the value
    // is noticed (enValueChanged); the user's are enMoved too. While the thumb is dragged with
    // tracking off, the ruler and the readout show the thumb's position, and the value follows on
    // release.

    virtual double Minimum() const;
    virtual double Maximum() const;
    virtual double Value() const;
    // What the ruler and the readout show: the value, or the dragged thumb's position.
    virtual double Position() const;
    virtual bool Down() const;
    // A range whose upper end lies below its lower end is taken as it comes: a value is moved
    // under the upper end last.
    void SetRange(double Minimum, double Maximum);
    // The program's value, moved into the range; no Moved.
    void SetValue(double Value);
    // Whether the range moves values into it yet (a declared object's properties may come in any
    // order); true unless set.
    void SetClamping(bool Clamping);
    bool Tracking() const;
    void SetTracking(bool Tracking);
    double SingleStep() const;
    void SetSingleStep(double Step);
    double PageStep() const;
    void SetPageStep(double Step);
    double LargeStep() const;
    void SetLargeStep(double Step);
    // The value a step takes Value to, saturated at the ends of the int range for a value that
    // keeps no decimals, and wrapped round the range where wrapping is on (as QSpinBox wraps:
    // a step past an end stops there, the next one goes round to the other end).
    double Stepped(double Value, double Step, bool Decrease) const;
    // How many decimals the value keeps and shows: it is rounded to them as QDoubleSpinBox
    // rounds, so what is shown is what is stored; 0 by default.
    int Decimals() const;
    void SetDecimals(int Decimals);
    double Rounded(double Value) const;
    // Whether a step past an end goes round to the other end; false by default.
    bool Wrapping() const;
    void SetWrapping(bool Wrapping);
    // Whether the user may change the value at all; a read-only editor still shows it, takes the
    // focus and lets its text be selected; false by default.
    bool ReadOnly() const;
    void SetReadOnly(bool ReadOnly);

    // The value the reset button and the 0 key go to, moved into the range; 0 by default. The
    // button's caption is its text, "0" for 0.
    double ResetValue() const;
    void SetResetValue(double Value);
    // When the wheel steps the value (TEditorWheel): always (the pointer over the editor, focused
    // or not), only while the editor has the focus, or never. A turn the editor does not take
    // goes on to its parent, so a scrolled page around it scrolls.
    int WheelPolicy() const;
    void SetWheelPolicy(int Policy);
    // How the editor looks (TEditorAppearance): classic (its own pixels) or native (drawn by
    // the application's style, where a binding can draw so).
    int Appearance() const;
    void SetAppearance(int Appearance);

    // --- The ruler ------------------------------------------------------------------------------
    // The ruler spans the range, or the soft range where one is set: values beyond it pin the
    // thumb at that end and show in full in the readout, and typing, the keys and the spin
    // buttons still reach the whole range. A soft end that is NaN is unset.

    // 0: linear (with Exponent), 1: logarithmic.
    int Scale() const;
    void SetScale(int Kind);
    double Exponent() const;
    void SetExponent(double Exponent);
    double SoftMinimum() const;
    void SetSoftMinimum(double Value);
    double SoftMaximum() const;
    void SetSoftMaximum(double Value);
    // The short ticks' spacing in units of the value on the linear scale; 0: tenths of the
    // ruler.
    double TickInterval() const;
    void SetTickInterval(double Interval);
    // Where the ruler shows Value, from 0 at its minimum's end to 1 at its maximum's.
    double FractionOf(double Value) const;

    // The value, the range and the position as the control shows them changed: a binding
    // whose toolkit keeps the value tells the editor so.
    void ShowValue();

    // --- The readout's text ----------------------------------------------------------------------

    QString Prefix() const;
    void SetPrefix(const QString& Prefix);
    QString Suffix() const;
    void SetSuffix(const QString& Suffix);
    QString SpecialValueText() const;
    void SetSpecialValueText(const QString& Text);
    // What the readout shows: the text being typed while the user types, else the special
    // text at the minimum if there is one, else prefix, TextFromValue and suffix.
    QString Text() const;
    // The readout's text of a value: the special text at the minimum, else NumberTextOf.
    virtual QString TextOf(double Value) const;
    // Prefix, TextFromValue and suffix.
    virtual QString NumberTextOf(double Value) const;
    // The text the readout shows for the value, without prefix and suffix, changed (a function
    // of a subclass or of a script was replaced).
    void TextFunctionsChanged();
    // The typed text without the prefix and the suffix, where they are.
    QString Stripped(const QString& Text) const;
    // The value a typed text stands for, if it is one.
    std::optional<double> ValueOfText(const QString& Text) const;
    // The locale the default notation writes and reads numbers in.
    QLocale Locale() const;
    void SetLocale(const QLocale& Locale);
    // The default notation: the value in decimal as the locale writes it, without group
    // separators; the decimal number a text is; and the validation built on the two.
    QString DefaultTextFromValue(double Value) const;
    std::optional<double> DefaultValueFromText(const QString& Text) const;
    QValidator::State DefaultValidate(QString& Input, int& Pos) const;

    // --- Typing into the readout -----------------------------------------------------------------

    bool KeyboardTracking() const;
    void SetKeyboardTracking(bool Tracking);
    // The readout's text across it: Qt::AlignLeft, AlignHCenter (the default) or AlignRight.
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment Alignment);
    // Whether the user may type a value; true unless set. Turning it off while the user types
    // commits what was typed, if it is a value, and ends the typing.
    bool Editable() const;
    void SetEditable(bool Editable);
    bool Typing() const;
    // Starts typing with Text in the field, all of it selected or the cursor at its end.
    void StartTyping(const QString& Text, bool SelectAll);
    // Ends typing and takes the typed value, moved into the range, or, for a text that is no
    // value, the value from before; enEditingFinished follows.
    // KeepFocus: the focus goes back to the surface, unless the field had lost it.
    void CommitTyping(bool KeepFocus);
    // Enter: ends typing as CommitTyping does, but for a text that is no value yet (more than
    // nothing: "2*", "("), which stays for correcting.
    void CommitOrKeepTyping();
    // Whether the typed text is shown marked, as no value.
    bool TypedTextMarked() const;
    // Ends typing and brings back the value from before.
    void CancelTyping();
    // Ends typing, the typed text left to the binding whose toolkit took it.
    void EndTyping(bool KeepFocus);
    // A validator over Validate for the field.
    QValidator* MakeValidator(QObject* Parent);
    // The field's events (keys that end typing or step, the loss of the focus); true when used.
    bool FieldEvent(QEvent* Event);
    // The user changed the field's text.
    void FieldEdited(const QString& Text);
    // The field's text changed, by the user or not.
    void FieldTextChanged();
    // Where the field goes: over the readout, inside its frame, within the surface.
    QRect FieldGeometry() const;

    // --- The look --------------------------------------------------------------------------------

    Qt::Orientation Orientation() const;
    void SetOrientation(Qt::Orientation Orientation);
    // The control's look properties, as its property list names them; values outside a style's
    // range are ignored.
    int TickStyle() const;
    void SetTickStyle(int Style);
    int BevelStyle() const;
    void SetBevelStyle(int Style);
    int DisplayWidth() const;
    void SetDisplayWidth(int Width);
    int SliderWidth() const;
    void SetSliderWidth(int Width);
    int SpinButtonHeight() const;
    void SetSpinButtonHeight(int Height);
    int BevelWidth() const;
    void SetBevelWidth(int Width);
    int BorderWidth() const;
    void SetBorderWidth(int Width);
    bool FocusFrame() const;
    void SetFocusFrame(bool Show);
    // A colour as it shows now; an invalid colour brings back the role's default.
    QColor Color(TEditorColor Role) const;
    void SetColor(TEditorColor Role, const QColor& Color);
    // The surface's palette, whose colours the defaults follow; nullptr for the application's.
    void SetPalette(const QPalette* Palette);
    // The surface's font: the readout takes it, in bold unless its weight was chosen.
    void SetFont(const QFont& Font);
    QFont ReadoutFont() const;
    // The flags of a slider that change no value.
    bool InvertedAppearance() const;
    void SetInvertedAppearance(bool Inverted);
    bool InvertedControls() const;
    void SetInvertedControls(bool Inverted);
    // A right-to-left layout: the picture and the Left and Right keys mirrored, the texts not.
    void SetMirrored(bool Mirrored);
    // A disabled editor takes no input; typing ends with a commit.
    void SetEnabled(bool Enabled);
    // The size along the ruler at which the track has one pixel left, for the current parts.
    int MinimumLength() const;
    // The size the editor asks for: 36 x 140 (140 x 36 horizontal), wider (longer) by what the
    // readout is wider than 30 pixels.
    QSize SizeHint(Qt::Orientation Orientation) const;
    // What the readout's fitted width depends on changed: it is measured again when next
    // needed. A binding asks for its size hint again here.
    virtual void ReadoutMayWiden() {}
    // The readout's rectangle in the surface.
    QRect ReadoutRect() const;
    // Whether P is on the reset button, and what the button does, for its tooltip and for
    // assistive tools: "Reset to" the reset value's text.
    bool InResetButton(const QPointF& P) const;
    QString ResetDescription() const;

    // --- A look the binding draws ----------------------------------------------------------------
    // A binding that draws the editor with its toolkit's style (the native appearance) lays out
    // the parts itself (OwnReadout, below) and reads what they show here; a press on a part it
    // drew comes back as one of the calls after, each as the control's own part acts: nothing
    // changes in a read-only editor.

    // What the parts show; the widest text as Font measures it.
    TEditorView View(const QFont& Font) const;
    // A spin button: a single step, a page step with Shift, a large step with Ctrl.
    void StepByButton(bool Decrease);
    // A press on the ruler beside the thumb: a page step toward the end on the pointer's side.
    void PageByRuler(bool Decrease);
    void ResetByButton();
    // The thumb taken, or dragged, where a pointer at Fraction of the ruler (0 at the minimum's
    // end, 1 at the other) puts it: Shift slows it to a tenth of the pointer's speed, Ctrl snaps
    // the value to the page step, and a drag that Escape or the right button took back moves
    // nothing until the next press.
    void DragThumb(double Fraction);
    void ReleaseThumb();

    // --- The surface -----------------------------------------------------------------------------

    // One of the surface's events: input, focus. True when the editor took it.
    bool Event(QEvent* Event);
    void Resized(int Width, int Height);
    // Makes on the surface's thread what painting reads: a paint may run on another thread (Qt
    // Quick's render thread) while this one waits.
    void Prepare();
    // The picture at Scale, painted afresh; then, once the toolkit holds what shows,
    // PictureShown.
    QImage Picture(int Scale);
    void PictureShown();

protected:
    // --- What the surface does -------------------------------------------------------------------
    virtual void Repaint() = 0;
    virtual void TakeFocus(bool Keyboard) = 0;
    virtual bool Focusable() const = 0;
    virtual bool PressesBeforeDoubleClick() const { return false; }
    // Whether the surface, or the field typing uses, has the keyboard focus.
    virtual bool HasFocus() const = 0;
    // Whether assistive tools see the editor as the control describes it (a slider); false for
    // a binding whose toolkit describes it itself.
    virtual bool Accessible() const { return true; }
    // Tab or Shift+Tab in the field: the focus moves on from the surface.
    virtual void MoveFocus(bool Forward) = 0;
    // Typing started by a key that types (a digit, a minus): the field opens with that
    // character in it, the cursor after it; a binding whose toolkit's field takes the key
    // itself says otherwise.
    virtual void StartTypingWith(QKeyEvent* Key);
    // The field, made when first asked for; nullptr when none can be made.
    virtual TEditorField* Field() = 0;
    // A field that was made, or nullptr.
    virtual TEditorField* MadeField() const = 0;
    // A look property changed (sizes, styles, the focus frame, the appearance).
    virtual void LookChanged() {}
    // Where the binding lays out the parts itself: the readout's field in the surface, where a
    // double click starts typing and the text field goes; nothing where the control's own parts
    // are shown and pressed.
    virtual std::optional<QRect> OwnReadout() const { return std::nullopt; }
    // The pointer's presses, moves, releases and hovering over parts the binding lays out
    // (OwnReadout), once the editor has seen them: a press has ended typing, and Escape or the
    // right button has taken a drag back. True when used.
    virtual bool PointerEvent(QEvent* /*Event*/) { return false; }
    // What changed, as it happens; nothing by default.
    virtual void Noticed(TEditorNotice /*Notice*/, double /*Value*/) {}
    // Whether the binding hears of changes of the text shown (enDisplayTextChanged), which the
    // editor then compares at each change.
    virtual bool NoticesText() const { return true; }

    // --- The notation; the defaults above unless a binding says otherwise ------------------------
    virtual QString TextFromValue(double Value) const;
    virtual std::optional<double> ValueFromText(const QString& Text) const;
    virtual QValidator::State Validate(QString& Input, int& Pos) const;

    // --- What the user asks of the value; the editor's own value unless a binding keeps it ------
    virtual void UserStep(TEditorStep Step, bool Decrease);
    virtual void UserToEnd(bool ToMaximum);
    // A value the user chose (typed, reset, set by an assistive tool), moved into the range.
    virtual void UserMove(double Value);
    // The thumb taken or dragged to Position; let go.
    virtual void UserDrag(double Position);
    virtual void UserRelease();
    // Keeps a value the user chose, in the range and rounded: the editor's own value unless a
    // binding's toolkit keeps it. User: the user's change, which is noticed as a move.
    virtual void StoreValue(double Value, bool User);

private:
    friend class SliderEditorPrivate;
    std::unique_ptr<SliderEditorPrivate> const d;
};
