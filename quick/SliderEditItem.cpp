// SPDX-License-Identifier: MIT
#include "SliderEditItem.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QJSEngine>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QStyle>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

#include "editor/SliderEditor.h"
#include "editor/SliderEditorAccessors.h"
#include "style/NativeKeptLayout.h"
#include "style/NativeLook.h"
#include "style/NativePointer.h"

namespace {

// The text field put over the readout while the user types.
constexpr char kFieldSource[] = R"(import QtQuick
TextInput {
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    clip: true
    visible: false
    Accessible.ignored: true
}
)";

// The TextInput as the editor's field.
class TTextInputField final : public TEditorField {
public:
    explicit TTextInputField(QQuickItem* AInput) : Input(AInput) {}

    QObject* Object() override { return Input; }
    QString Text() const override { return Input->property("text").toString(); }
    void SetText(const QString& Text) override { Input->setProperty("text", Text); }
    void SelectAll() override { QMetaObject::invokeMethod(Input, "selectAll"); }
    void CursorToEnd() override {
        Input->setProperty("cursorPosition", static_cast<int>(Text().size()));
    }
    void Place(const QRect& Geometry) override {
        Input->setPosition(Geometry.topLeft());
        Input->setSize(QSizeF(std::max(Geometry.width(), 0), std::max(Geometry.height(), 0)));
    }
    void SetLook(const QFont& Font, const QColor& Text, const QColor& Background,
                 Qt::Alignment Alignment) override {
        Input->setProperty("font", Font);
        Input->setProperty("horizontalAlignment",
                           static_cast<int>(Alignment & Qt::AlignHorizontal_Mask));
        TextColor = Text;
        if (!Marked)
            Input->setProperty("color", Text);
        Input->setProperty("selectionColor", Text);
        Input->setProperty("selectedTextColor", Background);
    }
    void Open() override {
        Input->setVisible(true);
        Input->forceActiveFocus(Qt::OtherFocusReason);
    }
    void Close() override { Input->setVisible(false); }
    bool IsOpen() const override { return Input->isVisible(); }
    bool HasFocus() const override { return Input->hasActiveFocus(); }
    // A text that is no value shows in the warning colour.
    void SetMarked(bool AMarked, const QColor& Color) override {
        Marked = AMarked;
        Input->setProperty("color", Marked ? Color : TextColor);
    }

    QQuickItem* const Input;

private:
    QColor TextColor;
    bool Marked = false;
};

// The colours of a Qt Quick palette (an item's or a window's) as a palette: the roles the
// editor's colours follow.
QPalette PaletteOf(const QObject* Palette) {
    QPalette P = QGuiApplication::palette();
    if (Palette == nullptr)
        return P;
    static constexpr std::pair<const char*, QPalette::ColorRole> kRoles[] = {
        {"window", QPalette::Window},
        {"windowText", QPalette::WindowText},
        {"base", QPalette::Base},
        {"text", QPalette::Text},
        {"button", QPalette::Button},
        {"buttonText", QPalette::ButtonText},
        {"light", QPalette::Light},
        {"midlight", QPalette::Midlight},
        {"dark", QPalette::Dark},
        {"mid", QPalette::Mid},
        {"shadow", QPalette::Shadow},
        {"highlight", QPalette::Highlight},
        {"highlightedText", QPalette::HighlightedText},
        {"toolTipBase", QPalette::ToolTipBase},
        {"toolTipText", QPalette::ToolTipText},
    };
    for (const auto& [Name, Role] : kRoles) {
        const QVariant Color = Palette->property(Name);
        if (Color.canConvert<QColor>())
            P.setColor(QPalette::Active, Role, Color.value<QColor>());
    }
    if (const auto* Disabled = Palette->property("disabled").value<QObject*>()) {
        const QVariant Text = Disabled->property("text");
        if (Text.canConvert<QColor>())
            P.setColor(QPalette::Disabled, QPalette::Text, Text.value<QColor>());
    }
    return P;
}

// The attached properties of LayoutMirroring, found once: the function that gives an item's
// LayoutMirroring object, if Qt Quick registered the type.
QQmlAttachedPropertiesFunc LayoutMirroringFunction() {
    static const QQmlAttachedPropertiesFunc Function = [] {
        const QMetaObject* Type =
            QMetaType::fromName("QQuickLayoutMirroringAttached*").metaObject();
        return Type != nullptr ? qmlAttachedPropertiesFunction(nullptr, Type) : nullptr;
    }();
    return Function;
}

} // namespace

