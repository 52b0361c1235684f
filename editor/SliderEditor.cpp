// SPDX-License-Identifier: MIT
#include "editor/SliderEditor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QWheelEvent>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <type_traits>

#include "controls/KTValEdt.h"
#include "editor/Expression.h"
#include "editor/ValueScale.h"
#include "platform/components/Forms.h"
#include "platform/host/HostEmbedding.h"

namespace {

TColor ToTColor(const QColor& Color) {
    const QRgb Rgb = Color.rgb();
    return static_cast<TColor>(qRed(Rgb) | (qGreen(Rgb) << 8) | (qBlue(Rgb) << 16));
}

QColor FromRgb(uint32_t Rgb) {
    return QColor(Rgb & 0xFF, (Rgb >> 8) & 0xFF, (Rgb >> 16) & 0xFF);
}

// The control's positions on a ruler of a scale of the editor's: the ruler's length in steps fine
// enough that a pixel of any screen's ruler is many of them.
constexpr int kRulerSteps = 1 << 20;

// The classic readout's width, the least a fitted one has.
constexpr int kClassicDisplayWidth = 30;

// The nearest int, halves to even; NaN is 0 and the ends of the range hold what lies beyond.
int ToInt(double Value) {
    if (std::isnan(Value))
        return 0;
    constexpr double Low = std::numeric_limits<int>::min();
    constexpr double High = std::numeric_limits<int>::max();
    return static_cast<int>(std::nearbyint(std::clamp(Value, Low, High)));
}

// The platform joins the program's application when the first editor is made in it. A failure
// inside an editor is reported and the program goes on, where the platform's own handling would
// show a message box.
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

// Runs Run(Action) and reports what it throws. Every change of the control comes through here,
// so its handlers are written once, whatever the change.
void RunGuarded(void (*Run)(const void*), const void* Action) {
    try {
        Run(Action);
    } catch (const std::exception& E) {
        qWarning("SliderEdit: %s", E.what());
    } catch (...) {
        qWarning("SliderEdit: unknown exception");
    }
}

template <typename F> void Guard(F&& Action) {
    RunGuarded([](const void* A) { (*static_cast<const std::remove_reference_t<F>*>(A))(); },
               &Action);
}

// The pointer's events that reach the parts: presses, moves, releases and hovering.
bool IsPointerEvent(const QEvent* E) {
    switch (E->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        return true;
    default:
        return false;
    }
}

// The control's colour of each of the editor's roles.
TColorRole RoleOf(TEditorColor Role) {
    return static_cast<TColorRole>(Role);
}

// The characters a locale writes numbers with, as the arithmetic reads them.
TNumberSyntax SyntaxOf(const QLocale& Locale) {
    const auto First = [](const QString& Text, char16_t Default) {
        return Text.isEmpty() ? Default : static_cast<char16_t>(Text.at(0).unicode());
    };
    TNumberSyntax Syntax;
    Syntax.Decimal = First(Locale.decimalPoint(), u'.');
    Syntax.Group = First(Locale.groupSeparator(), 0);
    Syntax.Minus = First(Locale.negativeSign(), u'-');
    Syntax.Plus = First(Locale.positiveSign(), u'+');
    return Syntax;
}

QValidator::State StateOf(TExpressionState State) {
    switch (State) {
    case TExpressionState::Acceptable:
        return QValidator::Acceptable;
    case TExpressionState::Intermediate:
        return QValidator::Intermediate;
    default:
        return QValidator::Invalid;
    }
}

// The colour of a role that no one set: every control's first one.
TColor DefaultColor(TEditorColor Role) {
    static const std::array<TColor, kEditorColorCount> Defaults = [] {
        std::array<TColor, kEditorColorCount> Colors{};
        const TSliderEdit Control(nullptr);
        for (int R = 0; R < kEditorColorCount; ++R)
            Colors[static_cast<size_t>(R)] =
                Control.RoleColor(RoleOf(static_cast<TEditorColor>(R)));
        return Colors;
    }();
    return Defaults[static_cast<size_t>(Role)];
}

// The control as an editor hosts it: the readout shows the editor's text, and what the user asks
// of the value goes to the editor.
class TEditorControl final : public TSliderEdit {
public:
    TEditorControl(TComponent* AOwner, SliderEditorPrivate& AEditor)
        : TSliderEdit(AOwner), Editor(AEditor) {}

protected:
    String ReadoutText() const override;
    void UserRequest(TUserRequest Request, bool Decrease, int Value) override;
    // Assistive tools see the editor's value and range, not the ruler's positions.
    void GetAccessibleInfo(TAccessibleInfo& Info) override;

private:
    SliderEditorPrivate& Editor;
};

// Hands the field's text to the editor's validation.
class TEditorValidator final : public QValidator {
public:
    TEditorValidator(const SliderEditorPrivate& AEditor, QObject* Parent)
        : QValidator(Parent), Editor(AEditor) {}
    State validate(QString& Input, int& Pos) const override;

private:
    const SliderEditorPrivate& Editor;
};

} // namespace

class SliderEditorPrivate final : public THostSurface {
public:
    SliderEditorPrivate(SliderEditor* Q, QObject* ASurface) : q(Q), Surface(ASurface) {}

    // --- The surface, as the platform sees it -------------------------------------------------
    // The binding's functions are not there while the editor is being made.
    QObject* Object() override { return Surface; }
    void Repaint() override {
        if (Ready)
            q->Repaint();
    }
    void TakeFocus(bool Keyboard) override {
        if (Ready)
            q->TakeFocus(Keyboard);
    }
    bool Focusable() override { return Ready && q->Focusable(); }
    bool PressesBeforeDoubleClick() const override { return q->PressesBeforeDoubleClick(); }
    bool Accessible() const override { return q->Accessible(); }

    // A change of the control that the editor made: not reported back to it.
    template <typename F> void Sync(F&& Action) {
        ++Syncing;
        Guard(Action);
        --Syncing;
    }

    // --- The value ----------------------------------------------------------------------------

    // Rounded to the decimals kept, then into the range, the upper end last; NaN is no value and
    // goes to the minimum.
    double Clamped(double V) const {
        if (std::isnan(V))
            V = Minimum;
        V = q->Rounded(V);
        if (!Clamping)
            return V;
        return std::min(std::max(V, q->Minimum()), q->Maximum());
    }

    // Stores a value already in range and shows it; User: the user's change, which is Moved.
    void Store(double V, bool User) {
        if (V == Value) {
            ShowValue();
            return;
        }
        Value = V;
        ShowValue();
        q->Noticed(enValueChanged, V);
        if (User)
            q->Noticed(enMoved, V);
    }

    // --- The ruler ----------------------------------------------------------------------------

    // The ruler's ends: the range, or the soft range within it.
    TValueScale RulerScale() const {
        const double Min = q->Minimum();
        const double Max = std::max(Min, q->Maximum());
        TValueScale Scale;
        Scale.Minimum = std::isnan(SoftMinimum) ? Min : std::clamp(SoftMinimum, Min, Max);
        Scale.Maximum = std::isnan(SoftMaximum) ? Max : std::clamp(SoftMaximum, Min, Max);
        if (Scale.Maximum < Scale.Minimum)
            Scale.Maximum = Scale.Minimum;
        Scale.Kind = ScaleKind;
        Scale.Exponent = Exponent;
        return Scale;
    }

