#include "SliderEdit/SliderEditWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QPointer>
#include <QSizePolicy>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <exception>

#include "controls/KTValEdt.h"
#include "platform/components/Forms.h"
#include "platform/host/HostEmbedding.h"

namespace {

// The colours a program can set, in the order of the property list.
enum TColorRole {
    crBackground,
    crDisplayBackground,
    crDisplayFrame,
    crDisplayText,
    crRuler,
    crSliderBorder,
    crSliderTop,
    crSliderMark,
    crTick,
    kColorRoleCount
};

QColor ToQColor(TColor Color) {
    const TColor Rgb = ColorToRGB(Color);
    return QColor(Rgb & 0xFF, (Rgb >> 8) & 0xFF, (Rgb >> 16) & 0xFF);
}

TColor ToTColor(const QColor& Color) {
    const QRgb Rgb = Color.rgb();
    return static_cast<TColor>(qRed(Rgb) | (qGreen(Rgb) << 8) | (qBlue(Rgb) << 16));
}

// The platform joins the program's application when the first widget is made in it. A failure
// inside the editor is reported and the program goes on, where the platform's own handling
// would show a message box.
void JoinApplication() {
    static QPointer<QCoreApplication> Joined;
    if (!Joined.isNull() && Joined == QCoreApplication::instance())
        return;
    Joined = QCoreApplication::instance();
    Application->InitializeHosted();
    Application->OnException = [](TObject*, const Exception& E) {
        qWarning("SliderEditWidget: %s", E.Message().c_str());
    };
}

} // namespace

class SliderEditWidgetPrivate {
public:
    SliderEditWidgetPrivate(SliderEditWidget* Q, Qt::Orientation Orientation) : q(Q) {
        JoinApplication();
        // Owned by the application, which hands the desktop's colour changes to its
        // components; destroyed with the widget.
        Control = std::make_unique<TSliderEdit>(Application);
        for (int Role = 0; Role < kColorRoleCount; ++Role)
            Defaults[Role] = Read(static_cast<TColorRole>(Role));
        Control->OnChange = [this](TObject*) {
            Q_EMIT q->valueChanged(Control->Value());
        };
        if (Orientation == Qt::Horizontal)
            Control->SetRulerDirection(rdHorizontal);
        SyncFont();
        Control->SetEnabled(q->isEnabled());
        Control->AdoptWindow(HostAdoptWidget(q));
    }

    // Runs a change of the control; what fails inside is reported, and the widget goes on.
    template <typename F> void Guard(F&& Action) const {
        try {
            Action();
        } catch (const std::exception& E) {
            qWarning("SliderEditWidget: %s", E.what());
        } catch (...) {
            qWarning("SliderEditWidget: unknown exception");
        }
    }

    TColor Read(TColorRole Role) const {
        const TColors& C = *Control->Colors();
        switch (Role) {
        case crBackground:
            return C.Background();
        case crDisplayBackground:
            return C.NumBackground();
        case crDisplayFrame:
            return C.NumFrame();
        case crDisplayText:
            return Control->Font()->Color();
        case crRuler:
            return C.Ruler();
        case crSliderBorder:
            return C.SliderBorder();
        case crSliderTop:
            return C.SliderTop();
        case crSliderMark:
            return C.SliderMark();
        default:
            return C.TickMarks();
        }
    }

    void Write(TColorRole Role, TColor Value) {
        Guard([&] {
            TColors& C = *Control->Colors();
            switch (Role) {
            case crBackground:
                return C.SetBackground(Value);
            case crDisplayBackground:
                return C.SetNumBackground(Value);
            case crDisplayFrame:
                return C.SetNumFrame(Value);
            case crDisplayText:
                return Control->Font()->SetColor(Value);
            case crRuler:
                return C.SetRuler(Value);
            case crSliderBorder:
                return C.SetSliderBorder(Value);
            case crSliderTop:
                return C.SetSliderTop(Value);
            case crSliderMark:
                return C.SetSliderMark(Value);
            default:
                return C.SetTickMarks(Value);
            }
        });
    }

    QColor Color(TColorRole Role) const { return ToQColor(Read(Role)); }
    void SetColor(TColorRole Role, const QColor& Value) {
        Write(Role, Value.isValid() ? ToTColor(Value) : Defaults[Role]);
    }

    // The readout takes the widget's font: its family, pixel size and style, bold unless the
    // font's weight was chosen, and keeps its own colour.
    void SyncFont() {
        Guard([&] {
            const QFont F = q->font();
            TFont Font;
            Font.Assign(Control->Font());
            Font.SetName(F.family().toStdString());
            Font.SetHeight(-std::max(QFontInfo(F).pixelSize(), 1));
            TFontStyles Style;
            if ((F.resolveMask() & QFont::WeightResolved) == 0 || F.bold())
                Style << fsBold;
            if (F.italic())
                Style << fsItalic;
            if (F.underline())
                Style << fsUnderline;
            if (F.strikeOut())
                Style << fsStrikeOut;
            Font.SetStyle(Style);
            Control->SetFont(&Font);
        });
    }

