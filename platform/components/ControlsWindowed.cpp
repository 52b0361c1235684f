// SPDX-License-Identifier: MIT
// Controls: windowed controls, their native windows and what the windows report, the keyboard
// focus (with OnEnter and OnExit) and key messages turned into KeyDown, KeyPress and KeyUp.

#include "platform/components/Controls.h"

#include <algorithm>
#include <iterator>

#include "platform/components/private/Controls.h"
#include "platform/host/private/HostAccessibility.h"
#include "platform/host/private/HostWindows.h"

namespace {

// The control with the keyboard focus, or nullptr.
TWinControl* GFocusedControl = nullptr;
// The control whose OnEnter fired last: where the focus was, between the program's controls,
// even while it is outside the program's windows.
TWinControl* GEnteredControl = nullptr;

} // namespace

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
// TWinControl

// The one door through which the native window reaches its control.
class TWinControl::TLink final : public THostClient {
public:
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
    if (GFocusedControl == this)
        GFocusedControl = nullptr;
    if (GEnteredControl == this)
        GEnteredControl = nullptr;
    // Children may outlive their parent for a moment (their owner frees them later): cut them
    // loose, closing their windows before ours, which holds them.
    for (TControl* Child : FControls) {
        if (auto* WinChild = dynamic_cast<TWinControl*>(Child))
            WinChild->DestroyWnd();
        Child->FParent = nullptr;
    }
    FControls.clear();
    DestroyWnd();
}

void TWinControl::InsertControl(TControl* AControl) {
    FControls.push_back(AControl);
    AControl->FParent = this;
}

// Children usually go last first (their owner frees them so), so the search starts at the end.
void TWinControl::RemoveControl(TControl* AControl) {
    const auto It = std::find(FControls.rbegin(), FControls.rend(), AControl);
    if (It != FControls.rend())
        FControls.erase(std::next(It).base());
    AControl->FParent = nullptr;
}

void TWinControl::SetTabOrder(int Value) {
    FTabOrder = Value;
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
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return WMKeyDown(Message);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return WMKeyUp(Message);
    case WM_CHAR:
        return WMChar(Message);
    case WM_PAINT:
        return WMPaint(Message);
    case CM_SCALECHANGED:
        return CMScaleChanged(Message);
    case CM_PICTURESHOWN:
        return CMPictureShown(Message);
    case HM_FOCUSIN:
    case HM_FOCUSLEFT:
    case HM_DIALOGKEY:
    case HM_MOVED:
    case HM_GETACCESSIBLE:
    case HM_SETVALUE:
    case HM_TAKEFOCUS:
    case HM_RESETVALUE:
        return WindowMessage(Message);
    default:
        return TControl::Dispatch(Message);
    }
}

// What the window system does with a message nobody handled.
void TWinControl::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ERASEBKGND:
        Message.Result = 1;
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // The native widget's own reaction to the key is part of this handling.
        Message.Result = HR_DEFAULTKEY;
        if (Message.WParam == VK_APPS || (Message.WParam == VK_F10 && GetKeyState(VK_SHIFT) < 0))
            Perform(WM_CONTEXTMENU, 0, MakeLParam(-1, -1));
        break;
    default:
        Message.Result = 0;
        break;
    }
}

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

// ---------------------------------------------------------------------------------------------
// TWinControl: the native window

void TWinControl::HandleNeeded() {
    if (FHost != nullptr)
        return;
    CreateWnd();
    for (TControl* Child : FControls)
        if (auto* WinChild = dynamic_cast<TWinControl*>(Child))
            WinChild->HandleNeeded();
}

void TWinControl::AdoptWindow(THostWindow* Window) {
    DestroyWnd();
    HostInstallAccessibility();
    FHost = Window;
    HostAttachClient(FHost, FLink.get());
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params.Kind = wkContainer;
}

