// SPDX-License-Identifier: MIT
// The widget as a Qt program meets it: through the shared library and its public header only,
// driven by real Qt events.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <SliderEdit/SliderEditWidget.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"

namespace {

// A shown window to put widgets in; no warning may be printed while a test runs.
class Widget : public ::testing::Test {
protected:
    // The list of warnings lasts as long as the program, so it is emptied here; otherwise a
    // warning from an earlier test would fail this one.
    void SetUp() override {
        WarningsSeen().clear();
        Window = std::make_unique<QWidget>();
        Window->resize(400, 300);
    }
    void TearDown() override {
        // The window goes before the comparison because deleting it deletes the widgets still in
        // it, and a warning printed while they are destroyed must count too.
        Window.reset();
        EXPECT_EQ(WarningsSeen(), std::vector<std::string>{});
    }

    // The window owns the new widget and deletes it in TearDown, unless the test deletes it first.
    // The widget is shown and exposed on return, so a test can focus or click it straight away.
    SliderEditWidget* Add(Qt::Orientation Orientation = Qt::Vertical) {
        auto* Edit = new SliderEditWidget(Orientation, Window.get());
        // The classic readout's width, which the positions of the tests are measured for.
        Edit->setDisplayWidth(30);
        // The resize comes after the display width, so the hint is taken with the readout at 30:
        // 36 by 140 when vertical, the size the click positions rely on.
        Edit->resize(Edit->sizeHint());
        Show();
        return Edit;
    }
    // A line edit beside the widgets, to hold the focus.
    QLineEdit* AddLineEdit(QPoint Pos) {
        auto* Edit = new QLineEdit(Window.get());
        Edit->move(Pos);
        Show();
        return Edit;
    }
    // Shows the window and every child added since.
    void Show() {
        Window->show();
        // A child added to a window that is already visible stays hidden until it is shown itself.
        // Only direct children are shown, so anything a widget keeps hidden inside itself stays
        // hidden.
        for (QWidget* Child : Window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            Child->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }
    // Sends one wheel event to the middle of Target and returns once it has been handled. Delta is
    // in eighths of a degree, so 120 is one notch of an ordinary wheel and -240 is two notches
    // back.
    static void Wheel(QWidget* Target, int Delta, Qt::KeyboardModifiers Modifiers = {}) {
        const QPointF Pos(Target->width() / 2.0, Target->height() / 2.0);
        QWheelEvent Event(Pos, Target->mapToGlobal(Pos), QPoint(), QPoint(0, Delta), Qt::NoButton,
                          Modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Target, &Event);
    }
    // The spy holds one argument list per emission, so the result is the signalled values in
    // order, and its length is the number of signals.
    static std::vector<int> Values(const QSignalSpy& Spy) {
        std::vector<int> Result;
        for (const QList<QVariant>& Arguments : Spy)
            Result.push_back(Arguments.at(0).toInt());
        return Result;
    }

    std::unique_ptr<QWidget> Window;
};

// Reads, writes and rereads the properties by name, as a form editor would. Booleans and
// enumerators go through toInt as well, so tracking reads as 1 when it is on.
TEST_F(Widget, EveryPropertyRoundTripsThroughTheMetaObject) {
    SliderEditWidget* Edit = Add();
    struct Case {
        const char* Name;
        int Default;
        int Set;
    };
    // The rows share one widget and build on each other: minimum and maximum come first, so the
    // range is -20 to 300 when value is set to 42. The 30 of displayWidth is the width Add sets.
    const Case Cases[] = {
        {"minimum", -128, -20},
        {"maximum", 127, 300},
        {"value", 0, 42},
        {"singleStep", 1, 3},
        {"pageStep", 10, 25},
        {"largeStep", 100, 250},
        {"orientation", Qt::Vertical, Qt::Horizontal},
        {"tickStyle", SliderEditWidget::AllTicks, SliderEditWidget::MinMaxTicks},
        {"displayWidth", 30, 40},
        {"sliderWidth", 14, 10},
        {"spinButtonHeight", 10, 12},
        {"bevelStyle", SliderEditWidget::RaisedBevel, SliderEditWidget::LoweredBevel},
        {"bevelWidth", 1, 2},
        {"borderWidth", 2, 3},
        {"focusFrame", 0, 1},
        {"tracking", 1, 0},
        {"invertedAppearance", 0, 1},
        {"invertedControls", 0, 1},
        {"keyboardTracking", 1, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const int Index = Edit->metaObject()->indexOfProperty(C.Name);
        // An unknown name gives index -1. Stopping here matters, because reading an undeclared
        // property yields an invalid variant whose toInt is 0, which would match the rows with a
        // default of 0.
        ASSERT_GE(Index, 0);
        const QMetaProperty Property = Edit->metaObject()->property(Index);
        EXPECT_TRUE(Property.isDesignable());
        EXPECT_EQ(Edit->property(C.Name).toInt(), C.Default);
        // For a name the class does not declare, setProperty makes a dynamic property and returns
        // false, so the result shows that a declared property took the write.
        EXPECT_TRUE(Edit->setProperty(C.Name, C.Set));
        EXPECT_EQ(Edit->property(C.Name).toInt(), C.Set);
    }
    for (const char* Name : {"prefix", "suffix", "specialValueText"}) {
        SCOPED_TRACE(Name);
        EXPECT_EQ(Edit->property(Name).toString(), QString());
        EXPECT_TRUE(Edit->setProperty(Name, QStringLiteral(" dB")));
        EXPECT_EQ(Edit->property(Name).toString(), QStringLiteral(" dB"));
    }
    // Only the value changes under the user's hands.
    EXPECT_TRUE(Edit->metaObject()
                    ->property(Edit->metaObject()->indexOfProperty("value"))
                    .hasNotifySignal());
    EXPECT_EQ(Edit->metaObject()->userProperty().name(), QByteArray("value"));
}

// Every enumerator of every enumeration property is kept, set through the meta-object as a
// property editor sets it, and through the setters.
TEST_F(Widget, EveryEnumeratorOfEveryEnumerationPropertyIsKept) {
    SliderEditWidget* Edit = Add();
    const QMetaObject* Meta = Edit->metaObject();
    std::vector<std::string> Checked;
    // Inherited properties have the lower indexes, so starting at QWidget's count skips those of
    // QWidget and QObject and keeps what the classes below it add.
    for (int I = QWidget::staticMetaObject.propertyCount(); I < Meta->propertyCount(); ++I) {
        const QMetaProperty Property = Meta->property(I);
        if (!Property.isEnumType() || !Property.isWritable())
            continue;
        Checked.push_back(Property.name());
        const QMetaEnum Enum = Property.enumerator();
        for (int K = 0; K < Enum.keyCount(); ++K) {
            SCOPED_TRACE(std::string(Property.name()) + " " + Enum.key(K));
            EXPECT_TRUE(Edit->setProperty(Property.name(), Enum.value(K)));
            EXPECT_EQ(Edit->property(Property.name()).toInt(), Enum.value(K));
        }
    }
    // The names are compared in index order. This keeps the loop from passing when it has matched
    // nothing, and a new writable enumeration property fails the test until it is listed here.
    EXPECT_EQ(Checked, (std::vector<std::string>{"orientation", "scale", "alignment", "wheelPolicy",
                                                 "appearance", "tickStyle", "bevelStyle"}));
    for (auto Style :
         {SliderEditWidget::NoTicks, SliderEditWidget::MinMaxTicks, SliderEditWidget::AllTicks}) {
        Edit->setTickStyle(Style);
        EXPECT_EQ(Edit->tickStyle(), Style);
    }
    for (auto Style : {SliderEditWidget::NoBevel, SliderEditWidget::LoweredBevel,
                       SliderEditWidget::RaisedBevel, SliderEditWidget::SpaceBevel}) {
        Edit->setBevelStyle(Style);
        EXPECT_EQ(Edit->bevelStyle(), Style);
    }
}

TEST_F(Widget, ColoursFollowThePaletteUntilSetAndReturnOnReset) {
    SliderEditWidget* Edit = Add();
    // A copy of the application's palette, which gives the expected defaults and is put back at
    // the end of the test.
    const QPalette P = QApplication::palette();
    struct Case {
        const char* Name;
        QColor Default;
    };
    // The rows with a literal colour expect that colour whatever the palette holds; the others
    // take theirs from a palette role.
    const Case Cases[] = {
        {"backgroundColor", P.color(QPalette::Button)},
        {"displayBackgroundColor", QColor(0, 0, 0)},
        {"displayFrameColor", P.color(QPalette::Shadow)},
        {"displayTextColor", QColor(0, 255, 0)},
        {"rulerColor", P.color(QPalette::Button)},
        {"sliderBorderColor", QColor(192, 192, 192)},
        {"sliderTopColor", P.color(QPalette::Button)},
        {"sliderMarkColor", QColor(0, 0, 255)},
        {"tickColor", P.color(QPalette::ButtonText)},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const QMetaProperty Property =
            Edit->metaObject()->property(Edit->metaObject()->indexOfProperty(C.Name));
        ASSERT_TRUE(Property.isResettable());
        // Compares by rgb, so only red, green and blue count, not the way the QColor was
        // specified.
        const auto Read = [&] {
            return Edit->property(C.Name).value<QColor>().rgb();
        };
        EXPECT_EQ(Read(), C.Default.rgb());
        Edit->setProperty(C.Name, QColor(12, 34, 56));
        EXPECT_EQ(Read(), qRgb(12, 34, 56));
        // There are two ways back to the default: the property's reset function here, and writing
        // an invalid colour below. Both are tried from the same set colour.
        Property.reset(Edit);
        EXPECT_EQ(Read(), C.Default.rgb());
        Edit->setProperty(C.Name, QColor(12, 34, 56));
        // QColor() is invalid and its rgb is black. If it were merely stored, a row whose default
        // is another colour would fail the next check.
        Edit->setProperty(C.Name, QColor());
        EXPECT_EQ(Read(), C.Default.rgb());
    }

    // A new application palette is taken at once; a colour that was set stays.
    Edit->setRulerColor(Qt::red);
    QPalette Dark = P;
    Dark.setColor(QPalette::Button, QColor(40, 40, 40));
    QApplication::setPalette(Dark);
    EXPECT_EQ(Edit->backgroundColor().rgb(), qRgb(40, 40, 40));
    EXPECT_EQ(Edit->rulerColor().rgb(), qRgb(255, 0, 0));
    // The palette belongs to the whole application, so it must be restored for the tests that
    // follow. The checks before this line are EXPECTs, so a failed one still lets the test get
    // here.
    QApplication::setPalette(P);
    EXPECT_EQ(Edit->backgroundColor().rgb(), P.color(QPalette::Button).rgb());
}

TEST_F(Widget, EveryChangeOfTheValueIsSignalledOnceClampedAsQAbstractSliderClampsIt) {
    struct Case {
        const char* What;
        std::function<void(SliderEditWidget&)> Change;
        std::vector<int> Signalled;
        int Value;
    };
    // Each row starts from a new widget with range -128 to 127 and value 0. For example,
    // setRange(10, 20) lifts 0 to 10 with one signal, and setRange(50, -50) makes the maximum
    // equal to the minimum, so the value ends at 50.
    const Case Cases[] = {
        {"a new value", [](SliderEditWidget& E) { E.setValue(5); }, {5}, 5},
        {"the same value", [](SliderEditWidget& E) { E.setValue(0); }, {}, 0},
        {"above the range", [](SliderEditWidget& E) { E.setValue(1000); }, {127}, 127},
        {"below the range", [](SliderEditWidget& E) { E.setValue(INT_MIN); }, {-128}, -128},
        {"a range above the value", [](SliderEditWidget& E) { E.setRange(10, 20); }, {10}, 10},
        {"a maximum below the value", [](SliderEditWidget& E) { E.setMaximum(-5); }, {-5}, -5},
        {"a maximum below the minimum", [](SliderEditWidget& E) { E.setRange(50, -50); }, {50}, 50},
        {"a property write", [](SliderEditWidget& E) { E.setProperty("value", 9); }, {9}, 9},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        SliderEditWidget Edit;
        // The spy is attached after construction and before the change, so it records only what
        // the change emits.
        QSignalSpy Spy(&Edit, &SliderEditWidget::valueChanged);
        C.Change(Edit);
        EXPECT_EQ(Values(Spy), C.Signalled);
        EXPECT_EQ(Edit.value(), C.Value);
    }
}

TEST_F(Widget, KeysStepTheValueByTheThreeSteps) {
    SliderEditWidget* Edit = Add();
    Edit->setFocus();
    struct Case {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Value;
    };
    // The expected values start from 0 with the default steps of 1, 10 and 100. Shift with an
    // arrow takes the page step and Control the large one, so Control+Up gives 100, still below
    // the maximum of 127.
    const Case Cases[] = {
        {Qt::Key_Up, {}, 1},
        {Qt::Key_Right, {}, 1},
        {Qt::Key_Down, {}, -1},
        {Qt::Key_Left, {}, -1},
        {Qt::Key_PageUp, {}, 10},
        {Qt::Key_PageDown, {}, -10},
        {Qt::Key_Up, Qt::ShiftModifier, 10},
        {Qt::Key_Up, Qt::ControlModifier, 100},
        {Qt::Key_Down, Qt::ControlModifier, -100},
        {Qt::Key_Home, {}, -128},
        {Qt::Key_End, {}, 127},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(QKeySequence(C.Key | C.Modifiers).toString().toStdString());
        // The value is put back before the spy is made, so this write is not among the recorded
        // signals.
        Edit->setValue(0);
        QSignalSpy Spy(Edit, &SliderEditWidget::valueChanged);
        QTest::keyClick(Edit, C.Key, C.Modifiers);
        EXPECT_EQ(Edit->value(), C.Value);
        EXPECT_EQ(Values(Spy), std::vector<int>{C.Value});
    }
    // Starts from 7 so that the 0 key has a change to make.
    Edit->setValue(7);
    QTest::keyClick(Edit, Qt::Key_0);
    EXPECT_EQ(Edit->value(), 0);
    EXPECT_TRUE(Edit->hasFocus());
}

TEST_F(Widget, APressTakesTheFocusAndActsOnTheZeroButtonAndTheRuler) {
    SliderEditWidget* Vertical = Add(Qt::Vertical);
    QLineEdit* Other = AddLineEdit(QPoint(200, 0));
    // The line edit holds the focus first, so finding it on the slider afterwards shows that the
    // click moved it.
    Other->setFocus();
    // Set before the spy is made, so the recorded signals begin with the 0 from the button.
    Vertical->setValue(30);
    QSignalSpy Spy(Vertical, &SliderEditWidget::valueChanged);
    // The "0" button at the bottom left of the vertical layout.
    QTest::mouseClick(Vertical, Qt::LeftButton, {}, QPoint(8, 131));
    EXPECT_EQ(Vertical->value(), 0);
    EXPECT_TRUE(Vertical->hasFocus());
    // The bottom end of the ruler is the minimum.
    QTest::mouseClick(Vertical, Qt::LeftButton, {}, QPoint(18, 116));
    EXPECT_EQ(Vertical->value(), -128);
    EXPECT_EQ(Values(Spy), (std::vector<int>{0, -128}));

    // Built by hand because Add would leave it at the window's origin, on top of the vertical one.
    // At y 200 it lies clear of that widget, which is 140 high.
    auto* Horizontal = new SliderEditWidget(Qt::Horizontal, Window.get());
    Horizontal->setDisplayWidth(30);
    Horizontal->setGeometry(0, 200, 140, 36);
    Horizontal->show();
    // The horizontal ruler has its minimum at the left end, and y 18 is halfway down the height of
    // 36.
    QTest::mouseClick(Horizontal, Qt::LeftButton, {}, QPoint(28, 18));
    EXPECT_EQ(Horizontal->value(), -128);
    EXPECT_TRUE(Horizontal->hasFocus());
}

TEST_F(Widget, TheWheelStepsTheWidgetUnderThePointerWithoutTakingTheFocus) {
    SliderEditWidget* Edit = Add();
    QLineEdit* Other = AddLineEdit(QPoint(200, 0));
    Other->setFocus();
    // The steps add up: one notch takes 0 to 1, two notches back give -1, and a notch with Shift
    // adds the page step of 10, giving 9.
    Wheel(Edit, 120);
    EXPECT_EQ(Edit->value(), 1);
    Wheel(Edit, -240);
    EXPECT_EQ(Edit->value(), -1);
    Wheel(Edit, 120, Qt::ShiftModifier);
    EXPECT_EQ(Edit->value(), 9);
    EXPECT_TRUE(Other->hasFocus());
}

TEST_F(Widget, TabAndShiftTabPassThroughItInQtsFocusChain) {
    QLineEdit* First = AddLineEdit(QPoint(0, 0));
    SliderEditWidget* Edit = Add();
    // Add leaves the widget at the origin, over the first line edit, so it is moved down. Tab
    // order follows the order of creation, not position: First, Edit, Last.
    Edit->move(0, 40);
    QLineEdit* Last = AddLineEdit(QPoint(0, 200));
    EXPECT_EQ(Edit->focusPolicy(), Qt::StrongFocus);
    First->setFocus();
    // The key goes to whichever widget has the focus at that moment, so it is looked up anew for
    // each press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Edit->hasFocus());
    // The arrows are the widget's, not the focus chain's.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(Edit->hasFocus());
    EXPECT_EQ(Edit->value(), -1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Last->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(Edit->hasFocus());

    // Without a focus policy the chain passes it by, and a press leaves the focus alone.
    Edit->setFocusPolicy(Qt::NoFocus);
    First->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Last->hasFocus());
    QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(8, 131));
    // The value was -1 after the Down key, so reaching 0 shows that the button took the press
    // although the focus stayed where it was.
    EXPECT_EQ(Edit->value(), 0);
    EXPECT_TRUE(Last->hasFocus());
}

TEST_F(Widget, EscapeAndEnterReachTheDialog) {
    for (const Qt::Key Key : {Qt::Key_Escape, Qt::Key_Return}) {
        QDialog Dialog;
        auto* Edit = new SliderEditWidget(&Dialog);
        Dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
        Edit->setFocus();
        // A step first proves that the widget has the focus and handles keys, and leaves a value
        // of 1 for the last check to find unchanged.
        QTest::keyClick(Edit, Qt::Key_Up);
        EXPECT_EQ(Edit->value(), 1);
        // The widget must leave these keys unhandled for Qt to pass them on to its parent, the
        // dialog.
        QTest::keyClick(Edit, Key);
        // Escape rejects; Enter, without a default button, is the dialog's to ignore.
        if (Key == Qt::Key_Escape) {
            EXPECT_FALSE(Dialog.isVisible());
        }
        // Rejecting only hides the dialog. It lives until the end of the loop body and owns the
        // widget, so Edit can still be read.
        EXPECT_EQ(Edit->value(), 1);
    }
}

TEST_F(Widget, DeletedWhileFocusedOrWhileAButtonIsHeld) {
    SliderEditWidget* Focused = Add();
    Focused->setFocus();
    // A press without its release, so the widget is deleted while the key is still down.
    QTest::keyPress(Focused, Qt::Key_Up);
    delete Focused;

    SliderEditWidget* Held = Add();
    QTest::mousePress(Held, Qt::LeftButton, {}, QPoint(18, 80));
    delete Held;
    // The widget that took the press is gone, so the release goes to the window behind it.
    QTest::mouseRelease(Window.get(), Qt::LeftButton, {}, QPoint(18, 80));

    // The next widget starts afresh: no key held, no button captured.
    SliderEditWidget* Next = Add();
    Next->setFocus();
    QTest::keyClick(Next, Qt::Key_Up);
    EXPECT_EQ(Next->value(), 1);
    // No button is down on the new widget, so moving over its ruler must not drag the value; a
    // capture left by the deleted widget would show up here.
    QTest::mouseMove(Next, QPoint(18, 40));
    EXPECT_EQ(Next->value(), 1);
}

TEST_F(Widget, ADisabledWidgetTakesNoInputAndSaysSo) {
    // Disabled before the widget is added, so the widget is disabled through its parent and not by
    // a setting of its own.
    Window->setEnabled(false);
    SliderEditWidget* Edit = Add();
    // Qt's accessibility layer owns the interface, so the test does not delete it. The same
    // pointer is asked again after the window is enabled and must then report the new state.
    QAccessibleInterface* Slider = QAccessible::queryAccessibleInterface(Edit);
    ASSERT_NE(Slider, nullptr);
    EXPECT_TRUE(Slider->state().disabled);
    EXPECT_FALSE(Slider->state().focusable);
    QTest::keyClick(Edit, Qt::Key_Up);
    Wheel(Edit, 120);
    QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(8, 131));
    EXPECT_EQ(Edit->value(), 0);

