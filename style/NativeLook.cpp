// SPDX-License-Identifier: MIT
#include "style/NativeLook.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegion>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// The lengths QSlider's size hint gives: its length, and the room each row of ticks adds.
constexpr int kSliderHintLength = 84;
constexpr int kTickSpace = 5;
// QLineEdit's margins around its text.
constexpr int kLineEditVerticalMargin = 1;
constexpr int kLineEditHorizontalMargin = 2;

QStyle* StyleOf(const TNativeState& State) {
    return State.Style ? State.Style : QApplication::style();
}

const QWidget* SliderWidgetOf(const TNativeState& State) {
    return State.SliderWidget ? State.SliderWidget : State.Widget;
}

const QWidget* SpinBoxWidgetOf(const TNativeState& State) {
    return State.SpinBoxWidget ? State.SpinBoxWidget : State.Widget;
}

const QWidget* ResetWidgetOf(const TNativeState& State) {
    return State.ResetWidget ? State.ResetWidget : State.Widget;
}

bool Horizontal(const TNativeState& State) {
    return State.Orientation == Qt::Horizontal;
}

bool IsRulerPart(TNativePart Part) {
    return Part == TNativePart::Groove || Part == TNativePart::Handle ||
           Part == TNativePart::PageTowardsMinimum || Part == TNativePart::PageTowardsMaximum;
}

bool IsSpinBoxPart(TNativePart Part) {
    return Part == TNativePart::Readout || Part == TNativePart::Increase ||
           Part == TNativePart::Decrease;
}

// The palette as a widget of the state hands it to its style: in the colour group of its state.
QPalette PaletteOf(const TNativeState& State) {
    QPalette Palette = State.Palette;
    Palette.setCurrentColorGroup(!State.Enabled       ? QPalette::Disabled
                                 : State.WindowActive ? QPalette::Active
                                                      : QPalette::Inactive);
    return Palette;
}

// What QStyleOption::initFrom takes of a widget, for a part of Size that the pointer is over
// when Hovered. Every part is drawn in its own coordinates, as a widget is.
void InitFrom(QStyleOption& Option, const TNativeState& State, QSize Size, bool Hovered) {
    Option.state = QStyle::State_None;
    if (State.Enabled)
        Option.state |= QStyle::State_Enabled;
    if (State.FocusByKeyboard)
        Option.state |= QStyle::State_KeyboardFocusChange;
    if (Hovered)
        Option.state |= QStyle::State_MouseOver;
    if (State.WindowActive)
        Option.state |= QStyle::State_Active;
    Option.direction = State.Mirrored ? Qt::RightToLeft : Qt::LeftToRight;
    Option.rect = QRect(QPoint(0, 0), Size);
    Option.palette = PaletteOf(State);
    Option.fontMetrics = QFontMetrics(State.Font);
}

// The options QToolButton, QSlider and QSpinBox make of themselves, for a part of Size.
QStyleOptionToolButton ToolButtonOption(const TNativeState& State, QSize Size) {
    QStyleOptionToolButton Option;
    InitFrom(Option, State, Size, State.Hovered == TNativePart::Reset);
    const bool Down = State.Pressed == TNativePart::Reset;
    Option.state |= Down ? QStyle::State_Sunken : QStyle::State_Raised;
    Option.subControls = QStyle::SC_ToolButton;
    Option.activeSubControls = Down ? QStyle::SC_ToolButton : QStyle::SC_None;
    Option.features = QStyleOptionToolButton::None;
    Option.arrowType = Qt::NoArrow;
    // A tool button with a text and no icon shows its text only.
    Option.toolButtonStyle = Qt::ToolButtonTextOnly;
    const int IconSize =
        StyleOf(State)->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, ResetWidgetOf(State));
    Option.iconSize = QSize(IconSize, IconSize);
    Option.text = State.ResetCaption;
    Option.font = State.Font;
    return Option;
}

