// SPDX-License-Identifier: MIT
// The slider-edit's whole stream list, one row a property: each is stored in a description, read,
// and its value or its effect observed through the control and its native window (tooltip,
// pointer, input, focus, events in order). Then the input of the native windows beside it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/KTValEdt.h"
#include "platform/components/FormReader.h"
#include "platform/components/Forms.h"
#include "platform/components/StdCtrls.h"
#include "platform/host/private/HostWindows.h"
#include "tests/support/StreamOrder.h"

namespace {

// " X,Y", appended rather than prefixed: GCC 12 at -O3 warns falsely (-Wrestrict) about a
// one-character literal put before a temporary string.
std::string At(int X, int Y) {
    // The leading blank lets a caller join this straight onto an event name: "MouseDown L" with
    // (175, 28) gives "MouseDown L 175,28".
    return std::string(" ").append(std::to_string(X)).append(",").append(std::to_string(Y));
}

// Whatever is neither the left nor the right button is logged as "M", so a middle press and an
// unexpected button value look the same in a log.
std::string ButtonName(TMouseButton Button) {
    return Button == mbLeft ? "L" : Button == mbRight ? "R" : "M";
}

// A form whose handlers, one of every event type, record what fired and what it carried.
class TStreamForm : public TForm {
public:
    using TForm::TForm;

    // One list shared by all handlers, in firing order. The checks compare it whole, so an extra
    // event fails a row just as a lost one does.
    std::vector<std::string> Log;
    // Read by AskedToResize at each request. It starts false, so resizes are let through until a
    // check sets it after the form has been read and shown.
    bool RefuseResize = false;

    void Changed(TObject*) { Log.push_back("Change"); }
    void DoubleClicked(TObject*) { Log.push_back("DblClick"); }
    void Entered(TObject*) { Log.push_back("Enter"); }
    void Exited(TObject*) { Log.push_back("Exit"); }
    // Sender has to be a TControl, as the cast's result is used unchecked. The size logged is the
    // one the control reports while the event runs, so it shows whether the new bounds were in
    // place by then.
    void Resized(TObject* Sender) {
        auto* C = dynamic_cast<TControl*>(Sender);
        Log.push_back("Resize " + std::to_string(C->Width()) + "x" + std::to_string(C->Height()));
    }
    void Pressed(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
        Log.push_back("MouseDown " + ButtonName(Button) + At(X, Y));
    }
    void Released(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
        Log.push_back("MouseUp " + ButtonName(Button) + At(X, Y));
    }
    void Moved(TObject*, TShiftState, int X, int Y) { Log.push_back("MouseMove" + At(X, Y)); }
    // Key comes by reference but is left as it is. Clearing it here would withhold the key from
    // the control and change what the key rows observe.
    void KeyWentDown(TObject*, WORD& Key, TShiftState) {
        Log.push_back("KeyDown " + std::to_string(Key));
    }
    // The cast to unsigned char comes before the widening: where char is signed, the byte 0xC4
    // would otherwise be logged as -60 instead of 196.
    void KeyTyped(TObject*, char& Key) {
        Log.push_back("KeyPress " + std::to_string(static_cast<unsigned char>(Key)));
    }
    void KeyWentUp(TObject*, WORD& Key, TShiftState) {
        Log.push_back("KeyUp " + std::to_string(Key));
    }
    // The proposed size is logged before the answer is given, so a refused request leaves its line
    // too. Both sides are reported even when one of them changes: SetWidth(150) on the 201 x 36
    // control logs "CanResize 150x36".
    void AskedToResize(TObject*, int& NewWidth, int& NewHeight, bool& Resize) {
        Log.push_back("CanResize " + std::to_string(NewWidth) + "x" + std::to_string(NewHeight));
        Resize = !RefuseResize;
    }
    // Just the maximum width is set; the other three limits go back as they came. A width of 250
    // asked for therefore ends at 100.
    void Constraining(TObject*, int&, int&, int& MaxWidth, int&) {
        Log.push_back("ConstrainedResize");
        MaxWidth = 100;
    }
    // Handled is set to claim the request for this handler. The position is logged as it came,
    // which for a keyboard request is -1,-1.
    void ContextAsked(TObject*, TPoint MousePos, bool& Handled) {
        Log.push_back("ContextPopup" + At(MousePos.X, MousePos.Y));
        Handled = true;
    }
    // The four drag handlers exist to be bound by name. Their log lines would give them away if
    // one fired, which the OnStartDrag row checks with an empty log.
    void Dropped(TObject*, TObject*, int, int) { Log.push_back("DragDrop"); }
    void DraggedOver(TObject*, TObject*, int, int, TDragState, bool&) { Log.push_back("DragOver"); }
    void DragEnded(TObject*, TObject*, int, int) { Log.push_back("EndDrag"); }
    void DragStarted(TObject*, TDragObject*&) { Log.push_back("StartDrag"); }
};

// The strings given to Handler are the names a description writes after an event, as in "OnChange
// = Changed". A handler added to TStreamForm has to be listed here before a row can store it.
void RegisterStreamForm() {
    // The initialiser of a local static runs once, so the class is registered by the first fixture
    // and each later one finds it done. Every row builds its own fixture and passes through here.
    static const bool Registered = [] {
        RegisterClass<TStreamForm>("TStreamForm", "TForm")
            .Handler("Changed", &TStreamForm::Changed)
            .Handler("DoubleClicked", &TStreamForm::DoubleClicked)
            .Handler("Entered", &TStreamForm::Entered)
            .Handler("Exited", &TStreamForm::Exited)
            .Handler("Resized", &TStreamForm::Resized)
            .Handler("Pressed", &TStreamForm::Pressed)
            .Handler("Released", &TStreamForm::Released)
            .Handler("Moved", &TStreamForm::Moved)
            .Handler("KeyWentDown", &TStreamForm::KeyWentDown)
            .Handler("KeyTyped", &TStreamForm::KeyTyped)
            .Handler("KeyWentUp", &TStreamForm::KeyWentUp)
            .Handler("AskedToResize", &TStreamForm::AskedToResize)
            .Handler("Constraining", &TStreamForm::Constraining)
            .Handler("ContextAsked", &TStreamForm::ContextAsked)
            .Handler("Dropped", &TStreamForm::Dropped)
            .Handler("DraggedOver", &TStreamForm::DraggedOver)
            .Handler("DragEnded", &TStreamForm::DragEnded)
            .Handler("DragStarted", &TStreamForm::DragStarted);
        return true;
    }();
    (void)Registered;
}

// One property of the list: the slider-edit's lines that store it (a line a property, several
// where the effect needs company), lines of the form's own, and what reading them shows.
struct TStreamFixture;
struct TStreamCase {
    const char* Property; // as the list names it: "Colors", "Constraints" and "Font" for groups
    // Written into the slider-edit's block in this order and read in it, which matters where one
    // property acts on another: "Value = 7" before "OnChange = Changed" sets the value while no
    // handler is bound.
    std::vector<const char*> Lines;
    // Called by the test that walks the table, after the form is shown. Tests that want just the
    // fixture pass nullptr and do not call it.
    std::function<void(TStreamFixture&)> Check;
    // Last, and with a default, so that a row without lines for the form can end at its check.
    std::vector<const char*> FormLines = {};
};

// The form as the case describes it, shown: CheckBox1 (the first tab stop, which has the focus),
// then SliderEdit1 (201 x 36, horizontal, at 20, 30), then Label1.
struct TStreamFixture {
    // Builds the description as text, reads it into a new form and shows it. Case is used during
    // construction alone and no reference to it is kept, so a temporary may be passed.
    explicit TStreamFixture(const TStreamCase& Case) {
        RegisterStreamForm();
        // The client size of 300 x 200 is what the Align and Anchors rows reckon from. Changing it
        // changes their expected bounds.
        String Text = "object Form1: TStreamForm\n  ClientHeight = 200\n  ClientWidth = 300\n";
        // The form's own lines precede its children, so a value such as ShowHint = True is already
        // in place when the slider-edit that follows it is read.
        for (const char* Line : Case.FormLines)
            Text += String("  ") + Line + "\n";
        Text += "  object CheckBox1: TCheckBox\n    Left = 10\n    Top = 150\n"
                "    TabOrder = 0\n  end\n"
                "  object SliderEdit1: TSliderEdit\n    Left = 20\n    Top = 30\n"
                "    Width = 201\n    Height = 36\n    RulerDirection = rdHorizontal\n";
        // The row's lines come after the fixed ones, so a property stored twice ends with the
        // row's value: "Left = 20" followed by "Left = 11" is read as 11.
        for (const char* Line : Case.Lines)
            Text += String("    ") + Line + "\n";
        // Label1 comes after the slider-edit, which makes "PopupMenu = Label1" a name that cannot
        // be resolved yet when it is read.
        Text += "  end\n  object Label1: TLabel\n    Caption = 'Label1'\n  end\nend\n";
        Form = std::make_unique<TStreamForm>(nullptr);
        ReadComponent(Text, Form.get());
        // Both casts give null if the component is missing or of another class, so the table test
        // asserts on Slider before it runs a check.
        Slider = dynamic_cast<TSliderEdit*>(Form->FindComponent("SliderEdit1"));
        Box = dynamic_cast<TCheckBox*>(Form->FindComponent("CheckBox1"));
        // Shown last, with everything read, so that focus, visibility and the native windows'
        // state can be observed by the checks.
        Form->Show();
    }
    // The form is dropped by hand because members are destroyed after this body: without the reset
    // it would still exist when the key states are cleared. Clearing them keeps one row's keys
    // from reaching the next.
    ~TStreamFixture() {
        Form.reset();
        ResetKeyStates();
    }