// What every item of a window shares, read once for all of them: the window's palette. A child
// of the window, which tells its items of a change.
class TWindowPalette final : public QObject {
    Q_OBJECT
public:
    static TWindowPalette* Of(QQuickWindow* Window) {
        if (auto* Shared =
                Window->findChild<TWindowPalette*>(QString(), Qt::FindDirectChildrenOnly))
            return Shared;
        return new TWindowPalette(Window);
    }

    // The window's palette, or nullptr where it is the application's.
    const QPalette* Palette() const { return Own ? &Colors : nullptr; }

    QList<SliderEditItemPrivate*> Items;

private:
    explicit TWindowPalette(QQuickWindow* Window) : QObject(Window) {
        connect(Window, &QQuickWindow::paletteChanged, this, &TWindowPalette::Read);
        // A style may draw an inactive window's controls apart.
        connect(Window, &QWindow::activeChanged, this, &TWindowPalette::ActiveChanged);
        Read();
    }

    void Read();
    void ActiveChanged();

    QPalette Colors;
    bool Own = false;
};

// The items of a program, which all follow the application's layout direction, and those drawn
// natively its style.
class TItemDirectory final : public QObject {
    Q_OBJECT
public:
    static TItemDirectory& Of() {
        static QPointer<TItemDirectory> Directory;
        if (Directory.isNull())
            Directory = new TItemDirectory;
        return *Directory;
    }

    // QApplication::setStyle tells no item of the new style, but it deletes the old one.
    void WatchStyle() {
        QStyle* Style = QApplication::style();
        if (Watched == Style)
            return;
        if (!Watched.isNull())
            disconnect(Watched, &QObject::destroyed, this, &TItemDirectory::StyleChanged);
        Watched = Style;
        connect(Style, &QObject::destroyed, this, &TItemDirectory::StyleChanged);
    }

    QList<SliderEditItemPrivate*> Items;

private:
    TItemDirectory() : QObject(QCoreApplication::instance()) {
        connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this,
                &TItemDirectory::DirectionChanged);
    }

    void DirectionChanged();
    void StyleChanged();

    QPointer<QStyle> Watched;
};

// The editor as the item hosts it: the editor keeps the value, named as Qt Quick Controls name
// it, with moved() for the user's changes. In the native appearance, under a QApplication, the
// application's style draws it, as desktop Qt Quick styles draw their controls: into an image on
// this thread, which the paint shows.
class SliderEditItemPrivate final : public SliderEditor, private TNativeEditor {
    Q_OBJECT
public:
    explicit SliderEditItemPrivate(SliderEditItem* Q) : SliderEditor(Q, Qt::Vertical), q(Q) {}

    // Once the item holds its editor.
    void Start() {
        q->setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
        q->setAcceptHoverEvents(true);
        q->setOpaquePainting(true);
        // The properties of a declared item come in any order; the value is moved into the
        // range once they all have.
        SetClamping(false);
        SetFont(QGuiApplication::font());
        TItemDirectory::Of().Items.append(this);
        q->installEventFilter(this);
    }

    // Before the item goes: nothing shared tells it of a change any more.
    void Stop() {
        TItemDirectory::Of().Items.removeOne(this);
        if (!Palette.isNull())
            Palette->Items.removeOne(this);
    }

    // --- The surface --------------------------------------------------------------------------