    // The control's own positions are the values themselves where those are whole numbers on a
    // plain linear ruler over the whole range: its pixels are then the classic control's.
    bool DirectRuler() const {
        constexpr double Low = std::numeric_limits<int>::min();
        constexpr double High = std::numeric_limits<int>::max();
        const double Min = q->Minimum();
        const double Max = q->Maximum();
        // A soft end at or beyond the range's own is none.
        const bool Soft = SoftMinimum > Min || SoftMaximum < Max;
        return Decimals == 0 && ScaleKind == TScaleKind::Linear && Exponent == 1 && !Soft &&
               Min >= Low && Min <= High && Max >= Low && Max <= High;
    }

    int RulerPosition(double V) const {
        if (Direct)
            return ToInt(V);
        return ToInt(RulerScale().FractionOf(V) * kRulerSteps);
    }

    // The value at one of the control's positions, as the editor keeps it.
    double ValueAtRuler(double R) const {
        if (Direct)
            return q->Rounded(R);
        return q->Rounded(RulerScale().ValueAt(R / kRulerSteps));
    }

    // The ruler's ticks follow its scale; the classic ones stand where the positions are the
    // values.
    void LayoutRuler() {
        RulerDirty = false;
        Direct = DirectRuler();
        if (Direct && !(TickInterval > 0)) {
            Guard([&] { Control->SetRulerTicks(std::nullopt); });
            return;
        }
        const TValueScale Scale = RulerScale();
        TScaleTicks Ticks = ScaleTicks(Scale, TickInterval);
        TRulerTicks Ruler;
        Ruler.Long = std::move(Ticks.Long);
        Ruler.Short = std::move(Ticks.Short);
        Ruler.ClassicShort = Scale.Kind == TScaleKind::Linear && !(TickInterval > 0);
        Guard([&] { Control->SetRulerTicks(std::move(Ruler)); });
    }

    // The control shows the range and the position; the readout's text follows.
    void ShowValue() {
        const double Min = q->Minimum();
        const double Max = q->Maximum();
        const double Shown = q->Position();
        const bool Moved = Shown != ShownPosition;
        if (Min != ShownMinimum || Max != ShownMaximum) {
            RulerDirty = true;
            FitDirty = true;
            WidestDirty = true;
        }
        if (!RulerDirty && !Moved)
            return;
        ShownMinimum = Min;
        ShownMaximum = Max;
        ShownPosition = Shown;
        if (RulerDirty)
            LayoutRuler();
        Sync([&] {
            Control->SetMinValue(Direct ? ToInt(Min) : 0);
            Control->SetMaxValue(Direct ? ToInt(Max) : kRulerSteps);
            Control->SetValue(RulerPosition(Shown));
        });
        TextChanged();
    }

    // A property of the ruler changed: it is laid out again when next shown.
    void RulerChanged() {
        RulerDirty = true;
        ShowValue();
    }

    // --- The readout's text -------------------------------------------------------------------

    // The readout is made again before it is next painted, and what it shows is told at once.
    void TextChanged() {
        ReadoutDirty = true;
        Control->ReadoutChanged();
        if (!q->NoticesText())
            return;
        const QString Shown = q->Text();
        if (Shown != LastText) {
            LastText = Shown;
            q->Noticed(enDisplayTextChanged, 0);
        }
    }

    // The readout is empty while the user types over it.
    void Prepare() {
        FitReadout();
        if (!ReadoutDirty)
            return;
        ReadoutDirty = false;
        Readout = Typing() ? String() : q->TextOf(q->Position()).toStdString();
    }

    // --- The readout's width -----------------------------------------------------------------

    // Unless the program chose a width, the readout is as wide as the widest text it shows (the
    // ends of the range with prefix and suffix, the special text), measured in its font as
    // QSpinBox measures, and never narrower than the classic 30 pixels. Measured when next
    // needed after a change of what it depends on, so that a subclass's notation counts.
    void FitReadout() {
        if (!FitDirty || DisplayWidthSet)
            return;
        FitDirty = false;
        int Widest = 0;
        WidestText(QFontMetrics(q->ReadoutFont()), Widest);
        // The readout's frame and a pixel of room on either side.
        const int Width = std::max(kClassicDisplayWidth, std::min(Widest, 1 << 16) + 4);
        if (Width == Control->DisplayWidth())
            return;
        Guard([&] { Control->SetDisplayWidth(Width); });
        PlaceField();
        q->LookChanged();
    }

    // The widest of the texts the readout shows, as QAbstractSpinBox measures them: the ends of
    // the range with prefix and suffix (the minimum's too where the special text stands for it),
    // and the special text. Width: its width in Metrics, its ink's included.
    QString WidestText(const QFontMetrics& Metrics, int& Width) const {
        const double Min = q->Minimum();
        QString Widest;
        Width = -1;
        for (const QString& Text :
             {q->NumberTextOf(Min), q->NumberTextOf(q->Maximum()), q->TextOf(Min)}) {
            const int W =
                std::max(Metrics.horizontalAdvance(Text), Metrics.boundingRect(Text).width());
            if (W > Width) {
                Width = W;
                Widest = Text;
            }
        }
        return Widest;
    }

    // What the readout's width depends on changed.
    void RefitReadout() {
        WidestDirty = true;
        if (FitDirty || DisplayWidthSet)
            return;
        FitDirty = true;
        q->ReadoutMayWiden();
    }

    // --- Typing -------------------------------------------------------------------------------

    TEditorField* OpenField() const {
        TEditorField* F = q->MadeField();
        return F != nullptr && F->IsOpen() ? F : nullptr;
    }

    bool Typing() const { return OpenField() != nullptr; }

