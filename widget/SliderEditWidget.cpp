// SPDX-License-Identifier: MIT
#include "SliderEdit/SliderEditWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QSizePolicy>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <type_traits>

#include "controls/KTValEdt.h"
#include "platform/components/Forms.h"
#include "platform/host/HostEmbedding.h"

namespace {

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

// Runs Run(Action) and reports what it throws. Every change of the control comes through here,
// so its handlers are written once, whatever the change.
void RunGuarded(void (*Run)(const void*), const void* Action) {
    try {
        Run(Action);
    } catch (const std::exception& E) {
        qWarning("SliderEditWidget: %s", E.what());
    } catch (...) {
        qWarning("SliderEditWidget: unknown exception");
    }
}

} // namespace

class SliderEditWidgetPrivate;

namespace {

// The control as the widget hosts it: the readout shows the widget's text, and what the user asks
// of the value becomes an action of the slider.
class TWidgetSliderEdit final : public TSliderEdit {
public:
    TWidgetSliderEdit(TComponent* AOwner, SliderEditWidgetPrivate& AHost)
        : TSliderEdit(AOwner), Host(AHost) {}

protected:
    String ReadoutText() const override;
    void UserRequest(TUserRequest Request, bool Decrease, int Value) override;

private:
    SliderEditWidgetPrivate& Host;
};

// Hands the editor's text to the widget's validate().
class TReadoutValidator final : public QValidator {
public:
    TReadoutValidator(const SliderEditWidgetPrivate& AHost, QObject* Parent)
        : QValidator(Parent), Host(AHost) {}
    State validate(QString& Input, int& Pos) const override;

private:
    const SliderEditWidgetPrivate& Host;
};

} // namespace

class SliderEditWidgetPrivate : public QObject {
public:
    SliderEditWidgetPrivate(SliderEditWidget* Q, Qt::Orientation Orientation) : q(Q) {
        JoinApplication();
        // Owned by the application, which hands the desktop's colour changes to its
        // components; destroyed with the widget.
        Control = std::make_unique<TWidgetSliderEdit>(Application, *this);
        for (int Role = 0; Role < kColorRoleCount; ++Role)
            Defaults[Role] = Read(static_cast<TColorRole>(Role));
        // The slider's state leads; a change the control makes on its own follows into it.
        Control->OnChange = [this](TObject*) {
            if (Syncing == 0)
                q->setValue(Control->Value());
        };
        if (Orientation == Qt::Horizontal)
            Control->SetRulerDirection(rdHorizontal);
        SyncFont();
        Control->SetEnabled(q->isEnabled());
        Control->AdoptWindow(HostAdoptWidget(q));
        // Installed after the control's window, so it sees the widget's events first.
        q->installEventFilter(this);
        SyncFlags();
    }

    // Runs a change of the control; what fails inside is reported, and the widget goes on.
    template <typename F> void Guard(F&& Action) const {
        RunGuarded([](const void* A) { (*static_cast<const std::remove_reference_t<F>*>(A))(); },
                   &Action);
    }

    // A change of the control that the slider made: not reported back to it.
    template <typename F> void Sync(F&& Action) {
        ++Syncing;
        Guard(Action);
        --Syncing;
    }

    TColor Read(TColorRole Role) const { return Control->RoleColor(Role); }

    void Write(TColorRole Role, TColor Value) {
        Guard([&] { Control->SetRoleColor(Role, Value); });
        if (Editor != nullptr && (Role == crDisplayBackground || Role == crDisplayText))
            StyleEditor();
    }

    // A role's colour; an invalid colour gives the role its default back.
    QColor Color(TColorRole Role) const;
    void SetColor(TColorRole Role, const QColor& Value);

    // The readout's font: the widget's, in bold unless the font's weight was chosen.
    QFont ReadoutFont() const {
        QFont F = q->font();
        if ((F.resolveMask() & QFont::WeightResolved) == 0)
            F.setBold(true);
        return F;
    }

