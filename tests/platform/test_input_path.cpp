// SPDX-License-Identifier: MIT
// The platform's input path: messages in, notifications and events out, with their shift states,
// order, capture and focus.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/components/Controls.h"
#include "platform/host/private/HostWindows.h"

namespace {

std::string ButtonName(TMouseButton Button) {
    switch (Button) {
    case mbLeft:
        return "L";
    case mbRight:
        return "R";
    case mbMiddle:
        return "M";
    }
    return "?";
}

// A custom control that records its events and focus messages in order, with the shift state
// each event carried.
class TRecordingControl : public TCustomControl {
public:
    explicit TRecordingControl(TComponent* AOwner = nullptr) : TCustomControl(AOwner) {
        SetBounds(0, 0, 50, 20);
        OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
            Record("MouseDown " + ButtonName(Button), Shift, X, Y);
        };
        OnMouseUp = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
            Record("MouseUp " + ButtonName(Button), Shift, X, Y);
        };
        OnMouseMove = [this](TObject*, TShiftState Shift, int X, int Y) {
            Record("MouseMove", Shift, X, Y);
        };
        OnDblClick = [this](TObject*) {
            Log.push_back("DblClick");
        };
        OnClick = [this](TObject*) {
            Log.push_back("Click");
        };
        OnKeyDown = [this](TObject*, WORD& Key, TShiftState Shift) {
            Log.push_back("KeyDown " + std::to_string(Key));
            Shifts.push_back(Shift.Bits());
        };
        OnKeyUp = [this](TObject*, WORD& Key, TShiftState Shift) {
            Log.push_back("KeyUp " + std::to_string(Key));
            Shifts.push_back(Shift.Bits());
        };
        OnMouseWheelUp = [this](TObject*, TShiftState Shift, TPoint Pos, bool& Handled) {
            Record("WheelUp", Shift, Pos.X, Pos.Y);
            Handled = HandleWheel;
        };
        OnMouseWheelDown = [this](TObject*, TShiftState Shift, TPoint Pos, bool& Handled) {
            Record("WheelDown", Shift, Pos.X, Pos.Y);
            Handled = HandleWheel;
        };
    }

    bool HandleWheel = true;
    bool LogSizes = false;

    std::vector<std::string> Log;
    std::vector<uint32_t> Shifts;
    std::vector<TPoint> Points;

protected:
    void WMSetFocus(TMessage& Message) override {
        Log.push_back(std::string("SetFocus focused=") + (Focused() ? "1" : "0"));
        TCustomControl::WMSetFocus(Message);
    }
    void WMKillFocus(TMessage& Message) override {
        Log.push_back(std::string("KillFocus focused=") + (Focused() ? "1" : "0"));
        TCustomControl::WMKillFocus(Message);
    }
    void WMSize(TMessage& Message) override {
        if (LogSizes)
            Log.push_back("WMSize " + std::to_string(LParamX(Message.LParam)) + "x" +
                          std::to_string(LParamY(Message.LParam)));
        TCustomControl::WMSize(Message);
    }

private:
    void Record(const std::string& What, TShiftState Shift, int X, int Y) {
        Log.push_back(What);
        Shifts.push_back(Shift.Bits());
        Points.push_back(Point(X, Y));
    }
};

class InputPath : public ::testing::Test {
protected:
    void SetUp() override { ResetKeyStates(); }
    void TearDown() override { ResetKeyStates(); }
};

constexpr uint32_t kShift = 1, kAlt = 2, kCtrl = 4, kLeft = 8, kRight = 16, kMiddle = 32,
                   kDouble = 64;

} // namespace

