#include "platform/components/Controls.h"

#include <algorithm>
#include <iterator>

#include "platform/host/private/HostAccessibility.h"
#include "platform/host/private/HostWindows.h"

namespace {

TControl* GCaptureControl = nullptr;
TWinControl* GFocusedControl = nullptr;
// The control whose OnEnter fired last: where the focus was, between the program's controls,
// even while it is outside the program's windows.
TWinControl* GEnteredControl = nullptr;

struct TCursorName {
    const char* Name;
    TCursor Cursor;
};
constexpr TCursorName kCursorNames[] = {
    {"crDefault", crDefault},     {"crNone", crNone},           {"crArrow", crArrow},
    {"crCross", crCross},         {"crIBeam", crIBeam},         {"crSizeNESW", crSizeNESW},
    {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE},   {"crSizeWE", crSizeWE},
    {"crUpArrow", crUpArrow},     {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
    {"crNoDrop", crNoDrop},       {"crHSplit", crHSplit},       {"crVSplit", crVSplit},
    {"crMultiDrag", crMultiDrag}, {"crSQLWait", crSQLWait},     {"crNo", crNo},
    {"crAppStart", crAppStart},   {"crHelp", crHelp},           {"crHandPoint", crHandPoint},
    {"crSizeAll", crSizeAll},
};

// The edges each alignment holds the control to.
TAnchors AnchorsOfAlign(TAlign Align) {
    switch (Align) {
    case alTop:
        return {akLeft, akTop, akRight};
    case alBottom:
        return {akLeft, akRight, akBottom};
    case alLeft:
        return {akLeft, akTop, akBottom};
    case alRight:
        return {akRight, akTop, akBottom};
    case alClient:
        return {akLeft, akTop, akRight, akBottom};
    default:
        return {akLeft, akTop};
    }
}

// A * B / C rounded half away from zero, for C > 0.
int64_t MulDivRound(int64_t A, int64_t B, int64_t C) {
    const int64_t N = A * B;
    return N >= 0 ? (N + C / 2) / C : -((-N + C / 2) / C);
}

// One axis of AnchoredBounds: the control's Start and End along it, and whether the near (left,
// top) and far (right, bottom) edges are anchored. The new sides saturate.
void AnchorAxis(int Start, int End, int OldParent, int NewParent, bool Near, bool Far,
                int& NewStart, int& NewEnd) {
    const int64_t Delta = int64_t{NewParent} - OldParent;
    int64_t S = Start;
    int64_t Size = int64_t{End} - Start;
    if (Near && Far)
        Size += Delta;
    else if (Far)
        S += Delta;
    else if (!Near && OldParent > 0)
        S = MulDivRound(S + Size / 2, NewParent, OldParent) - Size / 2;
    NewStart = ClampToInt(S);
    NewEnd = ClampToInt(S + std::max<int64_t>(Size, 0));
}

// The rectangle of a control's bounds, its far sides saturated: unchecked sizes may reach past
// the 32-bit range.
TRect SaturatedBounds(int Left, int Top, int Width, int Height) {
    return TRect{Left, Top, ClampToInt(int64_t{Left} + Width), ClampToInt(int64_t{Top} + Height)};
}

// A rectangle's width and height, never below 0, whatever its sides.
int WidthOf(const TRect& R) {
    return ClampToInt(std::max<int64_t>(int64_t{R.Right} - R.Left, 0));
}
int HeightOf(const TRect& R) {
    return ClampToInt(std::max<int64_t>(int64_t{R.Bottom} - R.Top, 0));
}

// Sets a flag for the life of a scope.
struct TFlagScope {
    explicit TFlagScope(bool& AFlag) : Flag(AFlag) { Flag = true; }
    ~TFlagScope() { Flag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;
    bool& Flag;
};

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
    if (GetKeyState(VK_MENU) < 0)
        Shift << ssAlt;
    return Shift;
}

bool IdentToCursor(const String& Ident, TCursor& Cursor) {
    for (const TCursorName& Entry : kCursorNames)
        if (Ident == Entry.Name) {
            Cursor = Entry.Cursor;
            return true;
        }
    return false;
}

String GetShortHint(const String& Hint) {
    return Hint.substr(0, Hint.find('|'));
}

String GetLongHint(const String& Hint) {
    const size_t Bar = Hint.find('|');
    return Bar == String::npos ? Hint : Hint.substr(Bar + 1);
}

TRect AnchoredBounds(const TRect& Original, TPoint OriginalParentSize, TPoint ParentSize,
                     TAnchors Anchors) {
    TRect R;
    AnchorAxis(Original.Left, Original.Right, OriginalParentSize.X, ParentSize.X,
               Anchors.Contains(akLeft), Anchors.Contains(akRight), R.Left, R.Right);
    AnchorAxis(Original.Top, Original.Bottom, OriginalParentSize.Y, ParentSize.Y,
               Anchors.Contains(akTop), Anchors.Contains(akBottom), R.Top, R.Bottom);
    return R;
}

// ---------------------------------------------------------------------------------------------
// TSizeConstraints

void TSizeConstraints::Assign(TPersistent* Source) {
    auto* Src = dynamic_cast<TSizeConstraints*>(Source);
    if (Src == nullptr)
        return TPersistent::Assign(Source);
    FMaxHeight = Src->FMaxHeight;
    FMaxWidth = Src->FMaxWidth;
    FMinHeight = Src->FMinHeight;
    FMinWidth = Src->FMinWidth;
    Change();
}

void TSizeConstraints::SetMaxHeight(int Value) {
    if (Value == FMaxHeight)
        return;
    FMaxHeight = Value;
    if (Value > 0 && Value < FMinHeight)
        FMinHeight = Value;
    Change();
}

void TSizeConstraints::SetMaxWidth(int Value) {
    if (Value == FMaxWidth)
        return;
    FMaxWidth = Value;
    if (Value > 0 && Value < FMinWidth)
        FMinWidth = Value;
    Change();
}

void TSizeConstraints::SetMinHeight(int Value) {
    if (Value == FMinHeight)
        return;
    FMinHeight = Value;
    if (FMaxHeight > 0 && Value > FMaxHeight)
        FMaxHeight = Value;
    Change();
}

void TSizeConstraints::SetMinWidth(int Value) {
    if (Value == FMinWidth)
        return;
    FMinWidth = Value;
    if (FMaxWidth > 0 && Value > FMaxWidth)
        FMaxWidth = Value;
    Change();
}

void TSizeConstraints::Change() {
    if (OnChange)
        OnChange(this);
}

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

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), FFont(std::make_unique<TFont>()),
      FConstraints(std::make_unique<TSizeConstraints>()) {
    FFont->OnChange = [this](TObject* Sender) {
        FontChanged(Sender);
    };
    FConstraints->OnChange = [this](TObject* Sender) {
        ConstraintsChanged(Sender);
    };
}

TControl::~TControl() {
    if (GCaptureControl == this)
        GCaptureControl = nullptr;
    if (FParent != nullptr)
        FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* AParent) {
    if (FParent == AParent)
        return;
    if (FParent != nullptr)
        FParent->RemoveControl(this);
    if (AParent != nullptr)
        AParent->InsertControl(this);
    if (FParent != nullptr && FParentFont) {
        FAdoptingParentFont = true;
        FFont->Assign(FParent->Font());
        FAdoptingParentFont = false;
    }
    if (FParent != nullptr && FParentShowHint)
        AdoptShowHint(FParent->ShowHint());
    UpdateAnchorRules();
    if (FAlign != alNone && FParent != nullptr && !Loading())
        FParent->Realign();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if ((AWidth != FWidth || AHeight != FHeight) && !CheckNewSize(AWidth, AHeight))
        return;
    UpdateBounds(ALeft, ATop, AWidth, AHeight);
}

bool TControl::CheckNewSize(int& NewWidth, int& NewHeight) {
    int W = NewWidth;
    int H = NewHeight;
    if (!CanResize(W, H))
        return false;
    int MinWidth = FConstraints->MinWidth();
    int MinHeight = FConstraints->MinHeight();
    int MaxWidth = FConstraints->MaxWidth();
    int MaxHeight = FConstraints->MaxHeight();
    ConstrainedResize(MinWidth, MinHeight, MaxWidth, MaxHeight);
    // The maximum wins over a minimum above it.
    if (MaxWidth > 0 && W > MaxWidth)
        W = MaxWidth;
    else if (MinWidth > 0 && W < MinWidth)
        W = MinWidth;
    if (MaxHeight > 0 && H > MaxHeight)
        H = MaxHeight;
    else if (MinHeight > 0 && H < MinHeight)
        H = MinHeight;
    NewWidth = W;
    NewHeight = H;
    return true;
}

void TControl::UpdateBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    const bool SizeChanged = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    BoundsChanged(SizeChanged);
    if (!FAnchorMove) {
        UpdateAnchorRules();
        // An aligned control that changes by itself moves those aligned after it.
        if (FAlign != alNone && FParent != nullptr && !Loading())
            FParent->Realign();
    }
    if (SizeChanged && !Loading())
        Resize();
}

