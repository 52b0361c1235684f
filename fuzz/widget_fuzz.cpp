// SPDX-License-Identifier: MIT
// The widget library as a program meets it, driven by the fuzzer's bytes: every setter with any
// value, triggerAction, typed text (numbers in several locales, arithmetic, anything), and real
// Qt events (keys, mouse, wheel, touchpad, focus, resize, show and hide, reparenting, palette,
// font, style and layout direction), the widget deleted at any point. Afterwards its state must
// still hold together.

#include <QAbstractSlider>
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWheelEvent>
#include <QWidget>

#include <SliderEdit/SliderEditWidget.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Turns the fuzzer's bytes into at most 400 steps against a single slider-edit and aborts the
// process as soon as an invariant fails. One byte reader passes by reference from the entry point
// through Act and its helpers, so the bytes one step uses decide what the next one means. The
// entry point and Act share a QPointer that turns null once the widget is destroyed, by whatever
// route; Act then spends its next step making a new one. CheckState runs after each step that
// leaves a widget alive, and once more after the last events.
void Check(bool Condition, const char* What) {
    if (!Condition) {
        std::fprintf(stderr, "widget fault: %s\n", What);
        std::abort();
    }
}

// The fuzzer's bytes, read as numbers; past the end everything reads 0.
class TBytes {
public:
    // Keeps the pointer without copying, so the caller's buffer must outlive the reader.
    TBytes(const uint8_t* AData, size_t ASize) : Data(AData), Size(ASize) {}
    bool Empty() const { return Pos >= Size; }
    // A step begun on the last byte still completes, with zeros for the rest of its arguments.
    uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    // The first byte is the most significant: 00 00 01 00 gives 256, FF FF FF FF gives -1. The
    // value is gathered unsigned so that a set top bit can be shifted in without signed overflow.
    int Int() {
        uint32_t V = 0;
        for (int I = 0; I < 4; ++I)
            V = (V << 8) | Byte();
        return static_cast<int>(V);
    }
    // Mostly small numbers around zero, sometimes any int.
    int Number() {
        // Kinds below 200 use one more byte, scaled by 1 to 4, which spans -512 to 508: the bytes
        // 6 and 0xFB give -5 * 3 = -15. The other kinds use four more bytes, which reach the
        // limits of int.
        const uint8_t Kind = Byte();
        if (Kind < 200)
            return static_cast<int8_t>(Byte()) * ((Kind % 4) + 1);
        return Int();
    }
    // Gives zero to five characters. The array's terminating NUL is left out of the choice by the
    // -1.
    QString Text() {
        const int Length = Byte() % 6;
        QString T;
        for (int I = 0; I < Length; ++I) {
            static const char Chars[] = "0123456789-+abcdefxAZ %\xb5";
            T += QChar::fromLatin1(Chars[Byte() % (sizeof Chars - 1)]);
        }
        return T;
    }

private:
    const uint8_t* Data;
    size_t Size;
    size_t Pos = 0;
};

// Sometimes the widget is a subclass with its own notation.
class THexEdit final : public SliderEditWidget {
public:
    using SliderEditWidget::SliderEditWidget;

protected:
    QString textFromValue(int Value) const override { return QString::number(Value, 16); }
    // Text that is not a hexadecimal int gives 0, as toInt returns 0 on failure and no flag is
    // asked for; "ff" gives 255.
    int valueFromText(const QString& Text) const override { return Text.toInt(nullptr, 16); }
};

// One application serves all inputs of the process, as Qt allows only one at a time. The platform
// is set before the constructor, which reads it. The argument count and array are static because
// QApplication keeps referring to them.
QApplication& App() {
    static int Argc = 1;
    static char Name[] = "widget_fuzz";
    static char* Argv[] = {Name, nullptr};
    static QApplication* Instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(Argc, Argv);
    }();
    return *Instance;
}

const Qt::Key kKeys[] = {Qt::Key_Left,    Qt::Key_Right,     Qt::Key_Up,     Qt::Key_Down,
                         Qt::Key_PageUp,  Qt::Key_PageDown,  Qt::Key_Home,   Qt::Key_End,
                         Qt::Key_0,       Qt::Key_5,         Qt::Key_Minus,  Qt::Key_F2,
                         Qt::Key_Return,  Qt::Key_Enter,     Qt::Key_Escape, Qt::Key_Tab,
                         Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_A,      Qt::Key_Shift,
                         Qt::Key_Control, Qt::Key_Z,         Qt::Key_Delete};