QStyleOptionSlider SliderOption(const TNativeState& State, QSize Size) {
    QStyleOptionSlider Option;
    InitFrom(Option, State, Size, IsRulerPart(State.Hovered));
    if (State.Focused)
        Option.state |= QStyle::State_HasFocus;
    Option.orientation = State.Orientation;
    if (Horizontal(State))
        Option.state |= QStyle::State_Horizontal;
    Option.minimum = 0;
    Option.maximum = kNativeRange;
    Option.singleStep = 1;
    Option.pageStep = kNativeRange / 10;
    Option.tickPosition = State.TickStyle == ntNone ? QSlider::NoTicks : QSlider::TicksBothSides;
    // As QSlider: a horizontal ruler runs the other way right to left, and a vertical one has
    // its maximum at the top; the direction itself is left to right.
    Option.upsideDown =
        Horizontal(State) ? State.InvertedAppearance != State.Mirrored : !State.InvertedAppearance;
    Option.direction = Qt::LeftToRight;
    const double Fraction = std::clamp(State.Fraction, 0.0, 1.0);
    Option.sliderPosition = static_cast<int>(std::lround(Fraction * kNativeRange));
    Option.sliderValue = Option.sliderPosition;
    Option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (State.Pressed == TNativePart::Handle) {
        Option.activeSubControls = QStyle::SC_SliderHandle;
        Option.state |= QStyle::State_Sunken;
    } else if (State.Pressed == TNativePart::PageTowardsMinimum ||
               State.Pressed == TNativePart::PageTowardsMaximum) {
        Option.activeSubControls = QStyle::SC_SliderGroove;
        Option.state |= QStyle::State_Sunken;
    } else if (State.Hovered == TNativePart::Handle) {
        Option.activeSubControls = QStyle::SC_SliderHandle;
    } else if (State.Hovered == TNativePart::PageTowardsMinimum ||
               State.Hovered == TNativePart::PageTowardsMaximum) {
        Option.activeSubControls = QStyle::SC_SliderGroove;
    } else {
        Option.activeSubControls = QStyle::SC_None;
    }
    return Option;
}

QStyleOptionSpinBox SpinBoxOption(const TNativeState& State, QSize Size) {
    QStyle* Style = StyleOf(State);
    const QWidget* Widget = SpinBoxWidgetOf(State);
    QStyleOptionSpinBox Option;
    InitFrom(Option, State, Size, IsSpinBoxPart(State.Hovered));
    if (State.Focused)
        Option.state |= QStyle::State_HasFocus;
    Option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    Option.subControls =
        QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    if (Style->styleHint(QStyle::SH_SpinBox_ButtonsInsideFrame, nullptr, Widget))
        Option.subControls |= QStyle::SC_SpinBoxFrame;
    const auto ControlOf = [](TNativePart Part) {
        return Part == TNativePart::Increase   ? QStyle::SC_SpinBoxUp
               : Part == TNativePart::Decrease ? QStyle::SC_SpinBoxDown
               : Part == TNativePart::Readout  ? QStyle::SC_SpinBoxEditField
                                               : QStyle::SC_None;
    };
    // As QAbstractSpinBox: a held button is the active one and sinks the whole box; otherwise
    // the part under the pointer is.
    const bool Held =
        State.Pressed == TNativePart::Increase || State.Pressed == TNativePart::Decrease;
    if (Held) {
        Option.activeSubControls = ControlOf(State.Pressed);
        Option.state |= QStyle::State_Sunken;
    } else {
        Option.activeSubControls = ControlOf(State.Hovered);
    }
    Option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    if (Style->styleHint(QStyle::SH_SpinControls_DisableOnBounds, nullptr, Widget)) {
        Option.stepEnabled = QAbstractSpinBox::StepNone;
        if (State.CanIncrease)
            Option.stepEnabled |= QAbstractSpinBox::StepUpEnabled;
        if (State.CanDecrease)
            Option.stepEnabled |= QAbstractSpinBox::StepDownEnabled;
    }
    Option.frame = true;
    return Option;
}

// The gap between two parts, as the style spaces widgets in a layout.
int GapOf(const TNativeState& State, Qt::Orientation Along) {
    QStyle* Style = StyleOf(State);
    int Gap = Style->pixelMetric(Along == Qt::Horizontal ? QStyle::PM_LayoutHorizontalSpacing
                                                         : QStyle::PM_LayoutVerticalSpacing);
    if (Gap < 0)
        Gap = Style->combinedLayoutSpacing(QSizePolicy::Slider, QSizePolicy::SpinBox, Along);
    return std::max(Gap, 0);
}

