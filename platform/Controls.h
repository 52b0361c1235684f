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

protected:
    // Overridable notifications; the base implementations fire the matching events.
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);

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
    virtual void CMFontChanged(TMessage& Message);
    virtual void CMColorChanged(TMessage& Message);

    // Called after the bounds changed; windowed controls move their window and report WM_SIZE.
    virtual void BoundsChanged(bool SizeChanged);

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
    static TWinControl* FocusedControl();
    // The focus left the program's windows: the focused control receives WM_KILLFOCUS and no
    // control has the focus until SetFocus.
    static void ClearFocus();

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
    void CMFontChanged(TMessage& Message) override;
    void CMColorChanged(TMessage& Message) override;

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void BoundsChanged(bool SizeChanged) override;

    // Creates the native window; the host decides what kind.
    virtual void CreateWnd();
    virtual void DestroyWnd();

private:
    friend class TControl;
    friend class THostWindow;
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);

    std::vector<TControl*> FControls;
    int FTabOrder = -1;
    bool FTabStop = false;
    THostWindow* FHost = nullptr;
};

// A windowed control that paints itself on its Canvas in Paint.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    TCanvas* Canvas() const { return FCanvas.get(); }
    // What the last paint left on the window, for the host to show.
    const TBitmap& WindowImage() const { return *FWindowImage; }

protected:
    virtual void Paint();
    void WMPaint(TMessage& Message) override;
    void BoundsChanged(bool SizeChanged) override;

private:
    std::unique_ptr<TBitmap> FWindowImage;
    std::unique_ptr<TCanvas> FCanvas;
};