// Only the low three bits count: 5 gives Shift and Alt.
Qt::KeyboardModifiers Modifiers(uint8_t Bits) {
    Qt::KeyboardModifiers M;
    if (Bits & 1)
        M |= Qt::ShiftModifier;
    if (Bits & 2)
        M |= Qt::ControlModifier;
    if (Bits & 4)
        M |= Qt::AltModifier;
    return M;
}

// Keys go where the application sends them: the focused widget, the widget's editor included.
void Key(QWidget* Target, TBytes& In) {
    const Qt::Key K = kKeys[In.Byte() % std::size(kKeys)];
    const Qt::KeyboardModifiers M = Modifiers(In.Byte());
    QString Text;
    // Setting bit 0x20 turns Key_A, 0x41, into 'a', 0x61, and leaves the digits alone, since 0x30
    // and 0x35 already have it. The other keys carry no text.
    if (K == Qt::Key_0 || K == Qt::Key_5 || K == Qt::Key_Minus || K == Qt::Key_A)
        Text = QChar::fromLatin1(K == Qt::Key_Minus ? '-' : static_cast<char>(K | 0x20));
    QWidget* Receiver =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Target;
    QKeyEvent Press(QEvent::KeyPress, K, M, Text);
    QApplication::sendEvent(Receiver, &Press);
    // Asked again because the press may have moved the focus, or destroyed the widget that
    // received it.
    Receiver = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Target;
    QKeyEvent Release(QEvent::KeyRelease, K, M, Text);
    QApplication::sendEvent(Receiver, &Release);
}

void Mouse(QWidget* Target, TBytes& In) {
    static const QEvent::Type Types[] = {QEvent::MouseButtonPress, QEvent::MouseMove,
                                         QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick};
    const QEvent::Type Type = Types[In.Byte() % 4];
    // Covers -10 to 219 across and -10 to 159 down, so some points lie outside the widget, as they
    // do when a drag leaves it.
    const QPoint At(In.Byte() % 230 - 10, In.Byte() % 170 - 10);
    const Qt::MouseButton Button = (In.Byte() & 1) ? Qt::RightButton : Qt::LeftButton;
    // Qt reports the buttons held after the event, so a release holds none. A move names no button
    // of its own but still reports one held, which makes each move here part of a drag.
    const Qt::MouseButtons Held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Button;
    QMouseEvent E(Type, At, Target->mapToGlobal(At),
                  Type == QEvent::MouseMove ? Qt::NoButton : Button, Held, Modifiers(In.Byte()));
    QApplication::sendEvent(Target, &E);
}

void Wheel(QWidget* Target, TBytes& In) {
    const QPointF At(In.Byte() % 200, In.Byte() % 140);
    // The angle is in eighths of a degree, 120 to a usual wheel notch: a byte of 3 is one notch, 1
    // a third of one, so partial turns have to add up. The pixel distance stays null, as with a
    // plain mouse wheel.
    QWheelEvent E(At, Target->mapToGlobal(At), QPoint(),
                  QPoint(0, static_cast<int8_t>(In.Byte()) * 40), Qt::NoButton,
                  Modifiers(In.Byte()), Qt::NoScrollPhase, false);
    QApplication::sendEvent(Target, &E);
}

// Text typed a character at a time where the keys go: numbers in any locale's writing,
// arithmetic, and what is neither, sometimes ended by Enter.
void TypeText(QWidget* Target, TBytes& In) {
    static const char16_t Chars[] = u"0123456789+-*/().,e \u00a0\u202f\u2212x";
    const int Length = In.Byte() % 24;
    for (int I = 0; I < Length; ++I) {
        const QChar C(Chars[In.Byte() % (std::size(Chars) - 1)]);
        // Looked up for each character, since an earlier one may have moved the focus to another
        // widget.
        QWidget* Receiver =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Target;
        // Qt's key codes for ASCII are the upper-case characters, so 'e' is sent as 0x45. The
        // others have no code here and are known by the event's text alone.
        const int Code = C.unicode() < 0x80 ? QChar(C).toUpper().unicode() : Qt::Key_unknown;
        QKeyEvent Press(QEvent::KeyPress, Code, Qt::NoModifier, QString(C));
        QApplication::sendEvent(Receiver, &Press);
    }
    // Without Enter the typed text is left pending, and later steps meet the widget in that state.
    if (In.Byte() & 1) {
        QWidget* Receiver =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Target;
        QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(Receiver, &Enter);
    }
}