    QWidget* Widget() const { return Slider->Host()->Widget(); }
    // The tooltip is read from the native window and not from the control's Hint, so it shows what
    // the user would see.
    std::string Tip() const { return Widget()->toolTip().toStdString(); }
    std::vector<std::string>& Log() const { return Form->Log; }

    // Mouse input as the toolkit delivers it to the slider-edit's window.
    void Mouse(QEvent::Type Type, Qt::MouseButton Button, Qt::MouseButtons Held, QPoint P) {
        // P is in the window's own coordinates and the global position is derived from it. Button
        // is the one that changed, Held the set that is down after the event, as Qt reports them.
        QMouseEvent E(Type, QPointF(P), Widget()->mapToGlobal(QPointF(P)), Button, Held,
                      Qt::NoModifier);
        // sendEvent delivers before it returns, so a check may look at the log on the next line.
        // It does not take ownership, which is why the event can live on the stack.
        QApplication::sendEvent(Widget(), &E);
    }
    // The press counts its own button among those held and the release no longer does. At the
    // release Held is therefore empty.
    void Click(Qt::MouseButton Button, QPoint P) {
        Mouse(QEvent::MouseButtonPress, Button, Button, P);
        Mouse(QEvent::MouseButtonRelease, Button, Qt::NoButton, P);
    }
    // Delta is Qt's angle delta in eighths of a degree, so 120 is one notch of an ordinary wheel,
    // turned away from the user. The pixel delta is left empty, as for a mouse without fine
    // scrolling.
    void Wheel(int Delta) {
        QWheelEvent E(QPointF(100, 20), Widget()->mapToGlobal(QPointF(100, 20)), QPoint(),
                      QPoint(0, Delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Widget(), &E);
    }
    // A key pressed and released on a window, with the text it types and its scan code.
    static void Key(QWidget* W, int Key, const QString& Text = {}, quint32 Scan = 0,
                    Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        // Text and scan code travel with both the press and the release, while the native virtual
        // key and modifiers stay 0. The event goes straight to W, so W need not have the focus.
        QKeyEvent Press(QEvent::KeyPress, Key, Modifiers, Scan, 0, 0, Text);
        QApplication::sendEvent(W, &Press);
        QKeyEvent Release(QEvent::KeyRelease, Key, Modifiers, Scan, 0, 0, Text);
        QApplication::sendEvent(W, &Release);
    }
    // Tab on the check box's window, which has the focus.
    void Tab() { Key(Box->Host()->Widget(), Qt::Key_Tab); }
    // The position is passed back unchanged, so the form does not move and any shift of a child
    // comes from the new size alone.
    void ResizeForm(int Width, int Height) {
        Form->SetBounds(Form->Left(), Form->Top(), Width, Height);
    }

    // The fixture owns the form. The two pointers below it refer to components found in that form
    // and must not be used once it is reset.
    std::unique_ptr<TStreamForm> Form;
    TSliderEdit* Slider = nullptr;
    TCheckBox* Box = nullptr;
};

// Points of the control: the increasing spin half and the track.
const QPoint kIncrease(175, 28);
// Both points suit the 201 x 36 horizontal slider-edit that the fixture stores; another size or
// direction there would call for new ones. A left click on this one gives the control the focus.
const QPoint kTrack(100, 20);

// What the control's window shows after a paint.
std::vector<uint32_t> Picture(TSliderEdit& C) {
    // Perform runs the paint before it returns, so the image fetched next is current. Without it,
    // a change made just before might not show yet.
    C.Perform(WM_PAINT, 0, 0);
    const TBitmap& Image = C.WindowImage();
    std::vector<uint32_t> Pixels;
    for (int Y = 0; Y < Image.Height(); ++Y) {
        // Each row is fetched through ScanLine instead of stepping from the first, so nothing is
        // assumed about how rows follow one another in memory. Width and Height are logical, which
        // equals the stored pixels at scale 1.
        const auto* Row = static_cast<const uint32_t*>(Image.ScanLine(Y));
        Pixels.insert(Pixels.end(), Row, Row + Image.Width());
    }
    return Pixels;
}

using TLog = std::vector<std::string>;

// In stored order; a property may have more than one row.
const std::vector<TStreamCase>& Cases() {
    // Built on the first call and shared by the two tests that walk it. A new property goes in at
    // its stored position, and several rows of one property must stay together, because the
    // coverage test merges neighbours only.
    static const std::vector<TStreamCase> Table = {
        {"Tag",
         {"Tag = 7"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->Tag(), 7);
         }},
        {"Left",
         {"Left = 11"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->Left(), 11);
             // The window is checked beside the control, since a position kept in the control but
             // not passed on would satisfy the line above.
             EXPECT_EQ(F.Widget()->x(), 11);
         }},
        {"Top",
         {"Top = 12"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->Top(), 12);
             EXPECT_EQ(F.Widget()->y(), 12);
         }},
        {"Width",
         {"Width = 150"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->Width(), 150);
             EXPECT_EQ(F.Widget()->width(), 150);
         }},
        {"Height",
         {"Height = 40"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->Height(), 40);
             EXPECT_EQ(F.Widget()->height(), 40);
         }},
        {"Cursor",
         {"Cursor = crHandPoint"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->Cursor(), crHandPoint);
             EXPECT_EQ(F.Widget()->cursor().shape(), Qt::PointingHandCursor);
         }},
        {"Cursor",
         {"Cursor = -3"},
         [](TStreamFixture& F) {
             // A cursor may be stored as a number instead of a name: -3 reads as the same value as
             // crCross.
             EXPECT_EQ(F.Slider->Cursor(), crCross);
             EXPECT_EQ(F.Widget()->cursor().shape(), Qt::CrossCursor);
             // Back to the default, the window shows its parent's pointer again.
             F.Slider->SetCursor(crDefault);
             // Looking at the shape would not be enough here, since a window without a pointer of
             // its own reports its parent's. The attribute tells whether it has one.
             EXPECT_FALSE(F.Widget()->testAttribute(Qt::WA_SetCursor));
         }},
        {"Hint",
         {"Hint = 'Short|Long'", "ShowHint = True"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->Hint(), "Short|Long");
             // The tooltip is the part before the bar, while Hint keeps the whole text.
             EXPECT_EQ(F.Tip(), "Short");
         }},
        {"HelpType",
         {"HelpType = htKeyword"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->HelpType(), htKeyword);
         }},
        {"HelpKeyword",
         {"HelpKeyword = 'topic'"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->HelpKeyword(), "topic");
         }},
        {"HelpContext",
         {"HelpContext = 42"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->HelpContext(), 42);
         }},
        {"Align",
         {"Align = alClient"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->Align(), alClient);
             // Placed once read, and again whenever the form changes size.
             EXPECT_EQ(F.Slider->BoundsRect(), Bounds(0, 0, 300, 200));
             // The form's bounds and its client area have the same size here, so 320 x 240 is also
             // what the aligned control has to fill.
             F.ResizeForm(320, 240);
             EXPECT_EQ(F.Slider->BoundsRect(), Bounds(0, 0, 320, 240));
         }},
        {"Anchors",
         {"Anchors = [akRight, akBottom]"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->Anchors(), (TAnchors{akRight, akBottom}));
             // Reading leaves the stored place alone; anchoring starts with the first change of
             // size after it.
             EXPECT_EQ(F.Slider->BoundsRect(), Bounds(20, 30, 201, 36));
             // The form grows from 300 x 200 to 340 x 220. Keeping the distance to the right and
             // bottom edges moves the control by 40 and 20, from (20, 30) to (60, 50), with its
             // size unchanged.
             F.ResizeForm(340, 220);
             EXPECT_EQ(F.Slider->BoundsRect(), Bounds(60, 50, 201, 36));
         }},
        {"BevelStyle",
         {"BevelStyle = bvLowered"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->BevelStyle(), bvLowered);
         }},
        {"BevelWidth",
         {"BevelWidth = 3"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->BevelWidth(), 3);
         }},
        {"BorderWidth",
         {"BorderWidth = 4"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->BorderWidth(), 4);
         }},
        {"Colors",
         {"Colors.Background = $000001", "Colors.NumBackground = $000002",
          "Colors.NumFrame = $000003", "Colors.Ruler = $000004", "Colors.SliderBorder = $000005",
          "Colors.SliderTop = $000006", "Colors.SliderMark = $000007",
          "Colors.TickMarks = $000008"},
         [](TStreamFixture& F) {
             const TColors& C = *F.Slider->Colors();
             // Eight different values, so that two colours stored into each other's place would be
             // noticed. The order here is that of the stored lines.
             EXPECT_EQ((std::vector<TColor>{C.Background(), C.NumBackground(), C.NumFrame(),
                                            C.Ruler(), C.SliderBorder(), C.SliderTop(),
                                            C.SliderMark(), C.TickMarks()}),
                       (std::vector<TColor>{1, 2, 3, 4, 5, 6, 7, 8}));
         }},
        {"Constraints",
         {"Constraints.MaxHeight = 50", "Constraints.MaxWidth = 250", "Constraints.MinHeight = 20",
          "Constraints.MinWidth = 100"},
         [](TStreamFixture& F) {
             const TSizeConstraints& C = *F.Slider->Constraints();
             EXPECT_EQ((std::vector<int>{C.MaxHeight(), C.MaxWidth(), C.MinHeight(), C.MinWidth()}),
                       (std::vector<int>{50, 250, 20, 100}));
             // Each limit is passed in turn: 400 stops at 250, 10 at 100, 5 at 20 and 90 at 50.
             F.Slider->SetWidth(400);
             EXPECT_EQ(F.Slider->Width(), 250);
             F.Slider->SetWidth(10);
             EXPECT_EQ(F.Slider->Width(), 100);
             F.Slider->SetHeight(5);
             EXPECT_EQ(F.Slider->Height(), 20);
             F.Slider->SetHeight(90);
             // The last limit is read from the native window, which shows that the limited size,
             // and not the one asked for, reaches it.
             EXPECT_EQ(F.Widget()->height(), 50);
         }},
        {"Ctl3D",
         {"Ctl3D = False"},
         [](TStreamFixture& F) {
             EXPECT_FALSE(F.Slider->Ctl3D());
         }},
        {"DisplayWidth",
         {"DisplayWidth = 31"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->DisplayWidth(), 31);
         }},
        {"DragCursor",
         {"DragCursor = crNoDrop"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->DragCursor(), crNoDrop);
         }},
        {"DragKind",
         {"DragKind = dkDock"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->DragKind(), dkDock);
         }},
        {"DragMode",
         {"DragMode = dmAutomatic"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->DragMode(), dmAutomatic);
         }},
        {"Enabled",
         {"Enabled = False", "TabStop = True", "TabOrder = 1", "OnMouseDown = Pressed"},
         [](TStreamFixture& F) {
             EXPECT_FALSE(F.Slider->Enabled());
             EXPECT_FALSE(F.Widget()->isEnabled());
             // No press, no focus, no step.
             F.Click(Qt::LeftButton, kIncrease);
             // OnMouseDown is bound in this row, so the empty log means that the press was
             // withheld and not that nobody was listening.
             EXPECT_EQ(F.Log(), TLog{});
             EXPECT_EQ(F.Slider->Value(), 0);
             // The row stores TabStop = True and TabOrder = 1, so being disabled is the one thing
             // that keeps the focus away, both here and for the Tab below.
             EXPECT_FALSE(F.Slider->Focused());
             // Tab passes it by.
             F.Tab();
             EXPECT_TRUE(F.Box->Focused());
             // Nor does a program's SetFocus reach it.
             F.Slider->SetFocus();
             EXPECT_TRUE(F.Box->Focused());
             EXPECT_FALSE(F.Slider->Focused());
             // The wheel goes past it to the form.
             int Turns = 0;
             // Set in code because the wheel event is not among the stored properties, which the
             // table lists in full.
             F.Slider->OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool&) {
                 ++Turns;
             };
             F.Wheel(120);
             EXPECT_EQ(Turns, 0);
             // Its picture is the enabled one.
             const std::vector<uint32_t> Disabled = Picture(*F.Slider);
             // The picture is taken before this line and compared after it, with the size and
             // value unchanged between the two.
             F.Slider->SetEnabled(true);
             EXPECT_EQ(Picture(*F.Slider), Disabled);
             // The same turn of the wheel now counts. This proves that the zero above came from
             // the control being disabled and not from a handler that could not fire.
             F.Wheel(120);
             EXPECT_EQ(Turns, 1);
         }},
        {"FocusRect",
         {"FocusRect = True"},
         [](TStreamFixture& F) {
             EXPECT_TRUE(F.Slider->FocusRect());
         }},
        {"Font",
         {"Font.Charset = RUSSIAN_CHARSET", "Font.Color = clBlue", "Font.Height = -20",
          "Font.Name = 'Arial'", "Font.Style = [fsItalic]"},
         [](TStreamFixture& F) {
             // The five lines are read into one font object, so the members must not disturb each
             // other: naming another font, for one, must leave the height at -20.
             const TFont& Font = *F.Slider->Font();
             EXPECT_EQ(Font.Charset(), RUSSIAN_CHARSET);
             EXPECT_EQ(Font.Color(), clBlue);
             EXPECT_EQ(Font.Height(), -20);
             EXPECT_EQ(Font.Name(), "Arial");
             EXPECT_EQ(Font.Style(), TFontStyles{fsItalic});
         }},
        {"LargeChange",
         {"LargeChange = 101"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->LargeChange(), 101);
         }},
        {"MaxValue",
         {"MaxValue = 500"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->MaxValue(), 500);
         }},
        {"MediumChange",
         {"MediumChange = 11"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->MediumChange(), 11);
         }},
        {"MinValue",
         {"MinValue = -500"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->MinValue(), -500);
         }},
        {"ParentCtl3D",
         {"ParentCtl3D = False"},
         [](TStreamFixture& F) {
             EXPECT_FALSE(F.Slider->ParentCtl3D());
         }},
        {"ParentShowHint",
         {"Hint = 'Tip'", "ParentShowHint = True"},
         [](TStreamFixture& F) {
             // The form's ShowHint, and every change of it.
             EXPECT_EQ(F.Tip(), "Tip");
             // The form's ShowHint was stored as True. Turning it off at run time has to reach the
             // control's window, where the tooltip disappears although Hint is still set.
             F.Form->SetShowHint(false);
             EXPECT_EQ(F.Tip(), "");
         },
         {"ShowHint = True"}},
        {"ParentShowHint",
         {"Hint = 'Tip'", "ParentShowHint = False"},
         [](TStreamFixture& F) {
             // It keeps the value it had and no longer follows the form's.
             F.Form->SetShowHint(true);
             EXPECT_FALSE(F.Slider->ShowHint());
             EXPECT_EQ(F.Tip(), "");
         }},
        {"PopupMenu",
         {"PopupMenu = Label1"},
         [](TStreamFixture& F) {
             // The name points forward; the reference goes with the component.
             TComponent* Label = F.Form->FindComponent("Label1");
             // The label follows the slider-edit in the text, so the reader can fill in this
             // reference only once the label exists.
             EXPECT_EQ(F.Slider->PopupMenu(), Label);
             // Deleting the component directly has to take it out of the form and clear the
             // reference held by the slider-edit. Label must not be used after this line.
             delete Label;
             EXPECT_EQ(F.Slider->PopupMenu(), nullptr);
         }},
        {"ShowHint",
         {"Hint = 'Tip'", "ShowHint = True"},
         [](TStreamFixture& F) {
             // The form's ShowHint is False; the control's own value stays its own.
             EXPECT_TRUE(F.Slider->ShowHint());
             // Nothing in the row stores ParentShowHint; storing ShowHint turned it off, as a
             // value of its own stops the control from following the form.
             EXPECT_FALSE(F.Slider->ParentShowHint());
             EXPECT_EQ(F.Tip(), "Tip");
             // The form's value is moved both ways, as setting it to False straight away might
             // change nothing and so prove nothing.
             F.Form->SetShowHint(true);
             F.Form->SetShowHint(false);
             EXPECT_EQ(F.Tip(), "Tip");
         }},
        {"SmallChange",
         {"SmallChange = 2"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->SmallChange(), 2);
         }},
        {"RulerDirection",
         {"RulerDirection = rdVertical"},
         [](TStreamFixture& F) {
             // Read after the size, which it leaves as stored.
             EXPECT_EQ(F.Slider->RulerDirection(), rdVertical);
             // The fixture has already stored rdHorizontal, so this row really changes the
             // direction after the size. Width and height must not be swapped by that: 201 x 36
             // stays.
             EXPECT_EQ(F.Slider->BoundsRect(), Bounds(20, 30, 201, 36));
         }},
        {"SliderWidth",
         {"SliderWidth = 15"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->SliderWidth(), 15);
         }},
        {"SpinBtnHeight",
         {"SpinBtnHeight = 9"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->SpinBtnHeight(), 9);
         }},
        {"TabOrder",
         {"TabOrder = 3"},
         [](TStreamFixture& F) {
             // The number stays as stored, although the form's three children would need no more
             // than 0 to 2.
             EXPECT_EQ(F.Slider->TabOrder(), 3);
         }},
        {"TabStop",
         {"TabOrder = 1", "TabStop = True"},
         [](TStreamFixture& F) {
             // Checked first, so that the focus found on the slider-edit afterwards is known to
             // have come from Tab.
             EXPECT_TRUE(F.Box->Focused());
             F.Tab();
             EXPECT_TRUE(F.Slider->Focused());
         }},
        {"TickStyle",
         {"TickStyle = tsMinMax"},
         [](TStreamFixture& F) {
             EXPECT_EQ(F.Slider->TickStyle(), tsMinMax);
         }},
        {"Value",
         {"Value = 300"},
         [](TStreamFixture& F) {
             // The row stores no MaxValue, so 300 lies above the maximum in force and the value is
             // brought down to 127 instead of being refused.
             EXPECT_EQ(F.Slider->Value(), 127);
         }},
        {"Visible",
         {"TabOrder = 1", "TabStop = True", "Visible = False"},
         [](TStreamFixture& F) {
             EXPECT_FALSE(F.Slider->Visible());
             EXPECT_FALSE(F.Widget()->isVisible());
             F.Tab();
             // With the slider-edit hidden, Tab finds no other stop and the focus stays on the
             // check box, even though TabStop is stored as True.
             EXPECT_TRUE(F.Box->Focused());
         }},
        {"OnCanResize",
         {"OnCanResize = AskedToResize"},
         [](TStreamFixture& F) {
             // Set here and not before the form is read, so refusing concerns just the resize
             // below. The single entry in the log also shows that no request was made while the
             // form was read or shown.
             F.Form->RefuseResize = true;
             F.Slider->SetWidth(150);
             EXPECT_EQ(F.Slider->Width(), 201);
             EXPECT_EQ(F.Log(), TLog{"CanResize 150x36"});
         }},
        {"OnChange",
         {"Value = 7", "OnChange = Changed"},
         [](TStreamFixture& F) {
             // The stored value was in before the handler.
             EXPECT_EQ(F.Log(), TLog{});
             F.Click(Qt::LeftButton, kIncrease);
             // One click on the increasing half adds one small step, 1 when none is stored: 7
             // becomes 8, with a single Change.
             EXPECT_EQ(F.Slider->Value(), 8);
             EXPECT_EQ(F.Log(), TLog{"Change"});
         }},
        {"OnConstrainedResize",
         {"OnConstrainedResize = Constraining"},
         [](TStreamFixture& F) {
             // The width asked for is 250, but the handler lowers the maximum to 100 during the
             // request, and the control takes that.
             F.Slider->SetWidth(250);
             EXPECT_EQ(F.Slider->Width(), 100);
             EXPECT_EQ(F.Log(), TLog{"ConstrainedResize"});
         }},
        {"OnContextPopup",
         {"OnContextPopup = ContextAsked"},
         [](TStreamFixture& F) {
             // The mouse gives the position of the click. The Menu key and Shift+F10 have none,
             // and the handler gets -1,-1 to tell them from a click.
             F.Click(Qt::RightButton, QPoint(50, 10));
             TStreamFixture::Key(F.Widget(), Qt::Key_Menu, {}, 135);
             TStreamFixture::Key(F.Widget(), Qt::Key_F10, {}, 76, Qt::ShiftModifier);
             EXPECT_EQ(F.Log(),
                       (TLog{"ContextPopup 50,10", "ContextPopup -1,-1", "ContextPopup -1,-1"}));
         }},
        {"OnDblClick",
         {"OnDblClick = DoubleClicked"},
         [](TStreamFixture& F) {
             // A double click arrives as press, release, double-click press, release. The first
             // pair must log nothing and the whole sequence exactly one DblClick.
             F.Click(Qt::LeftButton, kTrack);
             F.Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, kTrack);
             F.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, kTrack);
             EXPECT_EQ(F.Log(), TLog{"DblClick"});
         }},
        // The library has no drag and drop: the drag events bind and never fire.
        {"OnDragDrop",
         {"OnDragDrop = Dropped"},
         [](TStreamFixture& F) {
             // The conversion to bool asks whether a handler is bound. It is the most that can be
             // observed for an event that does not fire.
             EXPECT_TRUE(static_cast<bool>(F.Slider->OnDragDrop));
         }},
        {"OnDragOver",
         {"OnDragOver = DraggedOver"},
         [](TStreamFixture& F) {
             EXPECT_TRUE(static_cast<bool>(F.Slider->OnDragOver));
         }},
        {"OnEndDrag",
         {"OnEndDrag = DragEnded"},
         [](TStreamFixture& F) {
             EXPECT_TRUE(static_cast<bool>(F.Slider->OnEndDrag));
         }},
        {"OnEnter",
         {"OnEnter = Entered"},
         [](TStreamFixture& F) {
             F.Click(Qt::LeftButton, kTrack);
             // The check box has the focus after Show, so the click has to move it here, and that
             // move is what fires OnEnter.
             EXPECT_TRUE(F.Slider->Focused());
             EXPECT_EQ(F.Log(), TLog{"Enter"});
         }},
        {"OnExit",
         {"OnExit = Exited"},
         [](TStreamFixture& F) {
             F.Click(Qt::LeftButton, kTrack);
             // The click gave the slider-edit the focus, and taking it back for the check box
             // makes the control leave. OnEnter is not bound in this row, so Exit stands alone.
             F.Box->SetFocus();
             EXPECT_EQ(F.Log(), TLog{"Exit"});
         }},
        {"OnKeyDown",
         {"OnKeyDown = KeyWentDown"},
         [](TStreamFixture& F) {
             // Sent to the slider-edit's window while the check box has the focus; direct delivery
             // makes that possible. The handler sees virtual key 39 and, as it leaves the key
             // alone, the control still steps from 0 to 1.
             TStreamFixture::Key(F.Widget(), Qt::Key_Right);
             EXPECT_EQ(F.Slider->Value(), 1);
             EXPECT_EQ(F.Log(), TLog{"KeyDown 39"});
         }},
        {"OnKeyPress",
         {"OnKeyDown = KeyWentDown", "OnKeyPress = KeyTyped", "OnKeyUp = KeyWentUp"},
         [](TStreamFixture& F) {
             // After the key-down, in the code page: 'a', then Д (0xC4) from the L key of a
             // Russian layout, ',' and the keypad's '+'; keys that type nothing have no key
             // press.
             TStreamFixture::Key(F.Widget(), Qt::Key_A, "a", 38);
             // Three numbers describe this key. The Qt key 0x0414 is the letter itself and no
             // virtual key, so the 76 ('L') in the log has to come from the scan code 46; the text
             // gives the character 0xC4, which is 196.
             TStreamFixture::Key(F.Widget(), 0x0414, QString::fromUtf8("Д"), 46);
             TStreamFixture::Key(F.Widget(), Qt::Key_Comma, ",", 59);
             // The keypad modifier and the scan code mark this as the keypad's plus, reported as
             // 107, and not a key of the main block.
             TStreamFixture::Key(F.Widget(), Qt::Key_Plus, "+", 86, Qt::KeypadModifier);
             // No text is passed, so the log holds the key-down and the key-up with no KeyPress
             // between them.
             TStreamFixture::Key(F.Widget(), Qt::Key_Home);
             EXPECT_EQ(F.Log(),
                       (TLog{"KeyDown 65", "KeyPress 97", "KeyUp 65", "KeyDown 76", "KeyPress 196",
                             "KeyUp 76", "KeyDown 188", "KeyPress 44", "KeyUp 188", "KeyDown 107",
                             "KeyPress 43", "KeyUp 107", "KeyDown 36", "KeyUp 36"}));
         }},
        {"OnKeyUp",
         {"OnKeyUp = KeyWentUp"},
         [](TStreamFixture& F) {
             TStreamFixture::Key(F.Widget(), Qt::Key_0, "0", 19);
             EXPECT_EQ(F.Log(), TLog{"KeyUp 48"});
         }},
        {"OnMouseDown",
         {"OnMouseDown = Pressed"},
         [](TStreamFixture& F) {
             // The position is reported in the control's own coordinates, so 175,28 comes back
             // exactly as sent.
             F.Click(Qt::RightButton, kIncrease);
             EXPECT_EQ(F.Log(), TLog{"MouseDown R 175,28"});
         }},
        {"OnMouseMove",
         {"OnMouseMove = Moved"},
         [](TStreamFixture& F) {
             F.Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(60, 10));
             EXPECT_EQ(F.Log(), TLog{"MouseMove 60,10"});
         }},
        {"OnMouseUp",
         {"OnMouseUp = Released"},
         [](TStreamFixture& F) {
             // The press is sent too but leaves no line, as OnMouseDown is not bound. The middle
             // button is used so that "M" is seen once in the table.
             F.Click(Qt::MiddleButton, kTrack);
             EXPECT_EQ(F.Log(), TLog{"MouseUp M 100,20"});
         }},
        {"OnResize",
         {"OnResize = Resized"},
         [](TStreamFixture& F) {
             // Moving keeps the size and must not fire OnResize, so the log holds one entry, for
             // the width, and none for the left edge.
             F.Slider->SetLeft(5);
             F.Slider->SetWidth(150);
             EXPECT_EQ(F.Log(), TLog{"Resize 150x36"});
         }},
        {"OnStartDrag",
         {"OnStartDrag = DragStarted"},
         [](TStreamFixture& F) {
             EXPECT_TRUE(static_cast<bool>(F.Slider->OnStartDrag));
             F.Click(Qt::LeftButton, kTrack);
             // A move with the left button reported as held, well away from the click, is the
             // gesture that would begin a drag. The bound handler has to stay silent.
             F.Mouse(QEvent::MouseMove, Qt::LeftButton, Qt::LeftButton, QPoint(30, 5));
             EXPECT_EQ(F.Log(), TLog{});
         }},
    };
    return Table;
}

