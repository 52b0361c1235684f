// SPDX-License-Identifier: MIT
#include "SliderEditItem.h"

#include <QFocusEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QJSEngine>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QValidator>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>

#include "controls/KTValEdt.h"
#include "platform/components/Forms.h"
#include "platform/host/HostQuickEmbedding.h"

namespace {

QColor ToQColor(TColor Color) {
    const TColor Rgb = ColorToRGB(Color);
    return QColor(Rgb & 0xFF, (Rgb >> 8) & 0xFF, (Rgb >> 16) & 0xFF);
}

TColor ToTColor(const QColor& Color) {
    const QRgb Rgb = Color.rgb();
    return static_cast<TColor>(qRed(Rgb) | (qGreen(Rgb) << 8) | (qBlue(Rgb) << 16));
}

// The platform joins the program's application when the first item is made in it. A failure
// inside the editor is reported and the program goes on.
void JoinApplication() {
    static QPointer<QCoreApplication> Joined;
    if (!Joined.isNull() && Joined == QCoreApplication::instance())
        return;
    Joined = QCoreApplication::instance();
    Application->InitializeHosted();
    Application->OnException = [](TObject*, const Exception& E) {
        qWarning("SliderEdit: %s", E.Message().c_str());
    };
}

// The text field put over the readout while the user types.
constexpr char kEditorSource[] = R"(import QtQuick
TextInput {
    horizontalAlignment: TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    clip: true
    Accessible.ignored: true
}
)";

} // namespace

class SliderEditItemPrivate;

namespace {

// The control as the item hosts it: the readout shows the item's text, and what the user asks
// of the value goes to the item.
class TQuickSliderEdit final : public TSliderEdit {
public:
    TQuickSliderEdit(TComponent* AOwner, SliderEditItemPrivate& AHost)
        : TSliderEdit(AOwner), Host(AHost) {}

protected:
    String ReadoutText() const override;
    void UserRequest(TUserRequest Request, bool Decrease, int Value) override;

private:
    SliderEditItemPrivate& Host;
};

// Hands the typed text to the item's validation.
class TReadoutValidator final : public QValidator {
public:
    TReadoutValidator(const SliderEditItemPrivate& AHost, QObject* Parent)
        : QValidator(Parent), Host(AHost) {}
    State validate(QString& Input, int& Pos) const override;

private:
    const SliderEditItemPrivate& Host;
};

} // namespace

class SliderEditItemPrivate : public QObject {
    Q_OBJECT
public:
    explicit SliderEditItemPrivate(SliderEditItem* Q) : q(Q) {
        JoinApplication();
        Control = std::make_unique<TQuickSliderEdit>(Application, *this);
        for (int Role = 0; Role < kColorRoleCount; ++Role)
            Defaults[Role] = Read(static_cast<TColorRole>(Role));
        // The item's state leads; a change the control makes on its own follows into it.
        Control->OnChange = [this](TObject*) {
            if (Syncing == 0)
                q->setValue(Control->Value());
        };
        Font = QGuiApplication::font();
        SyncFont();
        Control->SetMinValue(From);
        Control->SetMaxValue(To);
        Control->AdoptWindow(HostAdoptItem(q));
        // Installed after the control's window, so it sees the item's events first.
        q->installEventFilter(this);
    }

    template <typename F> void Guard(F&& Action) const {
        try {
            Action();
        } catch (const std::exception& E) {
            qWarning("SliderEdit: %s", E.what());
        } catch (...) {
            qWarning("SliderEdit: unknown exception");
        }
    }

    // A change of the control that the item made: not reported back to it.
    template <typename F> void Sync(F&& Action) {
        ++Syncing;
        Guard(Action);
        --Syncing;
    }

    // --- Colours and font ----------------------------------------------------------------------

    TColor Read(TColorRole Role) const { return Control->RoleColor(Role); }