// Limits read from a description bind from the first size change after loading: the stored
// size stays as stored.
void TControl::ConstraintsChanged(TObject* /*Sender*/) {
    if (Loading())
        return;
    int W = FWidth;
    int H = FHeight;
    const TSizeConstraints& C = *FConstraints;
    if (C.MaxWidth() > 0 && W > C.MaxWidth())
        W = C.MaxWidth();
    else if (C.MinWidth() > 0 && W < C.MinWidth())
        W = C.MinWidth();
    if (C.MaxHeight() > 0 && H > C.MaxHeight())
        H = C.MaxHeight();
    else if (C.MinHeight() > 0 && H < C.MinHeight())
        H = C.MinHeight();
    SetBounds(FLeft, FTop, W, H);
}

bool TControl::CanResize(int& NewWidth, int& NewHeight) {
    bool Resize = true;
    if (OnCanResize)
        OnCanResize(this, NewWidth, NewHeight, Resize);
    return Resize;
}

void TControl::ConstrainedResize(int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight) {
    if (OnConstrainedResize)
        OnConstrainedResize(this, MinWidth, MinHeight, MaxWidth, MaxHeight);
}

void TControl::Resize() {
    if (OnResize)
        OnResize(this);
}

void TControl::UpdateAnchorRules() {
    FAnchorRulesValid = FParent != nullptr && !Loading();
    if (!FAnchorRulesValid)
        return;
    FAnchorOrigin = SaturatedBounds(FLeft, FTop, FWidth, FHeight);
    FAnchorParentSize = TPoint{FParent->ClientWidth(), FParent->ClientHeight()};
}