// The size hints of the parts, as the widgets measure themselves.
QSize ToolButtonHint(const TNativeState& State) {
    const QFontMetrics Metrics(State.Font);
    QSize Text = Metrics.size(Qt::TextShowMnemonic, State.ResetCaption);
    Text.rwidth() += 2 * Metrics.horizontalAdvance(u' ');
    const QStyleOptionToolButton Option = ToolButtonOption(State, Text);
    return StyleOf(State)->sizeFromContents(QStyle::CT_ToolButton, &Option, Text,
                                            ResetWidgetOf(State));
}

QSize SliderHint(const TNativeState& State, bool Minimum) {
    QStyle* Style = StyleOf(State);
    const QWidget* Widget = SliderWidgetOf(State);
    const QStyleOptionSlider Option = SliderOption(State, QSize());
    int Thickness = Style->pixelMetric(QStyle::PM_SliderThickness, &Option, Widget);
    if (State.TickStyle != ntNone)
        Thickness += 2 * kTickSpace;
    const QSize Contents = Horizontal(State) ? QSize(kSliderHintLength, Thickness)
                                             : QSize(Thickness, kSliderHintLength);
    QSize Hint = Style->sizeFromContents(QStyle::CT_Slider, &Option, Contents, Widget);
    if (Minimum) {
        const int Length = Style->pixelMetric(QStyle::PM_SliderLength, &Option, Widget);
        Horizontal(State) ? Hint.setWidth(Length) : Hint.setHeight(Length);
    }
    return Hint;
}

QSize SpinBoxHint(const TNativeState& State) {
    QStyle* Style = StyleOf(State);
    const QFontMetrics Metrics(State.Font);
    const QString& Widest = State.WidestText.isEmpty() ? State.Text : State.WidestText;
    // QAbstractSpinBox measures its widest text with a blank after it and room for the cursor,
    // and its line edit's height; the line edit's frame is the spin box's.
    const int Width = Metrics.horizontalAdvance(Widest + u' ') + 2;
    const int IconSize = Style->pixelMetric(QStyle::PM_SmallIconSize);
    const int TextHeight =
        std::max(Metrics.height(), std::max(14, IconSize - 2)) + 2 * kLineEditVerticalMargin;
    QStyleOptionFrame Field;
    Field.state = QStyle::State_Sunken;
    Field.lineWidth = 0;
    const int Height =
        Style->sizeFromContents(QStyle::CT_LineEdit, &Field, QSize(Width, TextHeight)).height();
    const QStyleOptionSpinBox Option = SpinBoxOption(State, QSize());
    return Style->sizeFromContents(QStyle::CT_SpinBox, &Option, QSize(Width, Height),
                                   SpinBoxWidgetOf(State));
}

QRect Mirror(const QRect& Rect, int Width) {
    return QRect(Width - Rect.x() - Rect.width(), Rect.y(), Rect.width(), Rect.height());
}

// A rectangle from its ends along one axis and its place across it, empty where the ends leave
// no room.
QRect Span(bool AlongX, int From, int To, int Across, int Thickness) {
    const int Length = std::max(0, To - From + 1);
    return AlongX ? QRect(From, Across, Length, Thickness) : QRect(Across, From, Thickness, Length);
}

int Along(const TNativeState& State, QPoint Point) {
    return Horizontal(State) ? Point.x() : Point.y();
}