    void Write(TColorRole Role, TColor Value) {
        Guard([&] { Control->SetRoleColor(Role, Value); });
        StyleEditor();
        Q_EMIT q->colorsChanged();
    }

    QColor Color(TColorRole Role) const { return ToQColor(Read(Role)); }
    void SetColor(TColorRole Role, const QColor& Value) {
        Write(Role, Value.isValid() ? ToTColor(Value) : Defaults[Role]);
    }

    // The readout's font: the item's, in bold unless the font's weight was chosen.
    QFont ReadoutFont() const {
        QFont F = Font;
        if ((F.resolveMask() & QFont::WeightResolved) == 0)
            F.setBold(true);
        return F;
    }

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
        StyleEditor();
    }

    // --- The value ----------------------------------------------------------------------------

    // Into from..to, the upper bound last, as the control clamps.
    int Clamped(int Value) const {
        if (!Complete)
            return Value;
        if (Value < From)
            Value = From;
        if (Value > To)
            Value = To;
        return Value;
    }

    // The control shows the position: the value, but while the thumb is dragged with live off.
    void ShowPosition(int Position) {
        if (Control->Value() != Position)
            Sync([&] { Control->SetValue(Position); });
        TextChanged();
    }

    // Stores a value already in range; true when it changed.
    bool Store(int Value) {
        if (Value == CurrentValue) {
            ShowPosition(Pressed && !Live ? Position : Value);
            return false;
        }
        CurrentValue = Value;
        if (!Pressed || Live)
            Position = Value;
        ShowPosition(Position);
        Q_EMIT q->valueChanged();
        return true;
    }

    void SyncRange() {
        Sync([&] {
            Control->SetMinValue(From);
            Control->SetMaxValue(To);
        });
        Store(Clamped(CurrentValue));
    }

    // A value the user asked for: moved() when it changed the value.
    void MoveTo(int Value) {
        if (Store(Clamped(Value)))
            Q_EMIT q->moved();
    }

    void SetPressed(bool Down) {
        if (Pressed == Down)
            return;
        Pressed = Down;
        Q_EMIT q->pressedChanged();
    }

    void UserRequest(TUserRequest Request, bool /*Decrease*/, int Value) {
        switch (Request) {
        case urDrag:
            SetPressed(true);
            Position = Clamped(Value);
            if (Live)
                return MoveTo(Position);
            return ShowPosition(Position);
        case urDragPastEnd:
            // As Slider's, a thumb being dragged stops at the end the pointer went past; a
            // press elsewhere (a spin button) moves nothing.
            if (!Pressed)
                return;
            Position = Clamped(Value);
            if (Live)
                return MoveTo(Position);
            return ShowPosition(Position);
        case urRelease: {
            if (!Pressed)
                return;
            SetPressed(false);
            if (!Live)
                MoveTo(Position);
            return;
        }
        default:
            return MoveTo(Value);
        }
    }

    // --- The readout's text --------------------------------------------------------------------

    // The locale handed to textFromValue and valueFromText, as SpinBox hands its own.
    QJSValue LocaleValue() const {
        QJSEngine* Engine = qjsEngine(q);
        return Engine != nullptr ? Engine->toScriptValue(QLocale()) : QJSValue();
    }

    QString TextFromValue(int Value) const {
        if (TextFunction.isCallable()) {
            const QJSValue Result = TextFunction.call({QJSValue(Value), LocaleValue()});
            return Result.toString();
        }
        QLocale Locale;
        Locale.setNumberOptions(Locale.numberOptions() | QLocale::OmitGroupSeparator);
        return Locale.toString(Value);
    }

    // The value a text (without prefix and suffix) stands for, if it is one.
    std::optional<int> ValueFromText(const QString& Text) const {
        if (ValueFunction.isCallable()) {
            const QJSValue Result = ValueFunction.call({QJSValue(Text), LocaleValue()});
            if (!Result.isNumber() || std::isnan(Result.toNumber()))
                return std::nullopt;
            return Result.toInt();
        }
        bool Ok = false;
        const int Value = QLocale().toInt(Text, &Ok);
        if (!Ok)
            return std::nullopt;
        return Value;
    }

    QString TextOf(int Value) const { return Prefix + TextFromValue(Value) + Suffix; }

    QString ShownText() const {
        return Editing() ? Editor->property("text").toString() : TextOf(Position);
    }

    // The readout is empty while the user types over it.
    String ReadoutBytes() const {
        if (Editing())
            return String();
        return TextOf(Position).toStdString();
    }

    void TextChanged() {
        Control->ReadoutChanged();
        const QString Text = ShownText();
        if (Text != LastText) {
            LastText = Text;
            Q_EMIT q->displayTextChanged();
        }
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

    // A text is a value when valueFromText reads one from it; empty or a lone sign may become
    // one.
    QValidator::State Validate(const QString& Input) const {
        const QString Text = Stripped(Input);
        if (Text.isEmpty() || Text == QLatin1String("-") || Text == QLatin1String("+"))
            return QValidator::Intermediate;
        return ValueFromText(Text) ? QValidator::Acceptable : QValidator::Invalid;
    }

    std::optional<int> ValueOfText(const QString& Text) const {
        if (Validate(Text) != QValidator::Acceptable)
            return std::nullopt;
        return ValueFromText(Stripped(Text));
    }

    // --- Typing into the readout ----------------------------------------------------------------

    bool Editing() const { return Editor != nullptr && Editor->isVisible(); }

    void StyleEditor() {
        if (Editor == nullptr)
            return;
        Editor->setProperty("font", ReadoutFont());
        Editor->setProperty("color", Color(crDisplayText));
        Editor->setProperty("selectionColor", Color(crDisplayText));
        Editor->setProperty("selectedTextColor", Color(crDisplayBackground));
    }

    // Over the readout, inside its frame.
    void PlaceEditor() {
        if (Editor == nullptr)
            return;
        const TRect R = Control->ReadoutRect();
        Editor->setPosition(QPointF(R.Left + 1, R.Top + 1));
        Editor->setSize(
            QSizeF(std::max(R.Right - R.Left - 2, 0), std::max(R.Bottom - R.Top - 2, 0)));
    }

    bool MakeEditor() {
        if (Editor != nullptr)
            return true;
        QQmlEngine* Engine = qmlEngine(q);
        if (Engine == nullptr)
            return false;
        QQmlComponent Component(Engine);
        Component.setData(kEditorSource, QUrl());
        QObject* Made = Component.create(qmlContext(q));
        Editor = qobject_cast<QQuickItem*>(Made);
        if (Editor == nullptr) {
            delete Made;
            return false;
        }
        Editor->setParent(q);
        Editor->setParentItem(q);
        Editor->setObjectName(QStringLiteral("qt_slideredit_textinput"));
        Editor->setVisible(false);
        Editor->setProperty("validator",
                            QVariant::fromValue<QValidator*>(new TReadoutValidator(*this, Editor)));
        Editor->installEventFilter(this);
        connect(Editor, SIGNAL(textChanged()), this, SLOT(EditorTextChanged()));
        StyleEditor();
        return true;
    }

    void StartEditing(const QString& Text, bool SelectAll) {
        if (Editing() || !Editable || !q->isEnabled() || !MakeEditor())
            return;
        PlaceEditor();
        Editor->setProperty("text", Text);
        Editor->setVisible(true);
        if (SelectAll)
            QMetaObject::invokeMethod(Editor, "selectAll");
        else
            Editor->setProperty("cursorPosition", static_cast<int>(Text.size()));
        Editor->forceActiveFocus(Qt::OtherFocusReason);
        TextChanged();
    }

    // Ends typing; the focus goes back to the item unless it is moving elsewhere.
    void StopEditing(bool KeepFocus) {
        if (!Editing())
            return;
        Closing = true;
        const bool HadFocus = Editor->hasActiveFocus();
        Editor->setVisible(false);
        if (KeepFocus && HadFocus)
            q->forceActiveFocus(Qt::OtherFocusReason);
        Closing = false;
        TextChanged();
    }

    void Commit(bool KeepFocus) {
        if (!Editing())
            return;
        const std::optional<int> Value = ValueOfText(Editor->property("text").toString());
        StopEditing(KeepFocus);
        if (Value)
            MoveTo(*Value);
        Q_EMIT q->editingFinished();
    }

    // Up and Down step from the typed value.
    void StepWhileEditing(bool Up) {
        if (const std::optional<int> Value = ValueOfText(Editor->property("text").toString()))
            MoveTo(*Value);
        MoveTo(Stepped(Up, StepSize));
        Editor->setProperty("text", TextOf(CurrentValue));
        QMetaObject::invokeMethod(Editor, "selectAll");
    }

    // The value one step away, saturated at the ends of int.
    int Stepped(bool Up, int Step) const {
        const int64_t Target = int64_t{CurrentValue} + (Up ? int64_t{Step} : -int64_t{Step});
        return static_cast<int>(std::clamp<int64_t>(Target, INT32_MIN, INT32_MAX));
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
                StopEditing(true);
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                StepWhileEditing(Key->key() == Qt::Key_Up);
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab: {
                if ((Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0)
                    return false;
                const bool Forward =
                    Key->key() == Qt::Key_Tab && (Key->modifiers() & Qt::ShiftModifier) == 0;
                Commit(true);
                if (QQuickItem* Next = q->nextItemInFocusChain(Forward))
                    Next->forceActiveFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
            default:
                return false;
            }
        }
        case QEvent::FocusOut:
            if (!Closing)
                Commit(false);
            return false;
        default:
            return false;
        }
    }

    bool InReadout(const QPointF& P) const {
        const TRect R = Control->ReadoutRect();
        return P.x() >= R.Left && P.x() < R.Right && P.y() >= R.Top && P.y() < R.Bottom;
    }

    // The keys and clicks that start typing, and a press that ends it, seen before the
    // control's window sees them.
    bool ItemEvent(QEvent* E) {
        switch (E->type()) {
        case QEvent::KeyPress:
            return StartByKey(static_cast<QKeyEvent*>(E));
        case QEvent::MouseButtonPress:
            Commit(true);
            return false;
        case QEvent::MouseButtonDblClick: {
            // A touch's double tap comes as the single-point event Qt Quick makes of it.
            auto* Mouse = static_cast<QSinglePointEvent*>(E);
            if (Mouse->button() != Qt::LeftButton || !InReadout(Mouse->position()) || !Editable)
                return false;
            StartEditing(TextOf(CurrentValue), true);
            Mouse->accept();
            return true;
        }
        default:
            return false;
        }
    }

    bool StartByKey(QKeyEvent* Key) {
        if (!Editable ||
            (Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
            return false;
        if (Key->key() == Qt::Key_F2) {
            StartEditing(TextOf(CurrentValue), true);
            Key->accept();
            return true;
        }
        const QString Typed = Key->text();
        if (Typed.size() != 1 ||
            !(Typed == QLatin1String("-") ||
              (Typed.at(0) >= QLatin1Char('1') && Typed.at(0) <= QLatin1Char('9'))))
            return false;
        StartEditing(Typed, false);
        Key->accept();
        return true;
    }

    bool eventFilter(QObject* Watched, QEvent* E) override {
        if (Watched == q)
            return ItemEvent(E);
        if (Watched == Editor)
            return EditorEvent(E);
        return false;
    }

    SliderEditItem* const q;
    std::unique_ptr<TQuickSliderEdit> Control;
    TColor Defaults[kColorRoleCount] = {};
    int Syncing = 0;
    bool Complete = false;

    int From = -128;
    int To = 127;
    int CurrentValue = 0;
    int Position = 0;
    int StepSize = 1;
    int PageStep = 10;
    bool Live = true;
    bool Pressed = false;
    bool Editable = true;
    QString Prefix;
    QString Suffix;
    QJSValue TextFunction;
    QJSValue ValueFunction;
    QFont Font;
    QString LastText;

    QPointer<QQuickItem> Editor;
    bool Closing = false;

private Q_SLOTS:
    void EditorTextChanged() {
        if (Editing())
            TextChanged();
    }
};

namespace {

String TQuickSliderEdit::ReadoutText() const {
    return Host.ReadoutBytes();
}

void TQuickSliderEdit::UserRequest(TUserRequest Request, bool Decrease, int Value) {
    Host.UserRequest(Request, Decrease, Value);
}

QValidator::State TReadoutValidator::validate(QString& Input, int& /*Pos*/) const {
    return Host.Validate(Input);
}

} // namespace

SliderEditItem::SliderEditItem(QQuickItem* parent)
    : QQuickPaintedItem(parent), d(std::make_unique<SliderEditItemPrivate>(this)) {
    setActiveFocusOnTab(true);
    setImplicitSize(36, 140);
    connect(this, &QQuickItem::enabledChanged, d.get(), [this] {
        d->Guard([&] { d->Control->SetEnabled(isEnabled()); });
        if (!isEnabled())
            d->Commit(false);
    });
}

// The editor goes first, then the control: it lets go of the item while the item is whole.
SliderEditItem::~SliderEditItem() {
    if (d->Editor != nullptr)
        d->Editor->removeEventFilter(d.get());
    removeEventFilter(d.get());
    d->Control.reset();
}

void SliderEditItem::componentComplete() {
    QQuickPaintedItem::componentComplete();
    d->Complete = true;
    d->SyncRange();
    // Assistive tools see a slider, named by Accessible.name, over value in
    // minimumValue..maximumValue by stepSize.
    QQmlProperty Role(this, QStringLiteral("Accessible.role"), qmlContext(this));
    if (Role.isValid() && Role.read().toInt() == QAccessible::NoRole)
        Role.write(QAccessible::Slider);
    d->TextChanged();
}

void SliderEditItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    d->PlaceEditor();
}

void SliderEditItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}

void SliderEditItem::paint(QPainter* painter) {
    HostPaintItem(this, painter);
}

int SliderEditItem::from() const {
    return d->From;
}

void SliderEditItem::setFrom(int from) {
    if (d->From == from)
        return;
    d->From = from;
    d->SyncRange();
    Q_EMIT fromChanged();
}

int SliderEditItem::to() const {
    return d->To;
}

void SliderEditItem::setTo(int to) {
    if (d->To == to)
        return;
    d->To = to;
    d->SyncRange();
    Q_EMIT toChanged();
}

int SliderEditItem::value() const {
    return d->CurrentValue;
}

void SliderEditItem::setValue(int value) {
    d->Store(d->Clamped(value));
}

int SliderEditItem::stepSize() const {
    return d->StepSize;
}

void SliderEditItem::setStepSize(int step) {
    if (d->StepSize == step)
        return;
    d->StepSize = step;
    d->Control->SetSmallChange(step);
    Q_EMIT stepSizeChanged();
}

int SliderEditItem::pageStep() const {
    return d->PageStep;
}

void SliderEditItem::setPageStep(int step) {
    if (d->PageStep == step)
        return;
    d->PageStep = step;
    d->Control->SetMediumChange(step);
    Q_EMIT pageStepChanged();
}