    // The readout takes the widget's font: its family, pixel size and style, bold unless the
    // font's weight was chosen, and keeps its own colour.
    void SyncFont() {
        Guard([&] {
            const QFont F = ReadoutFont();
            TFont Font;
            Font.Assign(Control->Font());
            Font.SetName(F.family().toStdString());
            Font.SetHeight(-std::max(QFontInfo(F).pixelSize(), 1));
            TFontStyles Style;
            if (F.bold())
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
        if (Editor != nullptr)
            StyleEditor();
    }

    // The size along the ruler at which the track has one pixel left, for the current parts.
    int MinimumLength() const {
        const bool Vertical = Control->RulerDirection() == rdVertical;
        const int64_t Along = Vertical ? Control->Height() : Control->Width();
        const int64_t Length = int64_t{Along} - Control->TrackLength() + 1;
        return static_cast<int>(std::clamp<int64_t>(Length, 1, QWIDGETSIZE_MAX));
    }

    // --- The slider's state in the control ----------------------------------------------------

    // The control shows the slider's position, which is its value but while the thumb is
    // dragged with tracking off.
    void SyncPosition() {
        if (Control->Value() != q->sliderPosition())
            Sync([&] { Control->SetValue(q->sliderPosition()); });
        ReadoutDirty = true;
        Control->ReadoutChanged();
    }

    void SyncRange() {
        Sync([&] {
            Control->SetMinValue(q->minimum());
            Control->SetMaxValue(q->maximum());
        });
        SyncPosition();
    }

    void SyncSteps() {
        Control->SetSmallChange(q->singleStep());
        Control->SetMediumChange(q->pageStep());
    }

    void SyncOrientation() {
        const TRulerDirection Direction =
            q->orientation() == Qt::Vertical ? rdVertical : rdHorizontal;
        if (Control->RulerDirection() == Direction)
            return;
        Guard([&] {
            Control->SetRulerDirection(Direction);
            Control->SetBounds(0, 0, q->width(), q->height());
        });
        q->updateGeometry();
        PlaceEditor();
    }

    // The slider's flags that change no state of its own, read whenever they can matter.
    void SyncFlags() {
        Guard([&] {
            Control->SetInvertedRuler(q->invertedAppearance());
            Control->SetInvertedKeys(q->invertedControls());
            Control->SetMirrored(q->isRightToLeft());
        });
    }

    // --- The user's input as actions of the slider --------------------------------------------

    // A move to Value, reported as QSlider reports a move of its thumb (SliderMove).
    void MoveTo(int Value) {
        q->setSliderPosition(Value);
        // With tracking on the move has already been applied.
        if (q->sliderPosition() != q->value())
            q->triggerAction(QAbstractSlider::SliderMove);
    }

    void UserRequest(TUserRequest Request, bool Decrease, int Value) {
        using A = QAbstractSlider;
        switch (Request) {
        case urSmallStep:
            return q->triggerAction(Decrease ? A::SliderSingleStepSub : A::SliderSingleStepAdd);
        case urMediumStep:
            return q->triggerAction(Decrease ? A::SliderPageStepSub : A::SliderPageStepAdd);
        case urMinimum:
            return q->triggerAction(A::SliderToMinimum);
        case urMaximum:
            return q->triggerAction(A::SliderToMaximum);
        case urDrag:
            if (!q->isSliderDown())
                q->setSliderDown(true);
            q->setSliderPosition(Value);
            return SyncPosition();
        case urDragPastEnd:
            // As QSlider, a thumb being dragged stops at the end the pointer went past.
            if (q->isSliderDown()) {
                q->setSliderPosition(Value);
                SyncPosition();
            }
            return;
        case urRelease:
            if (q->isSliderDown())
                q->setSliderDown(false);
            return;
        default:
            return MoveTo(Value);
        }
    }

    // --- The readout's text -------------------------------------------------------------------

    QString TextOf(int Value) const {
        if (!SpecialText.isEmpty() && Value == q->minimum())
            return SpecialText;
        return Prefix + q->textFromValue(Value) + Suffix;
    }

    // Made again when next painted after a change: the text may come from a subclass's
    // textFromValue(), which is not there yet while the widget is being made.
    const String& ReadoutBytes() const {
        if (ReadoutDirty) {
            Readout = TextOf(q->sliderPosition()).toStdString();
            ReadoutDirty = false;
        }
        return Readout;
    }

    void TextChanged() {
        ReadoutDirty = true;
        Control->ReadoutChanged();
    }

    // The typed text without the prefix and the suffix, where they are.
    QString Stripped(const QString& Text) const {
        QStringView View(Text);
        if (!Prefix.isEmpty() && View.startsWith(Prefix))
            View = View.mid(Prefix.size());
        if (!Suffix.isEmpty() && View.endsWith(Suffix))
            View.chop(Suffix.size());
        return View.trimmed().toString();
    }

    QValidator::State Validate(QString& Input, int& Pos) const { return q->validate(Input, Pos); }

    // The value a typed text stands for, if it is one.
    std::optional<int> ValueOfText(QString Text) const;

    // --- Typing into the readout --------------------------------------------------------------

    // The editor is not hidden by the widget; it may be out of sight with a hidden parent.
    bool Editing() const { return Editor != nullptr && !Editor->isHidden(); }

    void StyleEditor() {
        Editor->setFont(ReadoutFont());
        QPalette P = Editor->palette();
        P.setColor(QPalette::Base, Color(crDisplayBackground));
        P.setColor(QPalette::Text, Color(crDisplayText));
        Editor->setPalette(P);
    }

    // Over the readout, inside its frame.
    void PlaceEditor() {
        if (Editor == nullptr)
            return;
        SyncFlags();
        // The readout's sizes are unchecked properties: what lies outside the widget is cut.
        const TRect R = Control->ReadoutRect();
        const int Left = std::clamp(R.Left, 0, q->width());
        const int Top = std::clamp(R.Top, 0, q->height());
        const int Right = std::clamp(R.Right, Left, q->width());
        const int Bottom = std::clamp(R.Bottom, Top, q->height());
        Editor->setGeometry(QRect(Left, Top, Right - Left, Bottom - Top).adjusted(1, 1, -1, -1));
    }

    void StartEditing(const QString& Text, bool SelectAll) {
        if (Editing() || !q->isEnabled())
            return;
        if (Editor == nullptr) {
            Editor = new QLineEdit(q);
            Editor->setObjectName(QStringLiteral("qt_slideredit_lineedit"));
            Editor->setFrame(false);
            Editor->setAlignment(Qt::AlignCenter);
            Editor->setValidator(new TReadoutValidator(*this, Editor));
            Editor->installEventFilter(this);
            connect(Editor, &QLineEdit::textEdited, this, [this](const QString& Typed) {
                if (KeyboardTracking)
                    ApplyTyped(Typed);
            });
            StyleEditor();
        }
        ValueBefore = q->value();
        PlaceEditor();
        Editor->setText(Text);
        if (SelectAll)
            Editor->selectAll();
        Editor->show();
        Editor->setFocus(Qt::OtherFocusReason);
        if (!SelectAll && KeyboardTracking)
            ApplyTyped(Text);
    }

    // A typed value in the range; one outside it waits for the commit, which moves it in.
    void ApplyTyped(const QString& Typed) {
        const std::optional<int> Value = ValueOfText(Typed);
        if (Value && *Value >= q->minimum() && *Value <= q->maximum())
            MoveTo(*Value);
    }

    // Ends typing; the focus goes back to the widget unless it is moving elsewhere.
    void StopEditing(bool KeepFocus) {
        if (!Editing())
            return;
        const bool HadFocus = Editor->hasFocus();
        Closing = true;
        if (KeepFocus && HadFocus)
            q->setFocus(Qt::OtherFocusReason);
        Editor->hide();
        Closing = false;
        TextChanged();
    }

    void Commit(bool KeepFocus) {
        if (!Editing())
            return;
        if (const std::optional<int> Value = ValueOfText(Editor->text()))
            MoveTo(*Value);
        StopEditing(KeepFocus);
        Q_EMIT q->editingFinished();
    }

    void Cancel() {
        StopEditing(true);
        MoveTo(ValueBefore);
    }

    // Up and Down step from the typed value.
    void StepWhileEditing(bool Up) {
        if (const std::optional<int> Value = ValueOfText(Editor->text()))
            MoveTo(*Value);
        q->triggerAction(Up ? QAbstractSlider::SliderSingleStepAdd
                            : QAbstractSlider::SliderSingleStepSub);
        Editor->setText(TextOf(q->value()));
        Editor->selectAll();
    }

    bool EditorEvent(QEvent* E) {
        switch (E->type()) {
        case QEvent::KeyPress: {
            auto* Key = static_cast<QKeyEvent*>(E);
            switch (Key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                Commit(true);
                return true;
            case Qt::Key_Escape:
                Cancel();
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                StepWhileEditing(Key->key() == Qt::Key_Up);
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                if ((Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0)
                    return false;
                Commit(true);
                q->focusNextPrevChild(Key->key() == Qt::Key_Tab &&
                                      (Key->modifiers() & Qt::ShiftModifier) == 0);
                return true;
            default:
                return false;
            }
        }
        case QEvent::ShortcutOverride: {
            // Enter and Escape belong to the editor while it is open, not to the dialog.
            const int Key = static_cast<QKeyEvent*>(E)->key();
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Escape)
                E->accept();
            return false;
        }
        case QEvent::FocusOut:
            // The editor's own menu takes the focus for a while; anything else commits.
            if (!Closing && static_cast<QFocusEvent*>(E)->reason() != Qt::PopupFocusReason)
                Commit(false);
            return false;
        default:
            return false;
        }
    }

    // The keys and clicks that start typing, seen before the control's window sees them.
    bool WidgetEvent(QEvent* E) {
        switch (E->type()) {
        case QEvent::Paint:
            SyncFlags();
            SyncOrientation();
            if (Control->Value() != q->sliderPosition())
                SyncPosition();
            return false;
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::MouseButtonPress:
            SyncFlags();
            return E->type() == QEvent::KeyPress && StartByKey(static_cast<QKeyEvent*>(E));
        case QEvent::MouseButtonDblClick: {
            auto* Mouse = static_cast<QMouseEvent*>(E);
            const TRect R = Control->ReadoutRect();
            const QPoint P = Mouse->position().toPoint();
            if (Mouse->button() != Qt::LeftButton || P.x() < R.Left || P.x() >= R.Right ||
                P.y() < R.Top || P.y() >= R.Bottom)
                return false;
            StartEditing(q->text(), true);
            return true;
        }
        default:
            return false;
        }
    }

    bool StartByKey(QKeyEvent* Key) {
        if ((Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
            return false;
        if (Key->key() == Qt::Key_F2) {
            StartEditing(q->text(), true);
            return true;
        }
        const QString Typed = Key->text();
        if (Typed.size() != 1 ||
            !(Typed == QLatin1String("-") ||
              (Typed.at(0) >= QLatin1Char('1') && Typed.at(0) <= QLatin1Char('9'))))
            return false;
        StartEditing(Typed, false);
        return true;
    }

    bool eventFilter(QObject* Watched, QEvent* E) override {
        if (Watched == q)
            return WidgetEvent(E);
        if (Watched == Editor)
            return EditorEvent(E);
        return false;
    }

    SliderEditWidget* const q;
    std::unique_ptr<TWidgetSliderEdit> Control;
    TColor Defaults[kColorRoleCount] = {};
    int Syncing = 0;

    QString Prefix;
    QString Suffix;
    QString SpecialText;
    bool KeyboardTracking = true;
    mutable String Readout;
    mutable bool ReadoutDirty = true;

    QPointer<QLineEdit> Editor;
    int ValueBefore = 0;
    // The editor is being closed by the widget: its loss of the focus commits nothing.
    bool Closing = false;
};

// Called from many places: defined once here, not inline in the class.

QColor SliderEditWidgetPrivate::Color(TColorRole Role) const {
    return ToQColor(Read(Role));
}

void SliderEditWidgetPrivate::SetColor(TColorRole Role, const QColor& Value) {
    Write(Role, Value.isValid() ? ToTColor(Value) : Defaults[Role]);
}

std::optional<int> SliderEditWidgetPrivate::ValueOfText(QString Text) const {
    if (!SpecialText.isEmpty() && Text.compare(SpecialText, Qt::CaseInsensitive) == 0)
        return q->minimum();
    int Pos = 0;
    if (q->validate(Text, Pos) != QValidator::Acceptable)
        return std::nullopt;
    return q->valueFromText(Stripped(Text));
}

namespace {

String TWidgetSliderEdit::ReadoutText() const {
    return Host.ReadoutBytes();
}

void TWidgetSliderEdit::UserRequest(TUserRequest Request, bool Decrease, int Value) {
    Host.UserRequest(Request, Decrease, Value);
}

QValidator::State TReadoutValidator::validate(QString& Input, int& Pos) const {
    return Host.Validate(Input, Pos);
}

} // namespace

SliderEditWidget::SliderEditWidget(QWidget* parent) : SliderEditWidget(Qt::Vertical, parent) {}

SliderEditWidget::SliderEditWidget(Qt::Orientation orientation, QWidget* parent)
    : QAbstractSlider(parent), d(std::make_unique<SliderEditWidgetPrivate>(this, orientation)) {
    setFocusPolicy(Qt::StrongFocus);
    setOrientation(orientation);
    setRange(-128, 127);
    setSingleStep(1);
    setPageStep(10);
    QSizePolicy Policy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::Slider);
    if (orientation == Qt::Vertical)
        Policy.transpose();
    setSizePolicy(Policy);
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
}

// The editor goes first, then the control, which lets go of the widget while the widget is whole.
SliderEditWidget::~SliderEditWidget() {
    // The editor, which may hold the focus, goes while the widget is whole: its loss of the focus
    // asks the widget's validator and filters.
    // Nothing of the widget's watches it while it goes.
    d->Closing = true;
    std::unique_ptr<QLineEdit> Editor(d->Editor.data());
    d->Editor.clear();
    if (Editor != nullptr)
        Editor->removeEventFilter(d.get());
    Editor.reset();
    removeEventFilter(d.get());
    d->Control.reset();
}

void SliderEditWidget::sliderChange(SliderChange change) {
    switch (change) {
    case SliderRangeChange:
        d->SyncRange();
        break;
    case SliderOrientationChange:
        d->SyncOrientation();
        break;
    case SliderStepsChange:
        d->SyncSteps();
        break;
    case SliderValueChange:
        d->SyncPosition();
        break;
    }
    QAbstractSlider::sliderChange(change);
}

void SliderEditWidget::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

void SliderEditWidget::wheelEvent(QWheelEvent* event) {
    QWidget::wheelEvent(event);
}

void SliderEditWidget::stepUp() {
    triggerAction(SliderSingleStepAdd);
}

void SliderEditWidget::stepDown() {
    triggerAction(SliderSingleStepSub);
}

QString SliderEditWidget::prefix() const {
    return d->Prefix;
}

void SliderEditWidget::setPrefix(const QString& prefix) {
    d->Prefix = prefix;
    d->TextChanged();
}

QString SliderEditWidget::suffix() const {
    return d->Suffix;
}

void SliderEditWidget::setSuffix(const QString& suffix) {
    d->Suffix = suffix;
    d->TextChanged();
}

QString SliderEditWidget::specialValueText() const {
    return d->SpecialText;
}

void SliderEditWidget::setSpecialValueText(const QString& text) {
    d->SpecialText = text;
    d->TextChanged();
}

QString SliderEditWidget::text() const {
    return d->Editing() ? d->Editor->text() : d->TextOf(sliderPosition());
}

bool SliderEditWidget::keyboardTracking() const {
    return d->KeyboardTracking;
}

void SliderEditWidget::setKeyboardTracking(bool enable) {
    d->KeyboardTracking = enable;
}

QString SliderEditWidget::textFromValue(int value) const {
    QLocale Locale = locale();
    Locale.setNumberOptions(Locale.numberOptions() | QLocale::OmitGroupSeparator);
    return Locale.toString(value);
}

int SliderEditWidget::valueFromText(const QString& text) const {
    bool Ok = false;
    const int Value = locale().toInt(text, &Ok);
    return Ok ? Value : 0;
}

// A decimal number is a value when valueFromText() reads it as one, so a subclass's notation
// keeps the last word.
QValidator::State SliderEditWidget::validate(QString& input, int& /*pos*/) const {
    const QString& Special = d->SpecialText;
    if (!Special.isEmpty() && Special.startsWith(input, Qt::CaseInsensitive))
        return input.size() == Special.size() ? QValidator::Acceptable : QValidator::Intermediate;
    const QString Text = d->Stripped(input);
    if (Text.isEmpty() || Text == QLatin1String("-") || Text == QLatin1String("+"))
        return QValidator::Intermediate;
    const int Value = valueFromText(Text);
    if (textFromValue(Value).compare(Text, Qt::CaseInsensitive) == 0)
        return QValidator::Acceptable;
    bool Decimal = false;
    const int Number = locale().toInt(Text, &Decimal);
    return Decimal && Number == Value ? QValidator::Acceptable : QValidator::Invalid;
}

int SliderEditWidget::largeStep() const {
    return d->Control->LargeChange();
}

void SliderEditWidget::setLargeStep(int step) {
    d->Control->SetLargeChange(step);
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

// Input, painting and size reach the control through its window; the widget's own font,
// enabled state and layout direction are the control's.
bool SliderEditWidget::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
        d->SyncFont();
        updateGeometry();
        d->PlaceEditor();
        break;
    case QEvent::EnabledChange:
        d->Guard([&] { d->Control->SetEnabled(isEnabled()); });
        if (!isEnabled())
            d->Commit(false);
        break;
    case QEvent::LayoutDirectionChange:
        d->SyncFlags();
        d->PlaceEditor();
        break;
    case QEvent::Resize:
        // The control has taken the new size from its window by now.
        d->PlaceEditor();
        break;
    default:
        break;
    }
    return QAbstractSlider::event(event);
}