// Where the text of the readout starts and its baseline, as QLineEdit places it in a field.
QPoint TextOrigin(const TNativeState& State, const QRect& Field) {
    const QFontMetrics Metrics(State.Font);
    const int Height = std::max(Metrics.boundingRect(State.Text).height(), Metrics.height());
    const Qt::Alignment Align = QStyle::visualAlignment(
        State.Mirrored ? Qt::RightToLeft : Qt::LeftToRight, State.TextAlignment);
    int Top;
    switch (Align & Qt::AlignVertical_Mask) {
    case Qt::AlignBottom:
        Top = Field.y() + Field.height() - Height - kLineEditVerticalMargin;
        break;
    case Qt::AlignTop:
        Top = Field.y() + kLineEditVerticalMargin;
        break;
    default:
        Top = Field.y() + (Field.height() - Height + 1) / 2;
        break;
    }
    const QRect Line(Field.x() + kLineEditHorizontalMargin, Top,
                     Field.width() - 2 * kLineEditHorizontalMargin, Height);
    const int Used =
        static_cast<int>(std::lround(QFontMetricsF(State.Font).horizontalAdvance(State.Text))) + 1;
    int Scroll = 0;
    if (Used <= Line.width()) {
        switch (Align & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) {
        case Qt::AlignRight:
            Scroll = Used - Line.width() + 1;
            break;
        case Qt::AlignHCenter:
            Scroll = (Used - Line.width()) / 2;
            break;
        default:
            break;
        }
    } else {
        // The cursor stays at the end of a text too wide for the field.
        Scroll = Used - Line.width() + 1;
    }
    return QPoint(Line.x() - Scroll, Line.y() + Metrics.ascent());
}

// The ticks of the ruler, each drawn by the style: a long tick as the style draws the tick at
// its minimum's end, a short one as the tick it draws between its ends, moved to the tick's
// fraction. So the ticks have the style's own colour, length and sides at any fractions, where
// the style's own ticks fall only at even intervals.
void PaintTicks(QPainter* Painter, const TNativeState& State, const TNativeLayout& Layout,
                const QStyleOptionSlider& Slider, const std::vector<double>& Fractions, bool Long) {
    QStyle* Style = StyleOf(State);
    const QWidget* Widget = SliderWidgetOf(State);
    // The groove is drawn too, as QSlider draws it before its ticks: a style may draw its ticks
    // with the pen the groove left. The clip keeps the ticks alone, off the handle's breadth.
    QStyleOptionSlider Option = Slider;
    Option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
    Option.tickInterval = Long ? kNativeRange : kNativeRange / 2;
    // Styles differ on whether their ticks run upside down; the model ticks do not, and each
    // tick goes where the handle's centre would be at its fraction.
    Option.upsideDown = false;
    const int Model = Long ? 0 : kNativeRange / 2;
    // The span the styles place their ticks over, which may differ from the handle's travel.
    const int Available = Style->pixelMetric(QStyle::PM_SliderSpaceAvailable, &Option, Widget);
    if (Fractions.empty() || Available <= 0)
        return;
    const auto Position = [&](int Value, bool UpsideDown) {
        return QStyle::sliderPositionFromValue(0, kNativeRange, Value, Available, UpsideDown);
    };
    // The model tick alone: a band around it narrower than the way to the next tick.
    const int Band = std::max(1, std::min(Layout.HandleLength, Available / 2));
    const int Centre = Position(Model, false) + Layout.HandleLength / 2;
    const QRect Local = Option.rect;
    const QRect Handle = Layout.Handle.translated(-Layout.Slider.topLeft());
    QRegion Clip = Horizontal(State) ? QRect(Centre - Band / 2, Local.y(), Band, Local.height())
                                     : QRect(Local.x(), Centre - Band / 2, Local.width(), Band);
    Clip -= Horizontal(State) ? QRect(Local.x(), Handle.y(), Local.width(), Handle.height())
                              : QRect(Handle.x(), Local.y(), Handle.width(), Local.height());
    for (const double Fraction : Fractions) {
        const int Value =
            static_cast<int>(std::lround(std::clamp(Fraction, 0.0, 1.0) * kNativeRange));
        const int Shift = Position(Value, Layout.UpsideDown) - Position(Model, false);
        Painter->save();
        Painter->translate(Horizontal(State) ? QPoint(Shift, 0) : QPoint(0, Shift));
        Painter->setClipRegion(Clip, Qt::IntersectClip);
        Style->drawComplexControl(QStyle::CC_Slider, &Option, Painter, Widget);
        Painter->restore();
    }
}

} // namespace