int SliderEditItem::largeStep() const {
    return d->Control->LargeChange();
}

void SliderEditItem::setLargeStep(int step) {
    if (d->Control->LargeChange() == step)
        return;
    d->Control->SetLargeChange(step);
    Q_EMIT largeStepChanged();
}

Qt::Orientation SliderEditItem::orientation() const {
    return d->Control->RulerDirection() == rdVertical ? Qt::Vertical : Qt::Horizontal;
}

void SliderEditItem::setOrientation(Qt::Orientation orientation) {
    if (this->orientation() == orientation)
        return;
    d->Guard([&] {
        d->Control->SetRulerDirection(orientation == Qt::Vertical ? rdVertical : rdHorizontal);
        d->Control->SetBounds(0, 0, qRound(width()), qRound(height()));
    });
    if (orientation == Qt::Vertical)
        setImplicitSize(36, 140);
    else
        setImplicitSize(140, 36);
    d->PlaceEditor();
    Q_EMIT orientationChanged();
}

bool SliderEditItem::live() const {
    return d->Live;
}

void SliderEditItem::setLive(bool live) {
    if (d->Live == live)
        return;
    d->Live = live;
    Q_EMIT liveChanged();
}

bool SliderEditItem::isPressed() const {
    return d->Pressed;
}

