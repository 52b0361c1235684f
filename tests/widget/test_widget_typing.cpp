// SPDX-License-Identifier: MIT
// Typing a value into the readout, through real key and mouse events.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <SliderEdit/SliderEditWidget.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"

namespace {

// A point on the readout of a widget of the default size: the top of a vertical one, the right
// end of a horizontal one.
QPoint ReadoutPoint(Qt::Orientation Orientation) {
    // The points are fixed numbers, so they hold only while the widget has its sizeHint() size, as
    // Make() leaves it. A test that resizes the widget brings points of its own.
    return Orientation == Qt::Vertical ? QPoint(18, 9) : QPoint(122, 9);
}

// Looks the editor up by its object name among the widget's descendants. It is null until typing
// has started once; after a commit or Escape the editor is hidden but still found, so later checks
// ask isVisible() rather than compare with null.
QLineEdit* EditorOf(const SliderEditWidget* Edit) {
    return Edit->findChild<QLineEdit*>(QStringLiteral("qt_slideredit_lineedit"));
}

// One key at a time to whichever widget has the focus, as a keyboard sends it; '\b' is
// Backspace.
void Type(const char* Keys) {
    for (const char* K = Keys; *K != '\0'; ++K) {
        // The focus is looked up again for each key, because the first one moves it: in "50" the 5
        // goes to the slider widget and the 0 to the editor that the 5 opened.
        QWidget* Target = QApplication::focusWidget();
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        ASSERT_NE(Target, nullptr);
        if (*K == '\b')
            QTest::keyClick(Target, Qt::Key_Backspace);
        else
            QTest::keyClick(Target, *K);
    }
}

// For keys that have no character, or need modifiers. It follows the focus as Type() does, so the
// same call reaches the editor during typing and the widget itself otherwise.
void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {}) {
    QWidget* Target = QApplication::focusWidget();
    ASSERT_NE(Target, nullptr);
    QTest::keyClick(Target, Key, Modifiers);
}

// Flattens a spy into the first argument of each recorded signal, in order of emission, so that
// one comparison checks the number of signals, their values and their sequence.
std::vector<int> Values(const QSignalSpy& Spy) {
    std::vector<int> Result;
    for (const QList<QVariant>& Arguments : Spy)
        Result.push_back(Arguments.at(0).toInt());
    return Result;
}

// A notation of its own: the value in hexadecimal.
class HexEdit : public SliderEditWidget {
public:
    using SliderEditWidget::SliderEditWidget;

protected:
    QString textFromValue(int Value) const override { return QString::number(Value, 16); }
    // Text that is no hexadecimal number converts to 0, with no error reported, since no flag is
    // passed to toInt().
    int valueFromText(const QString& Text) const override { return Text.toInt(nullptr, 16); }
};

// A shown window holding the widget, at its default size and with the focus, and a line edit
// beside it to take the focus away; no warning may be printed while a test runs.
class Typing : public ::testing::Test {
protected:
    // The list outlives a single test, so it is emptied here to keep earlier warnings from
    // counting against this one.
    void SetUp() override { WarningsSeen().clear(); }
    void TearDown() override {
        // The window goes before the check, so warnings printed while the widgets are being
        // destroyed are counted as well.
        Window.reset();
        EXPECT_EQ(WarningsSeen(), std::vector<std::string>{});
    }

    // A new window each time, the one before gone.
    template <class T = SliderEditWidget> T* Make(Qt::Orientation Orientation = Qt::Vertical) {
        // The old window takes its children with it, so a pointer returned by an earlier Make(),
        // and the old Other, must not be used after this.
        Window.reset();
        Window = std::make_unique<QWidget>();
        Window->resize(300, 200);
        // The window owns the widget. T needs a constructor taking an orientation and a parent,
        // which HexEdit inherits.
        auto* Edit = new T(Orientation, Window.get());
        // There is no layout to size the widget, and ReadoutPoint() relies on this size.
        Edit->resize(Edit->sizeHint());
        // Being the only other widget in the focus chain, it is where both Tab and Backtab lead
        // from the slider widget.
        Other = new QLineEdit(Window.get());
        Other->move(160, 0);
        Window->show();
        Window->activateWindow();
        // QApplication::focusWidget() is null while the application has no active window, and
        // Type() and Press() depend on it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        Edit->setFocus();
        EXPECT_TRUE(Edit->hasFocus());
        return Edit;
    }