void TWinControl::CreateWnd() {
    TCreateParams Params;
    CreateParams(Params);
    // Assistive tools see every window from the first one on.
    HostInstallAccessibility();
    THostWindow* ParentWindow = Parent() != nullptr ? Parent()->Host() : nullptr;
    FHost = HostCreateWindow(FLink.get(), ParentWindow, Params, BoundsRect(), *Font(), Color(),
                             Visible());
    if (!Enabled())
        HostSetEnabled(FHost, false);
    UpdateHostHint();
    if (Cursor() != crDefault)
        HostSetCursor(FHost, Cursor());
}

// The children's windows go first: a native window takes its child windows with it, and the
// children must not keep a window that is gone.
void TWinControl::DestroyWnd() {
    for (TControl* Child : FControls)
        if (auto* WinChild = dynamic_cast<TWinControl*>(Child))
            WinChild->DestroyWnd();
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
    if (FHost != nullptr && !FTakingHostBounds)
        HostSetBounds(FHost, BoundsRect());
    if (SizeChanged) {
        Perform(WM_SIZE, 0, MakeLParam(ClientWidth(), ClientHeight()));
        Realign();
    }
}

void TWinControl::VisibleChanged() {
    if (!Visible())
        RemoveFocus();
    if (FHost != nullptr)
        HostSetVisible(FHost, Visible());
}

void TWinControl::CMEnabledChanged(TMessage& Message) {
    if (!Enabled())
        RemoveFocus();
    if (FHost != nullptr)
        HostSetEnabled(FHost, Enabled());
    TControl::CMEnabledChanged(Message);
}

void TWinControl::CMPictureShown(TMessage& Message) {
    DefaultHandler(Message);
}

void TWinControl::CMScaleChanged(TMessage& Message) {
    Message.Result = 0;
    const int Scale = static_cast<int>(
        std::clamp<WPARAM>(Message.WParam, 1, static_cast<WPARAM>(kMaxBitmapScale)));
    if (Scale == FScaleFactor)
        return;
    FScaleFactor = Scale;
    Perform(WM_SIZE, 0, MakeLParam(ClientWidth(), ClientHeight()));
}

// The window reports what the toolkit or the user did to it.
void TWinControl::WindowMessage(TMessage& Message) {
    Message.Result = 0;
    switch (Message.Msg) {
    case HM_FOCUSIN:
        SetFocus();
        break;
    case HM_FOCUSLEFT:
        if (Focused())
            ClearFocus();
        break;
    case HM_DIALOGKEY: {
        // The form at the top decides what the key does.
        TWinControl* Top = this;
        while (Top->Parent() != nullptr)
            Top = Top->Parent();
        Message.Result = Top->Perform(CM_DIALOGKEY, Message.WParam, reinterpret_cast<LPARAM>(this));
        break;
    }
    case HM_MOVED: {
        const TRect& R = *reinterpret_cast<const TRect*>(Message.LParam);
        const TFlagScope TakingHostBounds(FTakingHostBounds);
        SetBounds(R.Left, R.Top, R.Width(), R.Height());
        // Limits or OnCanResize may have kept another size: the window takes it.
        if (FHost != nullptr && BoundsRect() != R)
            HostSetBounds(FHost, BoundsRect());
        break;
    }
    case HM_GETACCESSIBLE:
        GetAccessibleInfo(*reinterpret_cast<TAccessibleInfo*>(Message.LParam));
        break;
    case HM_SETVALUE:
        if (Enabled())
            SetAccessibleValue(static_cast<int>(Message.LParam));
        break;
    case HM_TAKEFOCUS:
        if (CanFocus())
            SetFocus();
        break;
    case HM_RESETVALUE:
        if (Enabled())
            AccessibleReset();
        break;
    default:
        break;
    }
}

void TWinControl::GetAccessibleInfo(TAccessibleInfo& Info) {
    Info.Role = arClient;
    Info.Name = !Hint().empty() ? Hint() : Name();
    Info.Enabled = Enabled();
    Info.Focusable = TabStop() && CanFocus();
    Info.Focused = Focused();
}