bool SliderEditItem::isEditable() const {
    return d->Editable;
}

void SliderEditItem::setEditable(bool editable) {
    if (d->Editable == editable)
        return;
    d->Editable = editable;
    if (!editable)
        d->Commit(true);
    Q_EMIT editableChanged();
}

QString SliderEditItem::displayText() const {
    return d->ShownText();
}

QString SliderEditItem::prefix() const {
    return d->Prefix;
}

void SliderEditItem::setPrefix(const QString& prefix) {
    if (d->Prefix == prefix)
        return;
    d->Prefix = prefix;
    d->TextChanged();
    Q_EMIT prefixChanged();
}

QString SliderEditItem::suffix() const {
    return d->Suffix;
}

void SliderEditItem::setSuffix(const QString& suffix) {
    if (d->Suffix == suffix)
        return;
    d->Suffix = suffix;
    d->TextChanged();
    Q_EMIT suffixChanged();
}

QJSValue SliderEditItem::textFromValue() const {
    return d->TextFunction;
}

void SliderEditItem::setTextFromValue(const QJSValue& function) {
    d->TextFunction = function;
    d->TextChanged();
    Q_EMIT textFromValueChanged();
}

QJSValue SliderEditItem::valueFromText() const {
    return d->ValueFunction;
}

void SliderEditItem::setValueFromText(const QJSValue& function) {
    d->ValueFunction = function;
    Q_EMIT valueFromTextChanged();
}