void TControl::SetAlign(TAlign Value) {
    if (FAlign == Value)
        return;
    FAlign = Value;
    SetAnchors(AnchorsOfAlign(Value));
    if (FParent != nullptr && !Loading())
        FParent->Realign();
}

void TControl::SetAnchors(TAnchors Value) {
    FAnchors = Value;
    UpdateAnchorRules();
}

void TControl::Loaded() {
    TComponent::Loaded();
    UpdateAnchorRules();
    if (FAlign != alNone && FParent != nullptr)
        FParent->Realign();
}

void TControl::SetCursor(TCursor Value) {
    if (FCursor == Value)
        return;
    FCursor = Value;
    CursorChanged();
}

void TControl::SetHint(const String& Value) {
    if (FHint == Value)
        return;
    FHint = Value;
    HintChanged();
}

void TControl::SetShowHint(bool Value) {
    FParentShowHint = false;
    AdoptShowHint(Value);
}

void TControl::SetParentShowHint(bool Value) {
    if (FParentShowHint == Value)
        return;
    FParentShowHint = Value;
    if (Value && FParent != nullptr)
        AdoptShowHint(FParent->ShowHint());
}

void TControl::AdoptShowHint(bool Value) {
    if (FShowHint == Value)
        return;
    FShowHint = Value;
    HintChanged();
}