    // The size along the ruler at which the track has one pixel left, for the current parts.
    int MinimumLength() const {
        const bool Vertical = Control->RulerDirection() == rdVertical;
        const int64_t Along = Vertical ? Control->Height() : Control->Width();
        const int64_t Length = int64_t{Along} - Control->TrackLength() + 1;
        return static_cast<int>(std::clamp<int64_t>(Length, 1, QWIDGETSIZE_MAX));
    }

    SliderEditWidget* const q;
    std::unique_ptr<TSliderEdit> Control;
    TColor Defaults[kColorRoleCount] = {};
};

SliderEditWidget::SliderEditWidget(QWidget* parent) : SliderEditWidget(Qt::Vertical, parent) {}

SliderEditWidget::SliderEditWidget(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), d(std::make_unique<SliderEditWidgetPrivate>(this, orientation)) {
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy Policy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::Slider);
    if (orientation == Qt::Vertical)
        Policy.transpose();
    setSizePolicy(Policy);
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
}

// The control goes first: it lets go of the widget while the widget is whole.
SliderEditWidget::~SliderEditWidget() {
    d->Control.reset();
}

int SliderEditWidget::value() const {
    return d->Control->Value();
}

void SliderEditWidget::setValue(int value) {
    d->Guard([&] { d->Control->SetValue(value); });
}

int SliderEditWidget::minimum() const {
    return d->Control->MinValue();
}

void SliderEditWidget::setMinimum(int minimum) {
    d->Guard([&] { d->Control->SetMinValue(minimum); });
}

int SliderEditWidget::maximum() const {
    return d->Control->MaxValue();
}

void SliderEditWidget::setMaximum(int maximum) {
    d->Guard([&] { d->Control->SetMaxValue(maximum); });
}

void SliderEditWidget::setRange(int minimum, int maximum) {
    setMinimum(minimum);
    setMaximum(maximum);
}

int SliderEditWidget::singleStep() const {
    return d->Control->SmallChange();
}

void SliderEditWidget::setSingleStep(int step) {
    d->Control->SetSmallChange(step);
}

int SliderEditWidget::pageStep() const {
    return d->Control->MediumChange();
}

void SliderEditWidget::setPageStep(int step) {
    d->Control->SetMediumChange(step);
}

int SliderEditWidget::largeStep() const {
    return d->Control->LargeChange();
}

void SliderEditWidget::setLargeStep(int step) {
    d->Control->SetLargeChange(step);
}

Qt::Orientation SliderEditWidget::orientation() const {
    return d->Control->RulerDirection() == rdVertical ? Qt::Vertical : Qt::Horizontal;
}

// The control turns its own bounds on their side; the widget keeps the size its layout gives
// it, and the layout hears of the new hint.
void SliderEditWidget::setOrientation(Qt::Orientation orientation) {
    if (orientation == this->orientation())
        return;
    d->Guard([&] {
        d->Control->SetRulerDirection(orientation == Qt::Vertical ? rdVertical : rdHorizontal);
        d->Control->SetBounds(0, 0, width(), height());
    });
    if (!testAttribute(Qt::WA_WState_OwnSizePolicy)) {
        setSizePolicy(sizePolicy().transposed());
        setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    }
    updateGeometry();
}

SliderEditWidget::TickStyle SliderEditWidget::tickStyle() const {
    return static_cast<TickStyle>(d->Control->TickStyle());
}

// The control knows its styles only: another number is no style of its.
void SliderEditWidget::setTickStyle(TickStyle style) {
    if (style < NoTicks || style > AllTicks)
        return;
    d->Guard([&] { d->Control->SetTickStyle(static_cast<TTickStyle>(style)); });
}

int SliderEditWidget::displayWidth() const {
    return d->Control->DisplayWidth();
}

void SliderEditWidget::setDisplayWidth(int width) {
    d->Guard([&] { d->Control->SetDisplayWidth(width); });
    updateGeometry();
}

int SliderEditWidget::sliderWidth() const {
    return d->Control->SliderWidth();
}

void SliderEditWidget::setSliderWidth(int width) {
    d->Guard([&] { d->Control->SetSliderWidth(width); });
    updateGeometry();
}

int SliderEditWidget::spinButtonHeight() const {
    return d->Control->SpinBtnHeight();
}

void SliderEditWidget::setSpinButtonHeight(int height) {
    d->Guard([&] { d->Control->SetSpinBtnHeight(height); });
    updateGeometry();
}

SliderEditWidget::BevelStyle SliderEditWidget::bevelStyle() const {
    return static_cast<BevelStyle>(d->Control->BevelStyle());
}