    // What the paint reads is made before it, on this thread (updatePolish).
    void Repaint() override {
        q->polish();
        q->update();
    }
    void TakeFocus(bool Keyboard) override {
        q->forceActiveFocus(Keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    }
    bool Focusable() const override { return q->isEnabled(); }
    bool HasFocus() const override {
        return q->hasActiveFocus() || (InputField != nullptr && InputField->HasFocus());
    }
    bool PressesBeforeDoubleClick() const override { return true; }
    void MoveFocus(bool Forward) override {
        if (QQuickItem* Next = q->nextItemInFocusChain(Forward))
            Next->forceActiveFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    void LookChanged() override {
        FitImplicitSize();
        // A stock control is drawn over what lies behind it; the classic picture covers all.
        q->setOpaquePainting(!Native());
        Q_EMIT q->lookChanged();
    }

    // --- The native look -----------------------------------------------------------------------

    // Drawn by the application's style only where there is one: under a plain QGuiApplication
    // the item stays classic.
    bool Native() const {
        return Appearance() == eaNative && qobject_cast<QApplication*>(QCoreApplication::instance());
    }

    void ReadoutMayWiden() override {
        if (q->isComponentComplete())
            FitImplicitSize();
    }

    // The implicit size is the editor's size hint, as a widget's layout takes it; natively the
    // style's.
    void FitImplicitSize() {
        const QSize Hint = Native() ? SizeHintNative(MakeNativeState()) : SizeHint(Orientation());
        q->setImplicitSize(Hint.width(), Hint.height());
    }

    // The native picture, made on this thread before the paint (updatePolish).
    void PrepareNative() {
        if (!Native()) {
            NativeImage = QImage();
            return;
        }
        TItemDirectory::Of().WatchStyle();
        const TNativeState& Look = MakeNativeState();
        const TNativeLayout& Layout = Kept.For(Look);
        QImage Image(Look.Size * PaintScale, QImage::Format_ARGB32_Premultiplied);
        Image.setDevicePixelRatio(PaintScale);
        Image.fill(Qt::transparent);
        QPainter Painter(&Image);
        PaintNative(&Painter, Look, Layout);
        Painter.end();
        NativeImage = std::move(Image);
        FitImplicitSize();
    }

    void WindowActiveChanged() {
        if (Native())
            Repaint();
    }

    // The application's style changed: its sizes and parts are the look's.
    void StyleChanged() {
        if (!Native())
            return;
        Kept.Forget();
        Repaint();
    }

    const TNativeState& MakeNativeState() const {
        const TEditorView View = this->View(Font);
        State.Size = QSize(qRound(q->width()), qRound(q->height()));
        State.Orientation = View.Orientation;
        State.Mirrored = View.Mirrored;
        State.InvertedAppearance = View.InvertedAppearance;
        State.Enabled = q->isEnabled();
        State.WindowActive = q->window() != nullptr && q->window()->isActive();
        State.Focused = HasFocus();
        State.FocusByKeyboard = State.Focused && FocusByKeyboard;
        State.Text = View.Text;
        State.WidestText = View.WidestText;
        State.TextAlignment = (View.Alignment & Qt::AlignVertical_Mask) != 0
                                  ? View.Alignment
                                  : View.Alignment | Qt::AlignVCenter;
        State.ResetCaption = View.ResetCaption;
        State.Fraction = View.Fraction;
        State.TickStyle = View.TickStyle;
        State.LongTicks = View.LongTicks;
        State.ShortTicks = View.ShortTicks;
        State.Pressed = View.Down ? TNativePart::Handle : Pointer.Pressed();
        State.Hovered = Pointer.Hovered();
        State.CanIncrease = View.CanIncrease;
        State.CanDecrease = View.CanDecrease;
        State.Font = Font;
        State.Palette = !Palette.isNull() && Palette->Palette() != nullptr
                            ? *Palette->Palette()
                            : QGuiApplication::palette();
        State.Style = QApplication::style();
        return State;
    }

    const TNativeState& NativeState() override { return MakeNativeState(); }
    const TNativeLayout& NativeLayout() override { return Kept.For(State); }
    void Step(bool Decrease) override { StepByButton(Decrease); }
    void Page(bool Decrease) override { PageByRuler(Decrease); }
    void Reset() override { ResetByButton(); }
    void Drag(double Fraction) override { DragThumb(Fraction); }
    void Release() override { ReleaseThumb(); }
    void Changed() override { Repaint(); }

    std::optional<QRect> OwnReadout() const override {
        if (!Native())
            return std::nullopt;
        return Kept.For(MakeNativeState()).Readout;
    }

    // A press takes the focus, as the control's own parts take it.
    bool PointerEvent(QEvent* E) override {
        switch (E->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* Mouse = static_cast<QMouseEvent*>(E);
            if (Focusable())
                TakeFocus(false);
            Pointer.Press(Mouse->position().toPoint(), Mouse->button());
            break;
        }
        case QEvent::MouseMove:
            Pointer.Move(static_cast<QMouseEvent*>(E)->position().toPoint());
            break;
        case QEvent::MouseButtonRelease: {
            auto* Mouse = static_cast<QMouseEvent*>(E);
            Pointer.Release(Mouse->position().toPoint(), Mouse->button());
            break;
        }
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            Pointer.Move(static_cast<QHoverEvent*>(E)->position().toPoint());
            break;
        case QEvent::HoverLeave:
            Pointer.Leave();
            break;
        default:
            return false;
        }
        E->accept();
        return true;
    }

    void Noticed(TEditorNotice Notice, double /*Value*/) override {
        switch (Notice) {
        case enValueChanged:
            return Q_EMIT q->valueChanged();
        case enMoved:
            return Q_EMIT q->moved();
        case enDownChanged:
            return Q_EMIT q->pressedChanged();
        case enDisplayTextChanged:
            return Q_EMIT q->displayTextChanged();
        case enEditingFinished:
            return Q_EMIT q->editingFinished();
        case enColorsChanged:
            return Q_EMIT q->colorsChanged();
        default:
            return;
        }
    }

    TEditorField* Field() override {
        if (Input != nullptr)
            return InputField.get();
        QQmlEngine* Engine = qmlEngine(q);
        if (Engine == nullptr)
            return nullptr;
        QQmlComponent Component(Engine);
        Component.setData(kFieldSource, QUrl());
        QObject* Made = Component.create(qmlContext(q));
        auto* Item = qobject_cast<QQuickItem*>(Made);
        if (Item == nullptr) {
            delete Made;
            return nullptr;
        }
        Item->setParent(q);
        Item->setParentItem(q);
        Item->setObjectName(QStringLiteral("qt_slideredit_textinput"));
        Item->setProperty("validator", QVariant::fromValue<QValidator*>(MakeValidator(Item)));
        Item->installEventFilter(this);
        connect(Item, SIGNAL(textChanged()), this, SLOT(InputTextChanged()));
        connect(Item, SIGNAL(textEdited()), this, SLOT(InputTextEdited()));
        Input = Item;
        InputField = std::make_unique<TTextInputField>(Item);
        return InputField.get();
    }

    TEditorField* MadeField() const override {
        return Input != nullptr ? InputField.get() : nullptr;
    }

    // --- The notation: the item's functions, if it has them -----------------------------------

    // The locale handed to textFromValue and valueFromText, as SpinBox hands its own.
    QJSValue LocaleValue() const {
        QJSEngine* Engine = qjsEngine(q);
        return Engine != nullptr ? Engine->toScriptValue(Locale()) : QJSValue();
    }

    QString TextFromValue(double Value) const override {
        if (!TextFunction.isCallable())
            return DefaultTextFromValue(Value);
        return TextFunction.call({QJSValue(Value), LocaleValue()}).toString();
    }

    std::optional<double> ValueFromText(const QString& Text) const override {
        if (!ValueFunction.isCallable())
            return DefaultValueFromText(Text);
        const QJSValue Result = ValueFunction.call({QJSValue(Text), LocaleValue()});
        if (!Result.isNumber() || !std::isfinite(Result.toNumber()))
            return std::nullopt;
        return Result.toNumber();
    }

    // With a function of its own, a text is a value when the function reads one from it; empty
    // or a lone sign may become one.
    QValidator::State Validate(QString& Input, int& Pos) const override {
        if (!ValueFunction.isCallable())
            return DefaultValidate(Input, Pos);
        const QString Text = Stripped(Input);
        if (Text.isEmpty() || Text == QLatin1String("-") || Text == QLatin1String("+"))
            return QValidator::Intermediate;
        return ValueFromText(Text) ? QValidator::Acceptable : QValidator::Invalid;
    }

    // --- The window the item is shown in -------------------------------------------------------

    // The item follows the palette of its window, and of the application without one.
    void WindowChanged(QQuickWindow* Window) {
        if (!Palette.isNull())
            Palette->Items.removeOne(this);
        Palette = Window != nullptr ? TWindowPalette::Of(Window) : nullptr;
        if (!Palette.isNull())
            Palette->Items.append(this);
        PaletteChanged();
    }

    // LayoutMirroring mirrors the item, and so does a right-to-left application. The item's own
    // LayoutMirroring object, which tells whether it is mirrored and when that changes, is asked
    // for only where the item or an item it is in uses LayoutMirroring: it costs every item
    // some memory.
    void WatchMirroring() {
        const QQmlAttachedPropertiesFunc Function = LayoutMirroringFunction();
        if (Function != nullptr && Mirroring.isNull())
            for (QQuickItem* Item = q; Item != nullptr; Item = Item->parentItem())
                if (qmlAttachedPropertiesObject(Item, Function, false) != nullptr) {
                    Mirroring = qmlAttachedPropertiesObject(q, Function, true);
                    connect(Mirroring, SIGNAL(enabledChanged()), this, SLOT(MirrorChanged()));
                    break;
                }
        MirrorChanged();
    }

    SliderEditItem* const q;
    QPointer<QQuickItem> Input;
    std::unique_ptr<TTextInputField> InputField;
    QJSValue TextFunction;
    QJSValue ValueFunction;
    QFont Font = QGuiApplication::font();
    QPointer<TWindowPalette> Palette;
    QPointer<QObject> Mirroring;
    // The window's device pixel ratio as a whole number, read on this thread for the paint.
    int PaintScale = 1;
    // The native look: its state and layout as last made, its picture for the paint (none while
    // the item is classic), and whether the focus came by the keyboard.
    mutable TNativeState State;
    mutable TNativeKeptLayout Kept;
    TNativePointer Pointer{*this};
    QImage NativeImage;
    bool FocusByKeyboard = false;

public Q_SLOTS:
    // The native picture is made again at the new size before the next paint.
    void SizeChanged() {
        Resized(qRound(q->width()), qRound(q->height()));
        if (Native())
            Repaint();
    }

    void PaletteChanged() {
        SetPalette(!this->Palette.isNull() ? this->Palette->Palette() : nullptr);
    }

    void MirrorChanged() {
        const bool Mirrored = (!Mirroring.isNull() && Mirroring->property("enabled").toBool()) ||
                              QGuiApplication::layoutDirection() == Qt::RightToLeft;
        SetMirrored(Mirrored);
    }

    void InputTextChanged() { FieldTextChanged(); }
    void InputTextEdited() {
        if (TEditorField* F = MadeField())
            FieldEdited(F->Text());
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override {
        if (Watched == q && E->type() == QEvent::FocusIn) {
            const Qt::FocusReason Reason = static_cast<QFocusEvent*>(E)->reason();
            FocusByKeyboard = Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason;
        }
        if (Watched == q)
            return Event(E);
        if (Watched == Input)
            return FieldEvent(E);
        return false;
    }
};

void TWindowPalette::Read() {
    const auto* Window = static_cast<const QQuickWindow*>(parent());
    Colors = PaletteOf(Window->property("palette").value<QObject*>());
    Own = Colors != QGuiApplication::palette();
    for (SliderEditItemPrivate* Item : std::as_const(Items))
        Item->PaletteChanged();
}

void TWindowPalette::ActiveChanged() {
    for (SliderEditItemPrivate* Item : std::as_const(Items))
        Item->WindowActiveChanged();
}

void TItemDirectory::DirectionChanged() {
    for (SliderEditItemPrivate* Item : std::as_const(Items))
        Item->MirrorChanged();
}

void TItemDirectory::StyleChanged() {
    for (SliderEditItemPrivate* Item : std::as_const(Items))
        Item->StyleChanged();
}

SliderEditItem::SliderEditItem(QQuickItem* parent)
    : QQuickPaintedItem(parent), d(std::make_unique<SliderEditItemPrivate>(this)) {
    d->Start();
    setActiveFocusOnTab(true);
    setImplicitSize(36, 140);
}

// The field goes first, then the editor with its control: it lets go of the item while the item
// is whole.
SliderEditItem::~SliderEditItem() {
    d->Stop();
    if (d->Input != nullptr)
        d->Input->removeEventFilter(d.get());
    removeEventFilter(d.get());
}

void SliderEditItem::componentComplete() {
    QQuickPaintedItem::componentComplete();
    d->SetClamping(true);
    // Assistive tools see a slider, named by Accessible.name, over value in
    // minimumValue..maximumValue by stepSize.
    QQmlProperty Role(this, QStringLiteral("Accessible.role"), qmlContext(this));
    if (Role.isValid() && Role.read().toInt() == QAccessible::NoRole)
        Role.write(QAccessible::Slider);
    d->WatchMirroring();
    d->TextFunctionsChanged();
    d->FitImplicitSize();
}

void SliderEditItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    d->SizeChanged();
}

void SliderEditItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemSceneChange)
        d->WindowChanged(data.window);
    if (change == ItemEnabledHasChanged)
        d->SetEnabled(isEnabled());
    if (change == ItemParentHasChanged && isComponentComplete())
        d->WatchMirroring();
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        d->Repaint();
}