void TControl::SetPopupMenu(TComponent* Value) {
    if (FPopupMenu == Value)
        return;
    if (FPopupMenu != nullptr)
        RemoveFreeNotification(FPopupMenu);
    FPopupMenu = Value;
    if (FPopupMenu != nullptr)
        FreeNotification(FPopupMenu);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu)
        FPopupMenu = nullptr;
}

void TControl::BoundsChanged(bool /*SizeChanged*/) {
    Invalidate();
}

TRect TControl::ClientRect() const {
    return TRect{0, 0, FWidth, FHeight};
}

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
        // An aligned control takes its place only while it shows.
        if (FAlign != alNone && FParent != nullptr && !Loading())
            FParent->Realign();
    }
}

void TControl::SetEnabled(bool Value) {
    if (FEnabled != Value) {
        FEnabled = Value;
        Perform(CM_ENABLEDCHANGED, 0, 0);
    }
}

bool TControl::MouseCapture() const {
    return GCaptureControl == this;
}

void TControl::SetMouseCapture(bool Value) {
    if (Value)
        GCaptureControl = this;
    else if (GCaptureControl == this)
        GCaptureControl = nullptr;
}

void TControl::Invalidate() {}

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
    case WM_CONTEXTMENU:
        return WMContextMenu(Message);
    case WM_SYSCOLORCHANGE:
        return WMSysColorChange(Message);
    case CM_FONTCHANGED:
        return CMFontChanged(Message);
    case CM_COLORCHANGED:
        return CMColorChanged(Message);
    case CM_ENABLEDCHANGED:
        return CMEnabledChanged(Message);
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
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents))
        FClicked = true;
    DoMouseDown(Message, mbLeft, {});
}

void TControl::WMLButtonUp(TMessage& Message) {
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(false);
    if (FClicked) {
        FClicked = false;
        const int X = LParamX(Message.LParam);
        const int Y = LParamY(Message.LParam);
        const TRect R = ClientRect();
        if (X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom)
            Click();
    }
    DoMouseUp(Message, mbLeft);
}

// The second press of a double click: OnDblClick first, then the press itself with ssDouble.
void TControl::WMLButtonDblClk(TMessage& Message) {
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents))
        DblClick();
    DoMouseDown(Message, mbLeft, {ssDouble});
}