TNativeLayout LayoutNative(const TNativeState& State) {
    TNativeLayout Layout;
    QStyle* Style = StyleOf(State);
    const int Width = std::max(0, State.Size.width());
    const int Height = std::max(0, State.Size.height());
    const QSize Tool = ToolButtonHint(State).boundedTo(State.Size);
    const QSize Spin = SpinBoxHint(State);
    const QSize SliderSize = SliderHint(State, false);

    if (Horizontal(State)) {
        const int Gap = GapOf(State, Qt::Horizontal);
        Layout.SliderThickness = std::min(SliderSize.height(), Height);
        Layout.Reset = QRect(0, (Height - Tool.height()) / 2, Tool.width(), Tool.height());
        const int SpinWidth = std::min(Spin.width(), Width);
        const int SpinHeight = std::min(Spin.height(), Height);
        Layout.SpinBox = QRect(Width - SpinWidth, (Height - SpinHeight) / 2, SpinWidth, SpinHeight);
        Layout.Slider = Span(true, Layout.Reset.right() + 1 + Gap, Layout.SpinBox.left() - Gap - 1,
                             (Height - Layout.SliderThickness) / 2, Layout.SliderThickness);
    } else {
        const int Gap = GapOf(State, Qt::Vertical);
        Layout.SliderThickness = std::min(SliderSize.width(), Width);
        Layout.SpinBox = QRect(0, 0, Width, std::min(Spin.height(), Height));
        Layout.Reset = QRect(0, Height - Tool.height(), Tool.width(), Tool.height());
        Layout.Slider = Span(false, Layout.SpinBox.bottom() + 1 + Gap, Layout.Reset.top() - Gap - 1,
                             (Width - Layout.SliderThickness) / 2, Layout.SliderThickness);
    }
    if (State.Mirrored) {
        Layout.Reset = Mirror(Layout.Reset, Width);
        Layout.SpinBox = Mirror(Layout.SpinBox, Width);
        Layout.Slider = Mirror(Layout.Slider, Width);
    }

    // The spin box's parts, as the style puts them in a QSpinBox of its size.
    const QStyleOptionSpinBox Box = SpinBoxOption(State, Layout.SpinBox.size());
    const QWidget* BoxWidget = SpinBoxWidgetOf(State);
    const QPoint BoxAt = Layout.SpinBox.topLeft();
    Layout.Readout =
        Style->subControlRect(QStyle::CC_SpinBox, &Box, QStyle::SC_SpinBoxEditField, BoxWidget)
            .translated(BoxAt);
    Layout.Increase =
        Style->subControlRect(QStyle::CC_SpinBox, &Box, QStyle::SC_SpinBoxUp, BoxWidget)
            .translated(BoxAt);
    Layout.Decrease =
        Style->subControlRect(QStyle::CC_SpinBox, &Box, QStyle::SC_SpinBoxDown, BoxWidget)
            .translated(BoxAt);

    // The ruler's groove and handle.
    const QStyleOptionSlider Slider = SliderOption(State, Layout.Slider.size());
    const QWidget* SliderWidget = SliderWidgetOf(State);
    const QPoint SliderAt = Layout.Slider.topLeft();
    Layout.Groove =
        Style->subControlRect(QStyle::CC_Slider, &Slider, QStyle::SC_SliderGroove, SliderWidget)
            .translated(SliderAt);
    Layout.Handle =
        Style->subControlRect(QStyle::CC_Slider, &Slider, QStyle::SC_SliderHandle, SliderWidget)
            .translated(SliderAt);
    Layout.HandleLength = Horizontal(State) ? Layout.Handle.width() : Layout.Handle.height();
    Layout.UpsideDown = Slider.upsideDown;
    return Layout;
}

