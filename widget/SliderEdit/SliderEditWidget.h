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
    enum TickStyle {
        NoTicks,     ///< no ticks
        MinMaxTicks, ///< long ticks at both ends and at zero
        AllTicks     ///< also short ticks at every tenth of the ruler
    };
    Q_ENUM(TickStyle)

    /// The frame around the widget.
    enum BevelStyle {
        NoBevel,      ///< no frame
        LoweredBevel, ///< a sunken frame
        RaisedBevel,  ///< a raised frame
        SpaceBevel    ///< an empty frame in the background colour
    };
    Q_ENUM(BevelStyle)

    /// A vertical editor with the value 0 in the range -128..127.
    explicit SliderEditWidget(QWidget* parent = nullptr);
    /// An editor with the given orientation.
    explicit SliderEditWidget(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~SliderEditWidget() override;

    int value() const;
    int minimum() const;
    /// Sets the lowest value; a value below it moves up to it.
    void setMinimum(int minimum);
    int maximum() const;
    /// Sets the highest value; a value above it moves down to it.
    void setMaximum(int maximum);

    int singleStep() const;
    void setSingleStep(int step);
    int pageStep() const;
    void setPageStep(int step);
    int largeStep() const;
    void setLargeStep(int step);

    Qt::Orientation orientation() const;

    TickStyle tickStyle() const;
    void setTickStyle(TickStyle style);
    int displayWidth() const;
    void setDisplayWidth(int width);
    int sliderWidth() const;
    void setSliderWidth(int width);
    int spinButtonHeight() const;
    void setSpinButtonHeight(int height);
    BevelStyle bevelStyle() const;
    void setBevelStyle(BevelStyle style);
    int bevelWidth() const;
    void setBevelWidth(int width);
    int borderWidth() const;
    void setBorderWidth(int width);
    bool focusFrame() const;
    void setFocusFrame(bool show);

    // Each colour reads as it shows now; an invalid colour, like its reset, brings back the
    // default.
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& color);
    void resetBackgroundColor();
    QColor displayBackgroundColor() const;
    void setDisplayBackgroundColor(const QColor& color);
    void resetDisplayBackgroundColor();
    QColor displayFrameColor() const;
    void setDisplayFrameColor(const QColor& color);
    void resetDisplayFrameColor();
    QColor displayTextColor() const;
    void setDisplayTextColor(const QColor& color);
    void resetDisplayTextColor();
    QColor rulerColor() const;
    void setRulerColor(const QColor& color);
    void resetRulerColor();
    QColor sliderBorderColor() const;
    void setSliderBorderColor(const QColor& color);
    void resetSliderBorderColor();
    QColor sliderTopColor() const;
    void setSliderTopColor(const QColor& color);
    void resetSliderTopColor();
    QColor sliderMarkColor() const;
    void setSliderMarkColor(const QColor& color);
    void resetSliderMarkColor();
    QColor tickColor() const;
    void setTickColor(const QColor& color);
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
    /// The value changed, by the user or by the program.
    void valueChanged(int value);

protected:
    bool event(QEvent* event) override;

private:
    Q_DISABLE_COPY(SliderEditWidget)
    friend class SliderEditWidgetPrivate;
    std::unique_ptr<SliderEditWidgetPrivate> const d;
};