void TControl::WMRButtonDown(TMessage& Message) {
    DoMouseDown(Message, mbRight, {});
}
// The release ends the click; the context request follows it.
void TControl::WMRButtonUp(TMessage& Message) {
    DoMouseUp(Message, mbRight);
    Perform(WM_CONTEXTMENU, 0, Message.LParam);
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
    const TShiftState Shift = KeysToShiftState(Message.WParam & 0xFFFF);
    const TPoint Pos{LParamX(Message.LParam), LParamY(Message.LParam)};
    Message.Result = DoMouseWheel(Shift, WheelDeltaOf(Message.WParam), Pos) ? 1 : 0;
}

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
    while (FWheelAccumulator >= WHEEL_DELTA || FWheelAccumulator <= -WHEEL_DELTA) {
        const bool Up = FWheelAccumulator > 0;
        FWheelAccumulator += Up ? -WHEEL_DELTA : WHEEL_DELTA;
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

void TControl::DoContextPopup(TPoint MousePos, bool& Handled) {
    if (OnContextPopup)
        OnContextPopup(this, MousePos, Handled);
}

// An unhandled request goes on to the parent in its coordinates; one from the keyboard keeps
// its (-1, -1).
void TControl::WMContextMenu(TMessage& Message) {
    const TPoint Pos{LParamX(Message.LParam), LParamY(Message.LParam)};
    bool Handled = false;
    DoContextPopup(Pos, Handled);
    Message.Result = Handled ? 1 : 0;
    if (Handled || FParent == nullptr)
        return;
    const bool FromKeyboard = Pos.X == -1 && Pos.Y == -1;
    const TPoint ParentPos =
        FromKeyboard ? Pos : TPoint{WrapAdd(Pos.X, FLeft), WrapAdd(Pos.Y, FTop)};
    Message.Result =
        FParent->Perform(WM_CONTEXTMENU, Message.WParam, MakeLParam(ParentPos.X, ParentPos.Y));
}

void TControl::CMEnabledChanged(TMessage& /*Message*/) {
    Invalidate();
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
    if (!FAdoptingParentFont)
        FParentFont = false;
    Perform(CM_FONTCHANGED, 0, 0);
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

void TWinControl::Realign() {
    if (FAligning || Loading() || ComponentState().Contains(csDestroying))
        return;
    const TFlagScope Aligning(FAligning);
    TRect Rect = ClientRect();
    AlignControls(Rect);
}

// Aligned children go edge by edge (top, bottom, left, right, then the rest), each group in the
// order of its position from that edge, creation order between equals. Children still being
// loaded keep their stored bounds.
void TWinControl::AlignControls(TRect& Rect) {
    const std::vector<TControl*> Children = FControls;
    const auto ByParent = [](TControl& C, int64_t L, int64_t T, int W, int H) {
        const TFlagScope Moving(C.FAnchorMove);
        C.SetBounds(ClampToInt(L), ClampToInt(T), std::max(W, 0), std::max(H, 0));
    };
    for (TAlign Kind : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> Aligned;
        for (TControl* C : Children)
            if (C->FAlign == Kind && C->Visible() && !C->Loading())
                Aligned.push_back(C);
        std::stable_sort(Aligned.begin(), Aligned.end(), [Kind](TControl* A, TControl* B) {
            switch (Kind) {
            case alTop:
                return A->Top() < B->Top();
            case alBottom:
                return int64_t{A->Top()} + A->Height() > int64_t{B->Top()} + B->Height();
            case alLeft:
                return A->Left() < B->Left();
            case alRight:
                return int64_t{A->Left()} + A->Width() > int64_t{B->Left()} + B->Width();
            default:
                return false;
            }
        });
        for (TControl* C : Aligned) {
            const int W = WidthOf(Rect);
            const int H = HeightOf(Rect);
            switch (Kind) {
            case alTop:
                ByParent(*C, Rect.Left, Rect.Top, W, C->Height());
                Rect.Top = ClampToInt(int64_t{Rect.Top} + C->Height());
                break;
            case alBottom:
                ByParent(*C, Rect.Left, int64_t{Rect.Bottom} - C->Height(), W, C->Height());
                // Limits may have changed the height: the bottom edge stays where it belongs.
                ByParent(*C, Rect.Left, int64_t{Rect.Bottom} - C->Height(), C->Width(),
                         C->Height());
                Rect.Bottom = ClampToInt(int64_t{Rect.Bottom} - C->Height());
                break;
            case alLeft:
                ByParent(*C, Rect.Left, Rect.Top, C->Width(), H);
                Rect.Left = ClampToInt(int64_t{Rect.Left} + C->Width());
                break;
            case alRight:
                ByParent(*C, int64_t{Rect.Right} - C->Width(), Rect.Top, C->Width(), H);
                ByParent(*C, int64_t{Rect.Right} - C->Width(), Rect.Top, C->Width(), C->Height());
                Rect.Right = ClampToInt(int64_t{Rect.Right} - C->Width());
                break;
            default:
                ByParent(*C, Rect.Left, Rect.Top, W, H);
                break;
            }
        }
    }
    const TPoint ParentSize{ClientWidth(), ClientHeight()};
    for (TControl* C : Children) {
        if (C->FAlign != alNone || C->Loading() || !C->FAnchorRulesValid ||
            C->FAnchors == TAnchors{akLeft, akTop})
            continue;
        const TRect R =
            AnchoredBounds(C->FAnchorOrigin, C->FAnchorParentSize, ParentSize, C->FAnchors);
        ByParent(*C, R.Left, R.Top, WidthOf(R), HeightOf(R));
    }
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
        return HostMessage(Message);
    default:
        return TControl::Dispatch(Message);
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

void TWinControl::HintChanged() {
    UpdateHostHint();
    for (TControl* Child : FControls)
        if (Child->FParentShowHint)
            Child->AdoptShowHint(ShowHint());
}

void TWinControl::UpdateHostHint() {
    if (FHost != nullptr)
        HostSetToolTip(FHost, ShowHint() ? GetShortHint(Hint()) : String());
}

void TWinControl::CursorChanged() {
    if (FHost != nullptr)
        HostSetCursor(FHost, Cursor());
}

// The window reports what the toolkit or the user did to it.
void TWinControl::HostMessage(TMessage& Message) {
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
        struct TReset {
            bool& Flag;
            ~TReset() { Flag = false; }
        } Reset{FTakingHostBounds};
        FTakingHostBounds = true;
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

void TWinControl::AccessibleValueChanged() {
    if (FHost == nullptr)
        return;
    TAccessibleInfo Info;
    GetAccessibleInfo(Info);
    HostAccessibleValueChanged(FHost, Info);
}

// What the window system does with a message nobody handled.
void TWinControl::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ERASEBKGND:
        Message.Result = 1;
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Message.Result = 0;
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

// The native window takes its colours anew, and every child hears of the change.
void TWinControl::WMSysColorChange(TMessage& Message) {
    if (FHost != nullptr) {
        HostSetColor(FHost, Color());
        HostSetFont(FHost, *Font());
    }
    for (TControl* Child : FControls)
        Child->Perform(WM_SYSCOLORCHANGE, 0, 0);
    TControl::WMSysColorChange(Message);
}

void TWinControl::CMColorChanged(TMessage& Message) {
    if (FHost != nullptr)
        HostSetColor(FHost, Color());
    TControl::CMColorChanged(Message);
}

// A font change reaches the children that take their parent's font.
void TWinControl::CMFontChanged(TMessage& Message) {
    TControl::CMFontChanged(Message);
    if (FHost != nullptr)
        HostSetFont(FHost, *Font());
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
    Params.Kind = wkSelfDrawn;
}

void TCustomControl::Paint() {}

void TCustomControl::WMPaint(TMessage& Message) {
    Paint();
    Message.Result = 0;
}

namespace {
TPoint GScreenExtent{TBitmap::kMaxSide, TBitmap::kMaxSide};
}

void TCustomControl::SetScreenExtent(TPoint Extent) {
    GScreenExtent = TPoint{std::clamp(Extent.X, 1, int{TBitmap::kMaxSide}),
                           std::clamp(Extent.Y, 1, int{TBitmap::kMaxSide})};
}

TPoint TCustomControl::ImageSize() const {
    return TPoint{std::clamp(Width(), 0, GScreenExtent.X),
                  std::clamp(Height(), 0, GScreenExtent.Y)};
}

// The window image follows the window's scale, so what the control draws at that scale reaches
// the screen pixel for pixel.
void TCustomControl::CMScaleChanged(TMessage& Message) {
    TWinControl::CMScaleChanged(Message);
    FWindowImage->SetScale(ScaleFactor());
}

void TCustomControl::CMPictureShown(TMessage& Message) {
    FWindowImage->ReleasePixels();
    TWinControl::CMPictureShown(Message);
}

void TCustomControl::BoundsChanged(bool SizeChanged) {
    if (SizeChanged) {
        const TPoint Size = ImageSize();
        FWindowImage->SetSize(Size.X, Size.Y);
    }
    TWinControl::BoundsChanged(SizeChanged);
}