QFont SliderEditItem::font() const {
    return d->Font;
}

void SliderEditItem::setFont(const QFont& font) {
    if (d->Font == font && d->Font.resolveMask() == font.resolveMask())
        return;
    d->Font = font;
    d->SyncFont();
    d->PlaceEditor();
    Q_EMIT fontChanged();
}

// A step the program takes, as Slider's: no moved().
void SliderEditItem::increase() {
    setValue(d->Stepped(true, d->StepSize));
}

void SliderEditItem::decrease() {
    setValue(d->Stepped(false, d->StepSize));
}

// --- The look ------------------------------------------------------------------------------------

SliderEditItem::TickStyle SliderEditItem::tickStyle() const {
    return static_cast<TickStyle>(d->Control->TickStyle());
}

// The control knows its styles only: another number is no style of its.
void SliderEditItem::setTickStyle(TickStyle style) {
    if (style < NoTicks || style > AllTicks || style == tickStyle())
        return;
    d->Guard([&] { d->Control->SetTickStyle(static_cast<TTickStyle>(style)); });
    Q_EMIT lookChanged();
}

SliderEditItem::BevelStyle SliderEditItem::bevelStyle() const {
    return static_cast<BevelStyle>(d->Control->BevelStyle());
}

void SliderEditItem::setBevelStyle(BevelStyle style) {
    if (style < NoBevel || style > SpaceBevel || style == bevelStyle())
        return;
    d->Guard([&] { d->Control->SetBevelStyle(static_cast<TBevelCut>(style)); });
    d->PlaceEditor();
    Q_EMIT lookChanged();
}

