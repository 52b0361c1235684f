// SPDX-License-Identifier: MIT
// Style sheets reach the native look's parts through the widgets passed with them: an editor
// widget that is a QAbstractSlider or a QAbstractSpinBox, as the editor's two widgets are, and
// the hidden stand-ins TNativeStandIns makes for the parts the editor is not of the class of.

#include "NativeTestSupport.h"
#include "style/NativeLook.h"
#include "style/NativeStandIns.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

// Editors of the two kinds, each with a class name of its own for the rules to name.
class TestSliderEditor : public QAbstractSlider {
    Q_OBJECT
public:
    using QAbstractSlider::QAbstractSlider;
};

class TestSpinEditor : public QDoubleSpinBox {
    Q_OBJECT
public:
    using QDoubleSpinBox::QDoubleSpinBox;
};

namespace {

constexpr QRgb kRed = 0xffff0000;

// The look of Editor, horizontal, through its stand-ins.
QImage PaintThrough(QWidget& Editor, TNativeStandIns& StandIns, TNativeLayout& Layout) {
    Editor.ensurePolished();
    TNativeState State;
    State.Orientation = Qt::Horizontal;
    State.Size = QSize(201, 36);
    State.Text = State.WidestText = "50";
    State.Fraction = 0.5;
    State.Font = Editor.font();
    State.Palette = Editor.palette();
    StandIns.Fill(State);
    Layout = LayoutNative(State);
    return Paint(State, Layout);
}

class NativeStyleSheets : public testing::Test {
protected:
    void SetUp() override { QApplication::setStyle(QStyleFactory::create("Fusion")); }
};

TEST_F(NativeStyleSheets, RulesForTheRulerAndTheReadoutReachThemWhateverTheEditorsClass) {
    struct Case {
        const char* Sheet;
        bool SliderEditor; // else a spin box editor
        bool Handle;       // the rule colours the handle, else the readout's field
    };
    const Case Cases[] = {
        {"QAbstractSlider::handle { background: red; }", true, true},
        {"TestSliderEditor::handle { background: red; }", true, true},
        {"QAbstractSlider::handle { background: red; }", false, true},
        {"QSlider::handle { background: red; }", false, true},
        {"QAbstractSpinBox { background: red; }", true, false},
        {"QAbstractSpinBox { background: red; }", false, false},
        {"TestSpinEditor { background: red; }", false, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::string(C.Sheet) + (C.SliderEditor ? " on a slider" : " on a spin box"));
        // The sheet on a window around the editor, as a program sets it.
        QWidget Window;
        Window.setStyleSheet(C.Sheet);
        QWidget* Editor = C.SliderEditor ? static_cast<QWidget*>(new TestSliderEditor(&Window))
                                         : new TestSpinEditor(&Window);
        Editor->resize(201, 36);
        TNativeStandIns StandIns(Editor);
        TNativeLayout Layout;
        const QImage Mine = PaintThrough(*Editor, StandIns, Layout);
        const QPoint Spot =
            C.Handle ? Layout.Handle.center() : Layout.Readout.topLeft() + QPoint(1, 1);
        EXPECT_EQ(Mine.pixel(Spot), kRed);
        // Nothing else turns red: the rule is the part's alone.
        const QPoint Elsewhere =
            C.Handle ? Layout.Readout.topLeft() + QPoint(1, 1) : Layout.Handle.center();
        EXPECT_NE(Mine.pixel(Elsewhere), kRed);
    }
}

TEST_F(NativeStyleSheets, WithoutASheetTheEditorItselfIsPassedAndNoStandInIsMade) {
    TestSliderEditor Editor;
    TNativeStandIns StandIns(&Editor);
    TNativeState State;
    StandIns.Fill(State);
    EXPECT_EQ(State.Widget, &Editor);
    EXPECT_EQ(State.Style, Editor.style());
    EXPECT_EQ(State.SliderWidget, nullptr);
    EXPECT_EQ(State.SpinBoxWidget, nullptr);
    EXPECT_TRUE(Editor.findChildren<QWidget*>().isEmpty());

    // With a sheet, the stand-ins are the editor's hidden children, made once.
    Editor.setStyleSheet("QAbstractSlider::handle { background: red; }");
    StandIns.Fill(State);
    StandIns.Fill(State);
    EXPECT_EQ(State.SliderWidget, nullptr);
    ASSERT_NE(State.SpinBoxWidget, nullptr);
    EXPECT_TRUE(State.SpinBoxWidget->inherits("QAbstractSpinBox"));
    EXPECT_EQ(State.SpinBoxWidget->parentWidget(), &Editor);
    EXPECT_FALSE(State.SpinBoxWidget->isVisibleTo(&Editor));
    EXPECT_EQ(Editor.findChildren<QAbstractSpinBox*>().size(), 1);
}

} // namespace

#include "test_native_style_sheets.moc"
