// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractSlider>
#include <QColor>
#include <QString>
#include <QValidator>

#include <memory>

#include "SliderEdit/slideredit_export.h"

class SliderEditWidgetPrivate;

/**
 * @brief An integer editor: a numeric readout one can type into, two spin buttons, a "0" reset
 * button and a ruler with ticks and a 3D thumb.
 *
 * A QAbstractSlider: the value lies between minimum() and maximum(), and Qt's whole slider
 * contract holds, with the same signals in the same order. The user changes the value with the
 * mouse (a press or a drag along the ruler, the spin buttons, the reset button), with the wheel,
 * and once the widget has the focus with the keyboard; each change is an action of the slider
 * (actionTriggered() comes before the value changes):
 *
 * - the arrow keys take a single step (SliderSingleStepAdd, SliderSingleStepSub), Page Up and
 *   Page Down a page step, Home and End go to the ends of the range; with Shift an arrow takes a
 *   page step, with Ctrl a largeStep() (SliderMove);
 * - the spin buttons and each notch of the wheel take a single step (a page step with Shift, a
 *   largeStep() with Ctrl); the "0" key and the reset button go to resetValue() (0 by default),
 *   or the nearest end of the range (SliderMove); the button's tooltip and the accessible
 *   "Reset" action say where it goes;
 * - a press on the ruler jumps there and the thumb follows the pointer while the button is held:
 *   sliderPressed(), then sliderMoved() for every move (with tracking() on, actionTriggered() and
 *   valueChanged() too), then sliderReleased(); with tracking() off the value changes once, after
 *   sliderReleased(). With Shift held the thumb moves at a tenth of the pointer's speed, from
 *   where it stands (it never jumps as Shift is pressed or released); with Ctrl held the value
 *   snaps to multiples of pageStep(). Escape, or a press of the right button, during a drag puts
 *   the value back where the drag began and ends it (sliderReleased()); with tracking() off the
 *   value never changed, and valueChanged() is not emitted.
 *
 * The wheel follows wheelPolicy(): by default it steps the widget under the pointer, focused or
 * not, as QSlider does; WheelWhenFocused and WheelNever leave the turns they do not take to the
 * parent, so a QScrollArea around the widget scrolls. High-resolution wheels and touchpads step
 * once per 120 units of angle (a pixel-only touchpad: per 60 pixels), never faster than a notched
 * wheel; a part of a notch is kept for the next turn and scrolls nothing around the widget.
 *
 * invertedAppearance() puts the minimum at the right end (or the top) of the ruler;
 * invertedControls() reverses the keys and the wheel, Home and End excepted, as for QSlider. A
 * right-to-left layoutDirection() mirrors the whole widget and its Left and Right keys; the
 * texts still read left to right.
 *
 * The readout is also a spin box's: a digit 1 to 9 or a minus typed while the widget has the
 * focus starts typing a value (the text starts with that character), and so do F2 and a double
 * click on the readout (with the whole text selected). Enter, Tab or a click elsewhere commits
 * the typed value, rounded and moved into the range; Escape brings back the value from before;
 * Up and Down step it. Numbers are read as the widget's locale() writes them (its decimal
 * separator, its group separator between groups of three digits, its minus sign: "1.234,5" and
 * "1234,5" in German), and so is simple arithmetic: + - * /, parentheses and unary minus
 * ("2*3", "(10+2)/4", "-3+5", "100/3"), evaluated when committed by the widget's own parser
 * (nothing typed is ever run as code). prefix() and suffix() may be typed along or left out. A
 * keystroke that can make no value is refused; a text that makes none yet ("(", "4*", "1/0")
 * shows in the palette's warning colour, Enter keeps it for correcting, and Escape or leaving
 * the widget brings back the value from before. The readout shows prefix(), textFromValue() and
 * suffix(), or specialValueText() at the minimum, as QSpinBox does; a subclass that overrides
 * textFromValue() and valueFromText() shows and accepts its own notation. While the readout is
 * not being typed into, the "0" key keeps its meaning.
 *
 * The widget draws every pixel itself. Its colours follow the application's palette until a
 * colour is set; the readout uses the widget's font(), in bold unless the font says otherwise.
 * It takes whatever size its layout gives it; sizeHint() is 36 x 140 for the default vertical
 * orientation and 140 x 36 for a horizontal one. In NativeAppearance the widget's style draws
 * it instead, as the QSpinBox and the QSlider beside it, at the style's sizes (see Appearance).
 *
 * Property values are taken as they come: a negative size or a huge step never crashes nor
 * overflows; what makes no sense draws little or nothing.
 *
 * @code
 * auto* Gain = new SliderEditWidget(Qt::Horizontal, Dialog);
 * Gain->setRange(-60, 12);
 * Gain->setSuffix(" dB");
 * Gain->setTracking(false);
 * connect(Gain, &QAbstractSlider::valueChanged, Mixer, &Mixer::setGain);
 * @endcode
 *
 * @image html horizontal-default.png "A horizontal editor (201 x 36) with the default properties"
 *
 * More pictures, one for each look the properties and the user give it, are in the
 * @ref gallery "gallery".
 *
 * <h3>What the widget inherits from QAbstractSlider</h3>
 *
 * The slider's own members are the widget's value, range and steps; Qt's reference of
 * [QAbstractSlider](https://doc.qt.io/qt-6/qabstractslider.html) describes each in full.
 *
 * | Inherited | What it is for this widget | Qt's reference |
 * |---|---|---|
 * | `value`, `setValue()` | the value the readout shows and the thumb stands at; set values are
 * moved into the range | [value](https://doc.qt.io/qt-6/qabstractslider.html#value-prop) | |
 * `minimum`, `maximum`, `setRange()` | the range: the ends of the ruler, of the keys' and the
 * buttons' steps and of typed values; -128..127 by default |
 * [minimum](https://doc.qt.io/qt-6/qabstractslider.html#minimum-prop),
 * [maximum](https://doc.qt.io/qt-6/qabstractslider.html#maximum-prop),
 * [setRange()](https://doc.qt.io/qt-6/qabstractslider.html#setRange) | | `singleStep` | the step of
 * the arrow keys, the spin buttons and each notch of the wheel; 1 by default |
 * [singleStep](https://doc.qt.io/qt-6/qabstractslider.html#singleStep-prop) | | `pageStep` | the
 * step of Page Up and Page Down, and of the arrows, the buttons and the wheel with Shift; 10 by
 * default | [pageStep](https://doc.qt.io/qt-6/qabstractslider.html#pageStep-prop) | |
 * `orientation`, `setOrientation()` | the layout: the readout beside the ruler (Qt::Horizontal) or
 * above it (Qt::Vertical, the default) |
 * [orientation](https://doc.qt.io/qt-6/qabstractslider.html#orientation-prop) | | `tracking` | on
 * (the default): a drag changes the value at every move; off: the value changes once, when the
 * thumb is let go | [tracking](https://doc.qt.io/qt-6/qabstractslider.html#tracking-prop) | |
 * `sliderPosition`, `isSliderDown()` | where the thumb is while it is dragged, and whether it is |
 * [sliderPosition](https://doc.qt.io/qt-6/qabstractslider.html#sliderPosition-prop),
 * [sliderDown](https://doc.qt.io/qt-6/qabstractslider.html#sliderDown-prop) | |
 * `invertedAppearance` | the minimum at the right end of the ruler (or at the top) |
 * [invertedAppearance](https://doc.qt.io/qt-6/qabstractslider.html#invertedAppearance-prop) | |
 * `invertedControls` | the keys and the wheel step the other way; Home and End stay |
 * [invertedControls](https://doc.qt.io/qt-6/qabstractslider.html#invertedControls-prop) | |
 * `triggerAction()` | takes a step or goes to an end as the user would, with actionTriggered()
 * first | [triggerAction()](https://doc.qt.io/qt-6/qabstractslider.html#triggerAction) | |
 * `valueChanged()` | every change of the value, the user's or the program's, once |
 * [valueChanged()](https://doc.qt.io/qt-6/qabstractslider.html#valueChanged) | |
 * `actionTriggered()` | before each change the user makes, with the action |
 * [actionTriggered()](https://doc.qt.io/qt-6/qabstractslider.html#actionTriggered) | |
 * `sliderPressed()`, `sliderMoved()`, `sliderReleased()` | around a drag of the thumb: taken, moved
 * (to where), let go |
 * [sliderPressed()](https://doc.qt.io/qt-6/qabstractslider.html#sliderPressed),
 * [sliderMoved()](https://doc.qt.io/qt-6/qabstractslider.html#sliderMoved),
 * [sliderReleased()](https://doc.qt.io/qt-6/qabstractslider.html#sliderReleased) | |
 * `rangeChanged()` | a new range, with its ends |
 * [rangeChanged()](https://doc.qt.io/qt-6/qabstractslider.html#rangeChanged) |
 */
