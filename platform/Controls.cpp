/*
 * Routes window messages to controls and keeps parents, focus, mouse capture and native windows in
 * step. A native window calls in through TLink, and the message runs through Perform, WndProc and
 * Dispatch to a handler, which raises the events; what no handler takes ends in DefaultHandler.
 * Changes made in code go the other way, through the Host functions, and are passed on only while
 * FHost is set. Focus and capture are one pointer each for the whole program, so the destructors
 * clear them.
 */
#include "platform/Controls.h"

#include <algorithm>
#include <iterator>

#include "platform/private/HostWindows.h"

namespace {

// Neither pointer owns its control, and null means that no control has the capture or the focus.
TControl* GCaptureControl = nullptr;
TWinControl* GFocusedControl = nullptr;

// The shift-state member of a mouse button.
TShiftStateItem ButtonShift(TMouseButton Button) {
    switch (Button) {
    case mbRight:
        return ssRight;
    case mbMiddle:
        return ssMiddle;
    default:
        return ssLeft;
    }
}

} // namespace

TShiftState KeysToShiftState(WPARAM Keys) {
    TShiftState Shift;
    if (Keys & MK_SHIFT)
        Shift << ssShift;
    if (Keys & MK_CONTROL)
        Shift << ssCtrl;
    if (Keys & MK_LBUTTON)
        Shift << ssLeft;
    if (Keys & MK_RBUTTON)
        Shift << ssRight;
    if (Keys & MK_MBUTTON)
        Shift << ssMiddle;
    // The mouse key bits have none for Alt, so the keyboard is asked. A negative GetKeyState means
    // the key is down.
    if (GetKeyState(VK_MENU) < 0)
        Shift << ssAlt;
    return Shift;
}

// Key messages do not carry the modifiers, so all three are read from the keyboard. Mouse buttons
// are not reported here.
TShiftState KeyDataToShiftState() {
    TShiftState Shift;
    if (GetKeyState(VK_SHIFT) < 0)
        Shift << ssShift;
    if (GetKeyState(VK_CONTROL) < 0)
        Shift << ssCtrl;
    if (GetKeyState(VK_MENU) < 0)
        Shift << ssAlt;
    return Shift;
}

// ---------------------------------------------------------------------------------------------
// TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
    // Any change to the font object reports here, including one made through the object itself and
    // not through the control.
    FFont->OnChange = [this](TObject* Sender) {
        FontChanged(Sender);
    };
}

// Leaves the parent's list, so that the parent keeps no pointer to a deleted control.
TControl::~TControl() {
    if (GCaptureControl == this)
        GCaptureControl = nullptr;
    if (FParent != nullptr)
        FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* AParent) {
    if (FParent == AParent)
        return;
    // The old parent lets go first, so the control is never in two lists.
    if (FParent != nullptr)
        FParent->RemoveControl(this);
    if (AParent != nullptr)
        AParent->InsertControl(this);
    if (FParent != nullptr && FParentFont) {
        // The flag tells FontChanged that the change comes from the parent. Without it the copy
        // would count as a font of the control's own and switch FParentFont off.
        FAdoptingParentFont = true;
        FFont->Assign(FParent->Font());
        FAdoptingParentFont = false;
    }
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    // Worked out before the fields are overwritten. A plain move gives false, and then no WM_SIZE
    // is sent.
    const bool SizeChanged = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    BoundsChanged(SizeChanged);
}

void TControl::BoundsChanged(bool /*SizeChanged*/) {
    Invalidate();
}

TRect TControl::ClientRect() const {
    return TRect{0, 0, FWidth, FHeight};
}

// Setting true again is not idle: it copies the parent's font anew, and TWinControl::CMFontChanged
// relies on that. Setting false keeps the present font.
void TControl::SetParentFont(bool Value) {
    FParentFont = Value;
    if (Value && FParent != nullptr) {
        FAdoptingParentFont = true;
        FFont->Assign(FParent->Font());
        FAdoptingParentFont = false;
    }
}

void TControl::SetColor(TColor Value) {
    if (FColor != Value) {
        FColor = Value;
        Perform(CM_COLORCHANGED, 0, 0);
    }
}

void TControl::SetVisible(bool Value) {
    if (FVisible != Value) {
        FVisible = Value;
        VisibleChanged();
    }
}