    std::unique_ptr<QWidget> Window;
    // Owned by Window and replaced by each Make(); null before the first one.
    QLineEdit* Other = nullptr;
};

// The key that opens the editor must also arrive in it as text, or the first character typed would
// be lost.
TEST_F(Typing, ADigitOrAMinusStartsTypingWithThatCharacter) {
    for (const char* Key : {"1", "5", "9", "-"}) {
        SCOPED_TRACE(Key);
        SliderEditWidget* Edit = Make();
        Type(Key);
        QLineEdit* Editor = EditorOf(Edit);
        ASSERT_NE(Editor, nullptr);
        EXPECT_EQ(Editor->parentWidget(), Edit);
        EXPECT_TRUE(Editor->isVisible());
        EXPECT_TRUE(Editor->hasFocus());
        EXPECT_EQ(Editor->text(), QString::fromLatin1(Key));
        EXPECT_EQ(Edit->text(), QString::fromLatin1(Key));
        // With the cursor behind the character and nothing selected, the next key appends instead
        // of replacing: 5 and then 0 gives "50".
        EXPECT_EQ(Editor->cursorPosition(), 1);
        EXPECT_FALSE(Editor->hasSelectedText());
        EXPECT_TRUE(Editor->geometry().contains(ReadoutPoint(Qt::Vertical)));
    }
}

TEST_F(Typing, OtherKeysStartNothingAndZeroStillResets) {
    SliderEditWidget* Edit = Make();
    // A value other than 0, so that both an unwanted change and the reset at the end can be told
    // from no change.
    Edit->setValue(7);
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    } Keys[] = {{Qt::Key_X, {}},
                {Qt::Key_Plus, {}},
                {Qt::Key_Period, {}},
                {Qt::Key_Space, {}},
                {Qt::Key_5, Qt::ControlModifier},
                {Qt::Key_5, Qt::AltModifier}};
    for (const auto& K : Keys) {
        SCOPED_TRACE(QKeySequence(K.Key | K.Modifiers).toString().toStdString());
        // Sent to the widget directly, not through Press(), so the target stays the same whatever
        // happens to the focus.
        QTest::keyClick(Edit, K.Key, K.Modifiers);
        EXPECT_EQ(EditorOf(Edit), nullptr);
        EXPECT_EQ(Edit->value(), 7);
        EXPECT_TRUE(Edit->hasFocus());
    }
    // 0 is the one digit that does not open the editor from here: it takes the value from 7 to 0
    // instead.
    QTest::keyClick(Edit, Qt::Key_0);
    EXPECT_EQ(Edit->value(), 0);
    EXPECT_EQ(EditorOf(Edit), nullptr);
    EXPECT_TRUE(Edit->hasFocus());
}