class SLIDEREDIT_EXPORT SliderEditWidget : public QAbstractSlider {
    Q_OBJECT
    /// The large step: any step with Ctrl; 100 by default.
    Q_PROPERTY(int largeStep READ largeStep WRITE setLargeStep)
    /// The text shown before the value in the readout; empty by default.
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix)
    /// The text shown after the value in the readout; empty by default.
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
    /// The text the readout shows at the minimum instead of the value; empty (none) by default.
    Q_PROPERTY(QString specialValueText READ specialValueText WRITE setSpecialValueText)
    /// What the readout shows now.
    Q_PROPERTY(QString text READ text)
    /// Whether typing changes the value at each keystroke that makes one; true by default.
    Q_PROPERTY(bool keyboardTracking READ keyboardTracking WRITE setKeyboardTracking)
    /// The ruler's scale: LinearScale (with exponent()) by default, or LogarithmicScale.
    Q_PROPERTY(Scale scale READ scale WRITE setScale)
    /// The power of the linear scale: 1.0, a straight line, by default.
    Q_PROPERTY(double exponent READ exponent WRITE setExponent)
    /// The ruler's lower end; the minimum until set.
    Q_PROPERTY(int softMinimum READ softMinimum WRITE setSoftMinimum RESET resetSoftMinimum)
    /// The ruler's upper end; the maximum until set.
    Q_PROPERTY(int softMaximum READ softMaximum WRITE setSoftMaximum RESET resetSoftMaximum)
    /// The spacing of the ruler's short ticks, in units of the value; 0 (tenths of the ruler)
    /// by default.
    Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval)
    /// Whether a step past an end goes round to the other end; false by default.
    Q_PROPERTY(bool wrapping READ wrapping WRITE setWrapping)
    /// Whether the user may not change the value; false by default.
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    /// Where the readout's text lies across it; Qt::AlignHCenter by default.
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    /// The value the reset button and the 0 key go to; 0 by default.
    Q_PROPERTY(int resetValue READ resetValue WRITE setResetValue)
    /// When the wheel steps the value; WheelAlways by default.
    Q_PROPERTY(WheelPolicy wheelPolicy READ wheelPolicy WRITE setWheelPolicy)
    /// How the widget looks: its own pixels (ClassicAppearance, the default) or drawn by its
    /// style (NativeAppearance).
    Q_PROPERTY(Appearance appearance READ appearance WRITE setAppearance)
    /// Which ticks the ruler shows; AllTicks by default.
    Q_PROPERTY(TickStyle tickStyle READ tickStyle WRITE setTickStyle)
    /// The width of the readout in the horizontal layout, in pixels; 30 by default.
    Q_PROPERTY(int displayWidth READ displayWidth WRITE setDisplayWidth)
    /// The thumb's extent along the ruler, in pixels; 14 by default.
    Q_PROPERTY(int sliderWidth READ sliderWidth WRITE setSliderWidth)
    /// The height of each spin button in the vertical layout, in pixels; 10 by default.
    Q_PROPERTY(int spinButtonHeight READ spinButtonHeight WRITE setSpinButtonHeight)
    /// The frame around the whole widget; RaisedBevel by default.
    Q_PROPERTY(BevelStyle bevelStyle READ bevelStyle WRITE setBevelStyle)
    /// The width of the frame's bevel, in pixels; 1 by default.
    Q_PROPERTY(int bevelWidth READ bevelWidth WRITE setBevelWidth)
    /// The space between the frame and the parts inside, in pixels; 2 by default.
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    /// Whether a dotted frame shows on the ruler while the widget has the focus; false by default.
    Q_PROPERTY(bool focusFrame READ focusFrame WRITE setFocusFrame)
    /// The widget's face; the palette's button colour until set.
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor RESET
                   resetBackgroundColor)
    /// The readout's background; black until set.
    Q_PROPERTY(QColor displayBackgroundColor READ displayBackgroundColor WRITE
                   setDisplayBackgroundColor RESET resetDisplayBackgroundColor)
    /// The readout's frame; the palette's shadow colour until set.
    Q_PROPERTY(QColor displayFrameColor READ displayFrameColor WRITE setDisplayFrameColor RESET
                   resetDisplayFrameColor)
    /// The readout's digits; lime until set.
    Q_PROPERTY(QColor displayTextColor READ displayTextColor WRITE setDisplayTextColor RESET
                   resetDisplayTextColor)
    /// The ruler's face; the palette's button colour until set.
    Q_PROPERTY(QColor rulerColor READ rulerColor WRITE setRulerColor RESET resetRulerColor)
    /// The thumb's border, from which its bevel's light and dark shades are derived; silver
    /// until set.
    Q_PROPERTY(QColor sliderBorderColor READ sliderBorderColor WRITE setSliderBorderColor RESET
                   resetSliderBorderColor)
    /// The thumb's face; the palette's button colour until set.
    Q_PROPERTY(
        QColor sliderTopColor READ sliderTopColor WRITE setSliderTopColor RESET resetSliderTopColor)
    /// The line across the thumb; blue until set.
    Q_PROPERTY(QColor sliderMarkColor READ sliderMarkColor WRITE setSliderMarkColor RESET
                   resetSliderMarkColor)
    /// The ruler's ticks; the palette's button text colour until set.
    Q_PROPERTY(QColor tickColor READ tickColor WRITE setTickColor RESET resetTickColor)

