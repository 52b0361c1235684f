// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QDoubleSpinBox>
#include <QString>

#include <memory>

#include "SliderEdit/slideredit_export.h"

class DoubleSliderEditWidgetPrivate;

/**
 * @brief A real-valued editor: the slider-edit's readout, spin buttons, reset button and ruler
 * over a QDoubleSpinBox.
 *
 * A QDoubleSpinBox: code that holds a `QDoubleSpinBox*` or a `QAbstractSpinBox*` holds it, and
 * its contract is Qt's own: value(), minimum(), maximum() and setRange(), singleStep(),
 * decimals() (2 by default; the value is rounded to them as QDoubleSpinBox rounds it, so what
 * is shown is what is stored), stepType() (QAbstractSpinBox::DefaultStepType or
 * AdaptiveDecimalStepType), prefix(), suffix(), specialValueText(), keyboardTracking(),
 * wrapping(), isReadOnly(), alignment(), text(), stepBy(), stepUp() and stepDown(); the signals
 * valueChanged(double), textChanged() and editingFinished() in QDoubleSpinBox's order; and the
 * virtual textFromValue(), valueFromText() and validate(), which the readout and the typing use.
 * Qt's rounding, steps, validation, fix-up and locale come with it.
 *
 * It draws itself as SliderEditWidget does, and the keys, the spin buttons, the wheel, a drag of
 * the thumb and typing act as on SliderEditWidget, in units of the value: the arrows and each
 * notch take stepBy() a single step (adaptive with AdaptiveDecimalStepType), Page Up and Down
 * and Shift a pageStep(), Ctrl a largeStep(), Home and End the ends, the reset button and the "0"
 * key resetValue() (or the nearest end of the range). The line edit QAbstractSpinBox owns is the
 * field shown over the readout while the user types; a digit, a minus, F2 or a double click on
 * the readout opens it, Enter commits (Qt's interpretation of the text, then editingFinished()),
 * Escape brings back the value from before, and a click elsewhere or Tab commits as a
 * QDoubleSpinBox does when it loses the focus.
 *
 * Typing reads numbers as QDoubleSpinBox does in the widget's locale(), and beyond it simple
 * arithmetic as SliderEditWidget reads it (+ - * /, parentheses, unary minus, the locale's
 * separators: "2,5*2" in German), evaluated by the widget's own parser when committed, then
 * rounded to decimals() and moved into the range. A plain number beyond the range is refused as
 * QDoubleSpinBox refuses it. A text that makes no value yet shows in the palette's warning colour;
 * Enter keeps it for correcting, Escape and leaving the widget bring back the value from before.
 * Shift slows a drag of the thumb to a tenth, Ctrl snaps it to pageStep(), Escape or the right
 * button takes it back; wheelPolicy() says when the wheel steps the value, as on
 * SliderEditWidget.
 *
 * The slider's side is SliderEditWidget's: orientation(), pageStep(), largeStep(), tracking(),
 * isSliderDown(), invertedAppearance(), invertedControls(), and sliderPressed(),
 * sliderMoved(double) and sliderReleased() around a drag. The ruler moves smoothly whatever the
 * range: a move of the pointer by a pixel moves the thumb by a pixel. It spans the range, or a
 * soft range within it (softMinimum(), softMaximum()), on a linear scale with an exponent() or on
 * a logarithmic one (scale()).
 *
 * Where it differs from a QDoubleSpinBox, on purpose:
 * - A digit or a minus pressed while no value is being typed starts a new value with it, as on
 *   SliderEditWidget; a QDoubleSpinBox inserts it where its cursor is.
 * - Enter and Escape pressed while no value is being typed are the dialog's (a default button's,
 *   a cancel button's), as for SliderEditWidget; a QDoubleSpinBox would take Enter and emit
 *   editingFinished().
 * - The Up and Down keys step the value as the arrows of a slider do; with invertedControls()
 *   they step the other way.
 * - sizeHint() is the slider-edit's, not the style's spin box's.
 * - alignment() is Qt::AlignCenter by default, where the slider-edit's readout shows its text;
 *   a QDoubleSpinBox's is Qt::AlignLeft.
 *
 * @code
 * auto* Gain = new DoubleSliderEditWidget(Qt::Horizontal, Dialog);
 * Gain->setRange(-60, 12);
 * Gain->setDecimals(1);
 * Gain->setSuffix(" dB");
 * auto* Frequency = new DoubleSliderEditWidget(Qt::Horizontal, Dialog);
 * Frequency->setRange(20, 20000);
 * Frequency->setDecimals(0);
 * Frequency->setScale(DoubleSliderEditWidget::LogarithmicScale);
 * Frequency->setSuffix(" Hz");
 * @endcode
 *
 * @image html horizontal-double-gain.png "A gain in decibels with one decimal"
 * @image html horizontal-double-frequency.png "A frequency on a logarithmic scale"
 */