// Unlike a start by digit, these two keep the current text and select all of it, so the next
// character replaces it and an immediate Enter leaves the value alone. Opening the editor must not
// change the value either.
TEST_F(Typing, F2AndADoubleClickOnTheReadoutStartWithTheWholeTextSelected) {
    for (const Qt::Orientation Orientation : {Qt::Vertical, Qt::Horizontal}) {
        for (const bool ByKey : {true, false}) {
            SCOPED_TRACE(testing::Message() << "orientation " << Orientation << " key " << ByKey);
            SliderEditWidget* Edit = Make(Orientation);
            Edit->setValue(-42);
            if (ByKey)
                Press(Qt::Key_F2);
            else
                QTest::mouseDClick(Edit, Qt::LeftButton, {}, ReadoutPoint(Orientation));
            QLineEdit* Editor = EditorOf(Edit);
            ASSERT_NE(Editor, nullptr);
            EXPECT_TRUE(Editor->isVisible());
            EXPECT_TRUE(Editor->hasFocus());
            EXPECT_EQ(Editor->text(), QStringLiteral("-42"));
            EXPECT_EQ(Editor->selectedText(), QStringLiteral("-42"));
            EXPECT_TRUE(Editor->geometry().contains(ReadoutPoint(Orientation)));
            EXPECT_EQ(Edit->value(), -42);
        }
    }

    // A double click elsewhere, or with another button, is no start.
    SliderEditWidget* Edit = Make();
    QTest::mouseDClick(Edit, Qt::RightButton, {}, ReadoutPoint(Qt::Vertical));
    // This point is in the same column as the vertical readout, but well below it.
    QTest::mouseDClick(Edit, Qt::LeftButton, {}, QPoint(18, 70));
    // Null can be expected only because Make() has just built a new widget; one that was typed
    // into before would still have its hidden editor.
    EXPECT_EQ(EditorOf(Edit), nullptr);
}

// Each case covers two orders: the editor opened after the resize, and the resize made while the
// editor is already open.
TEST_F(Typing, TheEditorStaysOverTheReadoutWhenTheWidgetIsResized) {
    const struct {
        Qt::Orientation Orientation;
        QSize Size;
        // In the last case the point is 10 pixels from the right edge of a widget 60 wide, so an
        // editor that kept the width it has at the default size could miss it.
        QPoint Readout;
    } Cases[] = {
        {Qt::Horizontal, QSize(200, 36), QPoint(182, 9)},
        {Qt::Vertical, QSize(36, 200), QPoint(18, 9)},
        {Qt::Vertical, QSize(60, 140), QPoint(50, 9)},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message()
                     << C.Orientation << ' ' << C.Size.width() << 'x' << C.Size.height());
        SliderEditWidget* Edit = Make(C.Orientation);
        // The point is on the readout at the new size.
        Edit->resize(C.Size);
        QTest::mouseDClick(Edit, Qt::LeftButton, {}, C.Readout);
        ASSERT_NE(EditorOf(Edit), nullptr);
        EXPECT_TRUE(EditorOf(Edit)->geometry().contains(C.Readout));
        // Ends the typing and gives the focus back to the widget, so that Type("1") below starts a
        // new edit.
        Press(Qt::Key_Escape);

        Edit->resize(Edit->sizeHint());
        Type("1");
        Edit->resize(C.Size);
        // Checked straight after resize(), with no events processed in between, so the editor has
        // to move along with the widget and not at some later time.
        EXPECT_TRUE(EditorOf(Edit)->geometry().contains(C.Readout))
            << EditorOf(Edit)->geometry().x() << ',' << EditorOf(Edit)->geometry().y() << ' '
            << EditorOf(Edit)->geometry().width() << 'x' << EditorOf(Edit)->geometry().height();
    }
}

