#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

#include "SliderEdit/slideredit_export.h"

class SliderEditWidgetPrivate;

/**
 * @brief An integer editor: a numeric readout, two spin buttons, a "0" reset button and a ruler
 * with ticks and a 3D thumb.
 *
 * The value lies between minimum() and maximum(). The user changes it with the mouse (a press
 * or a drag along the ruler, the spin buttons, the reset button), with the wheel, and once the
 * widget has the focus with the keyboard: the arrow keys step by singleStep(), Page Up and
 * Page Down by pageStep(), Home and End go to the ends of the range and 0 to zero. Shift makes a
 * step a pageStep(), Ctrl a largeStep().
 *
 * Every change of the value, made by the user or by the program, emits valueChanged().
 *
 * The widget draws every pixel itself. Its colours follow the application's palette until a
 * colour is set; the readout uses the widget's font(), in bold unless the font says otherwise.
 * It takes whatever size its layout gives it; sizeHint() is 36 x 140 for the default vertical
 * orientation and 140 x 36 for a horizontal one.
 *
 * Property values are taken as they come, the way the editor takes them: an inverted range, a
 * negative size or a huge step never crashes nor overflows; what makes no sense draws little or
 * nothing.
 *
 * @code
 * auto* Edit = new SliderEditWidget(Dialog);
 * Edit->setOrientation(Qt::Horizontal);
 * Edit->setRange(-50, 50);
 * connect(Edit, &SliderEditWidget::valueChanged, SpinBox, &QSpinBox::setValue);
 * @endcode
 *
 * @image html horizontal-default.png "A horizontal editor (201 x 36) with the default properties"
 *
 * More pictures, one for each look the properties and the user give it, are in the
 * @ref gallery "gallery".
 */
class SLIDEREDIT_EXPORT SliderEditWidget : public QWidget {
    Q_OBJECT
    /// The value, within minimum() and maximum(); 0 by default.
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
    /// The lowest value; -128 by default.
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    /// The highest value; 127 by default.
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    /// The small step: arrow keys, spin buttons and the wheel; 1 by default.
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
    /// The medium step: Page Up, Page Down and any step with Shift; 10 by default.
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    /// The large step: any step with Ctrl; 100 by default.
    Q_PROPERTY(int largeStep READ largeStep WRITE setLargeStep)
    /// The direction of the ruler, and with it the whole layout; Qt::Vertical by default.
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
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
    /// The ticks on the ruler.
    enum TickStyle : int {
        NoTicks,     ///< no ticks
        MinMaxTicks, ///< long ticks at both ends and at zero
        AllTicks     ///< also short ticks at every tenth of the ruler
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

    /// A vertical editor with the value 0 in the range -128..127 and every other property at
    /// its default.
    explicit SliderEditWidget(QWidget* parent = nullptr);
    /// An editor with the given @p orientation, otherwise as the one above.
    explicit SliderEditWidget(Qt::Orientation orientation, QWidget* parent = nullptr);
    /// Destroys the editor.
    ~SliderEditWidget() override;

    /// The current value, between minimum() and maximum(); 0 until set.
    int value() const;
    /// The lowest value; -128 by default.
    int minimum() const;
    /// Sets the lowest value; a value below it moves up to it (and emits valueChanged()).
    void setMinimum(int minimum);
    /// The highest value; 127 by default.
    int maximum() const;
    /// Sets the highest value; a value above it moves down to it (and emits valueChanged()).
    void setMaximum(int maximum);

    /// The small step, taken by the arrow keys, the spin buttons and the wheel; 1 by default.
    int singleStep() const;
    /// Sets the small step.
    void setSingleStep(int step);
    /// The medium step, taken by Page Up, Page Down and any step with Shift; 10 by default.
    int pageStep() const;
    /// Sets the medium step.
    void setPageStep(int step);
    /// The large step, taken by any step with Ctrl; 100 by default.
    int largeStep() const;
    /// Sets the large step.
    void setLargeStep(int step);

    /// The direction of the ruler; Qt::Vertical unless given to the constructor or set.
    Qt::Orientation orientation() const;

    /// Which ticks the ruler shows; AllTicks by default.
    TickStyle tickStyle() const;
    /// Sets which ticks the ruler shows; a value outside TickStyle is ignored.
    void setTickStyle(TickStyle style);
    /// The width of the readout in the horizontal layout, in pixels; 30 by default.
    int displayWidth() const;
    /// Sets the width of the readout in the horizontal layout; the size hints follow.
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

    /// 36 x 140 for a vertical editor, 140 x 36 for a horizontal one.
    QSize sizeHint() const override;
    /// The smallest size that still shows every part.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Sets the value, moved into the range; emits valueChanged() when it changes.
    void setValue(int value);
    /// Sets minimum() and then maximum().
    void setRange(int minimum, int maximum);
    /// Turns the editor on its side; the size hint and the size policy turn with it.
    void setOrientation(Qt::Orientation orientation);

Q_SIGNALS:
    /// The value changed to @p value, by the user or by the program; an unchanged value emits
    /// nothing.
    void valueChanged(int value);

protected:
    /// Keeps the readout's font and the enabled state with the widget's own.
    bool event(QEvent* event) override;

private:
    Q_DISABLE_COPY(SliderEditWidget)
    friend class SliderEditWidgetPrivate;
    std::unique_ptr<SliderEditWidgetPrivate> const d;
};