namespace {

// As a widget's painter begins: a style may draw with its pen, its background (under the gaps of
// a pattern) or its font.
void BeginLikeAWidget(QPainter* Painter, const TNativeState& State, const QPalette& Palette) {
    Painter->setFont(State.Font);
    Painter->setPen(Palette.color(QPalette::WindowText));
    Painter->setBackground(Palette.brush(QPalette::Window));
    Painter->setBrush(Qt::NoBrush);
}

// The key a part's picture is kept under in QPixmapCache: the raw bits of what the picture
// depends on, each number whole and each list or text after its length, so that two pictures
// share no key, and no number is written out as text at every paint. It starts with what every
// part depends on besides its own details: the style (its class too, as a new style may come
// where an old one was), the part's size and state, the palette and the device's pixel ratio.
class TPartKey {
public:
    TPartKey(const TNativeState& State, QLatin1StringView Part, const QStyleOption& Option,
             qreal Ratio) {
        QStyle* Style = StyleOf(State);
        Text.reserve(96);
        Text += QLatin1StringView("slideredit-native-");
        Text += Part;
        *this << reinterpret_cast<quintptr>(Style)
              << reinterpret_cast<quintptr>(Style->metaObject()) << static_cast<uint>(Option.state)
              << static_cast<uint>(Option.direction) << static_cast<uint>(Option.rect.width())
              << static_cast<uint>(Option.rect.height()) << Option.palette.cacheKey()
              << static_cast<uint>(Option.palette.currentColorGroup())
              << std::bit_cast<quint64>(static_cast<double>(Ratio));
    }
    TPartKey& operator<<(quint64 Number) {
        char16_t Units[4];
        std::memcpy(Units, &Number, sizeof Units);
        Text.append(QStringView(Units, 4));
        return *this;
    }
    TPartKey& operator<<(const QString& Words) {
        *this << static_cast<quint64>(Words.size());
        Text += Words;
        return *this;
    }
    TPartKey& operator<<(const std::vector<double>& Numbers) {
        *this << static_cast<quint64>(Numbers.size());
        for (const double Number : Numbers)
            *this << std::bit_cast<quint64>(Number);
        return *this;
    }

    QString Text;
};

// Draws a part at At through Draw, which paints it in the part's own coordinates. The part's
// picture is kept in QPixmapCache under Key, as the styles keep theirs, so an unchanged part
// costs a copy; under a style sheet, whose rules the key cannot name, each paint draws it anew.
template <class TDraw>
void DrawPart(QPainter* Painter, const TNativeState& State, const QPalette& Palette, QPoint At,
              QSize Size, const QString& Key, TDraw&& Draw) {
    if (StyleOf(State)->inherits("QStyleSheetStyle")) {
        Painter->save();
        Painter->translate(At);
        // A pattern starts at the part's own origin, as it does in a widget of its own.
        Painter->setBrushOrigin(0, 0);
        Draw(Painter);
        Painter->restore();
        return;
    }
    QPixmap Picture;
    if (!QPixmapCache::find(Key, &Picture)) {
        const qreal Ratio = Painter->device() ? Painter->device()->devicePixelRatio() : 1.0;
        Picture = QPixmap(Size * Ratio);
        Picture.setDevicePixelRatio(Ratio);
        Picture.fill(Qt::transparent);
        QPainter Part(&Picture);
        BeginLikeAWidget(&Part, State, Palette);
        Draw(&Part);
        Part.end();
        QPixmapCache::insert(Key, Picture);
    }
    Painter->drawPixmap(At, Picture);
}

qreal RatioOf(QPainter* Painter) {
    return Painter->device() ? Painter->device()->devicePixelRatio() : 1.0;
}

// The spin box's line edit has no frame of its own; a style fills its panel with Base.
QStyleOptionFrame FieldOption(const QStyleOptionSpinBox& Box, QSize Size) {
    QStyleOptionFrame Field;
    static_cast<QStyleOption&>(Field) = Box;
    Field.rect = QRect(QPoint(0, 0), Size);
    Field.state &= ~QStyle::State_Sunken;
    Field.lineWidth = 0;
    Field.midLineWidth = 0;
    return Field;
}

} // namespace

void PlaceHandleNative(const TNativeState& State, TNativeLayout& Layout) {
    const QStyleOptionSlider Slider = SliderOption(State, Layout.Slider.size());
    Layout.Handle = StyleOf(State)
                        ->subControlRect(QStyle::CC_Slider, &Slider, QStyle::SC_SliderHandle,
                                         SliderWidgetOf(State))
                        .translated(Layout.Slider.topLeft());
}