void SliderEditItem::updatePolish() {
    QQuickPaintedItem::updatePolish();
    const QQuickWindow* Scene = window();
    const qreal Ratio = Scene != nullptr ? Scene->effectiveDevicePixelRatio() : 1.0;
    d->PaintScale = std::max(qRound(Ratio), 1);
    d->Prepare();
    d->PrepareNative();
}

// With OpenGL, Qt Quick paints on its render thread while this one waits: the paint reads only
// what updatePolish made.
void SliderEditItem::paint(QPainter* painter) {
    if (!d->NativeImage.isNull()) {
        painter->drawImage(QPointF(0, 0), d->NativeImage);
        return;
    }
    const QImage View = d->Picture(d->PaintScale);
    if (!View.isNull())
        painter->drawImage(QPointF(0, 0), View);
    // The scene keeps what shows: the control need not keep its pictures too.
    d->PictureShown();
}

qreal SliderEditItem::from() const {
    return d->Minimum();
}

void SliderEditItem::setFrom(qreal from) {
    if (this->from() == from)
        return;
    d->SetRange(from, d->Maximum());
    Q_EMIT fromChanged();
}

qreal SliderEditItem::to() const {
    return d->Maximum();
}

void SliderEditItem::setTo(qreal to) {
    if (this->to() == to)
        return;
    d->SetRange(d->Minimum(), to);
    Q_EMIT toChanged();
}

