#pragma once

// Controls: bounds, fonts, message dispatch and the turning of input messages into the
// overridable notifications MouseDown, MouseMove, MouseUp, DblClick, KeyDown and KeyUp.
//
// Every message goes through WndProc, which hands it to Dispatch; Dispatch calls the virtual
// handler for the message id (WMSize, WMLButtonDown, ...). A derived class overrides a handler
// and calls the base class's handler for the platform's own handling. Messages without a
// handler reach DefaultHandler.

#include <functional>
#include <memory>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Classes.h"
#include "platform/Graphics.h"
#include "platform/Types.h"
#include "platform/WinApi.h"

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
// WheelDelta in WHEEL_DELTA units a notch, positive away from the user; MousePos in client
// coordinates. A handler that sets Handled stops the default handling.
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta,
                                            TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent =
    std::function<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;

enum TControlStyleItem {
    csAcceptsControls,
    csCaptureMouse,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque,
    csDoubleClicks
};
using TControlStyle = TSet<TControlStyleItem>;

// The shift state of a mouse message: MK_* flags of WParam, with Alt from the key state.
TShiftState KeysToShiftState(WPARAM Keys);
// The shift state of a key message, from the key state.
TShiftState KeyDataToShiftState();

class TWinControl;
class THostWindow;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }

    // The client area in the control's own coordinates: (0, 0, client width, client height).
    virtual TRect ClientRect() const;
    int ClientWidth() const { return ClientRect().Right; }
    int ClientHeight() const { return ClientRect().Bottom; }

    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    int Tag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

    bool MouseCapture() const;
    void SetMouseCapture(bool Value);

    // Requests a repaint of the whole control.
    virtual void Invalidate();

    // Sends a message straight to the control's WndProc and returns its Result.
    LRESULT Perform(UINT Msg, WPARAM WParam, LPARAM LParam);
    virtual void WndProc(TMessage& Message);
    virtual void Dispatch(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;

protected:
    // Overridable notifications; the base implementations fire the matching events.
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    // The wheel: OnMouseWheel first; unless it handled the turn, the turns add up and each
    // whole notch calls DoMouseWheelUp or DoMouseWheelDown. Each returns whether it was
    // handled; an unhandled turn goes on to the parent.
    virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
    virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
    virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);

    // Message handlers: the platform's own handling of each message.
    virtual void WMLButtonDown(TMessage& Message);
    virtual void WMLButtonUp(TMessage& Message);
    virtual void WMLButtonDblClk(TMessage& Message);
    virtual void WMRButtonDown(TMessage& Message);
    virtual void WMRButtonUp(TMessage& Message);
    virtual void WMRButtonDblClk(TMessage& Message);
    virtual void WMMButtonDown(TMessage& Message);
    virtual void WMMButtonUp(TMessage& Message);
    virtual void WMMButtonDblClk(TMessage& Message);
    virtual void WMMouseMove(TMessage& Message);
    virtual void WMMouseWheel(TMessage& Message);
    // The system colours changed: repaint in the new ones.
    virtual void WMSysColorChange(TMessage& Message);
    virtual void CMFontChanged(TMessage& Message);
    virtual void CMColorChanged(TMessage& Message);

    // Called after the bounds changed; windowed controls move their window and report WM_SIZE.
    virtual void BoundsChanged(bool SizeChanged);
    // Called after Visible changed; windowed controls show or hide their window.
    virtual void VisibleChanged() {}

private:
    void FontChanged(TObject* Sender);
    void DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift);
    void DoMouseUp(TMessage& Message, TMouseButton Button);

    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FAdoptingParentFont = false;
    TColor FColor = clBtnFace;
    bool FVisible = true;
    bool FEnabled = true;
    int FTag = 0;
    TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    bool FClicked = false;
    // Wheel turns not yet worth a whole notch.
    int FWheelAccumulator = 0;

    friend class TWinControl;
};

// A control with a window of its own: children, keyboard focus and key messages.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(static_cast<size_t>(Index)); }

    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value) { FTabStop = Value; }

    // True while this control has the keyboard focus.
    bool Focused() const;
    bool CanFocus() const;
    // Moves the keyboard focus here: the control that had it receives WM_KILLFOCUS, then this
    // one receives WM_SETFOCUS.
    virtual void SetFocus();
    // SetFocus for the keyboard: dialog keys and a form's first focus, which the toolkit's styles
    // mark with a focus cue. Backward is Shift+Tab.
    void SetFocusByKeyboard(bool Backward = false);
    static TWinControl* FocusedControl();
    // The focus left the program's windows: the focused control receives WM_KILLFOCUS and no
    // control has the focus until SetFocus.
    static void ClearFocus();

    // Device pixels per logical pixel of the control's window, as its window last reported
    // (CM_SCALECHANGED); 1 until then. Bounds, client coordinates and input stay logical.
    int ScaleFactor() const { return FScaleFactor; }

    // The native window, once created; nullptr before.
    THostWindow* Host() const { return FHost; }
    bool HandleAllocated() const { return FHost != nullptr; }
    // Creates the native window, then those of the windowed children.
    void HandleNeeded();
    void Invalidate() override;

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    virtual void KeyDown(WORD& Key, TShiftState Shift);
    virtual void KeyUp(WORD& Key, TShiftState Shift);

    virtual void WMSize(TMessage& Message);
    virtual void WMEraseBkgnd(TMessage& Message);
    virtual void WMGetDlgCode(TMessage& Message);
    virtual void WMSetFocus(TMessage& Message);
    virtual void WMKillFocus(TMessage& Message);
    virtual void WMKeyDown(TMessage& Message);
    virtual void WMKeyUp(TMessage& Message);
    virtual void WMPaint(TMessage& Message);
    // Takes the new scale (1..kMaxBitmapScale) and, when it changed, sends WM_SIZE again.
    virtual void CMScaleChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message) override;
    void CMColorChanged(TMessage& Message) override;
    void WMSysColorChange(TMessage& Message) override;

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void BoundsChanged(bool SizeChanged) override;
    void VisibleChanged() override;

    // The picture the window shows after a paint: self-drawn controls only.
    virtual const TBitmap* ShownImage() const { return nullptr; }
    // What kind of native window the control needs, and its first state; each class fills in
    // its own part.
    virtual void CreateParams(TCreateParams& Params);
    // Creates the native window that CreateParams describes.
    virtual void CreateWnd();
    virtual void DestroyWnd();

private:
    friend class TControl;
    class TLink;
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    void MoveFocusHere(int Reason);
    // Messages from the native window.
    void HostMessage(TMessage& Message);

    std::vector<TControl*> FControls;
    int FTabOrder = -1;
    bool FTabStop = false;
    int FScaleFactor = 1;
    THostWindow* FHost = nullptr;
    std::unique_ptr<TLink> FLink;
    // Set while the window reports bounds the window manager gave it, which need no push back.
    bool FTakingHostBounds = false;
};

// A windowed control that paints itself on its Canvas in Paint.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    TCanvas* Canvas() const { return FCanvas.get(); }
    // What the last paint left on the window, for the host to show; its scale is the window's.
    const TBitmap& WindowImage() const { return *FWindowImage; }

protected:
    const TBitmap* ShownImage() const override { return FWindowImage.get(); }
    void CreateParams(TCreateParams& Params) override;
    virtual void Paint();
    void WMPaint(TMessage& Message) override;
    void CMScaleChanged(TMessage& Message) override;
    void BoundsChanged(bool SizeChanged) override;

private:
    std::unique_ptr<TBitmap> FWindowImage;
    std::unique_ptr<TCanvas> FCanvas;
};