void TControl::SetEnabled(bool Value) {
    FEnabled = Value;
}

bool TControl::MouseCapture() const {
    return GCaptureControl == this;
}

// A control can give up only its own capture; false leaves another control's capture alone.
void TControl::SetMouseCapture(bool Value) {
    if (Value)
        GCaptureControl = this;
    else if (GCaptureControl == this)
        GCaptureControl = nullptr;
}

void TControl::Invalidate() {}

// Handles the message at once, without a queue, and returns what the handler left in Result. A
// message that sets nothing answers 0.
LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
    TMessage Message{Msg, WParam, LParam, 0};
    WndProc(Message);
    return Message.Result;
}

void TControl::WndProc(TMessage& Message) {
    Dispatch(Message);
}

void TControl::Dispatch(TMessage& Message) {
    // Without csDoubleClicks the second press of a double click is an ordinary press.
    if (!FControlStyle.Contains(csDoubleClicks)) {
        // Calling the press handler means FClicked is set again, so two quick clicks give two
        // Click calls and no DblClick.
        if (Message.Msg == WM_LBUTTONDBLCLK)
            return WMLButtonDown(Message);
        if (Message.Msg == WM_RBUTTONDBLCLK)
            return WMRButtonDown(Message);
        if (Message.Msg == WM_MBUTTONDBLCLK)
            return WMMButtonDown(Message);
    }
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
        return WMLButtonDown(Message);
    case WM_LBUTTONUP:
        return WMLButtonUp(Message);
    case WM_LBUTTONDBLCLK:
        return WMLButtonDblClk(Message);
    case WM_RBUTTONDOWN:
        return WMRButtonDown(Message);
    case WM_RBUTTONUP:
        return WMRButtonUp(Message);
    case WM_RBUTTONDBLCLK:
        return WMRButtonDblClk(Message);
    case WM_MBUTTONDOWN:
        return WMMButtonDown(Message);
    case WM_MBUTTONUP:
        return WMMButtonUp(Message);
    case WM_MBUTTONDBLCLK:
        return WMMButtonDblClk(Message);
    case WM_MOUSEMOVE:
        return WMMouseMove(Message);
    case WM_MOUSEWHEEL:
        return WMMouseWheel(Message);
    case WM_SYSCOLORCHANGE:
        return WMSysColorChange(Message);
    case CM_FONTCHANGED:
        return CMFontChanged(Message);
    case CM_COLORCHANGED:
        return CMColorChanged(Message);
    default:
        return DefaultHandler(Message);
    }
}

void TControl::DefaultHandler(TMessage& Message) {
    Message.Result = 0;
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

// The held buttons come from WParam, but the button of the message itself is always set right:
// a press carries it and a release does not, whatever the sender put into WParam.
void TControl::DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift) {
    // Shift holds what the message itself cannot tell, such as ssDouble for a second press.
    TShiftState State = KeysToShiftState(Message.WParam) + Shift;
    State << ButtonShift(Button);
    MouseDown(Button, State, LParamX(Message.LParam), LParamY(Message.LParam));
}

void TControl::DoMouseUp(TMessage& Message, TMouseButton Button) {
    TShiftState State = KeysToShiftState(Message.WParam);
    State >> ButtonShift(Button);
    MouseUp(Button, State, LParamX(Message.LParam), LParamY(Message.LParam));
}

// The left button captures the mouse while it is held, so moves and the release keep arriving
// even outside the control.
void TControl::WMLButtonDown(TMessage& Message) {
    // Capture and click state are set before OnMouseDown runs, so a handler that changes the
    // capture has the last word.
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents))
        FClicked = true;
    DoMouseDown(Message, mbLeft, {});
}

void TControl::WMLButtonUp(TMessage& Message) {
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(false);
    // A click needs a press that began on this control and a release inside it. The flag is
    // cleared before Click, so messages arriving during the handler cannot click twice. OnClick
    // comes before OnMouseUp.
    if (FClicked) {
        FClicked = false;
        const int X = LParamX(Message.LParam);
        const int Y = LParamY(Message.LParam);
        const TRect R = ClientRect();
        // Right and bottom edges lie outside: with a width of 20, X = 19 clicks and X = 20 does
        // not.
        if (X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom)
            Click();
    }
    DoMouseUp(Message, mbLeft);
}