// Each case starts at 7. 500 and -999 end at the limits 127 and -128. A lone minus or an emptied
// editor holds no number, so 7 comes back. Where the result is 7 no valueChanged is expected, yet
// editingFinished still comes exactly once.
TEST_F(Typing, EnterCommitsTheTypedValueMovedIntoTheRange) {
    const struct {
        bool F2;
        const char* Keys;
        Qt::Key Key;
        int Value;
        std::vector<int> Signalled;
    } Cases[] = {
        {false, "42", Qt::Key_Return, 42, {42}},    {false, "42", Qt::Key_Enter, 42, {42}},
        {false, "500", Qt::Key_Return, 127, {127}}, {false, "-999", Qt::Key_Return, -128, {-128}},
        {false, "7", Qt::Key_Return, 7, {}},        {false, "-", Qt::Key_Return, 7, {}},
        {true, "\b", Qt::Key_Return, 7, {}},        {true, "", Qt::Key_Enter, 7, {}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << (C.F2 ? "F2 " : "") << '"' << C.Keys << "\" "
                                        << QKeySequence(C.Key).toString().toStdString());
        SliderEditWidget* Edit = Make();
        Edit->setValue(7);
        // With tracking on, typing "42" would signal 4 on the way; off, the spy sees only what the
        // commit does.
        Edit->setKeyboardTracking(false);
        QSignalSpy Changed(Edit, &SliderEditWidget::valueChanged);
        QSignalSpy Finished(Edit, &SliderEditWidget::editingFinished);
        if (C.F2)
            Press(Qt::Key_F2);
        Type(C.Keys);
        ASSERT_NE(EditorOf(Edit), nullptr);
        EXPECT_EQ(Finished.count(), 0);
        // Key_Enter is the key on the keypad, so it carries the keypad modifier a real keyboard
        // would send; Key_Return is the main one.
        Press(C.Key, C.Key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(Edit->value(), C.Value);
        EXPECT_EQ(Values(Changed), C.Signalled);
        EXPECT_EQ(Finished.count(), 1);
        EXPECT_TRUE(Edit->hasFocus());
        EXPECT_FALSE(EditorOf(Edit)->isVisible());
        EXPECT_EQ(Edit->text(), QString::number(C.Value));
    }
}

// Leaving the editor moves the focus and hides the editor, two events that could each commit; the
// count of 1 for editingFinished checks that only one does.
TEST_F(Typing, TabBacktabOrAClickElsewhereCommitOnce) {
    enum Leave { ByTab, ByBacktab, ByClickOnOther, ByClickOnRuler };
    const struct {
        Leave How;
        int Value;
        std::vector<int> Signalled;
        bool FocusOnOther;
    } Cases[] = {
        {ByTab, 50, {50}, true},
        {ByBacktab, 50, {50}, true},
        {ByClickOnOther, 50, {50}, true},
        // The typed value first, then the press on the ruler's bottom end.
        {ByClickOnRuler, -128, {50, -128}, false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.How);
        SliderEditWidget* Edit = Make();
        Edit->setKeyboardTracking(false);
        QSignalSpy Changed(Edit, &SliderEditWidget::valueChanged);
        QSignalSpy Finished(Edit, &SliderEditWidget::editingFinished);
        Type("50");
        switch (C.How) {
        case ByTab:
            // The key goes to the editor, but the focus must pass the slider widget that holds it
            // and land on Other.
            Press(Qt::Key_Tab);
            break;
        case ByBacktab:
            // Shift+Tab arrives as a key code of its own, Key_Backtab, with Shift still held.
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case ByClickOnOther:
            QTest::mouseClick(Other, Qt::LeftButton, {}, QPoint(5, 5));
            break;
        case ByClickOnRuler:
            // The focus stays with the slider widget here. The spy must show 50 before -128, so
            // the typed value is committed before the press sets its own, and the press adds no
            // second editingFinished.
            QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(18, 116));
            break;
        }
        EXPECT_EQ(Edit->value(), C.Value);
        EXPECT_EQ(Values(Changed), C.Signalled);
        EXPECT_EQ(Finished.count(), 1);
        EXPECT_EQ(Other->hasFocus(), C.FocusOnOther);
        EXPECT_EQ(Edit->hasFocus(), !C.FocusOnOther);
        EXPECT_FALSE(EditorOf(Edit)->isVisible());
    }
}