// The slider's contract and the readout agree, whatever happened.
void CheckState(const SliderEditWidget& W) {
    // Comes first because no value could pass the checks below on an inverted range.
    Check(W.minimum() <= W.maximum(), "range inverted");
    Check(W.value() >= W.minimum() && W.value() <= W.maximum(), "value outside the range");
    // Checked apart from the value because the two may differ while tracking is off and the slider
    // is down.
    Check(W.sliderPosition() >= W.minimum() && W.sliderPosition() <= W.maximum(),
          "position outside the range");
}

void Act(TBytes& In, std::unique_ptr<QWidget> (&Windows)[2], QPointer<SliderEditWidget>& W) {
    // Gives 0 to 37; 37 alone reaches the default, which deletes the widget.
    const uint8_t Op = In.Byte() % 38;
    if (W.isNull()) {
        // With no widget alive the operation's low bits choose the new one instead: 3 makes a
        // horizontal THexEdit, 0 a plain vertical editor. The first window becomes its owner.
        const bool Hex = Op & 1;
        const Qt::Orientation O = (Op & 2) ? Qt::Horizontal : Qt::Vertical;
        W = Hex ? new THexEdit(O, Windows[0].get()) : new SliderEditWidget(O, Windows[0].get());
        W->resize(W->sizeHint());
        W->show();
        return;
    }
    SliderEditWidget& E = *W;
    switch (Op) {
    case 0:
        return E.setValue(In.Number());
    case 1: {
        // Read in its own statement so that the minimum takes its bytes first, whatever order the
        // compiler evaluates arguments in. It may exceed the maximum that follows.
        const int Min = In.Number();
        return E.setRange(Min, In.Number());
    }
    case 2:
        return E.setSingleStep(In.Number());
    case 3:
        return E.setPageStep(In.Number());
    case 4:
        return E.setLargeStep(In.Number());
    case 5:
        return E.setSliderPosition(In.Number());
    case 6:
        return E.setTracking(In.Byte() & 1);
    case 7:
        return E.setSliderDown(In.Byte() & 1);
    case 8:
        return E.setOrientation((In.Byte() & 1) ? Qt::Horizontal : Qt::Vertical);
    case 9:
        return E.setInvertedAppearance(In.Byte() & 1);
    case 10:
        return E.setInvertedControls(In.Byte() & 1);
    case 11:
        // Qt's actions run from 0 to 7, so 8 tries a value that names none.
        return E.triggerAction(static_cast<QAbstractSlider::SliderAction>(In.Byte() % 9));
    case 12:
        return E.setPrefix(In.Text());
    case 13:
        return E.setSuffix(In.Text());
    case 14:
        return E.setSpecialValueText(In.Text());
    case 15:
        return E.setKeyboardTracking(In.Byte() & 1);
    case 16:
        E.setTickStyle(static_cast<SliderEditWidget::TickStyle>(In.Number()));
        // Either look, drawn by the control or by the style, takes the same events.
        E.setAppearance(static_cast<SliderEditWidget::Appearance>(In.Byte() % 3));
        return E.setBevelStyle(static_cast<SliderEditWidget::BevelStyle>(In.Number()));
    case 17: {
        // The sizes share one operation number, and each may be negative or huge.
        switch (In.Byte() % 6) {
        case 0:
            return E.setDisplayWidth(In.Number());
        case 1:
            return E.setSliderWidth(In.Number());
        case 2:
            return E.setSpinButtonHeight(In.Number());
        case 3:
            return E.setBevelWidth(In.Number());
        case 4:
            return E.setBorderWidth(In.Number());
        default:
            return E.setFocusFrame(In.Byte() & 1);
        }
    }
    case 18: {
        // An odd byte gives an invalid QColor, an even one any opaque colour.
        const QColor C = (In.Byte() & 1) ? QColor() : QColor::fromRgb(In.Int() | 0xFF000000u);
        switch (In.Byte() % 3) {
        case 0:
            return E.setDisplayBackgroundColor(C);
        case 1:
            return E.setSliderBorderColor(C);
        default:
            return E.setDisplayTextColor(C);
        }
    }
    // Three numbers for keys make them three times as likely as an operation with one.
    case 19:
    case 20:
    case 21:
        return Key(&E, In);
    case 22:
    case 23:
        return Mouse(&E, In);
    case 24:
        return Wheel(&E, In);
    case 25:
        if (In.Byte() & 1)
            return E.setFocus();
        return E.clearFocus();
    case 26:
        // Either side may be 0, leaving the widget no room to lay out or draw in.
        return E.resize(In.Byte() % 260, In.Byte() % 180);
    case 27:
        return E.setVisible(In.Byte() & 1);
    case 28: {
        const uint8_t To = In.Byte() % 3;
        // A value of 2 makes the widget a window of its own, which neither of the two windows will
        // delete.
        E.setParent(To == 2 ? nullptr : Windows[To].get());
        if (To == 2)
            E.setAttribute(Qt::WA_DontShowOnScreen);
        // Qt hides a widget when it changes its parent, so it has to be shown again.
        return E.show();
    }
    case 29: {
        QPalette P = E.palette();
        P.setColor(QPalette::Button, QColor::fromRgb(In.Int() | 0xFF000000u));
        return E.setPalette(P);
    }
    case 30: {
        QFont F = E.font();
        // Qt requires a pixel size above 0, hence the 1 added.
        F.setPixelSize(1 + In.Byte() % 40);
        F.setBold(In.Byte() & 1);
        return E.setFont(F);
    }
    case 31: {
        // A widget does not own the style it is given: these live as long as the application.
        static QStyle* const Styles[] = {QStyleFactory::create(QStringLiteral("Fusion")),
                                         QStyleFactory::create(QStringLiteral("Windows"))};
        return E.setStyle(Styles[In.Byte() % 2]);
    }
    case 32:
        return E.setLayoutDirection((In.Byte() & 1) ? Qt::RightToLeft : Qt::LeftToRight);
    case 33:
        return TypeText(&E, In);
    case 34: {
        // The same characters mean different numbers here: 1.234 is a little over one in en_US but
        // may be read as grouped thousands in de_DE.
        static const char* const Locales[] = {"en_US", "de_DE", "fr_FR", "ar_EG", "hi_IN"};
        return E.setLocale(QLocale(QString::fromLatin1(Locales[In.Byte() % 5])));
    }
    case 35:
        // The reset value may lie outside the current range.
        E.setResetValue(In.Number());
        return E.setWheelPolicy(static_cast<SliderEditWidget::WheelPolicy>(In.Byte() % 4));
    case 36: {
        // A touchpad that tells pixels alone.
        const QPointF At(In.Byte() % 200, In.Byte() % 140);
        // The angle is null and the distance runs from -128 to 127 pixels. The phase is an update
        // with no begin before it.
        QWheelEvent Turn(At, E.mapToGlobal(At), QPoint(0, static_cast<int8_t>(In.Byte())), QPoint(),
                         Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, false);
        return (void)QApplication::sendEvent(&E, &Turn);
    }
    // Deleting a widget takes it off its parent's list of children, so the window does not delete
    // it twice. After deleteLater it is still alive, and further steps may act on it until it
    // goes.
    default:
        // Deleted at any point, from the outside or later by the event loop.
        if (In.Byte() & 1)
            std::unique_ptr<SliderEditWidget>(W.data()).reset();
        else
            W->deleteLater();
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    App();
    TBytes In(Data, Size);
    std::unique_ptr<QWidget> Windows[2] = {std::make_unique<QWidget>(),
                                           std::make_unique<QWidget>()};
    for (auto& Window : Windows) {
        Window->setAttribute(Qt::WA_DontShowOnScreen);
        Window->resize(300, 200);
        Window->show();
    }
    QPointer<SliderEditWidget> W;
    // Each step takes at least two bytes, its operation and the one for the event loop; the limit
    // of 400 bounds the time a long input can take.
    for (int Steps = 0; Steps < 400 && !In.Empty(); ++Steps) {
        Act(In, Windows, W);
        // Roughly one step in eight lets posted events run. Between those, layout and repaint
        // requests from several changes pile up and are handled together.
        if (In.Byte() % 8 == 0)
            QApplication::processEvents();
        if (!W.isNull())
            CheckState(*W);
    }
    // Lets what the last steps posted take effect before the final check.
    QApplication::processEvents();
    if (!W.isNull()) {
        CheckState(*W);
        // What it shows can always be drawn.
        (void)W->grab();
        // A widget without a parent has no owner and would leak into the next input. One with a
        // parent is left to its window, destroyed on return.
        if (W->parent() == nullptr)
            std::unique_ptr<SliderEditWidget>(W.data()).reset();
    }
    return 0;
}