// The registered names with the members of Colors, Constraints and Font as their group's name.
std::vector<String> RegisteredGroups() {
    // The reduction depends on the members of a group being registered side by side. A group split
    // in two would appear twice, and the comparison with the stored list would fail.
    std::vector<String> Names;
    for (const TClassInfo::TProperty& Property : FindClass("TSliderEdit")->Properties) {
        // "Colors.Ruler" is cut at the dot to "Colors". For a name without a dot find gives npos,
        // and substr then returns the whole name.
        const String Group = Property.Name.substr(0, Property.Name.find('.'));
        if (Names.empty() || Names.back() != Group)
            Names.push_back(Group);
    }
    return Names;
}

} // namespace

// The table holds every property the control registers, in the registered order, and the
// registered order is the stored list.
TEST(SliderEditStreams, TheTableCoversTheStoredListInItsOrder) {
    // Rows are merged the same way as the registered members, so the two rows each for Cursor and
    // ParentShowHint count as one property.
    std::vector<String> Rows;
    for (const TStreamCase& Case : Cases())
        if (Rows.empty() || Rows.back() != Case.Property)
            Rows.push_back(Case.Property);
    // Table against registration, then registration against the expected list. Kept as two
    // comparisons, a failure shows which side a change forgot: a row here, or a property or its
    // place in the control.
    EXPECT_EQ(Rows, RegisteredGroups());
    EXPECT_EQ(RegisteredGroups(), kSliderEditStoredOrder);
}