// The second press of a double click: OnDblClick first, then the press itself with ssDouble.
void TControl::WMLButtonDblClk(TMessage& Message) {
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    // FClicked is not set here, so the release that follows a double click does not raise Click
    // once more.
    if (FControlStyle.Contains(csClickEvents))
        DblClick();
    DoMouseDown(Message, mbLeft, {ssDouble});
}

void TControl::WMRButtonDown(TMessage& Message) {
    DoMouseDown(Message, mbRight, {});
}
void TControl::WMRButtonUp(TMessage& Message) {
    DoMouseUp(Message, mbRight);
}
void TControl::WMRButtonDblClk(TMessage& Message) {
    DoMouseDown(Message, mbRight, {ssDouble});
}
void TControl::WMMButtonDown(TMessage& Message) {
    DoMouseDown(Message, mbMiddle, {});
}
void TControl::WMMButtonUp(TMessage& Message) {
    DoMouseUp(Message, mbMiddle);
}
void TControl::WMMButtonDblClk(TMessage& Message) {
    DoMouseDown(Message, mbMiddle, {ssDouble});
}

void TControl::WMMouseMove(TMessage& Message) {
    MouseMove(KeysToShiftState(Message.WParam), LParamX(Message.LParam), LParamY(Message.LParam));
}

void TControl::WMMouseWheel(TMessage& Message) {
    // The low word of WParam holds keys and buttons, the high word the wheel delta, so the delta
    // is masked off first.
    const TShiftState Shift = KeysToShiftState(Message.WParam & 0xFFFF);
    const TPoint Pos{LParamX(Message.LParam), LParamY(Message.LParam)};
    Message.Result = DoMouseWheel(Shift, WheelDeltaOf(Message.WParam), Pos) ? 1 : 0;
}

// Offers the raw delta to OnMouseWheel first; if that handles it, nothing is counted. Otherwise
// the deltas add up until they make whole notches.
bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    bool Handled = false;
    if (OnMouseWheel)
        OnMouseWheel(this, Shift, WheelDelta, MousePos, Handled);
    if (Handled)
        return true;
    // A turn back the other way starts counting afresh.
    if ((FWheelAccumulator < 0) != (WheelDelta < 0))
        FWheelAccumulator = 0;
    FWheelAccumulator += WheelDelta;
    // Each full WHEEL_DELTA of 120 gives one step and the rest waits for the next message. Three
    // deltas of 50 make 150: one step up, 30 left over. A single -240 gives two steps down.
    while (FWheelAccumulator >= WHEEL_DELTA || FWheelAccumulator <= -WHEEL_DELTA) {
        const bool Up = FWheelAccumulator > 0;
        FWheelAccumulator += Up ? -WHEEL_DELTA : WHEEL_DELTA;
        // One handled step is enough for the whole turn to count as handled.
        if (Up ? DoMouseWheelUp(Shift, MousePos) : DoMouseWheelDown(Shift, MousePos))
            Handled = true;
    }
    return Handled;
}

bool TControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
    bool Handled = false;
    if (OnMouseWheelDown)
        OnMouseWheelDown(this, Shift, MousePos, Handled);
    return Handled;
}

bool TControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
    bool Handled = false;
    if (OnMouseWheelUp)
        OnMouseWheelUp(this, Shift, MousePos, Handled);
    return Handled;
}

void TControl::WMSysColorChange(TMessage& Message) {
    Invalidate();
    Message.Result = 0;
}

void TControl::CMFontChanged(TMessage& /*Message*/) {
    Invalidate();
}

void TControl::CMColorChanged(TMessage& /*Message*/) {
    Invalidate();
}