// With tracking on, typing "50" has already signalled 5 and 50, so Escape must signal 3 to tell
// listeners of the return. With tracking off nobody heard of a change, and Escape stays silent. In
// neither case is editingFinished sent.
TEST_F(Typing, EscapeBringsBackTheValueFromBefore) {
    const struct {
        bool Tracking;
        std::vector<int> WhileTyping;
        std::vector<int> AfterEscape;
    } Cases[] = {
        {true, {5, 50}, {5, 50, 3}},
        {false, {}, {}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Tracking);
        SliderEditWidget* Edit = Make();
        Edit->setValue(3);
        Edit->setKeyboardTracking(C.Tracking);
        QSignalSpy Changed(Edit, &SliderEditWidget::valueChanged);
        QSignalSpy Finished(Edit, &SliderEditWidget::editingFinished);
        Type("50");
        EXPECT_EQ(Values(Changed), C.WhileTyping);
        Press(Qt::Key_Escape);
        EXPECT_EQ(Edit->value(), 3);
        EXPECT_EQ(Values(Changed), C.AfterEscape);
        EXPECT_EQ(Finished.count(), 0);
        EXPECT_TRUE(Edit->hasFocus());
        EXPECT_FALSE(EditorOf(Edit)->isVisible());
        EXPECT_EQ(Edit->text(), QStringLiteral("3"));
    }

    // In a dialog the first Escape ends the typing; the next one is the dialog's.
    QDialog Dialog;
    // This widget belongs to the dialog, not to the fixture's window, and is destroyed with it
    // when the test body ends.
    auto* Edit = new SliderEditWidget(&Dialog);
    Dialog.show();
    Dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    Edit->setFocus();
    Type("9");
    // QDialog closes on an Escape that its children leave unhandled, so the typing has to consume
    // this one. The next goes to the slider widget, which must let it through.
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_EQ(Edit->value(), 0);
    EXPECT_TRUE(Edit->hasFocus());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Dialog.isVisible());
}

// A keystroke signals only if the text then reads as a value in the range. For "1250" that gives
// 1, 12 and 125; 1250 is above 127 and stays silent until Enter moves it to 127. The minus of "-5"
// is no number yet, so -5 is the first signal.
TEST_F(Typing, KeyboardTrackingSignalsEachTypedValueInTheRange) {
    const struct {
        bool Tracking;
        const char* Keys;
        std::vector<int> WhileTyping;
        std::vector<int> AfterEnter;
    } Cases[] = {
        {true, "12", {1, 12}, {1, 12}},
        {true, "-5", {-5}, {-5}},
        {true, "1250", {1, 12, 125}, {1, 12, 125, 127}},
        {true, "12\b", {1, 12, 1}, {1, 12, 1}},
        {false, "12", {}, {12}},
        {false, "1250", {}, {127}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Tracking << " \"" << C.Keys << '"');
        SliderEditWidget* Edit = Make();
        // Tracking is on by default; tests that leave it alone rely on that.
        EXPECT_TRUE(Edit->keyboardTracking());
        Edit->setKeyboardTracking(C.Tracking);
        QSignalSpy Changed(Edit, &SliderEditWidget::valueChanged);
        Type(C.Keys);
        EXPECT_EQ(Values(Changed), C.WhileTyping);
        Press(Qt::Key_Return);
        EXPECT_EQ(Values(Changed), C.AfterEnter);
    }

    // Only a commit that changes the value signals it.
    SliderEditWidget* Edit = Make();
    Edit->setValue(42);
    QSignalSpy Changed(Edit, &SliderEditWidget::valueChanged);
    QSignalSpy Finished(Edit, &SliderEditWidget::editingFinished);
    // F2 and Enter with nothing typed: the edit is finished, so editingFinished is due, but the
    // value is still 42.
    Press(Qt::Key_F2);
    Press(Qt::Key_Return);
    EXPECT_EQ(Values(Changed), std::vector<int>{});
    EXPECT_EQ(Finished.count(), 1);
}