// The button of a press is in its shift state and the button of a release is not, whatever the
// sender put into WParam; the other held buttons and Shift/Ctrl come from WParam.
TEST_F(InputPath, MouseShiftStateHasThePressedButtonAndLacksTheReleasedOne) {
    struct Case {
        UINT Msg;
        WPARAM Keys;
        const char* Event;
        uint32_t Shift;
    };
    const Case Cases[] = {
        {WM_LBUTTONDOWN, MK_LBUTTON, "MouseDown L", kLeft},
        {WM_LBUTTONDOWN, 0, "MouseDown L", kLeft},
        {WM_LBUTTONUP, 0, "MouseUp L", 0},
        {WM_LBUTTONUP, MK_LBUTTON, "MouseUp L", 0},
        {WM_RBUTTONDOWN, 0, "MouseDown R", kRight},
        {WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, "MouseDown R", kLeft | kRight},
        {WM_RBUTTONUP, MK_LBUTTON, "MouseUp R", kLeft},
        {WM_MBUTTONDOWN, MK_SHIFT, "MouseDown M", kMiddle | kShift},
        {WM_MBUTTONUP, MK_CONTROL | MK_MBUTTON, "MouseUp M", kCtrl},
        {WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT | MK_CONTROL, "MouseMove", kLeft | kShift | kCtrl},
        {WM_MOUSEMOVE, 0, "MouseMove", 0},
    };
    for (const Case& C : Cases) {
        TRecordingControl Control;
        Control.Perform(C.Msg, C.Keys, MakeLParam(-5, 300));
        SCOPED_TRACE(C.Event);
        ASSERT_EQ(Control.Log, std::vector<std::string>{C.Event});
        EXPECT_EQ(Control.Shifts[0], C.Shift);
        EXPECT_EQ(Control.Points[0], Point(-5, 300));
    }
}

// Alt has no MK_ flag: mouse messages read it from the key state. Key messages read all three
// modifiers from the key state.
TEST_F(InputPath, ModifiersOfMouseAndKeyMessages) {
    TRecordingControl Control;
    SetKeyState(VK_MENU, true);
    Control.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(1, 1));
    SetKeyState(VK_SHIFT, true);
    SetKeyState(VK_CONTROL, true);
    Control.Perform(WM_SYSKEYDOWN, 'A', 0);
    SetKeyState(VK_MENU, false);
    SetKeyState(VK_CONTROL, false);
    Control.Perform(WM_KEYUP, VK_CONTROL, 0);
    EXPECT_EQ(Control.Log, (std::vector<std::string>{"MouseDown L", "KeyDown 65", "KeyUp 17"}));
    EXPECT_EQ(Control.Shifts, (std::vector<uint32_t>{kLeft | kAlt, kShift | kCtrl | kAlt, kShift}));
}

// The second press of a left double click fires OnDblClick first, then the press with ssDouble;
// right and middle double clicks are presses with ssDouble only.
TEST_F(InputPath, DoubleClicks) {
    TRecordingControl Control;
    Control.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, 4));
    Control.Perform(WM_LBUTTONUP, 0, MakeLParam(3, 4));
    Control.Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(3, 4));
    Control.Perform(WM_LBUTTONUP, 0, MakeLParam(3, 4));
    Control.Perform(WM_RBUTTONDBLCLK, MK_RBUTTON, MakeLParam(3, 4));
    Control.Perform(WM_MBUTTONDBLCLK, MK_MBUTTON, MakeLParam(3, 4));
    EXPECT_EQ(Control.Log,
              (std::vector<std::string>{"MouseDown L", "Click", "MouseUp L", "DblClick",
                                        "MouseDown L", "MouseUp L", "MouseDown R", "MouseDown M"}));
    EXPECT_EQ(Control.Shifts, (std::vector<uint32_t>{kLeft, 0, kLeft | kDouble, 0, kRight | kDouble,
                                                     kMiddle | kDouble}));
}

TEST_F(InputPath, WithoutDoubleClickStyleTheSecondPressIsAPlainPress) {
    TRecordingControl Control;
    Control.SetControlStyle(Control.ControlStyle() - TControlStyle{csDoubleClicks});
    Control.Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(3, 4));
    Control.Perform(WM_RBUTTONDBLCLK, MK_RBUTTON, MakeLParam(3, 4));
    EXPECT_EQ(Control.Log, (std::vector<std::string>{"MouseDown L", "MouseDown R"}));
    EXPECT_EQ(Control.Shifts, (std::vector<uint32_t>{kLeft, kRight}));
}