// Each row gets a fixture of its own, destroyed before the next is built, so focus, events and key
// states do not carry over and rows can be added without regard to their neighbours.
TEST(SliderEditStreams, EachStoredPropertyIsReadAndTakesEffect) {
    for (const TStreamCase& Case : Cases()) {
        String Lines;
        for (const char* Line : Case.Lines)
            Lines += String(Line) + "; ";
        // Names the row by its property and its stored lines. The lines are needed because one
        // property can have several rows.
        SCOPED_TRACE(Case.Property + String(": ") + Lines);
        TStreamFixture Fixture(Case);
        // Every check goes through Slider. A null pointer ends the whole test at this row instead
        // of reaching the check.
        ASSERT_NE(Fixture.Slider, nullptr);
        Case.Check(Fixture);
    }
}

// A control that stores none of the platform's properties has their classic defaults.
TEST(SliderEditStreams, UnstoredPlatformPropertiesKeepTheClassicDefaults) {
    // An empty case: the slider-edit gets just the fixture's position, size and ruler direction,
    // none of which is checked below.
    TStreamFixture F(TStreamCase{"", {}, nullptr});
    const TSliderEdit& S = *F.Slider;
    EXPECT_FALSE(S.TabStop());
    EXPECT_TRUE(S.Enabled());
    EXPECT_TRUE(S.Visible());
    EXPECT_FALSE(S.ShowHint());
    EXPECT_TRUE(S.ParentShowHint());
    EXPECT_EQ(S.Cursor(), crDefault);
    EXPECT_EQ(S.Align(), alNone);
    EXPECT_EQ(S.Anchors(), (TAnchors{akLeft, akTop}));
    EXPECT_TRUE(S.Ctl3D());
    EXPECT_TRUE(S.ParentCtl3D());
    EXPECT_EQ(S.DragCursor(), crDrag);
    EXPECT_EQ(S.DragKind(), dkDrag);
    EXPECT_EQ(S.DragMode(), dmManual);
    EXPECT_EQ(S.HelpType(), htContext);
    EXPECT_EQ(S.HelpContext(), 0);
    EXPECT_EQ(S.HelpKeyword(), "");
    EXPECT_EQ(S.Hint(), "");
    EXPECT_EQ(S.PopupMenu(), nullptr);
    const TSizeConstraints& C = *S.Constraints();
    // Zero stands for no limit, which is why the other rows can set widths and heights freely.
    EXPECT_EQ((std::vector<int>{C.MaxHeight(), C.MaxWidth(), C.MinHeight(), C.MinWidth()}),
              (std::vector<int>{0, 0, 0, 0}));
    // The window shows no tooltip and the parent's pointer.
    EXPECT_EQ(F.Tip(), "");
    EXPECT_FALSE(F.Widget()->testAttribute(Qt::WA_SetCursor));
    EXPECT_TRUE(F.Widget()->isEnabled());
}