namespace {

// A setter of one of the control's look properties: the control repaints, the editor follows.
template <typename Set>
void SetLook(SliderEditItemPrivate& D, SliderEditItem* Q, int Old, int New, Set&& Apply) {
    if (Old == New)
        return;
    D.Guard([&] { Apply(New); });
    D.PlaceEditor();
    Q_EMIT Q->lookChanged();
}

} // namespace

int SliderEditItem::displayWidth() const {
    return d->Control->DisplayWidth();
}

void SliderEditItem::setDisplayWidth(int width) {
    SetLook(*d, this, displayWidth(), width, [&](int V) { d->Control->SetDisplayWidth(V); });
}

int SliderEditItem::sliderWidth() const {
    return d->Control->SliderWidth();
}

void SliderEditItem::setSliderWidth(int width) {
    SetLook(*d, this, sliderWidth(), width, [&](int V) { d->Control->SetSliderWidth(V); });
}

int SliderEditItem::spinButtonHeight() const {
    return d->Control->SpinBtnHeight();
}

void SliderEditItem::setSpinButtonHeight(int height) {
    SetLook(*d, this, spinButtonHeight(), height, [&](int V) { d->Control->SetSpinBtnHeight(V); });
}

int SliderEditItem::bevelWidth() const {
    return d->Control->BevelWidth();
}

void SliderEditItem::setBevelWidth(int width) {
    SetLook(*d, this, bevelWidth(), width, [&](int V) { d->Control->SetBevelWidth(V); });
}

int SliderEditItem::borderWidth() const {
    return d->Control->BorderWidth();
}

void SliderEditItem::setBorderWidth(int width) {
    SetLook(*d, this, borderWidth(), width, [&](int V) { d->Control->SetBorderWidth(V); });
}

bool SliderEditItem::focusFrame() const {
    return d->Control->FocusRect();
}

void SliderEditItem::setFocusFrame(bool show) {
    SetLook(*d, this, focusFrame(), show, [&](int V) { d->Control->SetFocusRect(V != 0); });
}

// --- Colours -------------------------------------------------------------------------------------

#define SLIDEREDIT_COLOR(Getter, Setter, Resetter, Role)                                           \
    QColor SliderEditItem::Getter() const {                                                        \
        return d->Color(Role);                                                                     \
    }                                                                                              \
    void SliderEditItem::Setter(const QColor& color) {                                             \
        d->SetColor(Role, color);                                                                  \
    }                                                                                              \
    void SliderEditItem::Resetter() {                                                              \
        d->SetColor(Role, QColor());                                                               \
    }

SLIDEREDIT_COLOR(backgroundColor, setBackgroundColor, resetBackgroundColor, crBackground)
SLIDEREDIT_COLOR(displayBackgroundColor, setDisplayBackgroundColor, resetDisplayBackgroundColor,
                 crDisplayBackground)
SLIDEREDIT_COLOR(displayFrameColor, setDisplayFrameColor, resetDisplayFrameColor, crDisplayFrame)
SLIDEREDIT_COLOR(displayTextColor, setDisplayTextColor, resetDisplayTextColor, crDisplayText)
SLIDEREDIT_COLOR(rulerColor, setRulerColor, resetRulerColor, crRuler)
SLIDEREDIT_COLOR(sliderBorderColor, setSliderBorderColor, resetSliderBorderColor, crSliderBorder)
SLIDEREDIT_COLOR(sliderTopColor, setSliderTopColor, resetSliderTopColor, crSliderTop)
SLIDEREDIT_COLOR(sliderMarkColor, setSliderMarkColor, resetSliderMarkColor, crSliderMark)
SLIDEREDIT_COLOR(tickColor, setTickColor, resetTickColor, crTick)

#undef SLIDEREDIT_COLOR

#include "SliderEditItem.moc"