void SliderEditWidget::setBevelStyle(BevelStyle style) {
    if (style < NoBevel || style > SpaceBevel)
        return;
    d->Guard([&] { d->Control->SetBevelStyle(static_cast<TBevelCut>(style)); });
}

int SliderEditWidget::bevelWidth() const {
    return d->Control->BevelWidth();
}

void SliderEditWidget::setBevelWidth(int width) {
    d->Guard([&] { d->Control->SetBevelWidth(width); });
    updateGeometry();
}

int SliderEditWidget::borderWidth() const {
    return d->Control->BorderWidth();
}

void SliderEditWidget::setBorderWidth(int width) {
    d->Guard([&] { d->Control->SetBorderWidth(width); });
    updateGeometry();
}

bool SliderEditWidget::focusFrame() const {
    return d->Control->FocusRect();
}

void SliderEditWidget::setFocusFrame(bool show) {
    d->Guard([&] { d->Control->SetFocusRect(show); });
}

QColor SliderEditWidget::backgroundColor() const {
    return d->Color(crBackground);
}
void SliderEditWidget::setBackgroundColor(const QColor& color) {
    d->SetColor(crBackground, color);
}
void SliderEditWidget::resetBackgroundColor() {
    d->SetColor(crBackground, QColor());
}

QColor SliderEditWidget::displayBackgroundColor() const {
    return d->Color(crDisplayBackground);
}
void SliderEditWidget::setDisplayBackgroundColor(const QColor& color) {
    d->SetColor(crDisplayBackground, color);
}
void SliderEditWidget::resetDisplayBackgroundColor() {
    d->SetColor(crDisplayBackground, QColor());
}

QColor SliderEditWidget::displayFrameColor() const {
    return d->Color(crDisplayFrame);
}
void SliderEditWidget::setDisplayFrameColor(const QColor& color) {
    d->SetColor(crDisplayFrame, color);
}
void SliderEditWidget::resetDisplayFrameColor() {
    d->SetColor(crDisplayFrame, QColor());
}

QColor SliderEditWidget::displayTextColor() const {
    return d->Color(crDisplayText);
}
void SliderEditWidget::setDisplayTextColor(const QColor& color) {
    d->SetColor(crDisplayText, color);
}
void SliderEditWidget::resetDisplayTextColor() {
    d->SetColor(crDisplayText, QColor());
}

QColor SliderEditWidget::rulerColor() const {
    return d->Color(crRuler);
}
void SliderEditWidget::setRulerColor(const QColor& color) {
    d->SetColor(crRuler, color);
}
void SliderEditWidget::resetRulerColor() {
    d->SetColor(crRuler, QColor());
}

QColor SliderEditWidget::sliderBorderColor() const {
    return d->Color(crSliderBorder);
}
void SliderEditWidget::setSliderBorderColor(const QColor& color) {
    d->SetColor(crSliderBorder, color);
}
void SliderEditWidget::resetSliderBorderColor() {
    d->SetColor(crSliderBorder, QColor());
}

QColor SliderEditWidget::sliderTopColor() const {
    return d->Color(crSliderTop);
}
void SliderEditWidget::setSliderTopColor(const QColor& color) {
    d->SetColor(crSliderTop, color);
}
void SliderEditWidget::resetSliderTopColor() {
    d->SetColor(crSliderTop, QColor());
}

QColor SliderEditWidget::sliderMarkColor() const {
    return d->Color(crSliderMark);
}
void SliderEditWidget::setSliderMarkColor(const QColor& color) {
    d->SetColor(crSliderMark, color);
}
void SliderEditWidget::resetSliderMarkColor() {
    d->SetColor(crSliderMark, QColor());
}

QColor SliderEditWidget::tickColor() const {
    return d->Color(crTick);
}
void SliderEditWidget::setTickColor(const QColor& color) {
    d->SetColor(crTick, color);
}
void SliderEditWidget::resetTickColor() {
    d->SetColor(crTick, QColor());
}

QSize SliderEditWidget::sizeHint() const {
    return orientation() == Qt::Vertical ? QSize(36, 140) : QSize(140, 36);
}

QSize SliderEditWidget::minimumSizeHint() const {
    const QSize Hint = sizeHint();
    return orientation() == Qt::Vertical ? QSize(Hint.width(), d->MinimumLength())
                                         : QSize(d->MinimumLength(), Hint.height());
}

// Input, painting and size reach the control through its window; the widget's own font and
// enabled state are the control's.
bool SliderEditWidget::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
        d->SyncFont();
        updateGeometry();
        break;
    case QEvent::EnabledChange:
        d->Guard([&] { d->Control->SetEnabled(isEnabled()); });
        break;
    default:
        break;
    }
    return QWidget::event(event);
}