    void StyleField() {
        if (TEditorField* F = q->MadeField())
            F->SetLook(q->ReadoutFont(), q->Color(ecDisplayText), q->Color(ecDisplayBackground),
                       Alignment & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute));
    }

    void PlaceField() {
        if (TEditorField* F = q->MadeField())
            F->Place(q->FieldGeometry());
    }

    // A typed value in the range; one outside it waits for the commit, which moves it in.
    void ApplyTyped(const QString& Typed) {
        const std::optional<double> V = q->ValueOfText(Typed);
        if (V && *V >= q->Minimum() && *V <= q->Maximum())
            q->UserMove(*V);
    }

    // Ends typing; the focus goes back to the surface unless it is moving elsewhere.
    void StopTyping(bool KeepFocus) {
        TEditorField* F = OpenField();
        if (F == nullptr)
            return;
        const bool HadFocus = F->HasFocus();
        Closing = true;
        if (KeepFocus && HadFocus)
            q->TakeFocus(false);
        F->Close();
        Closing = false;
        TextChanged();
    }

    // Up and Down step from the typed value.
    void StepWhileTyping(TEditorField* F, bool Up) {
        if (const std::optional<double> V = q->ValueOfText(F->Text()))
            q->UserMove(*V);
        q->UserStep(esSingle, !Up);
        F->SetText(q->TextOf(q->Value()));
        F->SelectAll();
    }

    bool StartByKey(QKeyEvent* Key) {
        if (Typing() || !Editable || !Enabled || ReadOnly ||
            (Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
            return false;
        if (Key->key() == Qt::Key_F2) {
            q->StartTyping(q->Text(), true);
        } else {
            const QString Typed = Key->text();
            if (Typed.size() != 1 ||
                !(Typed == QLatin1String("-") ||
                  (Typed.at(0) >= QLatin1Char('1') && Typed.at(0) <= QLatin1Char('9'))))
                return false;
            q->StartTypingWith(Key);
        }
        if (!Typing())
            return false;
        Key->accept();
        return true;
    }

    template <typename Get, typename Set> void SetLook(Get&& Read, Set&& Apply);

    // The reset button says where it goes: the text of the reset value in the notation, "0" for 0.
    QString ResetCaption() const {
        return ResetValue == 0 ? QStringLiteral("0") : q->TextFromValue(ResetValue);
    }

    void CaptionReset() {
        const String Caption = ResetCaption().toStdString();
        Guard([&] { Control->SetResetCaption(Caption); });
    }

    void AlignReadout() {
        Qt::Alignment A = Alignment;
        if (Control->Mirrored() && !(A & Qt::AlignAbsolute)) {
            if (A & Qt::AlignLeft)
                A = Qt::AlignRight;
            else if (A & Qt::AlignRight)
                A = Qt::AlignLeft;
        }
        const UINT Format = (A & Qt::AlignLeft)    ? DT_LEFT
                            : (A & Qt::AlignRight) ? DT_RIGHT
                                                   : DT_CENTER;
        Guard([&] { Control->SetReadoutAlignment(Format); });
    }

    QValidator::State Validate(QString& Input, int& Pos) const { return q->Validate(Input, Pos); }

    // The typed text without the prefix and the suffix, where they are, or a beginning of them
    // typed so far; Partial: a beginning, which makes the text no value yet.
    QString Core(const QString& Text, bool& Partial) const {
        Partial = false;
        QStringView View(Text);
        if (!Prefix.isEmpty()) {
            if (View.startsWith(Prefix)) {
                View = View.mid(Prefix.size());
            } else if (!View.isEmpty() && QStringView(Prefix).startsWith(View)) {
                Partial = true;
                View = {};
            }
        }
        if (!Suffix.isEmpty()) {
            if (View.endsWith(Suffix)) {
                View.chop(Suffix.size());
            } else {
                // The longest beginning of the suffix the text ends with, a blank one aside.
                for (qsizetype N = std::min(Suffix.size() - 1, View.size()); N > 0; --N)
                    if (View.endsWith(QStringView(Suffix).left(N)) &&
                        !QStringView(Suffix).left(N).trimmed().isEmpty()) {
                        View.chop(N);
                        Partial = true;
                        break;
                    }
            }
        }
        return View.trimmed().toString();
    }

    // Nothing typed yet that could be refused: no text, or a lone sign.
    bool Trivial(const QString& Core) const {
        return Core.isEmpty() || Core == QLatin1String("-") || Core == QLatin1String("+") ||
               Core == Locale.negativeSign() || Core == Locale.positiveSign();
    }

    // A text that is no value but more than nothing: the field shows it marked.
    bool Marked(const QString& Text) const {
        bool Partial = false;
        if (Trivial(Core(Text, Partial)) && !Partial)
            return false;
        return !q->ValueOfText(Text).has_value();
    }

    void MarkField() {
        TEditorField* F = OpenField();
        if (F != nullptr)
            F->SetMarked(Marked(F->Text()), WarningOn(q->Color(ecDisplayBackground)));
    }

    bool InReadout(const QPointF& P) const {
        if (const std::optional<QRect> Own = q->OwnReadout())
            return QRectF(*Own).contains(P);
        const TRect R = Control->ReadoutRect();
        return P.x() >= R.Left && P.x() < R.Right && P.y() >= R.Top && P.y() < R.Bottom;
    }

    // --- Colours and font ---------------------------------------------------------------------

    QColor Resolved(TColor Color) const {
        return FromRgb(Color < 0 ? HostSurfaceRgb(Window, Color)
                                 : static_cast<uint32_t>(Color) & 0xFFFFFF);
    }

    // The readout takes the surface's font: its family, pixel size and style, bold unless the
    // font's weight was chosen, and keeps its own colour.
    void SyncFont() {
        Guard([&] {
            const QFont F = q->ReadoutFont();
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
        StyleField();
    }

    // --- The control's input ------------------------------------------------------------------

    void UserRequest(TUserRequest Request, bool Decrease, int V) {
        // A read-only editor changes nothing, but a drag it had ends.
        if (ReadOnly && Request != urRelease)
            return;
        switch (Request) {
        case urSmallStep:
            return q->UserStep(esSingle, Decrease);
        case urMediumStep:
            return q->UserStep(esPage, Decrease);
        case urLargeStep:
            return q->UserStep(esLarge, Decrease);
        case urMinimum:
            return q->UserToEnd(false);
        case urMaximum:
            return q->UserToEnd(true);
        case urDrag:
            return Drag(V);
        case urDragPastEnd:
            // A thumb being dragged stops at the end the pointer went past; a press elsewhere (a
            // spin button) moves nothing.
            if (q->Down())
                Drag(V);
            return;
        case urRelease:
            if (q->Down() && !DragCancelled)
                q->UserRelease();
            return;
        case urZero:
            return q->UserMove(ResetValue);
        case urAccessible:
            return q->UserMove(V);
        }
    }

    // --- A drag of the thumb -------------------------------------------------------------------

    // The thumb follows the pointer at its distance from it, DragOffset of the control's
    // positions, which is 0 unless Shift moved the thumb at a tenth of the pointer's speed: the
    // thumb never jumps when Shift comes or goes. With Ctrl the value snaps to the page step.
    void Drag(double Pointer) {
        if (DragCancelled)
            return;
        if (!q->Down()) {
            DragStart = q->Value();
            DragOffset = 0;
        } else if (Modifiers.testFlag(Qt::ShiftModifier)) {
            DragOffset -= (Pointer - DragPointer) * 0.9;
        }
        DragPointer = Pointer;
        const double Low = Control->MinValue();
        const double High = std::max(Low, static_cast<double>(Control->MaxValue()));
        const double Ruler = std::clamp(Pointer + DragOffset, Low, High);
        DragOffset = Ruler - Pointer;
        double V = ValueAtRuler(Ruler);
        if (Modifiers.testFlag(Qt::ControlModifier) && PageStep > 0)
            V = std::round(V / PageStep) * PageStep;
        q->UserDrag(V);
    }

    // --- The wheel -----------------------------------------------------------------------------

    // A turn the policy leaves to the parent goes on to it (the page around scrolls); any other
    // is the editor's, even a touchpad's turn too small yet to step, which the control adds up
    // to whole notches. A touchpad that tells only pixels turns a notch per 60 of them, the
    // distance a notch scrolls a page.
    bool Wheel(QWheelEvent* E) {
        if (!Enabled || ReadOnly || WheelPolicy == ewNever ||
            (WheelPolicy == ewWhenFocused && !q->HasFocus())) {
            E->ignore();
            return false;
        }
        if (E->angleDelta().isNull() && !E->pixelDelta().isNull()) {
            QWheelEvent Notched(E->position(), E->globalPosition(), E->pixelDelta(),
                                E->pixelDelta() * 2, E->buttons(), E->modifiers(), E->phase(),
                                E->inverted(), E->source(), E->pointingDevice());
            HostSurfaceEvent(Window, &Notched);
        } else {
            HostSurfaceEvent(Window, E);
        }
        E->accept();
        return true;
    }

    // Escape or the right button during a drag: the value goes back where the drag began and
    // the drag ends; the rest of the press moves nothing.
    bool CancelDrag() {
        if (!q->Down() || DragCancelled)
            return false;
        DragCancelled = true;
        q->UserDrag(DragStart);
        q->UserRelease();
        return true;
    }

    SliderEditor* const q;
    QObject* const Surface;
    std::unique_ptr<TEditorControl> Control;
    THostWindow* Window = nullptr;
    bool Ready = false;
    // The readout's width: the program's (DisplayWidthSet) or fitted to the widest text.
    bool DisplayWidthSet = false;
    bool FitDirty = true;
    // The widest text a look drawn by the binding measured (View), in the font it measured with;
    // measured again after a change of what the readout's width depends on.
    mutable bool WidestDirty = true;
    mutable QFont WidestFont;
    mutable QString Widest;
    // The ticks such a look draws, and the scale and interval they were made for.
    mutable std::optional<TValueScale> ViewTicksScale;
    mutable double ViewTicksInterval = 0;
    mutable TScaleTicks ViewTicks;
    int Syncing = 0;
    int Width = 0;
    int Height = 0;
    bool Enabled = true;
    QFont Font;
    QLocale Locale;
    // The locale as the default notation writes numbers: without group separators.
    QLocale NumberLocale = [] {
        QLocale L;
        L.setNumberOptions(L.numberOptions() | QLocale::OmitGroupSeparator);
        return L;
    }();

    double Minimum = -128;
    double Maximum = 127;
    double Value = 0;
    double Position = 0;
    double SingleStep = 1;
    double PageStep = 10;
    double LargeStep = 100;
    bool Down = false;
    bool Tracking = true;
    int Decimals = 0;
    bool Wrapping = false;
    bool ReadOnly = false;
    Qt::Alignment Alignment = Qt::AlignHCenter;
    TScaleKind ScaleKind = TScaleKind::Linear;
    double Exponent = 1;
    double SoftMinimum = std::numeric_limits<double>::quiet_NaN();
    double SoftMaximum = std::numeric_limits<double>::quiet_NaN();
    double TickInterval = 0;
    double ResetValue = 0;
    int WheelPolicy = ewAlways;
    int Appearance = eaClassic;
    // The control's positions are the values (DirectRuler) as the ruler was last laid out; it is
    // laid out again when a property of it changes.
    bool Direct = true;
    bool RulerDirty = true;
    // What the control was last told to show; nothing yet.
    double ShownMinimum = std::numeric_limits<double>::quiet_NaN();
    double ShownMaximum = std::numeric_limits<double>::quiet_NaN();
    double ShownPosition = std::numeric_limits<double>::quiet_NaN();
    bool Clamping = true;

    QString Prefix;
    QString Suffix;
    QString Special;
    bool KeyboardTracking = true;
    bool Editable = true;
    // What the readout shows, made on the surface's thread for the paint (Prepare).
    String Readout;
    bool ReadoutDirty = true;
    QString LastText;

    double ValueBefore = 0;
    // The drag: the value it began at, the pointer's last position and the thumb's distance
    // from it (Drag), and whether Escape ended it while the button is still held.
    double DragStart = 0;
    double DragPointer = 0;
    double DragOffset = 0;
    bool DragCancelled = false;
    // The modifiers of the last input event.
    Qt::KeyboardModifiers Modifiers;
    // The field is being closed by the editor: its loss of the focus commits nothing.
    bool Closing = false;
};

namespace {

String TEditorControl::ReadoutText() const {
    return Editor.Readout;
}

void TEditorControl::UserRequest(TUserRequest Request, bool Decrease, int Value) {
    Editor.UserRequest(Request, Decrease, Value);
}

void TEditorControl::GetAccessibleInfo(TAccessibleInfo& Info) {
    TSliderEdit::GetAccessibleInfo(Info);
    const SliderEditor& E = *Editor.q;
    Info.Value = ToInt(E.Value());
    Info.MinValue = ToInt(E.Minimum());
    Info.MaxValue = ToInt(E.Maximum());
    Info.MinIncrement = ToInt(E.SingleStep());
    const QByteArray Reset = E.ResetDescription().toUtf8();
    Info.ResetAction.assign(Reset.constData(), static_cast<size_t>(Reset.size()));
}

QValidator::State TEditorValidator::validate(QString& Input, int& Pos) const {
    return Editor.Validate(Input, Pos);
}

} // namespace

QColor WarningOn(const QColor& Background) {
    return Background.lightnessF() < 0.5 ? QColor(255, 96, 96) : QColor(192, 0, 0);
}

TEditorField::~TEditorField() = default;

// =============================================================================================
// SliderEditor

SliderEditor::SliderEditor(QObject* Surface, Qt::Orientation Orientation)
    : d(std::make_unique<SliderEditorPrivate>(this, Surface)) {
    JoinApplication();
    // Owned by the application, which hands the desktop's colour changes to its components;
    // destroyed with the editor.
    d->Control = std::make_unique<TEditorControl>(Application, *d);
    if (Orientation == Qt::Horizontal)
        d->Control->SetRulerDirection(rdHorizontal);
    d->Control->SetMinValue(ToInt(d->Minimum));
    d->Control->SetMaxValue(ToInt(d->Maximum));
    d->Window = HostAdoptSurface(d.get());
    d->Control->AdoptWindow(d->Window);
    d->Ready = true;
}

// The control lets go of its window, a child of the surface, while the surface is whole.
SliderEditor::~SliderEditor() {
    d->Control.reset();
}

// --- The value ---------------------------------------------------------------------------------

double SliderEditor::Minimum() const {
    return d->Minimum;
}

double SliderEditor::Maximum() const {
    return d->Maximum;
}

double SliderEditor::Value() const {
    return d->Value;
}

double SliderEditor::Position() const {
    return d->Down && !d->Tracking ? d->Position : Value();
}

bool SliderEditor::Down() const {
    return d->Down;
}

// The ends are rounded to the decimals kept, as QDoubleSpinBox rounds them.
void SliderEditor::SetRange(double Minimum, double Maximum) {
    Minimum = Rounded(Minimum);
    Maximum = Rounded(Maximum);
    if (d->Minimum == Minimum && d->Maximum == Maximum)
        return;
    d->Minimum = Minimum;
    d->Maximum = Maximum;
    Noticed(enRangeChanged, 0);
    d->Position = d->Clamped(d->Position);
    d->Store(d->Clamped(d->Value), false);
}

void SliderEditor::SetValue(double Value) {
    d->Store(d->Clamped(Value), false);
}

void SliderEditor::SetClamping(bool Clamping) {
    if (d->Clamping == Clamping)
        return;
    d->Clamping = Clamping;
    d->Position = d->Clamped(d->Position);
    d->Store(d->Clamped(d->Value), false);
}

bool SliderEditor::Tracking() const {
    return d->Tracking;
}

void SliderEditor::SetTracking(bool Tracking) {
    d->Tracking = Tracking;
}

double SliderEditor::SingleStep() const {
    return d->SingleStep;
}

void SliderEditor::SetSingleStep(double Step) {
    d->SingleStep = Step;
    d->Control->SetSmallChange(ToInt(Step));
}

double SliderEditor::PageStep() const {
    return d->PageStep;
}

void SliderEditor::SetPageStep(double Step) {
    d->PageStep = Step;
    d->Control->SetMediumChange(ToInt(Step));
}

double SliderEditor::LargeStep() const {
    return d->LargeStep;
}

void SliderEditor::SetLargeStep(double Step) {
    d->LargeStep = Step;
    d->Control->SetLargeChange(ToInt(Step));
}

// Whole values saturate at the ends of int, as the control steps its own value; a step past an
// end stops there before it wraps.
double SliderEditor::Stepped(double Value, double Step, bool Decrease) const {
    double Target = Decrease ? Value - Step : Value + Step;
    if (d->Decimals == 0) {
        constexpr double Low = std::numeric_limits<int>::min();
        constexpr double High = std::numeric_limits<int>::max();
        Target = std::clamp(Target, Low, High);
    }
    if (!d->Wrapping)
        return Target;
    const double Min = Minimum();
    const double Max = Maximum();
    if (Target > Max)
        return Value >= Max ? Min : Max;
    if (Target < Min)
        return Value <= Min ? Max : Min;
    return Target;
}

int SliderEditor::Decimals() const {
    return d->Decimals;
}

// As QDoubleSpinBox: at most 323 decimals; the value and the range are rounded to them.
void SliderEditor::SetDecimals(int Decimals) {
    Decimals = std::clamp(Decimals, 0, 323);
    if (d->Decimals == Decimals)
        return;
    d->Decimals = Decimals;
    d->Minimum = Rounded(d->Minimum);
    d->Maximum = Rounded(d->Maximum);
    d->RulerDirty = true;
    d->Store(d->Clamped(d->Value), false);
    TextFunctionsChanged();
}

// The nearest value of Decimals decimals as the decimal text shows it, which is how
// QDoubleSpinBox rounds; a value beyond what a double's decimals hold stays as it is.
double SliderEditor::Rounded(double Value) const {
    if (!std::isfinite(Value) || std::fabs(Value) >= 1e15)
        return Value;
    const double R = QString::number(Value, 'f', d->Decimals).toDouble();
    return R == 0 ? 0 : R;
}

bool SliderEditor::Wrapping() const {
    return d->Wrapping;
}

void SliderEditor::SetWrapping(bool Wrapping) {
    d->Wrapping = Wrapping;
}

bool SliderEditor::ReadOnly() const {
    return d->ReadOnly;
}

void SliderEditor::SetReadOnly(bool ReadOnly) {
    if (d->ReadOnly == ReadOnly)
        return;
    if (ReadOnly)
        CommitTyping(true);
    d->ReadOnly = ReadOnly;
}

double SliderEditor::ResetValue() const {
    return d->ResetValue;
}

void SliderEditor::SetResetValue(double Value) {
    if (std::isnan(Value) || d->ResetValue == Value)
        return;
    d->ResetValue = Value;
    d->CaptionReset();
}

int SliderEditor::WheelPolicy() const {
    return d->WheelPolicy;
}

void SliderEditor::SetWheelPolicy(int Policy) {
    if (Policy >= ewAlways && Policy <= ewNever)
        d->WheelPolicy = Policy;
}

int SliderEditor::Appearance() const {
    return d->Appearance;
}

void SliderEditor::SetAppearance(int Appearance) {
    if (Appearance < eaClassic || Appearance > eaNative || d->Appearance == Appearance)
        return;
    d->Appearance = Appearance;
    d->Control->Invalidate();
    // The field, while the user types, goes over the readout of the look that shows.
    d->StyleField();
    d->PlaceField();
    LookChanged();
}

int SliderEditor::Scale() const {
    return d->ScaleKind == TScaleKind::Logarithmic ? 1 : 0;
}

void SliderEditor::SetScale(int Kind) {
    const TScaleKind New = Kind == 1 ? TScaleKind::Logarithmic : TScaleKind::Linear;
    if (Kind < 0 || Kind > 1 || d->ScaleKind == New)
        return;
    d->ScaleKind = New;
    d->RulerChanged();
}

double SliderEditor::Exponent() const {
    return d->Exponent;
}

// An exponent that is not a finite number above 0 is the plain line's.
void SliderEditor::SetExponent(double Exponent) {
    if (!(std::isfinite(Exponent) && Exponent > 0))
        Exponent = 1;
    if (d->Exponent == Exponent)
        return;
    d->Exponent = Exponent;
    d->RulerChanged();
}

double SliderEditor::SoftMinimum() const {
    return d->SoftMinimum;
}

void SliderEditor::SetSoftMinimum(double Value) {
    if (std::isnan(Value) ? std::isnan(d->SoftMinimum) : d->SoftMinimum == Value)
        return;
    d->SoftMinimum = Value;
    d->RulerChanged();
}

double SliderEditor::SoftMaximum() const {
    return d->SoftMaximum;
}

void SliderEditor::SetSoftMaximum(double Value) {
    if (std::isnan(Value) ? std::isnan(d->SoftMaximum) : d->SoftMaximum == Value)
        return;
    d->SoftMaximum = Value;
    d->RulerChanged();
}

double SliderEditor::TickInterval() const {
    return d->TickInterval;
}

void SliderEditor::SetTickInterval(double Interval) {
    if (!(std::isfinite(Interval) && Interval > 0))
        Interval = 0;
    if (d->TickInterval == Interval)
        return;
    d->TickInterval = Interval;
    d->RulerChanged();
}

double SliderEditor::FractionOf(double Value) const {
    return d->RulerScale().FractionOf(Value);
}

void SliderEditor::ShowValue() {
    d->ShowValue();
}

void SliderEditor::UserStep(TEditorStep Step, bool Decrease) {
    const double Size = Step == esSingle ? d->SingleStep
                        : Step == esPage ? d->PageStep
                                         : d->LargeStep;
    UserMove(Stepped(Value(), Size, Decrease));
}

void SliderEditor::UserToEnd(bool ToMaximum) {
    UserMove(ToMaximum ? Maximum() : Minimum());
}

void SliderEditor::UserMove(double Value) {
    StoreValue(d->Clamped(Value), true);
}

void SliderEditor::StoreValue(double Value, bool User) {
    d->Store(Value, User);
}

// As QAbstractSlider: pressed first, then the position moves, and with tracking the value.
void SliderEditor::UserDrag(double Position) {
    if (!d->Down) {
        d->Down = true;
        Noticed(enDownChanged, 1);
        Noticed(enSliderPressed, 0);
    }
    Position = d->Clamped(Position);
    if (Position != d->Position) {
        d->Position = Position;
        Noticed(enSliderMoved, Position);
    }
    if (d->Tracking)
        StoreValue(Position, true);
    else
        d->ShowValue();
}

// Released first; with tracking off the value follows.
void SliderEditor::UserRelease() {
    if (!d->Down)
        return;
    d->Down = false;
    Noticed(enDownChanged, 0);
    Noticed(enSliderReleased, 0);
    StoreValue(d->Position, true);
}

// --- The readout's text ----------------------------------------------------------------------

QString SliderEditor::Prefix() const {
    return d->Prefix;
}

void SliderEditor::SetPrefix(const QString& Prefix) {
    if (d->Prefix == Prefix)
        return;
    d->Prefix = Prefix;
    d->RefitReadout();
    d->TextChanged();
}

QString SliderEditor::Suffix() const {
    return d->Suffix;
}

void SliderEditor::SetSuffix(const QString& Suffix) {
    if (d->Suffix == Suffix)
        return;
    d->Suffix = Suffix;
    d->RefitReadout();
    d->TextChanged();
}

QString SliderEditor::SpecialValueText() const {
    return d->Special;
}

void SliderEditor::SetSpecialValueText(const QString& Text) {
    if (d->Special == Text)
        return;
    d->Special = Text;
    d->RefitReadout();
    d->TextChanged();
}

QString SliderEditor::Text() const {
    if (const TEditorField* F = d->OpenField())
        return F->Text();
    return TextOf(Position());
}

QString SliderEditor::TextOf(double Value) const {
    if (!d->Special.isEmpty() && Value == Minimum())
        return d->Special;
    return NumberTextOf(Value);
}

QString SliderEditor::NumberTextOf(double Value) const {
    return d->Prefix + TextFromValue(Value) + d->Suffix;
}

void SliderEditor::TextFunctionsChanged() {
    d->RefitReadout();
    d->TextChanged();
    if (d->ResetValue != 0)
        d->CaptionReset();
}

QString SliderEditor::Stripped(const QString& Text) const {
    QStringView View(Text);
    if (!d->Prefix.isEmpty() && View.startsWith(d->Prefix))
        View = View.mid(d->Prefix.size());
    if (!d->Suffix.isEmpty() && View.endsWith(d->Suffix))
        View.chop(d->Suffix.size());
    return View.trimmed().toString();
}

// The notation's reading wins, a subclass's or a script's; the arithmetic reads what it cannot.
std::optional<double> SliderEditor::ValueOfText(const QString& Text) const {
    if (!d->Special.isEmpty() && Text.compare(d->Special, Qt::CaseInsensitive) == 0)
        return Minimum();
    QString Input = Text;
    int Pos = 0;
    if (Validate(Input, Pos) != QValidator::Acceptable)
        return std::nullopt;
    const QString Core = Stripped(Input);
    if (const std::optional<double> Value = ValueFromText(Core))
        return Value;
    return DefaultValueFromText(Core);
}

QLocale SliderEditor::Locale() const {
    return d->Locale;
}

void SliderEditor::SetLocale(const QLocale& Locale) {
    if (d->Locale == Locale)
        return;
    d->Locale = Locale;
    d->NumberLocale = Locale;
    d->NumberLocale.setNumberOptions(Locale.numberOptions() | QLocale::OmitGroupSeparator);
    TextFunctionsChanged();
}

// Whole values are written as whole numbers, the others with the decimals kept.
QString SliderEditor::DefaultTextFromValue(double Value) const {
    if (d->Decimals == 0)
        return d->NumberLocale.toString(static_cast<qlonglong>(
            std::nearbyint(std::clamp(Value, -9007199254740992.0, 9007199254740992.0))));
    return d->NumberLocale.toString(Value == 0 ? 0.0 : Value, 'f', d->Decimals);
}

// A number or arithmetic of numbers (+ - * / and parentheses), in the locale's way of writing
// numbers: its decimal separator, its group separator or none, its minus sign.
std::optional<double> SliderEditor::DefaultValueFromText(const QString& Text) const {
    const TExpressionResult Result =
        EvaluateExpression(std::u16string_view(reinterpret_cast<const char16_t*>(Text.utf16()),
                                               static_cast<size_t>(Text.size())),
                           SyntaxOf(d->Locale));
    if (Result.State != TExpressionState::Acceptable)
        return std::nullopt;
    return Result.Value;
}

// A subclass's notation keeps the last word: a text it reads back as it writes it is a value.
// Otherwise the text is a number or arithmetic, or on its way to one; a prefix or a suffix may
// be typed along, or left out.
QValidator::State SliderEditor::DefaultValidate(QString& Input, int& /*Pos*/) const {
    const QString& Special = d->Special;
    if (!Special.isEmpty() && Special.startsWith(Input, Qt::CaseInsensitive))
        return Input.size() == Special.size() ? QValidator::Acceptable : QValidator::Intermediate;
    bool Partial = false;
    const QString Text = d->Core(Input, Partial);
    if (d->Trivial(Text))
        return QValidator::Intermediate;
    const std::optional<double> Value = ValueFromText(Text);
    QValidator::State State = QValidator::Invalid;
    if (Value && TextFromValue(*Value).compare(Text, Qt::CaseInsensitive) == 0)
        State = QValidator::Acceptable;
    else
        State = StateOf(
            EvaluateExpression(std::u16string_view(reinterpret_cast<const char16_t*>(Text.utf16()),
                                                   static_cast<size_t>(Text.size())),
                               SyntaxOf(d->Locale))
                .State);
    return Partial && State == QValidator::Acceptable ? QValidator::Intermediate : State;
}

QString SliderEditor::TextFromValue(double Value) const {
    return DefaultTextFromValue(Value);
}

std::optional<double> SliderEditor::ValueFromText(const QString& Text) const {
    return DefaultValueFromText(Text);
}

QValidator::State SliderEditor::Validate(QString& Input, int& Pos) const {
    return DefaultValidate(Input, Pos);
}

// --- Typing ----------------------------------------------------------------------------------

bool SliderEditor::KeyboardTracking() const {
    return d->KeyboardTracking;
}

void SliderEditor::SetKeyboardTracking(bool Tracking) {
    d->KeyboardTracking = Tracking;
}

bool SliderEditor::Editable() const {
    return d->Editable;
}

void SliderEditor::SetEditable(bool Editable) {
    if (d->Editable == Editable)
        return;
    if (!Editable)
        CommitTyping(true);
    d->Editable = Editable;
}

bool SliderEditor::Typing() const {
    return d->Typing();
}

void SliderEditor::StartTyping(const QString& Text, bool SelectAll) {
    if (Typing() || !d->Editable || !d->Enabled || d->ReadOnly)
        return;
    TEditorField* F = Field();
    if (F == nullptr)
        return;
    d->ValueBefore = Value();
    d->StyleField();
    F->Place(FieldGeometry());
    F->SetText(Text);
    if (SelectAll)
        F->SelectAll();
    else
        F->CursorToEnd();
    F->Open();
    d->TextChanged();
    if (!SelectAll && d->KeyboardTracking)
        d->ApplyTyped(Text);
}

// A text that is no value brings back the value from before.
void SliderEditor::CommitTyping(bool KeepFocus) {
    const TEditorField* F = d->OpenField();
    if (F == nullptr)
        return;
    if (const std::optional<double> V = ValueOfText(F->Text()))
        UserMove(*V);
    else
        UserMove(d->ValueBefore);
    d->StopTyping(KeepFocus);
    Noticed(enEditingFinished, 0);
}

// Enter on a text that is no value (but more than nothing) keeps it for correcting.
void SliderEditor::CommitOrKeepTyping() {
    const TEditorField* F = d->OpenField();
    if (F != nullptr && d->Marked(F->Text()))
        return;
    CommitTyping(true);
}

bool SliderEditor::TypedTextMarked() const {
    const TEditorField* F = d->OpenField();
    return F != nullptr && d->Marked(F->Text());
}

void SliderEditor::CancelTyping() {
    if (!Typing())
        return;
    d->StopTyping(true);
    UserMove(d->ValueBefore);
}

void SliderEditor::StartTypingWith(QKeyEvent* Key) {
    StartTyping(Key->text(), false);
}

void SliderEditor::EndTyping(bool KeepFocus) {
    d->StopTyping(KeepFocus);
}

QValidator* SliderEditor::MakeValidator(QObject* Parent) {
    return new TEditorValidator(*d, Parent);
}

bool SliderEditor::FieldEvent(QEvent* E) {
    TEditorField* F = d->OpenField();
    if (F == nullptr)
        return false;
    switch (E->type()) {
    case QEvent::KeyPress: {
        auto* Key = static_cast<QKeyEvent*>(E);
        switch (Key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            CommitOrKeepTyping();
            return true;
        case Qt::Key_Escape:
            CancelTyping();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            d->StepWhileTyping(F, Key->key() == Qt::Key_Up);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            if ((Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0)
                return false;
            const bool Forward =
                Key->key() == Qt::Key_Tab && (Key->modifiers() & Qt::ShiftModifier) == 0;
            CommitTyping(true);
            MoveFocus(Forward);
            return true;
        }
        default:
            return false;
        }
    }
    case QEvent::ShortcutOverride: {
        // Enter and Escape belong to the field while it is open, not to the dialog.
        const int Key = static_cast<QKeyEvent*>(E)->key();
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Escape)
            E->accept();
        return false;
    }
    case QEvent::FocusOut:
        // The field's own menu takes the focus for a while; anything else commits.
        if (!d->Closing && static_cast<QFocusEvent*>(E)->reason() != Qt::PopupFocusReason)
            CommitTyping(false);
        return false;
    default:
        return false;
    }
}

void SliderEditor::FieldEdited(const QString& Text) {
    if (d->KeyboardTracking && Typing())
        d->ApplyTyped(Text);
}

void SliderEditor::FieldTextChanged() {
    if (!Typing())
        return;
    d->TextChanged();
    d->MarkField();
}

// The readout's sizes are unchecked properties: what lies outside the surface is cut. A readout
// the binding lays out is its field itself, inside the frame the binding draws.
QRect SliderEditor::FieldGeometry() const {
    if (const std::optional<QRect> Own = OwnReadout())
        return *Own & QRect(0, 0, std::max(d->Width, 0), std::max(d->Height, 0));
    const TRect R = d->Control->ReadoutRect();
    const int Left = std::clamp(R.Left, 0, std::max(d->Width, 0));
    const int Top = std::clamp(R.Top, 0, std::max(d->Height, 0));
    const int Right = std::clamp(R.Right, Left, std::max(d->Width, Left));
    const int Bottom = std::clamp(R.Bottom, Top, std::max(d->Height, Top));
    return QRect(Left, Top, Right - Left, Bottom - Top).adjusted(1, 1, -1, -1);
}

// --- The look --------------------------------------------------------------------------------

Qt::Orientation SliderEditor::Orientation() const {
    return d->Control->RulerDirection() == rdVertical ? Qt::Vertical : Qt::Horizontal;
}

void SliderEditor::SetOrientation(Qt::Orientation Orientation) {
    const TRulerDirection Direction = Orientation == Qt::Vertical ? rdVertical : rdHorizontal;
    if (d->Control->RulerDirection() == Direction)
        return;
    Guard([&] {
        d->Control->SetRulerDirection(Direction);
        d->Control->SetBounds(0, 0, d->Width, d->Height);
    });
    d->PlaceField();
}

// A setter of one of the control's look properties: the field follows the readout, and the
// binding hears of a change.
template <typename Get, typename Set> void SliderEditorPrivate::SetLook(Get&& Read, Set&& Apply) {
    const auto Old = Read();
    Guard(Apply);
    if (Read() == Old)
        return;
    PlaceField();
    q->LookChanged();
}

int SliderEditor::TickStyle() const {
    return d->Control->TickStyle();
}

// The control knows its styles only: another number is no style of its.
void SliderEditor::SetTickStyle(int Style) {
    if (Style >= tsNone && Style <= tsAll)
        d->SetLook([&] { return TickStyle(); },
                   [&] { d->Control->SetTickStyle(static_cast<TTickStyle>(Style)); });
}

int SliderEditor::BevelStyle() const {
    return d->Control->BevelStyle();
}

void SliderEditor::SetBevelStyle(int Style) {
    if (Style >= bvNone && Style <= bvSpace)
        d->SetLook([&] { return BevelStyle(); },
                   [&] { d->Control->SetBevelStyle(static_cast<TBevelCut>(Style)); });
}

int SliderEditor::DisplayWidth() const {
    d->FitReadout();
    return d->Control->DisplayWidth();
}

void SliderEditor::SetDisplayWidth(int Width) {
    d->DisplayWidthSet = true;
    d->SetLook([&] { return DisplayWidth(); }, [&] { d->Control->SetDisplayWidth(Width); });
}

int SliderEditor::SliderWidth() const {
    return d->Control->SliderWidth();
}

void SliderEditor::SetSliderWidth(int Width) {
    d->SetLook([&] { return SliderWidth(); }, [&] { d->Control->SetSliderWidth(Width); });
}

int SliderEditor::SpinButtonHeight() const {
    return d->Control->SpinBtnHeight();
}

void SliderEditor::SetSpinButtonHeight(int Height) {
    d->SetLook([&] { return SpinButtonHeight(); }, [&] { d->Control->SetSpinBtnHeight(Height); });
}

int SliderEditor::BevelWidth() const {
    return d->Control->BevelWidth();
}

void SliderEditor::SetBevelWidth(int Width) {
    d->SetLook([&] { return BevelWidth(); }, [&] { d->Control->SetBevelWidth(Width); });
}

int SliderEditor::BorderWidth() const {
    return d->Control->BorderWidth();
}

void SliderEditor::SetBorderWidth(int Width) {
    d->SetLook([&] { return BorderWidth(); }, [&] { d->Control->SetBorderWidth(Width); });
}

bool SliderEditor::FocusFrame() const {
    return d->Control->FocusRect();
}

void SliderEditor::SetFocusFrame(bool Show) {
    d->SetLook([&] { return FocusFrame(); }, [&] { d->Control->SetFocusRect(Show); });
}

QColor SliderEditor::Color(TEditorColor Role) const {
    return d->Resolved(d->Control->RoleColor(RoleOf(Role)));
}

void SliderEditor::SetColor(TEditorColor Role, const QColor& Color) {
    const TColor Value = Color.isValid() ? ToTColor(Color) : DefaultColor(Role);
    Guard([&] { d->Control->SetRoleColor(RoleOf(Role), Value); });
    if (Role == ecDisplayBackground || Role == ecDisplayText)
        d->StyleField();
    Noticed(enColorsChanged, 0);
}

void SliderEditor::SetPalette(const QPalette* Palette) {
    HostSurfacePalette(d->Window, Palette);
    d->StyleField();
    d->Control->Invalidate();
    Noticed(enColorsChanged, 0);
}

void SliderEditor::SetFont(const QFont& Font) {
    d->Font = Font;
    d->RefitReadout();
    d->SyncFont();
    d->PlaceField();
}

Qt::Alignment SliderEditor::Alignment() const {
    return d->Alignment;
}

// Left and right swap in the mirrored layout, unless absolute, as Qt's own alignments do.
void SliderEditor::SetAlignment(Qt::Alignment Alignment) {
    d->Alignment = Alignment;
    d->AlignReadout();
    d->StyleField();
}

QFont SliderEditor::ReadoutFont() const {
    QFont F = d->Font;
    if ((F.resolveMask() & QFont::WeightResolved) == 0)
        F.setBold(true);
    return F;
}

bool SliderEditor::InvertedAppearance() const {
    return d->Control->InvertedRuler();
}

bool SliderEditor::InvertedControls() const {
    return d->Control->InvertedKeys();
}

void SliderEditor::SetInvertedAppearance(bool Inverted) {
    if (d->Control->InvertedRuler() != Inverted)
        Guard([&] { d->Control->SetInvertedRuler(Inverted); });
}

void SliderEditor::SetInvertedControls(bool Inverted) {
    d->Control->SetInvertedKeys(Inverted);
}

void SliderEditor::SetMirrored(bool Mirrored) {
    if (d->Control->Mirrored() == Mirrored)
        return;
    Guard([&] { d->Control->SetMirrored(Mirrored); });
    d->AlignReadout();
    d->PlaceField();
}

void SliderEditor::SetEnabled(bool Enabled) {
    d->Enabled = Enabled;
    Guard([&] { d->Control->SetEnabled(Enabled); });
    if (!Enabled)
        CommitTyping(false);
}

QSize SliderEditor::SizeHint(Qt::Orientation Orientation) const {
    d->FitReadout();
    const int Wider = d->Control->DisplayWidth() - kClassicDisplayWidth;
    if (Orientation == Qt::Vertical)
        return QSize(36 + std::clamp(Wider, 0, 1 << 16), 140);
    return QSize(140 + std::clamp(Wider, 0, 1 << 16), 36);
}

int SliderEditor::MinimumLength() const {
    d->FitReadout();
    const bool Vertical = d->Control->RulerDirection() == rdVertical;
    const int64_t Along = Vertical ? d->Control->Height() : d->Control->Width();
    const int64_t Length = Along - d->Control->TrackLength() + 1;
    return static_cast<int>(std::clamp<int64_t>(Length, 1, 16777215));
}

QRect SliderEditor::ReadoutRect() const {
    d->FitReadout();
    const TRect R = d->Control->ReadoutRect();
    return QRect(QPoint(R.Left, R.Top), QPoint(R.Right - 1, R.Bottom - 1));
}

bool SliderEditor::InResetButton(const QPointF& P) const {
    return d->Control->InResetZone(qFloor(P.x()), qFloor(P.y()));
}

QString SliderEditor::ResetDescription() const {
    return QCoreApplication::translate("SliderEdit", "Reset to %1")
        .arg(TextOf(d->Clamped(d->ResetValue)));
}

// --- A look the binding draws -----------------------------------------------------------------

TEditorView SliderEditor::View(const QFont& Font) const {
    TEditorView View;
    View.Orientation = Orientation();
    View.Mirrored = d->Control->Mirrored();
    View.InvertedAppearance = InvertedAppearance();
    View.Enabled = d->Enabled;
    if (!Typing())
        View.Text = TextOf(Position());
    if (d->WidestDirty || d->WidestFont != Font) {
        d->WidestDirty = false;
        d->WidestFont = Font;
        int Width = 0;
        d->Widest = d->WidestText(QFontMetrics(Font), Width);
    }
    View.WidestText = d->Widest;
    View.Alignment = d->Alignment;
    View.ResetCaption = d->ResetCaption();
    View.Fraction = FractionOf(Position());
    View.TickStyle = TickStyle();
    if (View.TickStyle != tsNone) {
        // Made again only for another scale: a look asks at every paint.
        const TValueScale Scale = d->RulerScale();
        if (!d->ViewTicksScale || *d->ViewTicksScale != Scale ||
            d->ViewTicksInterval != d->TickInterval) {
            d->ViewTicksScale = Scale;
            d->ViewTicksInterval = d->TickInterval;
            d->ViewTicks = ScaleTicks(Scale, d->TickInterval);
        }
        View.LongTicks = d->ViewTicks.Long;
        View.ShortTicks = d->ViewTicks.Short;
    }
    // As QAbstractSpinBox enables its buttons.
    const bool Changeable = !d->ReadOnly;
    View.CanIncrease = Changeable && (d->Wrapping || Value() < Maximum());
    View.CanDecrease = Changeable && (d->Wrapping || Value() > Minimum());
    View.Down = Down();
    return View;
}

void SliderEditor::StepByButton(bool Decrease) {
    const TUserRequest Request = d->Modifiers.testFlag(Qt::ShiftModifier)     ? urMediumStep
                                 : d->Modifiers.testFlag(Qt::ControlModifier) ? urLargeStep
                                                                              : urSmallStep;
    d->UserRequest(Request, Decrease, 0);
}

void SliderEditor::PageByRuler(bool Decrease) {
    d->UserRequest(urMediumStep, Decrease, 0);
}

void SliderEditor::ResetByButton() {
    d->UserRequest(urZero, false, 0);
}

// The fraction becomes one of the control's positions, where the drag's own rules apply.
void SliderEditor::DragThumb(double Fraction) {
    if (d->ReadOnly)
        return;
    const double Low = d->Control->MinValue();
    const double High = std::max(Low, static_cast<double>(d->Control->MaxValue()));
    d->Drag(Low + std::clamp(Fraction, 0.0, 1.0) * (High - Low));
}

void SliderEditor::ReleaseThumb() {
    d->UserRequest(urRelease, false, 0);
}

// --- The surface ------------------------------------------------------------------------------

// Typing starts before the control sees the key or the click; a press elsewhere ends it.
bool SliderEditor::Event(QEvent* E) {
    d->FitReadout();
    if (E->isInputEvent())
        d->Modifiers = static_cast<QInputEvent*>(E)->modifiers();
    switch (E->type()) {
    case QEvent::KeyPress: {
        auto* Key = static_cast<QKeyEvent*>(E);
        if (Key->key() == Qt::Key_Escape && d->CancelDrag()) {
            E->accept();
            return true;
        }
        if (d->StartByKey(Key))
            return true;
        break;
    }
    case QEvent::ShortcutOverride:
        // Escape ends a drag rather than the dialog.
        if (static_cast<QKeyEvent*>(E)->key() == Qt::Key_Escape && Down() && !d->DragCancelled) {
            E->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonPress: {
        const Qt::MouseButton Button = static_cast<QSinglePointEvent*>(E)->button();
        if (Button == Qt::RightButton && d->CancelDrag()) {
            E->accept();
            return true;
        }
        if (Button == Qt::LeftButton)
            d->DragCancelled = false;
        CommitTyping(true);
        break;
    }
    case QEvent::Wheel:
        return d->Wheel(static_cast<QWheelEvent*>(E));
    case QEvent::MouseButtonDblClick: {
        // A touch's double tap comes as the single-point event Qt Quick makes of it.
        auto* Mouse = static_cast<QSinglePointEvent*>(E);
        if (Mouse->button() == Qt::LeftButton && d->InReadout(Mouse->position()) && d->Editable &&
            d->Enabled) {
            StartTyping(Text(), true);
            if (Typing()) {
                Mouse->accept();
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    if (IsPointerEvent(E) && OwnReadout())
        return PointerEvent(E);
    return HostSurfaceEvent(d->Window, E);
}

void SliderEditor::Resized(int Width, int Height) {
    d->Width = Width;
    d->Height = Height;
    HostSurfaceResized(d->Window, Width, Height);
    d->PlaceField();
}

void SliderEditor::Prepare() {
    d->Prepare();
}

QImage SliderEditor::Picture(int Scale) {
    return HostSurfacePicture(d->Window, std::max(Scale, 1));
}

void SliderEditor::PictureShown() {
    HostSurfacePictureShown(d->Window);
}