// The native windows around the slider-edit (the form, a label, a check box) report their input
// too, in the classic order around what the widget itself does: a press first, the click before
// the release, a key-up before the click that Space makes. What a window hears stays its own.
TEST(NativeWindowInput, LabelsFormsAndCheckBoxesHearTheirInputInTheClassicOrder) {
    TStreamFixture F(TStreamCase{"", {}, nullptr});
    auto* Label = dynamic_cast<TLabel*>(F.Form->FindComponent("Label1"));
    ASSERT_NE(Label, nullptr);
    // Kept apart from the form's own log, since the handlers here are set in code on three
    // controls and write into one list. That makes the order between controls visible as well.
    std::vector<std::string> Log;
    // Name is copied into each handler because the argument is a temporary string that is gone
    // after the call. Log is captured by reference so that all of them write to the same list.
    const auto Listen = [&Log](TControl& C, const std::string& Name) {
        C.OnMouseDown = [&Log, Name](TObject*, TMouseButton B, TShiftState, int X, int Y) {
            Log.push_back(Name + " MouseDown " + ButtonName(B) + At(X, Y));
        };
        C.OnMouseUp = [&Log, Name](TObject*, TMouseButton B, TShiftState, int X, int Y) {
            Log.push_back(Name + " MouseUp " + ButtonName(B) + At(X, Y));
        };
        C.OnMouseMove = [&Log, Name](TObject*, TShiftState, int X, int Y) {
            Log.push_back(Name + " MouseMove" + At(X, Y));
        };
        C.OnClick = [&Log, Name](TObject*) {
            Log.push_back(Name + " Click");
        };
        C.OnDblClick = [&Log, Name](TObject*) {
            Log.push_back(Name + " DblClick");
        };
        C.OnContextPopup = [&Log, Name](TObject*, TPoint P, bool& Handled) {
            Log.push_back(Name + " ContextPopup" + At(P.X, P.Y));
            Handled = true;
        };
    };
    Listen(*F.Form, "Form");
    Listen(*Label, "Label");
    Listen(*F.Box, "Box");
    // The keyboard events are heard on the check box alone; it is the control that this test sends
    // a key to.
    F.Box->OnKeyDown = [&Log](TObject*, WORD& Key, TShiftState) {
        Log.push_back("Box KeyDown " + std::to_string(Key));
    };
    F.Box->OnKeyPress = [&Log](TObject*, char& Key) {
        Log.push_back("Box KeyPress " + std::to_string(static_cast<unsigned char>(Key)));
    };
    F.Box->OnKeyUp = [&Log](TObject*, WORD& Key, TShiftState) {
        Log.push_back("Box KeyUp " + std::to_string(Key));
    };
    const auto Send = [](TWinControl& C, QEvent::Type Type, Qt::MouseButton Button,
                         Qt::MouseButtons Held, QPoint P) {
        // The event goes to the control's own window, so P counts from that control's corner and
        // not from the form's.
        QWidget* W = C.Host()->Widget();
        QMouseEvent E(Type, QPointF(P), W->mapToGlobal(QPointF(P)), Button, Held, Qt::NoModifier);
        QApplication::sendEvent(W, &E);
    };
    const auto Click = [&Send](TWinControl& C, Qt::MouseButton Button, QPoint P) {
        Send(C, QEvent::MouseButtonPress, Button, Button, P);
        Send(C, QEvent::MouseButtonRelease, Button, Qt::NoButton, P);
    };
    using TLog = std::vector<std::string>;

    Send(*Label, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(2, 3));
    Click(*Label, Qt::LeftButton, QPoint(3, 4));
    // The click is reported between press and release: it is raised while the release is handled,
    // ahead of OnMouseUp.
    EXPECT_EQ(Log, (TLog{"Label MouseMove 2,3", "Label MouseDown L 3,4", "Label Click",
                         "Label MouseUp L 3,4"}));
    Log.clear();
    // The second press of a double click is reported as DblClick and then as MouseDown. Its
    // release brings MouseUp without another Click.
    Send(*Label, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, QPoint(3, 4));
    Send(*Label, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(3, 4));
    // The right button makes no Click, and the context request follows the release instead of the
    // press.
    Click(*Label, Qt::RightButton, QPoint(5, 6));
    EXPECT_EQ(Log,
              (TLog{"Label DblClick", "Label MouseDown L 3,4", "Label MouseUp L 3,4",
                    "Label MouseDown R 5,6", "Label MouseUp R 5,6", "Label ContextPopup 5,6"}));

    Log.clear();
    // A point inside the 300 x 200 client area and clear of the slider-edit, which ends at (221,
    // 66).
    Click(*F.Form, Qt::LeftButton, QPoint(280, 190));
    EXPECT_EQ(Log, (TLog{"Form MouseDown L 280,190", "Form Click", "Form MouseUp L 280,190"}));

    // The box ticks itself; its control reports the one click.
    Log.clear();
    Click(*F.Box, Qt::LeftButton, QPoint(6, 8));
    EXPECT_TRUE(F.Box->Checked());
    // The widget changes its own tick and the control reports it. A second Click here would mean
    // that both the mouse handling and the change of tick had raised one.
    EXPECT_EQ(Log, (TLog{"Box MouseDown L 6,8", "Box Click", "Box MouseUp L 6,8"}));
    Log.clear();
    // Space with its text and scan code, as from a keyboard. The box ticked by the mouse above is
    // unticked, and Click comes after KeyUp because the box acts on the release.
    TStreamFixture::Key(F.Box->Host()->Widget(), Qt::Key_Space, " ", 65);
    EXPECT_FALSE(F.Box->Checked());
    EXPECT_EQ(Log, (TLog{"Box KeyDown 32", "Box KeyPress 32", "Box KeyUp 32", "Box Click"}));

    // A disabled label leaves its input to the form beneath it.
    Log.clear();
    Label->SetEnabled(false);
    // Sent to the label's window all the same. The form must report the point in its own
    // coordinates, so the label's Left and Top are added to (3, 4); they are read from the control
    // because the description stores no place for it.
    Click(*Label, Qt::LeftButton, QPoint(3, 4));
    EXPECT_EQ(Log, (TLog{"Form MouseDown L " + std::to_string(Label->Left() + 3) + "," +
                             std::to_string(Label->Top() + 4),
                         "Form Click",
                         "Form MouseUp L " + std::to_string(Label->Left() + 3) + "," +
                             std::to_string(Label->Top() + 4)}));
}