qreal SliderEditItem::value() const {
    return d->Value();
}

void SliderEditItem::setValue(qreal value) {
    d->SetValue(value);
}

qreal SliderEditItem::stepSize() const {
    return d->SingleStep();
}

void SliderEditItem::setStepSize(qreal step) {
    if (stepSize() == step)
        return;
    d->SetSingleStep(step);
    Q_EMIT stepSizeChanged();
}

qreal SliderEditItem::pageStep() const {
    return d->PageStep();
}

void SliderEditItem::setPageStep(qreal step) {
    if (pageStep() == step)
        return;
    d->SetPageStep(step);
    Q_EMIT pageStepChanged();
}

qreal SliderEditItem::largeStep() const {
    return d->LargeStep();
}

void SliderEditItem::setLargeStep(qreal step) {
    if (largeStep() == step)
        return;
    d->SetLargeStep(step);
    Q_EMIT largeStepChanged();
}

int SliderEditItem::decimals() const {
    return d->Decimals();
}

// The range and the value are rounded to the decimals kept, as the editor rounds them.
void SliderEditItem::setDecimals(int decimals) {
    if (d->Decimals() == decimals)
        return;
    const qreal From = from();
    const qreal To = to();
    d->SetDecimals(decimals);
    if (from() != From)
        Q_EMIT fromChanged();
    if (to() != To)
        Q_EMIT toChanged();
    Q_EMIT decimalsChanged();
}