    Window->setEnabled(true);
    EXPECT_FALSE(Slider->state().disabled);
    EXPECT_TRUE(Slider->state().focusable);
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_Up);
    EXPECT_EQ(Edit->value(), 1);
}

TEST_F(Widget, ManyWidgetsComeAndGoInAnyOrder) {
    auto* Grid = new QGridLayout(Window.get());
    std::vector<SliderEditWidget*> Edits;
    for (int I = 0; I < 200; ++I) {
        auto* Edit = new SliderEditWidget(I % 2 ? Qt::Horizontal : Qt::Vertical);
        // Fills 10 rows of 20, so number 45 lands in row 2, column 5. The widgets are made without
        // a parent, and adding them to the grid hands them to the window.
        Grid->addWidget(Edit, I / 20, I % 20);
        Edits.push_back(Edit);
    }
    Show();
    for (size_t I = 0; I < Edits.size(); ++I)
        Edits[I]->setValue(static_cast<int>(I) - 100);
    QApplication::processEvents();
    // The fixed seed keeps the order of deletion repeatable from run to run.
    std::shuffle(Edits.begin(), Edits.end(), std::mt19937(7));
    for (size_t I = 0; I < Edits.size(); ++I) {
        // Every third widget takes the focus just before it is deleted, so deletion with and
        // without the focus is covered. Edits keeps the dead pointers, so none may be used after
        // its turn.
        if (I % 3 == 0)
            Edits[I]->setFocus();
        delete Edits[I];
    }
    // Handles what the deletions left queued while the window still exists, so a warning from it
    // reaches the check in TearDown.
    QApplication::processEvents();
}