// The left button captures the mouse until it is released; the other buttons do not capture.
TEST_F(InputPath, LeftButtonCapturesTheMouseWhileHeld) {
    TRecordingControl Control;
    Control.Perform(WM_RBUTTONDOWN, MK_RBUTTON, MakeLParam(1, 1));
    EXPECT_FALSE(Control.MouseCapture());
    Control.Perform(WM_LBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, MakeLParam(1, 1));
    EXPECT_TRUE(Control.MouseCapture());
    Control.Perform(WM_RBUTTONUP, MK_LBUTTON, MakeLParam(1, 1));
    EXPECT_TRUE(Control.MouseCapture());
    Control.Perform(WM_LBUTTONUP, 0, MakeLParam(-40, 90));
    EXPECT_FALSE(Control.MouseCapture());
    Control.Perform(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(1, 1));
    EXPECT_TRUE(Control.MouseCapture());
    Control.Perform(WM_LBUTTONUP, 0, MakeLParam(1, 1));
    EXPECT_FALSE(Control.MouseCapture());
}

// The control losing the focus hears of it first and no longer has it; the one gaining it has it
// while it hears of it. Focusing the focused control again sends nothing.
TEST_F(InputPath, SetFocusMovesTheFocusWithKillThenSet) {
    TRecordingControl First;
    TRecordingControl Second;
    First.SetFocus();
    EXPECT_TRUE(First.Focused());
    Second.SetFocus();
    Second.SetFocus();
    EXPECT_FALSE(First.Focused());
    EXPECT_TRUE(Second.Focused());
    EXPECT_EQ(TWinControl::FocusedControl(), &Second);
    EXPECT_EQ(First.Log, (std::vector<std::string>{"SetFocus focused=1", "KillFocus focused=0"}));
    EXPECT_EQ(Second.Log, (std::vector<std::string>{"SetFocus focused=1"}));
}

TEST_F(InputPath, DestroyingTheFocusedControlLeavesNoFocus) {
    {
        TRecordingControl Control;
        Control.SetFocus();
    }
    EXPECT_EQ(TWinControl::FocusedControl(), nullptr);
}