void TControl::FontChanged(TObject* /*Sender*/) {
    // A font change from anywhere but the parent gives the control a font of its own, and it stops
    // following the parent's.
    if (!FAdoptingParentFont)
        FParentFont = false;
    Perform(CM_FONTCHANGED, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// TWinControl

// The one door through which the native window reaches its control.
class TWinControl::TLink final : public THostClient {
public:
    // The control owns its link and the link refers back to it. The native window gets the link's
    // bare address, so the window must be closed before the link goes; the destructor of
    // TWinControl does so.
    explicit TLink(TWinControl& AControl) : Control(AControl) {}

    LRESULT HostMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override {
        return Control.Perform(Msg, WParam, LParam);
    }
    const TBitmap* HostImage() override { return Control.ShownImage(); }

private:
    TWinControl& Control;
};

TWinControl::TWinControl(TComponent* AOwner)
    : TControl(AOwner), FLink(std::make_unique<TLink>(*this)) {}

TWinControl::~TWinControl() {
    // Cleared silently: a control being destroyed gets no WM_KILLFOCUS.
    if (GFocusedControl == this)
        GFocusedControl = nullptr;
    // Children may outlive their parent for a moment (their owner frees them later): cut them
    // loose, closing their windows before ours, which holds them.
    for (TControl* Child : FControls) {
        if (auto* WinChild = dynamic_cast<TWinControl*>(Child))
            WinChild->DestroyWnd();
        // Set directly, because RemoveControl would erase from the list this loop is walking.
        Child->FParent = nullptr;
    }
    FControls.clear();
    DestroyWnd();
}

// Does not look for an earlier entry. SetParent has already taken the control out of its former
// parent.
void TWinControl::InsertControl(TControl* AControl) {
    FControls.push_back(AControl);
    AControl->FParent = this;
}

// Children usually go last first (their owner frees them so), so the search starts at the end.
void TWinControl::RemoveControl(TControl* AControl) {
    const auto It = std::find(FControls.rbegin(), FControls.rend(), AControl);
    // A reverse iterator's base points one past its element. For B in the list A, B, C, It.base()
    // is at C and std::next(It).base() is at B, the one to erase.
    if (It != FControls.rend())
        FControls.erase(std::next(It).base());
    AControl->FParent = nullptr;
}

void TWinControl::SetTabOrder(int Value) {
    FTabOrder = Value;
}

bool TWinControl::Focused() const {
    return GFocusedControl == this;
}

// Looks only at this control's own flags, not at those of its parents.
bool TWinControl::CanFocus() const {
    return Visible() && Enabled();
}

TWinControl* TWinControl::FocusedControl() {
    return GFocusedControl;
}

void TWinControl::ClearFocus() {
    TWinControl* Previous = GFocusedControl;
    // Cleared before the message goes out, so Focused is already false inside the handler. The
    // WParam of 0 says that no other control takes over.
    GFocusedControl = nullptr;
    if (Previous != nullptr)
        Previous->Perform(WM_KILLFOCUS, 0, 0);
}

void TWinControl::SetFocus() {
    MoveFocusHere(hfOther);
}

void TWinControl::SetFocusByKeyboard(bool Backward) {
    MoveFocusHere(Backward ? hfBacktab : hfTab);
}

void TWinControl::MoveFocusHere(int Reason) {
    // Also ends the echo: if the native window answers HostSetFocus with HM_FOCUSIN, SetFocus
    // comes back here and finds the pointer already set.
    if (GFocusedControl == this)
        return;
    TWinControl* Previous = GFocusedControl;
    GFocusedControl = this;
    if (FHost != nullptr)
        HostSetFocus(FHost, static_cast<THostFocusReason>(Reason));
    // The old control hears first, with the new one in WParam.
    if (Previous != nullptr)
        Previous->Perform(WM_KILLFOCUS, reinterpret_cast<WPARAM>(this), 0);
    // The handler for WM_KILLFOCUS may have moved the focus on; then this control must not be told
    // that it has it.
    if (GFocusedControl == this)
        Perform(WM_SETFOCUS, reinterpret_cast<WPARAM>(Previous), 0);
}

// Makes this window first and the children's afterwards, since CreateWnd takes the parent's window
// from FHost. If the window already exists, the children are not visited.
void TWinControl::HandleNeeded() {
    if (FHost != nullptr)
        return;
    CreateWnd();
    for (TControl* Child : FControls)
        if (auto* WinChild = dynamic_cast<TWinControl*>(Child))
            WinChild->HandleNeeded();
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params.Kind = wkContainer;
}

void TWinControl::CreateWnd() {
    TCreateParams Params;
    CreateParams(Params);
    // Null for a control without a parent, and also when the parent has no window yet.
    THostWindow* ParentWindow = Parent() != nullptr ? Parent()->Host() : nullptr;
    // Bounds, font, colour and visibility go in together, because changes made before the window
    // existed were only stored in the control.
    FHost = HostCreateWindow(FLink.get(), ParentWindow, Params, BoundsRect(), *Font(), Color(),
                             Visible());
}

// Can be called twice: a parent's destructor closes the window first, and the child's own
// destructor then finds null.
void TWinControl::DestroyWnd() {
    if (FHost != nullptr) {
        HostDestroyWindow(FHost);
        FHost = nullptr;
    }
}

void TWinControl::Invalidate() {
    if (FHost != nullptr)
        HostInvalidate(FHost);
}

void TWinControl::BoundsChanged(bool SizeChanged) {
    // Skipped while the bounds are being taken from the native window, which would otherwise be
    // told its own news.
    if (FHost != nullptr && !FTakingHostBounds)
        HostSetBounds(FHost, BoundsRect());
    // Sent with or without a window, so handlers can lay out their contents before one is created.
    if (SizeChanged)
        Perform(WM_SIZE, 0, MakeLParam(ClientWidth(), ClientHeight()));
}

void TWinControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case WM_SIZE:
        return WMSize(Message);
    case WM_ERASEBKGND:
        return WMEraseBkgnd(Message);
    case WM_GETDLGCODE:
        return WMGetDlgCode(Message);
    case WM_SETFOCUS:
        return WMSetFocus(Message);
    case WM_KILLFOCUS:
        return WMKillFocus(Message);
    // Key presses with and without Alt share one handler, and so do the releases.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return WMKeyDown(Message);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return WMKeyUp(Message);
    case WM_PAINT:
        return WMPaint(Message);
    case CM_SCALECHANGED:
        return CMScaleChanged(Message);
    case HM_FOCUSIN:
    case HM_FOCUSLEFT:
    case HM_DIALOGKEY:
    case HM_MOVED:
        return HostMessage(Message);
    default:
        // Mouse, wheel, colour and font messages are sorted out by the base class.
        return TControl::Dispatch(Message);
    }
}