TEST_F(Widget, SizeHintsFollowTheOrientationAndTheWidgetTakesAnySize) {
    SliderEditWidget* Edit = Add();
    EXPECT_EQ(Edit->sizeHint(), QSize(36, 140));
    EXPECT_EQ(Edit->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(Edit->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    Edit->setOrientation(Qt::Horizontal);
    EXPECT_EQ(Edit->sizeHint(), QSize(140, 36));
    EXPECT_EQ(Edit->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(Edit->minimumSizeHint().height(), 36);
    EXPECT_LT(Edit->minimumSizeHint().width(), 140);

    // The picture fills whatever size the widget is given: the raised bevel's dark edge runs
    // along the right and bottom sides.
    const QRgb Dark = QApplication::palette().color(QPalette::Dark).rgb();
    for (const QSize Size : {QSize(300, 50), QSize(90, 30), QSize(36, 140)}) {
        Edit->resize(Size);
        // grab renders the widget at once at its current size, without waiting for a paint event.
        const QImage Picture = Edit->grab().toImage();
        // Must hold before pixels are read by widget coordinates. At 300 by 50 the points below
        // are (299, 25) on the right edge and (150, 49) on the bottom one.
        ASSERT_EQ(Picture.size(), Size);
        EXPECT_EQ(Picture.pixel(Size.width() - 1, Size.height() / 2), Dark);
        EXPECT_EQ(Picture.pixel(Size.width() / 2, Size.height() - 1), Dark);
    }
}

// The readout draws its text's own characters, those outside an 8-bit code page too.
TEST_F(Widget, TheReadoutShowsEveryCharacterOfItsText) {
    SliderEditWidget* Edit = Add(Qt::Horizontal);
    Edit->setValue(5);
    Edit->setSuffix(QStringLiteral("?"));
    // The picture of "5?" is what a suffix would look like if a character the readout could not
    // draw were replaced by a question mark. The pictures in the loop must differ from it.
    const QImage Replaced = Edit->grab().toImage();
    for (const char* Suffix : {" µs", "Ω", "→", "度", "°", "±", " Гц", "𝔸"}) {
        Edit->setSuffix(QString::fromUtf8(Suffix));
        EXPECT_NE(Edit->grab().toImage(), Replaced) << Suffix;
        EXPECT_EQ(Edit->text(), QStringLiteral("5") + QString::fromUtf8(Suffix));
    }
    // The prefix and the special text alike.
    Edit->setSuffix(QString());
    Edit->setPrefix(QStringLiteral("±"));
    EXPECT_EQ(Edit->text(), QStringLiteral("±5"));
    Edit->setSpecialValueText(QStringLiteral("Выкл"));
    // At the minimum the special text stands in for the whole readout: the prefix is still set,
    // yet it is not part of the text.
    Edit->setValue(Edit->minimum());
    EXPECT_EQ(Edit->text(), QStringLiteral("Выкл"));
}

TEST_F(Widget, BadValuesAreTakenWithoutCrashOrWarning) {
    SliderEditWidget* Edit = Add(Qt::Horizontal);
    Edit->setFocus();
    // The writes pile up on one widget, so later rows run with the earlier extremes still in
    // force, such as a minimum of INT_MAX followed by a maximum of INT_MIN. The numbers kept are
    // not checked, only that the widget carries on and TearDown finds no warning.
    const std::vector<std::pair<const char*, int>> Writes = {
        {"displayWidth", -40},     {"sliderWidth", INT_MIN}, {"spinButtonHeight", INT_MAX},
        {"bevelWidth", INT_MAX},   {"borderWidth", INT_MIN}, {"singleStep", INT_MAX},
        {"pageStep", INT_MIN},     {"largeStep", INT_MAX},   {"minimum", INT_MAX},
        {"maximum", INT_MIN},      {"tickStyle", 7},         {"bevelStyle", -3},
        {"displayWidth", INT_MAX}, {"sliderWidth", -1},      {"minimum", INT_MIN},
        {"maximum", INT_MAX},      {"value", INT_MAX},       {"bevelWidth", -2},
    };
    for (const auto& [Name, Value] : Writes) {
        SCOPED_TRACE(Name);
        Edit->setProperty(Name, Value);
        Edit->grab();
        // Control+Up asks for the large step. Once that has been written as INT_MAX, adding it to
        // a value above 0 gives a sum an int cannot hold.
        for (const Qt::Key Key : {Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home})
            QTest::keyClick(Edit, Key, Qt::ControlModifier);
        Wheel(Edit, 120);
        QTest::mouseClick(Edit, Qt::LeftButton, {}, QPoint(70, 18));
        // Called only to run the size calculation with the value just written; the result does not
        // matter.
        Edit->minimumSizeHint();
    }
    // A number that names no style is no style: the styles stay as they were.
    EXPECT_EQ(Edit->tickStyle(), SliderEditWidget::AllTicks);
    EXPECT_EQ(Edit->bevelStyle(), SliderEditWidget::RaisedBevel);
}

TEST_F(Widget, AFailureInsideIsReportedAndTheWidgetGoesOn) {
    SliderEditWidget* Edit = Add();
    Edit->setFocus();
    bool Thrown = false;
    // The handler fails only the first time, so the second key press shows ordinary work after a
    // failure. It refers to a local of the test while the widget lives on until TearDown, so the
    // value must not change after the test body ends.
    QObject::connect(Edit, &SliderEditWidget::valueChanged, Edit, [&Thrown] {
        if (!Thrown) {
            Thrown = true;
            throw std::runtime_error("the handler failed");
        }
    });
    QTest::keyClick(Edit, Qt::Key_Up);
    // An ASSERT, because the next line reads the first entry and the list may be empty.
    ASSERT_EQ(WarningsSeen().size(), 1u);
    EXPECT_NE(WarningsSeen()[0].find("the handler failed"), std::string::npos);
    // This warning was expected, so it is removed before TearDown requires an empty list.
    WarningsSeen().clear();
    QTest::keyClick(Edit, Qt::Key_Up);
    // Two steps from 0: the first one stood although its handler threw.
    EXPECT_EQ(Edit->value(), 2);
}

TEST_F(Widget, ScreenReadersSeeOneSliderNamedByItsAccessibleName) {
    SliderEditWidget* Edit = Add();
    Edit->setAccessibleName(QStringLiteral("Volume"));
    // The range still holds the value 0, so the current value read below is unchanged by it.
    Edit->setRange(-10, 90);
    Edit->setSingleStep(5);
    QAccessibleInterface* Slider = QAccessible::queryAccessibleInterface(Edit);
    ASSERT_NE(Slider, nullptr);
    EXPECT_EQ(Slider->role(), QAccessible::Slider);
    EXPECT_EQ(Slider->text(QAccessible::Name), QStringLiteral("Volume"));
    // The readout and the buttons are not offered as objects of their own; a screen reader meets a
    // single slider.
    EXPECT_EQ(Slider->childCount(), 0);
    QAccessibleValueInterface* Value = Slider->valueInterface();
    ASSERT_NE(Value, nullptr);
    EXPECT_EQ(Value->currentValue().toInt(), 0);
    EXPECT_EQ(Value->minimumValue().toInt(), -10);
    EXPECT_EQ(Value->maximumValue().toInt(), 90);
    EXPECT_EQ(Value->minimumStepSize().toInt(), 5);

    // A value set by a tool is the widget's. (The offscreen platform has no bridge to announce
    // changes to; the end-to-end test hears them over AT-SPI.)
    QSignalSpy Spy(Edit, &SliderEditWidget::valueChanged);
    Value->setCurrentValue(20);
    // Setting the value through the interface emits valueChanged once, so a program hears a change
    // made by a tool just as it hears one made by key or mouse.
    EXPECT_EQ(Values(Spy), std::vector<int>{20});
}

} // namespace