public:
    /// When the wheel steps the value. A turn the widget does not take goes on to its parent, so
    /// a QScrollArea around it scrolls.
    enum WheelPolicy : int {
        WheelAlways,      ///< under the pointer, focused or not, as QSlider's
        WheelWhenFocused, ///< only while the widget has the focus
        WheelNever        ///< never
    };
    Q_ENUM(WheelPolicy)

    /**
     * How the widget looks.
     *
     * In NativeAppearance the widget's style (the application's, or one set on the widget)
     * draws every part in the classic arrangement: the readout and its spin buttons as a
     * QSpinBox's field and buttons (the palette's Base behind the text, its Text for the
     * text, aligned as alignment() says; a button disabled at an end of the range where the
     * style shows it so), the reset button as a QToolButton with its caption, and the ruler as
     * a QSlider's groove, handle and tick marks (NoTicks, MinMaxTicks and AllTicks as the
     * nearest the style draws), hovered, pressed and focused as the style shows those widgets.
     * The sizes, sizeHint() and minimumSizeHint() are the style's, so that the widget lines up
     * with a QSpinBox and a QSlider in the same layout. A press acts where the part was drawn:
     * the handle is taken where it stands and follows the pointer at the distance it was taken
     * at; a press beside it sets the value there or pages toward the pointer, as a QSlider
     * does under the same style (QStyle::SH_Slider_AbsoluteSetButtons,
     * QStyle::SH_Slider_PageSetButtons), repeating while held; a spin button steps as a
     * QSpinBox's does, repeating while held; the reset button acts on a click. The keys, the
     * wheel, typing (a double click on the drawn field opens the line edit over it), Shift's
     * fine drag, Ctrl's snapping and Escape are the same in both looks. A style sheet reaches
     * the parts through rules on QAbstractSlider's subcontrols (its groove, handle and
     * sub-page), on QSpinBox's (its field, up and down buttons) and on the widget's class
     * name; a new style or palette while the program runs is drawn at once. The look
     * properties below (sizes, bevels, colours, focusFrame) are the classic look's and change
     * nothing natively.
     */
    enum Appearance : int {
        ClassicAppearance, ///< its own pixels: bevels, a green-on-black readout, a 3D thumb
        NativeAppearance   ///< drawn by the widget's style, as the QSpinBox and QSlider
                           ///< beside it
    };
    Q_ENUM(Appearance)

    /// The ticks on the ruler.
    enum TickStyle : int {
        NoTicks,     ///< no ticks
        MinMaxTicks, ///< long ticks at both ends and at zero
        AllTicks     ///< also short ticks at every tenth of the ruler
    };
    Q_ENUM(TickStyle)

    /// How the ruler's length maps onto the range.
    enum Scale : int {
        LinearScale,     ///< the value at a fraction p of the ruler is minimum + (maximum -
                         ///< minimum) * pow(p, exponent())
        LogarithmicScale ///< equal distances on the ruler are equal ratios of the value
    };
    Q_ENUM(Scale)

    /// The frame around the widget.
    enum BevelStyle : int {
        NoBevel,      ///< no frame
        LoweredBevel, ///< a sunken frame
        RaisedBevel,  ///< a raised frame
        SpaceBevel    ///< an empty frame in the background colour
    };
    Q_ENUM(BevelStyle)

    /// A vertical editor with the value 0 in the range -128..127 and every other property at
    /// its default.
    explicit SliderEditWidget(QWidget* parent = nullptr);
    /// An editor with the given @p orientation, otherwise as the one above.
    explicit SliderEditWidget(Qt::Orientation orientation, QWidget* parent = nullptr);
    /// Destroys the editor.
    ~SliderEditWidget() override;

    /// The large step, taken by any step with Ctrl; 100 by default.
    int largeStep() const;
    /// Sets the large step.
    void setLargeStep(int step);

    /// The text shown before the value in the readout; empty by default.
    QString prefix() const;
    /// Sets the text shown before the value.
    void setPrefix(const QString& prefix);
    /// The text shown after the value in the readout, such as " dB"; empty by default.
    QString suffix() const;
    /// Sets the text shown after the value.
    void setSuffix(const QString& suffix);
    /// The text the readout shows at the minimum instead of the value, such as "Auto"; empty by
    /// default, which shows the minimum as any other value.
    QString specialValueText() const;
    /// Sets the text shown at the minimum; typing it commits the minimum.
    void setSpecialValueText(const QString& text);
    /// What the readout shows now: specialValueText() at the minimum if there is one, else
    /// prefix(), textFromValue() and suffix(). While the user types, the text being typed.
    QString text() const;
    /// Whether typing changes the value at each keystroke that makes a value in the range (true,
    /// the default), or only when the typed value is committed (false).
    bool keyboardTracking() const;
    /// Sets whether typing changes the value at each keystroke.
    void setKeyboardTracking(bool enable);

    /// How the ruler's length maps onto the range; LinearScale by default.
    Scale scale() const;
    /// Sets the ruler's scale; a value outside Scale is ignored.
    void setScale(Scale scale);
    /// The power of the linear scale: the value at a fraction p of the ruler is minimum +
    /// (maximum - minimum) * pow(p, exponent). 1.0, a straight line, by default; above 1 the
    /// ruler is finer near the minimum.
    double exponent() const;
    /// Sets the power of the linear scale; one that is not a number above 0 is taken as 1.
    void setExponent(double exponent);
    /// The ruler's lower end; the minimum until set. A value below it pins the thumb at the end,
    /// and shows in full in the readout; typing, the keys and the spin buttons reach the whole
    /// range.
    int softMinimum() const;
    /// Sets the ruler's lower end; it stays within the range.
    void setSoftMinimum(int value);
    /// Lets the ruler's lower end be the minimum again.
    void resetSoftMinimum();
    /// The ruler's upper end; the maximum until set.
    int softMaximum() const;
    /// Sets the ruler's upper end; it stays within the range.
    void setSoftMaximum(int value);
    /// Lets the ruler's upper end be the maximum again.
    void resetSoftMaximum();
    /// The spacing of the ruler's short ticks, in units of the value, on the linear scale, as
    /// QSlider's; 0 (tenths of the ruler) by default. The logarithmic scale ticks its powers of
    /// ten.
    int tickInterval() const;
    /// Sets the spacing of the ruler's short ticks; 0 or less brings back the tenths.
    void setTickInterval(int interval);
    /// Whether a step past an end goes round to the other end, as QSpinBox's; false by default.
    bool wrapping() const;
    /// Sets whether a step past an end goes round to the other end.
    void setWrapping(bool wrapping);
    /// Whether the user may not change the value (keys, mouse, wheel and typing change nothing);
    /// false by default.
    bool isReadOnly() const;
    /// Sets whether the user may not change the value.
    void setReadOnly(bool readOnly);
    /// Where the readout's text lies across it (Qt::AlignLeft, Qt::AlignHCenter or
    /// Qt::AlignRight); Qt::AlignHCenter by default. Left and right swap in a right-to-left
    /// layout unless Qt::AlignAbsolute is given.
    Qt::Alignment alignment() const;
    /// Sets where the readout's text lies across it.
    void setAlignment(Qt::Alignment alignment);

    /// The value the reset button and the 0 key go to, moved into the range; 0 by default. The
    /// button's caption shows it ("0" for 0).
    int resetValue() const;
    /// Sets the value the reset button and the 0 key go to.
    void setResetValue(int value);
    /// When the wheel steps the value; WheelAlways by default. Over a page that scrolls,
    /// WheelWhenFocused lets the wheel scroll the page until the user clicks the widget.
    WheelPolicy wheelPolicy() const;
    /// Sets when the wheel steps the value; a value outside WheelPolicy is ignored.
    void setWheelPolicy(WheelPolicy policy);
    /// How the widget looks; ClassicAppearance by default.
    Appearance appearance() const;
    /// Sets how the widget looks; a value outside Appearance is ignored.
    void setAppearance(Appearance appearance);

    /// Which ticks the ruler shows; AllTicks by default.
    TickStyle tickStyle() const;
    /// Sets which ticks the ruler shows; a value outside TickStyle is ignored.
    void setTickStyle(TickStyle style);
    /// The width of the readout in pixels. Until it is set, the readout is as wide as the widest
    /// text it shows (prefix() and suffix() with textFromValue() of the minimum and the maximum,
    /// and specialValueText(), measured in its font as QSpinBox measures them), and never
    /// narrower than 30; the size hints follow it.
    int displayWidth() const;
    /// Sets the width of the readout, which then stays whatever the texts; the size hints
    /// follow.
    void setDisplayWidth(int width);
    /// The thumb's extent along the ruler, in pixels; 14 by default.
    int sliderWidth() const;
    /// Sets the thumb's extent along the ruler; the size hints follow.
    void setSliderWidth(int width);
    /// The height of each spin button in the vertical layout, in pixels; 10 by default.
    int spinButtonHeight() const;
    /// Sets the height of each spin button in the vertical layout; the size hints follow.
    void setSpinButtonHeight(int height);
    /// The frame around the whole widget; RaisedBevel by default.
    BevelStyle bevelStyle() const;
    /// Sets the frame around the whole widget; a value outside BevelStyle is ignored.
    void setBevelStyle(BevelStyle style);
    /// The width of the frame's bevel, in pixels; 1 by default.
    int bevelWidth() const;
    /// Sets the width of the frame's bevel; the size hints follow.
    void setBevelWidth(int width);
    /// The space between the frame and the parts inside, in pixels; 2 by default.
    int borderWidth() const;
    /// Sets the space between the frame and the parts inside; the size hints follow.
    void setBorderWidth(int width);
    /// Whether a dotted frame shows on the ruler while the widget has the focus; false by
    /// default.
    bool focusFrame() const;
    /// Shows or hides the dotted frame on the ruler while the widget has the focus.
    void setFocusFrame(bool show);

    // Each colour reads as it shows now; an invalid colour, like its reset, brings back the
    // default.

    /// The widget's face as it shows now; the palette's button colour until set.
    QColor backgroundColor() const;
    /// Sets the widget's face; an invalid colour brings back the default.
    void setBackgroundColor(const QColor& color);
    /// Brings back the default face, which follows the palette.
    void resetBackgroundColor();
    /// The readout's background as it shows now; black until set.
    QColor displayBackgroundColor() const;
    /// Sets the readout's background; an invalid colour brings back the default.
    void setDisplayBackgroundColor(const QColor& color);
    /// Brings back the readout's default background, black.
    void resetDisplayBackgroundColor();
    /// The readout's frame as it shows now; the palette's shadow colour until set.
    QColor displayFrameColor() const;
    /// Sets the readout's frame; an invalid colour brings back the default.
    void setDisplayFrameColor(const QColor& color);
    /// Brings back the readout's default frame, which follows the palette.
    void resetDisplayFrameColor();
    /// The readout's digits as they show now; lime until set.
    QColor displayTextColor() const;
    /// Sets the readout's digits; an invalid colour brings back the default.
    void setDisplayTextColor(const QColor& color);
    /// Brings back the readout's default digits, lime.
    void resetDisplayTextColor();
    /// The ruler's face as it shows now; the palette's button colour until set.
    QColor rulerColor() const;
    /// Sets the ruler's face; an invalid colour brings back the default.
    void setRulerColor(const QColor& color);
    /// Brings back the ruler's default face, which follows the palette.
    void resetRulerColor();
    /// The thumb's border as it shows now; silver until set.
    QColor sliderBorderColor() const;
    /// Sets the thumb's border, and with it its bevel's shades; an invalid colour brings back
    /// the default.
    void setSliderBorderColor(const QColor& color);
    /// Brings back the thumb's default border, silver.
    void resetSliderBorderColor();
    /// The thumb's face as it shows now; the palette's button colour until set.
    QColor sliderTopColor() const;
    /// Sets the thumb's face; an invalid colour brings back the default.
    void setSliderTopColor(const QColor& color);
    /// Brings back the thumb's default face, which follows the palette.
    void resetSliderTopColor();
    /// The line across the thumb as it shows now; blue until set.
    QColor sliderMarkColor() const;
    /// Sets the line across the thumb; an invalid colour brings back the default.
    void setSliderMarkColor(const QColor& color);
    /// Brings back the default line across the thumb, blue.
    void resetSliderMarkColor();
    /// The ruler's ticks as they show now; the palette's button text colour until set.
    QColor tickColor() const;
    /// Sets the ruler's ticks; an invalid colour brings back the default.
    void setTickColor(const QColor& color);
    /// Brings back the ruler's default ticks, which follow the palette.
    void resetTickColor();

    /// 36 x 140 for a vertical editor, 140 x 36 for a horizontal one; in NativeAppearance the
    /// style's, from those of a QToolButton, a QSlider and a QSpinBox side by side.
    QSize sizeHint() const override;
    /// The smallest size that still shows every part; in NativeAppearance the style's.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Takes a single step up, as the upper spin button does (SliderSingleStepAdd).
    void stepUp();
    /// Takes a single step down, as the lower spin button does (SliderSingleStepSub).
    void stepDown();