void TWinControl::SetAccessibleValue(int /*Value*/) {}

void TWinControl::AccessibleReset() {}

void TWinControl::AccessibleValueChanged() {
    if (FHost == nullptr)
        return;
    TAccessibleInfo Info;
    GetAccessibleInfo(Info);
    HostAccessibleValueChanged(FHost, Info);
}

// ---------------------------------------------------------------------------------------------
// TWinControl: the keyboard focus

bool TWinControl::Focused() const {
    return GFocusedControl == this;
}

bool TWinControl::CanFocus() const {
    return Visible() && Enabled();
}

TWinControl* TWinControl::FocusedControl() {
    return GFocusedControl;
}

void TWinControl::ClearFocus() {
    TWinControl* Previous = GFocusedControl;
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

void TWinControl::RemoveFocus() {
    if (Parent() == nullptr)
        return;
    for (TWinControl* C = GFocusedControl; C != nullptr; C = C->Parent()) {
        if (C != this)
            continue;
        TWinControl* Form = this;
        while (Form->Parent() != nullptr)
            Form = Form->Parent();
        Form->SetFocus();
        return;
    }
}

void TWinControl::WndProc(TMessage& Message) {
    if (Message.Msg == WM_SETFOCUS)
        FocusEntered();
    TControl::WndProc(Message);
}

void TWinControl::FocusEntered() {
    TWinControl* Left = GEnteredControl;
    if (Left == this)
        return;
    GEnteredControl = this;
    // Whether Outer is C or holds it.
    const auto Holds = [](const TWinControl* Outer, const TWinControl* C) {
        for (; C != nullptr; C = C->Parent())
            if (C == Outer)
                return true;
        return false;
    };
    // A handler that moves the focus on ends the events of this move.
    for (TWinControl* C = Left; C != nullptr && C->Parent() != nullptr && !Holds(C, this);
         C = C->Parent()) {
        C->DoExit();
        if (GEnteredControl != this)
            return;
    }
    std::vector<TWinControl*> Entered;
    for (TWinControl* C = this; C != nullptr && C->Parent() != nullptr && !Holds(C, Left);
         C = C->Parent())
        Entered.push_back(C);
    for (auto It = Entered.rbegin(); It != Entered.rend(); ++It) {
        (*It)->DoEnter();
        if (GEnteredControl != this)
            return;
    }
}

void TWinControl::DoEnter() {
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit)
        OnExit(this);
}

void TWinControl::MoveFocusHere(int Reason) {
    // A disabled control takes no focus, whoever asks; nor does one whose program keeps its
    // window from the focus.
    if (GFocusedControl == this || !Enabled() || !HostCanTakeFocus(FHost))
        return;
    TWinControl* Previous = GFocusedControl;
    GFocusedControl = this;
    if (FHost != nullptr)
        HostSetFocus(FHost, static_cast<THostFocusReason>(Reason));
    if (Previous != nullptr)
        Previous->Perform(WM_KILLFOCUS, reinterpret_cast<WPARAM>(this), 0);
    if (GFocusedControl == this)
        Perform(WM_SETFOCUS, reinterpret_cast<WPARAM>(Previous), 0);
}

// ---------------------------------------------------------------------------------------------
// TWinControl: keys

// The default handling sees the key as the handlers left it.
void TWinControl::WMKeyDown(TMessage& Message) {
    WORD Key = static_cast<WORD>(Message.WParam);
    KeyDown(Key, KeyDataToShiftState());
    if (Key != 0) {
        Message.WParam = Key;
        DefaultHandler(Message);
    }
}

void TWinControl::WMChar(TMessage& Message) {
    char Key = static_cast<char>(static_cast<unsigned char>(Message.WParam));
    KeyPress(Key);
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

void TWinControl::KeyPress(char& Key) {
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}