SliderEditItem::Scale SliderEditItem::rulerScale() const {
    return static_cast<Scale>(d->Scale());
}

void SliderEditItem::setRulerScale(Scale scale) {
    if (rulerScale() == scale)
        return;
    d->SetScale(scale);
    Q_EMIT rulerChanged();
}

qreal SliderEditItem::exponent() const {
    return d->Exponent();
}

void SliderEditItem::setExponent(qreal exponent) {
    const qreal Before = d->Exponent();
    d->SetExponent(exponent);
    if (d->Exponent() != Before)
        Q_EMIT rulerChanged();
}

// An unset soft end reads as the range's end.
qreal SliderEditItem::softFrom() const {
    return std::isnan(d->SoftMinimum()) ? from() : d->SoftMinimum();
}

void SliderEditItem::setSoftFrom(qreal value) {
    d->SetSoftMinimum(value);
    Q_EMIT rulerChanged();
}

void SliderEditItem::resetSoftFrom() {
    setSoftFrom(std::numeric_limits<qreal>::quiet_NaN());
}

qreal SliderEditItem::softTo() const {
    return std::isnan(d->SoftMaximum()) ? to() : d->SoftMaximum();
}

void SliderEditItem::setSoftTo(qreal value) {
    d->SetSoftMaximum(value);
    Q_EMIT rulerChanged();
}

void SliderEditItem::resetSoftTo() {
    setSoftTo(std::numeric_limits<qreal>::quiet_NaN());
}

qreal SliderEditItem::tickInterval() const {
    return d->TickInterval();
}