void TWinControl::VisibleChanged() {
    if (FHost != nullptr)
        HostSetVisible(FHost, Visible());
}

// The window reports what the toolkit or the user did to it.
void TWinControl::HostMessage(TMessage& Message) {
    Message.Result = 0;
    switch (Message.Msg) {
    case HM_FOCUSIN:
        SetFocus();
        break;
    case HM_FOCUSLEFT:
        // The focus may already have passed to another control, which must not lose it through
        // this late report.
        if (Focused())
            ClearFocus();
        break;
    case HM_DIALOGKEY: {
        // The form at the top decides what the key does.
        TWinControl* Top = this;
        // Climbs to the control without a parent. That one receives the key in WParam and the
        // control where it was pressed in LParam, and its answer goes back to the window.
        while (Top->Parent() != nullptr)
            Top = Top->Parent();
        Message.Result = Top->Perform(CM_DIALOGKEY, Message.WParam, reinterpret_cast<LPARAM>(this));
        break;
    }
    case HM_MOVED: {
        const TRect& R = *reinterpret_cast<const TRect*>(Message.LParam);
        // Lowers the flag however the block is left, even by an exception from a handler that
        // SetBounds sets off. Were it to stay up, later moves would no longer reach the window.
        struct TReset {
            bool& Flag;
            ~TReset() { Flag = false; }
        } Reset{FTakingHostBounds};
        FTakingHostBounds = true;
        SetBounds(R.Left, R.Top, R.Width(), R.Height());
        break;
    }
    default:
        break;
    }
}

// What the window system does with a message nobody handled.
void TWinControl::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ERASEBKGND:
        // Tells the sender that the background needs no more erasing.
        Message.Result = 1;
        break;
    default:
        Message.Result = 0;
        break;
    }
}