// The wheel's turns add up, and each whole notch of 120 is one up or down event; a turn the
// other way starts afresh. The result tells whether any notch was handled.
TEST_F(InputPath, WheelTurnsAddUpToWholeNotches) {
    struct Case {
        const char* Name;
        std::vector<int> Deltas;
        std::vector<std::string> Events;
        LRESULT LastResult;
    };
    const Case Cases[] = {
        {"one notch away", {120}, {"WheelUp"}, 1},
        {"one notch back", {-120}, {"WheelDown"}, 1},
        {"two notches at once", {240}, {"WheelUp", "WheelUp"}, 1},
        {"a fine wheel in thirds", {40, 40, 40}, {"WheelUp"}, 1},
        {"short of a notch", {40, 40}, {}, 0},
        {"back before a notch", {60, -60, -60}, {"WheelDown"}, 1},
        {"a notch and a half, twice", {180, 180}, {"WheelUp", "WheelUp", "WheelUp"}, 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TRecordingControl Control;
        LRESULT Result = -1;
        for (int Delta : C.Deltas)
            Result = Control.Perform(WM_MOUSEWHEEL, MakeWParam(0, Delta), MakeLParam(3, 4));
        EXPECT_EQ(Control.Log, C.Events);
        EXPECT_EQ(Result, C.LastResult);
    }
}

TEST_F(InputPath, WheelCarriesModifiersPositionAndHandling) {
    TRecordingControl Control;
    SetKeyState(VK_MENU, true);
    Control.Perform(WM_MOUSEWHEEL, MakeWParam(MK_SHIFT | MK_CONTROL | MK_LBUTTON, -120),
                    MakeLParam(-7, 12));
    ASSERT_EQ(Control.Log, std::vector<std::string>{"WheelDown"});
    EXPECT_EQ(Control.Shifts[0], kShift | kCtrl | kAlt | kLeft);
    EXPECT_EQ(Control.Points[0], Point(-7, 12));

    // Unhandled notches leave the message unhandled, so the parent's window gets the turn.
    Control.HandleWheel = false;
    EXPECT_EQ(Control.Perform(WM_MOUSEWHEEL, MakeWParam(0, 120), 0), 0);

    // OnMouseWheel sees the raw turn first and may take it whole.
    Control.Log.clear();
    int Seen = 0;
    Control.OnMouseWheel = [&](TObject*, TShiftState, int Delta, TPoint, bool& Handled) {
        Seen += Delta;
        Handled = true;
    };
    EXPECT_EQ(Control.Perform(WM_MOUSEWHEEL, MakeWParam(0, 360), 0), 1);
    EXPECT_EQ(Seen, 360);
    EXPECT_TRUE(Control.Log.empty());
}

// ---------------------------------------------------------------------------------------------
// Focus between controls: OnExit and OnEnter

namespace {

// A recording control that writes its focus messages and its OnEnter and OnExit into a log it
// shares with others.
struct TSharedLogControl : TRecordingControl {
    TSharedLogControl(std::vector<std::string>& ALog, const char* AName)
        : Shared(ALog), Label(AName) {
        OnEnter = [this](TObject*) {
            Shared.push_back(Label + " Enter");
        };
        OnExit = [this](TObject*) {
            Shared.push_back(Label + " Exit");
        };
    }
    void WMSetFocus(TMessage& Message) override {
        Shared.push_back(Label + " SetFocus");
        TRecordingControl::WMSetFocus(Message);
    }
    void WMKillFocus(TMessage& Message) override {
        Shared.push_back(Label + " KillFocus");
        TRecordingControl::WMKillFocus(Message);
    }
    std::vector<std::string>& Shared;
    std::string Label;
};

// A top-level window holding a panel with Inner in it, and Outer beside the panel.
struct TFocusScene {
    TFocusScene() {
        Panel.SetParent(&Form);
        Inner.SetParent(&Panel);
        Outer.SetParent(&Form);
        Panel.OnEnter = [this](TObject*) {
            Log.push_back("Panel Enter");
        };
        Panel.OnExit = [this](TObject*) {
            Log.push_back("Panel Exit");
        };
        Form.OnEnter = [this](TObject*) {
            Log.push_back("Form Enter");
        };
        Form.OnExit = [this](TObject*) {
            Log.push_back("Form Exit");
        };
    }
    std::vector<std::string> Take() { return std::exchange(Log, {}); }

    std::vector<std::string> Log;
    TWinControl Form{nullptr};
    TWinControl Panel{nullptr};
    TSharedLogControl Inner{Log, "Inner"};
    TSharedLogControl Outer{Log, "Outer"};
};

} // namespace

// The control that had the focus hears WM_KILLFOCUS; then the one that takes it hears
// WM_SETFOCUS, which begins with OnExit of every control left, innermost first, and OnEnter of
// every control entered, outermost first, before its own handling. The top level has neither,
// and the focus coming back from outside the program's windows fires neither.
TEST_F(InputPath, FocusMovesFireExitsThenEntersAheadOfTheControlsOwnSetFocus) {
    TFocusScene Scene;
    Scene.Inner.SetFocus();
    EXPECT_EQ(Scene.Take(),
              (std::vector<std::string>{"Panel Enter", "Inner Enter", "Inner SetFocus"}));
    Scene.Outer.SetFocus();
    EXPECT_EQ(Scene.Take(), (std::vector<std::string>{"Inner KillFocus", "Inner Exit", "Panel Exit",
                                                      "Outer Enter", "Outer SetFocus"}));
    TWinControl::ClearFocus();
    Scene.Outer.SetFocus();
    EXPECT_EQ(Scene.Take(), (std::vector<std::string>{"Outer KillFocus", "Outer SetFocus"}));
    // Between two controls of the panel only they hear of it.
    TSharedLogControl Second(Scene.Log, "Second");
    Second.SetParent(&Scene.Panel);
    Scene.Inner.SetFocus();
    Scene.Take();
    Second.SetFocus();
    EXPECT_EQ(Scene.Take(), (std::vector<std::string>{"Inner KillFocus", "Inner Exit",
                                                      "Second Enter", "Second SetFocus"}));
}

// A control that is disabled or hidden while it has the focus gives it to its form, with its
// OnExit.
TEST_F(InputPath, DisablingOrHidingTheFocusedControlGivesTheFocusToTheForm) {
    for (const bool Hide : {false, true}) {
        SCOPED_TRACE(Hide ? "hidden" : "disabled");
        TFocusScene Scene;
        Scene.Inner.SetFocus();
        Scene.Take();
        if (Hide)
            Scene.Panel.SetVisible(false);
        else
            Scene.Inner.SetEnabled(false);
        EXPECT_FALSE(Scene.Inner.Focused());
        EXPECT_TRUE(Scene.Form.Focused());
        EXPECT_EQ(Scene.Take(),
                  (std::vector<std::string>{"Inner KillFocus", "Inner Exit", "Panel Exit"}));
    }
}

// ---------------------------------------------------------------------------------------------
// Size changes

// OnCanResize, OnConstrainedResize and the limits, the change (WM_SIZE), then OnResize; a pure
// move asks nothing, a refusal changes nothing, and while loading OnResize stays quiet.
TEST_F(InputPath, SizeChangesAskFirstThenChangeThenTell) {
    TRecordingControl Control;
    Control.LogSizes = true;
    bool Refuse = false;
    Control.OnCanResize = [&](TObject*, int& W, int& H, bool& Resize) {
        Control.Log.push_back("CanResize " + std::to_string(W) + "x" + std::to_string(H));
        W += 1;
        Resize = !Refuse;
    };
    Control.OnConstrainedResize = [&](TObject*, int& MinW, int&, int&, int& MaxH) {
        Control.Log.push_back("ConstrainedResize");
        MinW = 70;
        MaxH = 30;
    };
    Control.OnResize = [&](TObject*) {
        Control.Log.push_back("Resize " + std::to_string(Control.Width()) + "x" +
                              std::to_string(Control.Height()));
    };
    Control.SetBounds(5, 5, 60, 40);
    EXPECT_EQ(Control.Log, (std::vector<std::string>{"CanResize 60x40", "ConstrainedResize",
                                                     "WMSize 70x30", "Resize 70x30"}));
    Control.Log.clear();
    Control.SetBounds(9, 9, 70, 30);
    EXPECT_TRUE(Control.Log.empty());
    EXPECT_EQ(Control.BoundsRect(), Bounds(9, 9, 70, 30));

    Refuse = true;
    Control.SetBounds(0, 0, 100, 10);
    EXPECT_EQ(Control.Log, std::vector<std::string>{"CanResize 100x10"});
    EXPECT_EQ(Control.BoundsRect(), Bounds(9, 9, 70, 30));

    Refuse = false;
    Control.Log.clear();
    Control.SetLoading(true);
    Control.SetBounds(9, 9, 90, 20);
    Control.SetLoading(false);
    EXPECT_EQ(Control.Log,
              (std::vector<std::string>{"CanResize 90x20", "ConstrainedResize", "WMSize 91x20"}));
}

// ---------------------------------------------------------------------------------------------
// Context requests and typed characters

// The right button's release is followed by the context request at the release point; the
// menu key and Shift+F10 ask from the keyboard at (-1, -1) after their OnKeyDown, unless it
// cleared the key. An unhandled request goes on to the parent in its coordinates.
TEST_F(InputPath, ContextRequestsFollowTheReleaseOrTheKeyAndClimbUntilHandled) {
    TWinControl Form(nullptr);
    TRecordingControl Control;
    Control.SetParent(&Form);
    Control.SetBounds(30, 40, 50, 20);
    bool Handle = true;
    Control.OnContextPopup = [&](TObject*, TPoint Pos, bool& Handled) {
        Control.Log.push_back("ContextPopup " + std::to_string(Pos.X) + "," +
                              std::to_string(Pos.Y));
        Handled = Handle;
    };
    std::vector<TPoint> FormHeard;
    Form.OnContextPopup = [&](TObject*, TPoint Pos, bool&) {
        FormHeard.push_back(Pos);
    };

    Control.Perform(WM_RBUTTONDOWN, MK_RBUTTON, MakeLParam(3, 4));
    Control.Perform(WM_RBUTTONUP, 0, MakeLParam(5, 6));
    Control.Perform(WM_KEYDOWN, VK_APPS, 0);
    SetKeyState(VK_SHIFT, true);
    Control.Perform(WM_KEYDOWN, VK_F10, 0);
    SetKeyState(VK_SHIFT, false);
    Control.Perform(WM_KEYDOWN, VK_F10, 0);
    EXPECT_EQ(Control.Log,
              (std::vector<std::string>{"MouseDown R", "MouseUp R", "ContextPopup 5,6",
                                        "KeyDown 93", "ContextPopup -1,-1", "KeyDown 121",
                                        "ContextPopup -1,-1", "KeyDown 121"}));
    EXPECT_TRUE(FormHeard.empty());

    Handle = false;
    Control.Perform(WM_RBUTTONUP, 0, MakeLParam(5, 6));
    Control.Perform(WM_KEYDOWN, VK_APPS, 0);
    EXPECT_EQ(FormHeard, (std::vector<TPoint>{Point(35, 46), Point(-1, -1)}));

    Control.Log.clear();
    Control.OnKeyDown = [](TObject*, WORD& Key, TShiftState) {
        Key = 0;
    };
    Control.Perform(WM_KEYDOWN, VK_APPS, 0);
    EXPECT_TRUE(Control.Log.empty());
}

// WM_CHAR reaches OnKeyPress with the character as a byte of the code page.
TEST_F(InputPath, TypedCharactersReachOnKeyPress) {
    TRecordingControl Control;
    std::vector<int> Typed;
    Control.OnKeyPress = [&](TObject*, char& Key) {
        Typed.push_back(static_cast<unsigned char>(Key));
    };
    for (const WPARAM Char : {WPARAM{'a'}, WPARAM{0xC4}, WPARAM{13}})
        Control.Perform(WM_CHAR, Char, 1);
    EXPECT_EQ(Typed, (std::vector<int>{'a', 0xC4, 13}));
}

namespace {

// A control whose key-downs end in its own handler, short of the base handling.
class TOwnKeyDownControl : public TWinControl {
public:
    using TWinControl::TWinControl;

protected:
    void WMKeyDown(TMessage& /*Message*/) override {}
};

} // namespace

// A key-down tells its window whether it reached the default handling, of which a native
// widget's own reaction to the key is part: not when OnKeyDown cleared the key, nor when a class
// handles the message without the base handling.
TEST_F(InputPath, AKeyDownTellsItsWindowWhetherItReachedTheDefaultHandling) {
    struct Case {
        const char* Name;
        UINT Msg;
        bool ClearInOnKeyDown;
        bool OwnHandler;
        LRESULT Result;
    };
    const Case Cases[] = {
        {"let through", WM_KEYDOWN, false, false, HR_DEFAULTKEY},
        {"let through with Alt", WM_SYSKEYDOWN, false, false, HR_DEFAULTKEY},
        {"cleared in OnKeyDown", WM_KEYDOWN, true, false, 0},
        {"cleared in OnKeyDown with Alt", WM_SYSKEYDOWN, true, false, 0},
        {"ended in a handler of its own", WM_KEYDOWN, false, true, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TWinControl Plain(nullptr);
        TOwnKeyDownControl Own(nullptr);
        TWinControl& Control = C.OwnHandler ? Own : Plain;
        if (C.ClearInOnKeyDown)
            Control.OnKeyDown = [](TObject*, WORD& Key, TShiftState) {
                Key = 0;
            };
        EXPECT_EQ(Control.Perform(C.Msg, VK_SPACE, 1), C.Result);
    }
}