void SliderEditItem::setTickInterval(qreal interval) {
    const qreal Before = d->TickInterval();
    d->SetTickInterval(interval);
    if (d->TickInterval() != Before)
        Q_EMIT rulerChanged();
}

qreal SliderEditItem::resetValue() const {
    return d->ResetValue();
}

void SliderEditItem::setResetValue(qreal value) {
    if (d->ResetValue() == value)
        return;
    d->SetResetValue(value);
    Q_EMIT resetValueChanged();
}

SliderEditItem::WheelPolicy SliderEditItem::wheelPolicy() const {
    return static_cast<WheelPolicy>(d->WheelPolicy());
}

void SliderEditItem::setWheelPolicy(WheelPolicy policy) {
    if (wheelPolicy() == policy)
        return;
    d->SetWheelPolicy(policy);
    Q_EMIT wheelPolicyChanged();
}

SliderEditItem::Appearance SliderEditItem::appearance() const {
    return static_cast<Appearance>(d->Appearance());
}

void SliderEditItem::setAppearance(Appearance appearance) {
    d->SetAppearance(appearance);
}

QLocale SliderEditItem::locale() const {
    return d->Locale();
}

void SliderEditItem::setLocale(const QLocale& locale) {
    if (d->Locale() == locale)
        return;
    d->SetLocale(locale);
    Q_EMIT localeChanged();
}

Qt::Orientation SliderEditItem::orientation() const {
    return d->Orientation();
}

void SliderEditItem::setOrientation(Qt::Orientation orientation) {
    if (this->orientation() == orientation)
        return;
    d->SetOrientation(orientation);
    d->FitImplicitSize();
    Q_EMIT orientationChanged();
}

bool SliderEditItem::live() const {
    return d->Tracking();
}

void SliderEditItem::setLive(bool live) {
    if (d->Tracking() == live)
        return;
    d->SetTracking(live);
    Q_EMIT liveChanged();
}

bool SliderEditItem::isPressed() const {
    return d->Down();
}

bool SliderEditItem::isEditable() const {
    return d->Editable();
}

void SliderEditItem::setEditable(bool editable) {
    if (d->Editable() == editable)
        return;
    d->SetEditable(editable);
    Q_EMIT editableChanged();
}

QString SliderEditItem::displayText() const {
    return d->Text();
}

QString SliderEditItem::prefix() const {
    return d->Prefix();
}

void SliderEditItem::setPrefix(const QString& prefix) {
    if (d->Prefix() == prefix)
        return;
    d->SetPrefix(prefix);
    Q_EMIT prefixChanged();
}

QString SliderEditItem::suffix() const {
    return d->Suffix();
}

void SliderEditItem::setSuffix(const QString& suffix) {
    if (d->Suffix() == suffix)
        return;
    d->SetSuffix(suffix);
    Q_EMIT suffixChanged();
}

QString SliderEditItem::specialValueText() const {
    return d->SpecialValueText();
}

void SliderEditItem::setSpecialValueText(const QString& text) {
    if (d->SpecialValueText() == text)
        return;
    d->SetSpecialValueText(text);
    Q_EMIT specialValueTextChanged();
}

bool SliderEditItem::keyboardTracking() const {
    return d->KeyboardTracking();
}

void SliderEditItem::setKeyboardTracking(bool tracking) {
    if (d->KeyboardTracking() == tracking)
        return;
    d->SetKeyboardTracking(tracking);
    Q_EMIT keyboardTrackingChanged();
}

QJSValue SliderEditItem::textFromValue() const {
    return d->TextFunction;
}

void SliderEditItem::setTextFromValue(const QJSValue& function) {
    d->TextFunction = function;
    d->TextFunctionsChanged();
    Q_EMIT textFromValueChanged();
}

QJSValue SliderEditItem::valueFromText() const {
    return d->ValueFunction;
}

void SliderEditItem::setValueFromText(const QJSValue& function) {
    // Affects only how typed text is read from now on, so the shown text needs no refresh.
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
    d->SetFont(font);
    Q_EMIT fontChanged();
}

// A step the program takes, as Slider's: no moved().
void SliderEditItem::increase() {
    d->SetValue(d->Stepped(d->Value(), d->SingleStep(), false));
}

void SliderEditItem::decrease() {
    d->SetValue(d->Stepped(d->Value(), d->SingleStep(), true));
}

SLIDEREDIT_LOOK(SliderEditItem)
SLIDEREDIT_COLORS(SliderEditItem)

#include "SliderEditItem.moc"