// This handler and those after it, down to WMPaint, are where a subclass steps in; unchanged, they
// give the default answer.
void TWinControl::WMSize(TMessage& Message) {
    DefaultHandler(Message);
}
void TWinControl::WMEraseBkgnd(TMessage& Message) {
    DefaultHandler(Message);
}
void TWinControl::WMGetDlgCode(TMessage& Message) {
    DefaultHandler(Message);
}
void TWinControl::WMSetFocus(TMessage& Message) {
    DefaultHandler(Message);
}
void TWinControl::WMKillFocus(TMessage& Message) {
    DefaultHandler(Message);
}
void TWinControl::WMPaint(TMessage& Message) {
    DefaultHandler(Message);
}

void TWinControl::CMScaleChanged(TMessage& Message) {
    Message.Result = 0;
    // Clamped while still unsigned, so a huge value becomes kMaxBitmapScale and not a negative
    // int. 0 becomes 1.
    const int Scale = static_cast<int>(
        std::clamp<WPARAM>(Message.WParam, 1, static_cast<WPARAM>(kMaxBitmapScale)));
    if (Scale == FScaleFactor)
        return;
    FScaleFactor = Scale;
    // The size is the same, but whatever was laid out for the old scale must be redone, and
    // WM_SIZE handlers do that. The new factor is stored before they run.
    Perform(WM_SIZE, 0, MakeLParam(ClientWidth(), ClientHeight()));
}

void TWinControl::WMKeyDown(TMessage& Message) {
    // A copy that KeyDown takes by reference. A handler sets it to 0 to use up the key, and the
    // default handling is then left out.
    WORD Key = static_cast<WORD>(Message.WParam);
    KeyDown(Key, KeyDataToShiftState());
    if (Key != 0)
        DefaultHandler(Message);
}

void TWinControl::WMKeyUp(TMessage& Message) {
    WORD Key = static_cast<WORD>(Message.WParam);
    KeyUp(Key, KeyDataToShiftState());
    if (Key != 0)
        DefaultHandler(Message);
}

void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

// The native window takes its colours anew, and every child hears of the change.
void TWinControl::WMSysColorChange(TMessage& Message) {
    if (FHost != nullptr) {
        HostSetColor(FHost, Color());
        HostSetFont(FHost, *Font());
    }
    // Each child with children of its own passes the message on, so it reaches the whole tree
    // below.
    for (TControl* Child : FControls)
        Child->Perform(WM_SYSCOLORCHANGE, 0, 0);
    TControl::WMSysColorChange(Message);
}

void TWinControl::CMColorChanged(TMessage& Message) {
    // The window gets the new colour before the base class asks for the repaint.
    if (FHost != nullptr)
        HostSetColor(FHost, Color());
    TControl::CMColorChanged(Message);
}

// A font change reaches the children that take their parent's font.
void TWinControl::CMFontChanged(TMessage& Message) {
    TControl::CMFontChanged(Message);
    if (FHost != nullptr)
        HostSetFont(FHost, *Font());
    // Setting the flag again makes the child copy the new font. If that fires its OnChange, the
    // child repeats this for its own children; a child with its own font is passed over.
    for (TControl* Child : FControls)
        if (Child->ParentFont())
            Child->SetParentFont(true);
}

// ---------------------------------------------------------------------------------------------
// TCustomControl

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FWindowImage(std::make_unique<TBitmap>()),
      FCanvas(std::make_unique<TCanvas>(FWindowImage.get())) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    // Set after the base class has filled in its own kind, which this replaces.
    Params.Kind = wkSelfDrawn;
}

// Draws nothing; a subclass draws on FCanvas, which is built over FWindowImage.
void TCustomControl::Paint() {}

void TCustomControl::WMPaint(TMessage& Message) {
    Paint();
    Message.Result = 0;
}

// The window image follows the window's scale, so what the control draws at that scale reaches
// the screen pixel for pixel.
void TCustomControl::CMScaleChanged(TMessage& Message) {
    TWinControl::CMScaleChanged(Message);
    // Takes the factor the base class has just clamped and stored, not the raw one from the
    // message.
    FWindowImage->SetScale(ScaleFactor());
}

void TCustomControl::BoundsChanged(bool SizeChanged) {
    // The image is resized before the base class sends WM_SIZE, so a handler that draws at once
    // finds a bitmap of the new size. A plain move leaves it alone.
    if (SizeChanged)
        FWindowImage->SetSize(Width(), Height());
    TWinControl::BoundsChanged(SizeChanged);
}