void PaintNative(QPainter* Painter, const TNativeState& State, const TNativeLayout& Layout) {
    QStyle* Style = StyleOf(State);
    const QPalette Palette = PaletteOf(State);
    const qreal Ratio = RatioOf(Painter);
    const QString FontKey = State.Font.key();
    const auto Whole = [](auto Number) {
        return static_cast<quint64>(static_cast<qint64>(Number));
    };
    Painter->save();
    BeginLikeAWidget(Painter, State, Palette);

    // Reset button
    if (!Layout.Reset.isEmpty()) {
        const QStyleOptionToolButton Option = ToolButtonOption(State, Layout.Reset.size());
        const QString Key = (TPartKey(State, QLatin1StringView("reset"), Option, Ratio)
                             << Whole(Option.activeSubControls) << FontKey << State.ResetCaption)
                                .Text;
        DrawPart(Painter, State, Palette, Layout.Reset.topLeft(), Layout.Reset.size(), Key,
                 [&](QPainter* Part) {
                     Style->drawComplexControl(QStyle::CC_ToolButton, &Option, Part,
                                               ResetWidgetOf(State));
                 });
    }

    // Ruler: groove and handle, then the ticks on both sides
    if (!Layout.Slider.isEmpty()) {
        const QStyleOptionSlider Option = SliderOption(State, Layout.Slider.size());
        Painter->save();
        Painter->translate(Layout.Slider.topLeft());
        Painter->setBrushOrigin(0, 0);
        Style->drawComplexControl(QStyle::CC_Slider, &Option, Painter, SliderWidgetOf(State));
        Painter->restore();
        if (State.TickStyle != ntNone) {
            const std::vector<double> Ends = {0.0, 1.0};
            const std::vector<double>& Long = State.TickStyle == ntMinMax ? Ends : State.LongTicks;
            const std::vector<double> None;
            const std::vector<double>& Short =
                State.TickStyle == ntMinMax ? None : State.ShortTicks;
            const QString Key =
                (TPartKey(State, QLatin1StringView("ticks"), Option, Ratio)
                 << Whole(Option.activeSubControls) << Whole(Option.upsideDown) << Long << Short)
                    .Text;
            DrawPart(Painter, State, Palette, Layout.Slider.topLeft(), Layout.Slider.size(), Key,
                     [&](QPainter* Part) {
                         PaintTicks(Part, State, Layout, Option, Long, true);
                         PaintTicks(Part, State, Layout, Option, Short, false);
                     });
        }
    }

    // Readout: the spin box's frame and buttons, the field, its text
    if (!Layout.SpinBox.isEmpty()) {
        const QWidget* Widget = SpinBoxWidgetOf(State);
        const QStyleOptionSpinBox Option = SpinBoxOption(State, Layout.SpinBox.size());
        const QStyleOptionFrame Field = FieldOption(Option, Layout.Readout.size());
        const QPoint FieldAt = Layout.Readout.topLeft() - Layout.SpinBox.topLeft();
        const QString Key = (TPartKey(State, QLatin1StringView("readout"), Option, Ratio)
                             << Whole(Option.activeSubControls) << Whole(Option.stepEnabled)
                             << Whole(FieldAt.x()) << Whole(FieldAt.y())
                             << Whole(Layout.Readout.width()) << Whole(Layout.Readout.height())
                             << Whole(State.TextAlignment.toInt()) << FontKey << State.Text)
                                .Text;
        DrawPart(Painter, State, Palette, Layout.SpinBox.topLeft(), Layout.SpinBox.size(), Key,
                 [&](QPainter* Part) {
                     Style->drawComplexControl(QStyle::CC_SpinBox, &Option, Part, Widget);
                     Part->translate(FieldAt);
                     Style->drawPrimitive(QStyle::PE_PanelLineEdit, &Field, Part, Widget);
                     if (State.Text.isEmpty())
                         return;
                     const QRect Contents =
                         Style->subElementRect(QStyle::SE_LineEditContents, &Field, Widget);
                     Part->setClipRect(Contents, Qt::IntersectClip);
                     Part->setPen(Field.palette.text().color());
                     Part->drawText(TextOrigin(State, Contents), State.Text);
                 });
    }
    Painter->restore();
}