// Only the offending key is dropped and later ones still count: "1a2" becomes "12", and "1**2"
// loses its second star and gives 1*2 = 2. Arithmetic is let through and worked out on commit: 1+2
// gives 3, --3 gives 3 and 1.5 is rounded to 2. The row of nines is too large for an int and must
// end at 127, not wrap around.
TEST_F(Typing, AKeystrokeThatMakesNoNumberIsRefused) {
    const struct {
        const char* Keys;
        const char* Text;
        int Committed;
    } Cases[] = {
        {"1x", "1", 1},     {"1a2", "12", 12},
        {"-x5", "-5", -5},  {"--3", "--3", 3},
        {"1.5", "1.5", 2},  {"1+2", "1+2", 3},
        {"1**2", "1*2", 2}, {"99999999999", "99999999999", 127},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Keys);
        SliderEditWidget* Edit = Make();
        Type(C.Keys);
        EXPECT_EQ(EditorOf(Edit)->text(), QString::fromLatin1(C.Text));
        Press(Qt::Key_Return);
        EXPECT_EQ(Edit->value(), C.Committed);
    }
}

// The step is 5 and starts from the text, not from the value before typing: 7 goes to 12 or 2. A
// lone minus has no number, so the step starts from the widget's 0 and gives -5. Out of range text
// ends at the nearer limit.
TEST_F(Typing, UpAndDownStepFromTheTypedValue) {
    const struct {
        const char* Keys;
        Qt::Key Key;
        int Value;
    } Cases[] = {
        {"7", Qt::Key_Up, 12},    {"7", Qt::Key_Down, 2},       {"-", Qt::Key_Down, -5},
        {"500", Qt::Key_Up, 127}, {"-999", Qt::Key_Down, -128},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message()
                     << C.Keys << ' ' << QKeySequence(C.Key).toString().toStdString());
        SliderEditWidget* Edit = Make();
        Edit->setSingleStep(5);
        QSignalSpy Finished(Edit, &SliderEditWidget::editingFinished);
        Type(C.Keys);
        Press(C.Key);
        QLineEdit* Editor = EditorOf(Edit);
        EXPECT_EQ(Edit->value(), C.Value);
        EXPECT_TRUE(Editor->isVisible());
        EXPECT_EQ(Editor->text(), QString::number(C.Value));
        // A step rewrites the text but keeps the editor open, so it does not count as the end of
        // editing; the Return below does.
        EXPECT_EQ(Finished.count(), 0);
        Press(Qt::Key_Return);
        EXPECT_EQ(Edit->value(), C.Value);
        EXPECT_EQ(Finished.count(), 1);
    }
}