class SLIDEREDIT_EXPORT DoubleSliderEditWidget : public QDoubleSpinBox {
    Q_OBJECT
    /// The ruler's direction and with it the layout; Qt::Vertical by default.
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
    /// The page step: Page Up and Page Down, and any step with Shift; 10 by default.
    Q_PROPERTY(double pageStep READ pageStep WRITE setPageStep)
    /// The large step: any step with Ctrl; 100 by default.
    Q_PROPERTY(double largeStep READ largeStep WRITE setLargeStep)
    /// Whether a drag changes the value at every move; true by default.
    Q_PROPERTY(bool tracking READ hasTracking WRITE setTracking)
    /// Whether the thumb is being dragged.
    Q_PROPERTY(bool sliderDown READ isSliderDown)
    /// Where the thumb is: the value, but while it is dragged with tracking off.
    Q_PROPERTY(double sliderPosition READ sliderPosition)
    /// The minimum at the right end of the ruler (or at the top); false by default.
    Q_PROPERTY(bool invertedAppearance READ invertedAppearance WRITE setInvertedAppearance)
    /// The keys and the wheel step the other way; false by default.
    Q_PROPERTY(bool invertedControls READ invertedControls WRITE setInvertedControls)
    /// The ruler's scale: LinearScale (with exponent()) by default, or LogarithmicScale.
    Q_PROPERTY(Scale scale READ scale WRITE setScale)
    /// The power of the linear scale: 1.0, a straight line, by default.
    Q_PROPERTY(double exponent READ exponent WRITE setExponent)
    /// The ruler's lower end; the minimum until set.
    Q_PROPERTY(double softMinimum READ softMinimum WRITE setSoftMinimum RESET resetSoftMinimum)
    /// The ruler's upper end; the maximum until set.
    Q_PROPERTY(double softMaximum READ softMaximum WRITE setSoftMaximum RESET resetSoftMaximum)
    /// The spacing of the ruler's short ticks, in units of the value; 0 (tenths of the ruler)
    /// by default.
    Q_PROPERTY(double tickInterval READ tickInterval WRITE setTickInterval)
    /// The value the reset button and the 0 key go to; 0 by default.
    Q_PROPERTY(double resetValue READ resetValue WRITE setResetValue)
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
    /// How the ruler's length maps onto the range.
    enum Scale : int {
        LinearScale,     ///< the value at a fraction p of the ruler is minimum + (maximum -
                         ///< minimum) * pow(p, exponent())
        LogarithmicScale ///< equal distances on the ruler are equal ratios of the value
    };
    Q_ENUM(Scale)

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
        AllTicks     ///< also short ticks: tenths, the tick interval or the powers of ten
    };
    Q_ENUM(TickStyle)

    /// The frame around the widget.
    enum BevelStyle : int {
        NoBevel,      ///< no frame
        LoweredBevel, ///< a sunken frame
        RaisedBevel,  ///< a raised frame
        SpaceBevel    ///< an empty frame in the background colour
    };
    Q_ENUM(BevelStyle)

    /// A vertical editor of QDoubleSpinBox's defaults: the value 0.00 in the range 0..99.99.
    explicit DoubleSliderEditWidget(QWidget* parent = nullptr);
    /// An editor with the given @p orientation, otherwise as the one above.
    explicit DoubleSliderEditWidget(Qt::Orientation orientation, QWidget* parent = nullptr);
    /// Destroys the editor.
    ~DoubleSliderEditWidget() override;

    /// The ruler's direction and with it the layout; Qt::Vertical by default.
    Qt::Orientation orientation() const;
    /// Sets the ruler's direction; the size hints follow.
    void setOrientation(Qt::Orientation orientation);
    /// The page step: Page Up and Page Down, and any step with Shift; 10 by default.
    double pageStep() const;
    /// Sets the page step.
    void setPageStep(double step);
    /// The large step, taken by any step with Ctrl; 100 by default.
    double largeStep() const;
    /// Sets the large step.
    void setLargeStep(double step);
    /// Whether a drag changes the value at every move (true, the default), or once, when the
    /// thumb is let go (false).
    bool hasTracking() const;
    /// Sets whether a drag changes the value at every move.
    void setTracking(bool enable);
    /// Whether the thumb is being dragged.
    bool isSliderDown() const;
    /// Where the thumb is: the value, but while it is dragged with tracking off.
    double sliderPosition() const;
    /// Whether the minimum is at the right end of the ruler (or at the top); false by default.
    bool invertedAppearance() const;
    /// Sets whether the minimum is at the right end of the ruler (or at the top).
    void setInvertedAppearance(bool inverted);
    /// Whether the keys and the wheel step the other way; false by default. Home and End stay.
    bool invertedControls() const;
    /// Sets whether the keys and the wheel step the other way.
    void setInvertedControls(bool inverted);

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
    double softMinimum() const;
    /// Sets the ruler's lower end; it stays within the range.
    void setSoftMinimum(double value);
    /// Lets the ruler's lower end be the minimum again.
    void resetSoftMinimum();
    /// The ruler's upper end; the maximum until set.
    double softMaximum() const;
    /// Sets the ruler's upper end; it stays within the range.
    void setSoftMaximum(double value);
    /// Lets the ruler's upper end be the maximum again.
    void resetSoftMaximum();
    /// The spacing of the ruler's short ticks, in units of the value, on the linear scale; 0
    /// (tenths of the ruler) by default. The logarithmic scale ticks its powers of ten.
    double tickInterval() const;
    /// Sets the spacing of the ruler's short ticks; 0 or less brings back the tenths.
    void setTickInterval(double interval);

    /// The value the reset button and the 0 key go to, moved into the range; 0 by default. The
    /// button's caption shows it ("0" for 0).
    double resetValue() const;
    /// Sets the value the reset button and the 0 key go to.
    void setResetValue(double value);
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

    /// QDoubleSpinBox's validation, and beside it simple arithmetic in the locale's way of
    /// writing numbers ("2*3", "(10+2)/4", "-3+5", "100/3"): a text on its way to a value
    /// ("2*", "(") is Intermediate. A prefix and a suffix may be typed along or left out.
    QValidator::State validate(QString& input, int& pos) const override;
    /// QDoubleSpinBox's reading of @p text, or the value of its arithmetic.
    double valueFromText(const QString& text) const override;

    /// 36 x 140 for a vertical editor, 140 x 36 for a horizontal one; in NativeAppearance the
    /// style's, from those of a QToolButton, a QSlider and a QSpinBox side by side.
    QSize sizeHint() const override;
    /// The smallest size that still shows every part; in NativeAppearance the style's.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The thumb was taken: a drag begins.
    void sliderPressed();
    /// The thumb being dragged moved to @p value (its position).
    void sliderMoved(double value);
    /// The thumb was let go: the drag ends; with tracking off the value changes after this.
    void sliderReleased();

protected:
    /// Input, painting and size reach the editor; the widget's own font, palette, locale,
    /// enabled state and layout direction are the editor's.
    bool event(QEvent* event) override;

private:
    Q_DISABLE_COPY(DoubleSliderEditWidget)
    friend class DoubleSliderEditWidgetPrivate;
    std::unique_ptr<DoubleSliderEditWidgetPrivate> const d;
};