TNativePart HitTestNative(const TNativeState& State, const TNativeLayout& Layout, QPoint Point) {
    QStyle* Style = StyleOf(State);
    if (Layout.SpinBox.contains(Point)) {
        const QStyleOptionSpinBox Option = SpinBoxOption(State, Layout.SpinBox.size());
        switch (Style->hitTestComplexControl(QStyle::CC_SpinBox, &Option,
                                             Point - Layout.SpinBox.topLeft(),
                                             SpinBoxWidgetOf(State))) {
        case QStyle::SC_SpinBoxUp:
            return TNativePart::Increase;
        case QStyle::SC_SpinBoxDown:
            return TNativePart::Decrease;
        default:
            return TNativePart::Readout;
        }
    }
    if (Layout.Reset.contains(Point))
        return TNativePart::Reset;
    if (Layout.Slider.contains(Point)) {
        const QStyleOptionSlider Option = SliderOption(State, Layout.Slider.size());
        switch (Style->hitTestComplexControl(
            QStyle::CC_Slider, &Option, Point - Layout.Slider.topLeft(), SliderWidgetOf(State))) {
        case QStyle::SC_SliderHandle:
            return TNativePart::Handle;
        case QStyle::SC_SliderGroove: {
            // As QSlider pages: toward the value under the pointer, read as the handle's centre.
            const double Fraction = FractionAtNative(State, Layout, Point);
            return Fraction > State.Fraction ? TNativePart::PageTowardsMaximum
                                             : TNativePart::PageTowardsMinimum;
        }
        default:
            return TNativePart::Groove;
        }
    }
    return TNativePart::None;
}

double FractionAtNative(const TNativeState& State, const TNativeLayout& Layout, QPoint Point) {
    // As QSlider turns a pixel into a value: the handle's travel along the groove.
    const int Least = Along(State, Layout.Groove.topLeft());
    const int Most = Along(State, Layout.Groove.bottomRight()) - Layout.HandleLength + 1;
    if (Most <= Least)
        return std::clamp(State.Fraction, 0.0, 1.0);
    const int HandleAt = Along(State, Point) - (Layout.HandleLength - 1) / 2;
    const int Value = QStyle::sliderValueFromPosition(0, kNativeRange, HandleAt - Least,
                                                      Most - Least, Layout.UpsideDown);
    return static_cast<double>(Value) / kNativeRange;
}

namespace {

// The editor's size from its parts' in a row (horizontally) or a column, a gap between each.
QSize Arrange(const TNativeState& State, QSize Tool, QSize Slider, QSize Spin) {
    if (Horizontal(State)) {
        const int Gap = GapOf(State, Qt::Horizontal);
        return QSize(Tool.width() + Gap + Slider.width() + Gap + Spin.width(),
                     std::max({Tool.height(), Slider.height(), Spin.height()}));
    }
    const int Gap = GapOf(State, Qt::Vertical);
    return QSize(std::max({Tool.width(), Slider.width(), Spin.width()}),
                 Spin.height() + Gap + Slider.height() + Gap + Tool.height());
}

} // namespace

QSize SizeHintNative(const TNativeState& State) {
    return Arrange(State, ToolButtonHint(State), SliderHint(State, false), SpinBoxHint(State));
}

QSize MinimumSizeHintNative(const TNativeState& State) {
    return Arrange(State, ToolButtonHint(State), SliderHint(State, true), SpinBoxHint(State));
}

bool AbsoluteSetOnPress(const TNativeState& State, Qt::MouseButton Button) {
    const QStyleOptionSlider Option = SliderOption(State, State.Size);
    const int Buttons = StyleOf(State)->styleHint(QStyle::SH_Slider_AbsoluteSetButtons, &Option,
                                                  SliderWidgetOf(State));
    return Button != Qt::NoButton && (Buttons & Button) == Button;
}

bool PageSetOnPress(const TNativeState& State, Qt::MouseButton Button) {
    const QStyleOptionSlider Option = SliderOption(State, State.Size);
    const int Buttons =
        StyleOf(State)->styleHint(QStyle::SH_Slider_PageSetButtons, &Option, SliderWidgetOf(State));
    return Button != Qt::NoButton && (Buttons & Button) == Button;
}