// A key OnKeyDown withholds (by clearing it) never reaches the check box's own handling, as the
// native box's reaction belongs to it: a withheld Space ticks the box neither on its press nor on
// its release, while OnKeyPress and OnKeyUp still hear the key. Only the key-down withholds: a
// character cleared in OnKeyPress leaves the key to the box.
TEST(NativeWindowInput, AKeyWithheldInOnKeyDownNeverReachesTheCheckBox) {
    // Holds references to one run's fixture, log and switches. The table below is built before any
    // of those exist, so its functions reach them through this and keep no state of their own.
    struct TBoxScene {
        TStreamFixture& F;
        std::vector<std::string>& Log;
        // The virtual key that OnKeyDown clears. 0 withholds nothing, as no key sent here has that
        // code.
        WORD& Withhold;
        bool& SwallowCharacter;
        QWidget* Box() const { return F.Box->Host()->Widget(); }
        void Space() const { TStreamFixture::Key(Box(), Qt::Key_Space, " ", 65); }
        // Press and release use the same point inside the box, so the release counts as a click
        // when the box is still held down.
        void Mouse(QEvent::Type Type, Qt::MouseButtons Held) const {
            QMouseEvent E(Type, QPointF(6, 8), Box()->mapToGlobal(QPointF(6, 8)), Qt::LeftButton,
                          Held, Qt::NoModifier);
            QApplication::sendEvent(Box(), &E);
        }
    };
    // Checked is the tick expected at the end, starting from an unticked box. Log is the full
    // sequence, with each withheld key still listed because the handlers write before they clear.
    struct Case {
        const char* Name;
        std::function<void(TBoxScene&)> Act;
        bool Checked;
        TLog Log;
    };
    const Case Cases[] = {
        {"Space withheld",
         [](TBoxScene& S) {
             S.Withhold = VK_SPACE;
             S.Space();
         },
         false,
         {"KeyDown 32", "KeyPress 32", "KeyUp 32"}},
        {"another key withheld",
         [](TBoxScene& S) {
             // For letters the virtual key is the capital's code, 65, although the text typed is
             // "a" (97). The Space that follows does not match and ticks the box.
             S.Withhold = 'A';
             TStreamFixture::Key(S.Box(), Qt::Key_A, "a", 38);
             S.Space();
         },
         true,
         {"KeyDown 65", "KeyPress 97", "KeyUp 65", "KeyDown 32", "KeyPress 32", "KeyUp 32",
          "Click"}},
        {"Space withheld once, then let through",
         [](TBoxScene& S) {
             S.Withhold = VK_SPACE;
             S.Space();
             // The same key is let through the second time. This shows that a withheld press
             // leaves nothing behind that would block or double the next one.
             S.Withhold = 0;
             S.Space();
         },
         true,
         {"KeyDown 32", "KeyPress 32", "KeyUp 32", "KeyDown 32", "KeyPress 32", "KeyUp 32",
          "Click"}},
        // The box is down under the mouse: the withheld Space's release does not click it; the
        // mouse's release does.
        {"Space withheld while the mouse holds the box down",
         [](TBoxScene& S) {
             S.Withhold = VK_SPACE;
             // The press leaves no line of its own, since this test binds the key and click
             // handlers but no mouse handlers.
             S.Mouse(QEvent::MouseButtonPress, Qt::LeftButton);
             S.Space();
             // Written into the log between the two releases, so the comparison fixes the moment
             // as well as the state: the box must still be unticked after Space has been let go.
             S.Log.push_back(S.F.Box->Checked() ? "ticked" : "not ticked");
             S.Mouse(QEvent::MouseButtonRelease, Qt::NoButton);
         },
         true,
         {"KeyDown 32", "KeyPress 32", "KeyUp 32", "not ticked", "Click"}},
        {"Space's character cleared in OnKeyPress",
         [](TBoxScene& S) {
             // Clears the character and not the key. The box acts on the key itself, so it is
             // ticked, and the key press is still logged.
             S.SwallowCharacter = true;
             S.Space();
         },
         true,
         {"KeyDown 32", "KeyPress 32", "KeyUp 32", "Click"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A new fixture for each case, so the box starts unticked and no earlier key or button is
        // still held.
        TStreamFixture F(TStreamCase{"", {}, nullptr});
        TLog Log;
        WORD Withhold = 0;
        bool SwallowCharacter = false;
        F.Box->OnKeyDown = [&](TObject*, WORD& Key, TShiftState) {
            Log.push_back("KeyDown " + std::to_string(Key));
            // Compared after the key is logged. Setting Key to 0 is how a handler tells the
            // control that the key is used up.
            if (Key == Withhold)
                Key = 0;
        };
        F.Box->OnKeyPress = [&](TObject*, char& Key) {
            Log.push_back("KeyPress " + std::to_string(static_cast<unsigned char>(Key)));
            if (SwallowCharacter)
                Key = 0;
        };
        F.Box->OnKeyUp = [&](TObject*, WORD& Key, TShiftState) {
            Log.push_back("KeyUp " + std::to_string(Key));
        };
        F.Box->OnClick = [&](TObject*) {
            Log.push_back("Click");
        };
        TBoxScene Scene{F, Log, Withhold, SwallowCharacter};
        C.Act(Scene);
        // The tick and the log are checked separately: a box that changed without a Click, or
        // clicked without changing, fails one of the two.
        EXPECT_EQ(F.Box->Checked(), C.Checked);
        EXPECT_EQ(Log, C.Log);
    }
}