Q_SIGNALS:
    /// A typed value was committed, by Enter, Tab or a click elsewhere; emitted once each time.
    /// Escape, which brings back the value from before, emits nothing.
    void editingFinished();
    /// What the readout shows changed, to @p text (text()): the value, its notation, or what is
    /// typed.
    void textChanged(const QString& text);

protected:
    /// The text the readout shows for @p value, without prefix() and suffix(); the value in
    /// decimal, as the widget's locale writes it, by default. Override it, together with
    /// valueFromText(), for another notation.
    virtual QString textFromValue(int value) const;
    /// The value a typed @p text stands for, without prefix() and suffix(); the decimal number
    /// by default, and 0 for a text that is none.
    virtual int valueFromText(const QString& text) const;
    /// Whether @p input, as the user types it (prefix() and suffix() may be there or not), is a
    /// value (Acceptable, even outside the range: committing moves it in), could become one
    /// (Intermediate: empty, a lone sign) or never can (Invalid, refused). By default a text is
    /// a value when valueFromText() and textFromValue() read it back as typed, or when it is a
    /// decimal number.
    virtual QValidator::State validate(QString& input, int& pos) const;

    /// Keeps the control in step with the slider's range, steps, value and orientation.
    void sliderChange(SliderChange change) override;
    /// Keys the control does not take go on to the parent.
    void keyPressEvent(QKeyEvent* event) override;
    /// A notch the control does not take goes on to the parent.
    void wheelEvent(QWheelEvent* event) override;
    /// Keeps the readout's font, the enabled state and the layout direction with the widget's
    /// own.
    bool event(QEvent* event) override;

private:
    Q_DISABLE_COPY(SliderEditWidget)
    friend class SliderEditWidgetPrivate;
    std::unique_ptr<SliderEditWidgetPrivate> const d;
};