TEST_F(Typing, PrefixAndSuffixAreShownAndMayBeTypedOrLeftOut) {
    SliderEditWidget* Edit = Make();
    Edit->setValue(5);
    Edit->setSuffix(QStringLiteral(" dB"));
    EXPECT_EQ(Edit->text(), QStringLiteral("5 dB"));

    // The number edited inside the text, the suffix kept.
    Press(Qt::Key_F2);
    EXPECT_EQ(EditorOf(Edit)->selectedText(), QStringLiteral("5 dB"));
    // Home drops the selection and puts the cursor in front; Delete then removes just the 5 and
    // leaves " dB" for the new digits to go before.
    Press(Qt::Key_Home);
    Press(Qt::Key_Delete);
    Type("12");
    EXPECT_EQ(Edit->text(), QStringLiteral("12 dB"));
    // The step reads 12 out of "12 dB", adds the default step of 1 and writes the text back with
    // its suffix.
    Press(Qt::Key_Up);
    EXPECT_EQ(EditorOf(Edit)->text(), QStringLiteral("13 dB"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Edit->value(), 13);
    EXPECT_EQ(Edit->text(), QStringLiteral("13 dB"));

    // The number alone.
    Type("-3");
    Press(Qt::Key_Return);
    EXPECT_EQ(Edit->value(), -3);
    EXPECT_EQ(Edit->text(), QStringLiteral("-3 dB"));

    Edit->setSuffix(QString());
    Edit->setPrefix(QStringLiteral("$"));
    EXPECT_EQ(Edit->text(), QStringLiteral("$-3"));
    Press(Qt::Key_F2);
    Press(Qt::Key_End);
    // From the end of "$-3" the two Backspaces remove the 3 and the minus, leaving the prefix for
    // the 9 to follow.
    Type("\b\b9");
    EXPECT_EQ(Edit->text(), QStringLiteral("$9"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Edit->value(), 9);
    EXPECT_EQ(Edit->text(), QStringLiteral("$9"));
}

TEST_F(Typing, TheSpecialTextStandsForTheMinimum) {
    SliderEditWidget* Edit = Make();
    Edit->setSpecialValueText(QStringLiteral("Auto"));
    // -128 is the lower end of the default range, the one value shown as the special text.
    Edit->setValue(-128);
    EXPECT_EQ(Edit->text(), QStringLiteral("Auto"));
    Edit->setValue(10);
    EXPECT_EQ(Edit->text(), QStringLiteral("10"));

    Press(Qt::Key_F2);
    // Replaces the selected "10". The letters form no number, so the editor has to accept each
    // beginning of the special text, such as "Au", for the whole word to be typed.
    Type("Auto");
    Press(Qt::Key_Return);
    EXPECT_EQ(Edit->value(), -128);
    EXPECT_EQ(Edit->text(), QStringLiteral("Auto"));

    // From the minimum, Up leaves the special text and Down brings it back.
    Press(Qt::Key_F2);
    EXPECT_EQ(EditorOf(Edit)->selectedText(), QStringLiteral("Auto"));
    Press(Qt::Key_Up);
    // The step starts from the value the text stands for: -128 + 1 = -127.
    EXPECT_EQ(EditorOf(Edit)->text(), QStringLiteral("-127"));
    Press(Qt::Key_Down);
    EXPECT_EQ(EditorOf(Edit)->text(), QStringLiteral("Auto"));
    Press(Qt::Key_Escape);

    // A text the editor lets through always means what it reads as: the special text in
    // another case is the minimum too, or is refused; it never becomes a number of its own.
    Edit->setValue(10);
    Press(Qt::Key_F2);
    Type("auto");
    Press(Qt::Key_Return);
    // Both outcomes are allowed: -128 if the other case is accepted, 10 if it is refused.
    EXPECT_TRUE(Edit->value() == -128 || Edit->value() == 10) << Edit->value();
}

// Both overrides are exercised: textFromValue() for what is shown, 171 as "ab", and
// valueFromText() for what is typed, "ff" as 255.
TEST_F(Typing, ASubclassNotationIsShownAndTyped) {
    HexEdit* Edit = Make<HexEdit>();
    Edit->setRange(0, 255);
    Edit->setValue(171);
    EXPECT_EQ(Edit->text(), QStringLiteral("ab"));

    Press(Qt::Key_F2);
    Type("ff");
    Press(Qt::Key_Return);
    EXPECT_EQ(Edit->value(), 255);
    EXPECT_EQ(Edit->text(), QStringLiteral("ff"));

    // A letter outside the notation is refused.
    Press(Qt::Key_F2);
    Type("g");
    // The whole "ff" was selected when g came, so a refused key must leave the selected text in
    // place as well.
    EXPECT_EQ(EditorOf(Edit)->text(), QStringLiteral("ff"));
    Press(Qt::Key_Escape);

    // Only a digit 1 to 9 or a minus starts typing, whatever the notation; Up steps in it.
    Type("f");
    // The editor from the edits above still exists, so this asks whether it is visible, not
    // whether it is null.
    EXPECT_FALSE(EditorOf(Edit)->isVisible());
    Type("1f");
    // 1f is 1 * 16 + 15 = 31, already set before Enter because tracking is on. Up makes it 32,
    // which is 20 in hexadecimal.
    EXPECT_EQ(Edit->value(), 31);
    Press(Qt::Key_Up);
    EXPECT_EQ(EditorOf(Edit)->text(), QStringLiteral("20"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Edit->value(), 32);
}

TEST_F(Typing, DeletedWhileTyping) {
    SliderEditWidget* Edit = Make();
    Type("12");
    // QPointer turns null when its object is destroyed, which shows below that the editor went
    // with its parent.
    QPointer<QLineEdit> Editor = EditorOf(Edit);
    ASSERT_TRUE(Editor->hasFocus());
    delete Edit;
    EXPECT_TRUE(Editor.isNull());
    // Gives events still queued from the typing a chance to run now that their widget is gone.
    QApplication::processEvents();

    // The window goes on, and a new widget types afresh.
    QTest::keyClick(Window.get(), Qt::Key_4);
    QTest::keyClick(Window.get(), Qt::Key_Return);
    SliderEditWidget* Next = Make();
    Type("3");
    Press(Qt::Key_Return);
    EXPECT_EQ(Next->value(), 3);
}

// A widget that is a window of its own, destroyed while its readout is being typed into.
TEST_F(Typing, ATopLevelWidgetDeletedWhileTyping) {
    auto Edit = std::make_unique<SliderEditWidget>();
    Edit->show();
    // Exposure is enough here, as the key below goes straight to the widget and does not depend on
    // which widget the application sees as focused.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Edit.get()));
    Edit->activateWindow();
    Edit->setFocus();
    QTest::keyClick(Edit.get(), Qt::Key_5);
    ASSERT_NE(EditorOf(Edit.get()), nullptr);
    // Destroyed with its editor open; TearDown() then checks that this printed no warning.
    Edit.reset();
    QApplication::processEvents();
}

TEST_F(Typing, HidingTheWidgetWhileTypingCommits) {
    SliderEditWidget* Edit = Make();
    // With tracking off, the 35 found after hide() can only come from a commit, not from the
    // keystrokes.
    Edit->setKeyboardTracking(false);
    QSignalSpy Finished(Edit, &SliderEditWidget::editingFinished);
    Type("35");
    Edit->hide();
    EXPECT_EQ(Edit->value(), 35);
    EXPECT_EQ(Finished.count(), 1);

    // Shown again, it shows the value, and a digit starts typing afresh.
    Edit->show();
    // Qt keeps a child that was hidden explicitly hidden when its parent is shown, so the old
    // editor must not come back with the widget.
    EXPECT_FALSE(EditorOf(Edit)->isVisible());
    EXPECT_EQ(Edit->text(), QStringLiteral("35"));
    // Hiding took the focus away, and Type() sends its keys to wherever the focus is.
    Edit->setFocus();
    Type("4");
    EXPECT_TRUE(EditorOf(Edit)->isVisible());
    EXPECT_EQ(Edit->text(), QStringLiteral("4"));
}

TEST_F(Typing, ScreenReadersSeeTheEditorAsEditableText) {
    // Turned on before the widget is made, so that its creation and the typing run with
    // accessibility active.
    QAccessible::setActive(true);
    SliderEditWidget* Edit = Make();
    Type("-12");
    // Qt keeps and frees this interface itself, so the test does not delete it.
    QAccessibleInterface* Editor = QAccessible::queryAccessibleInterface(EditorOf(Edit));
    ASSERT_NE(Editor, nullptr);
    EXPECT_EQ(Editor->role(), QAccessible::EditableText);
    EXPECT_TRUE(Editor->state().focused);
    QAccessibleTextInterface* Text = Editor->textInterface();
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->text(0, Text->characterCount()), QStringLiteral("-12"));
    Press(Qt::Key_Return);
    // The setting is global to the process, so it is turned off for the tests that follow.
    QAccessible::setActive(false);
}

} // namespace
