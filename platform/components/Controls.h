// SPDX-License-Identifier: MIT
#pragma once

// Controls: bounds and their limits, alignment and anchors, fonts, hints and pointers, message
// dispatch, and the turning of input messages into the overridable notifications MouseDown,
// MouseMove, MouseUp, DblClick, KeyDown, KeyPress and KeyUp.
//
// Every message goes through WndProc, which hands it to Dispatch; Dispatch calls the virtual
// handler for the message id (WMSize, WMLButtonDown, ...). A derived class overrides a handler
// and calls the base class's handler for the platform's own handling. Messages without a
// handler reach DefaultHandler.
//
// This header is the unit's one interface; its sources are split by concern: Controls.cpp (the
// basics and the dispatch), ControlsLayout.cpp, ControlsAlign.cpp, ControlsInput.cpp,
// ControlsWindowed.cpp and ControlsAppearance.cpp.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/core/Types.h"
#include "platform/core/WinApi.h"
#include "platform/drawing/Canvas.h"
#include "platform/drawing/Graphics.h"

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Pointer shapes by their classic numbers. crDefault shows the parent's pointer; numbers
// without a shape of their own show it too.
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;
// The cursor a classic identifier (crDefault ... crSizeAll) names; false for any other text.
bool IdentToCursor(const String& Ident, TCursor& Cursor);

// alTop, alBottom, alLeft and alRight stack children along the parent's edges in that order,
// alClient fills what is left; alNone and alCustom leave the bounds to the control (and its
// anchors).
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
enum THelpType { htKeyword, htContext };
enum TDragKind { dkDrag, dkDock };
enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
// The library has no drag and drop: no drag object is ever made, and the drag events never
// fire. They exist so descriptions that bind them read.
class TDragObject;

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
// Key is the typed character in the program's code page; a handler may change it, or clear it
// to 0 to swallow it.
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
// May change the new size, or refuse the change by clearing Resize.
using TCanResizeEvent =
    std::function<void(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;
// May change the limits that apply to this one size change (0: none).
using TConstrainedResizeEvent = std::function<void(TObject* Sender, int& MinWidth, int& MinHeight,
                                                   int& MaxWidth, int& MaxHeight)>;
// MousePos in client coordinates, or (-1, -1) when the keyboard asked. A handler that sets
// Handled keeps the request from going on to the parent.
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDragEvent = std::function<void(TObject* Sender, TDragObject*& DragObject)>;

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

// A hint's text before its first '|', which the tooltip shows, and the text after it.
String GetShortHint(const String& Hint);
String GetLongHint(const String& Hint);

// Where a control anchored by Anchors goes when its parent's client size changes from
// OriginalParentSize, when its bounds were Original, to ParentSize: an edge anchored on the
// right or bottom keeps its distance from that edge (the control stretches when anchored on
// both sides), and a control anchored on neither side of an axis keeps its centre at the same
// proportion of the parent (rounded half away from zero). Sizes never go below 0, and sides
// beyond the 32-bit range saturate.
TRect AnchoredBounds(const TRect& Original, TPoint OriginalParentSize, TPoint ParentSize,
                     TAnchors Anchors);

class TWinControl;
class THostWindow;

// The limits of a control's size, applied to every size change; 0 means no limit. A maximum
// below the minimum pulls the minimum down with it, and a minimum above the maximum pushes the
// maximum up.
class TSizeConstraints : public TPersistent {
public:
    TSizeConstraints() = default;

    void Assign(TPersistent* Source) override;

    int MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int Value);
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int Value);
    int MinHeight() const { return FMinHeight; }
    void SetMinHeight(int Value);
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int Value);

    // Fires after every change.
    TNotifyEvent OnChange;

private:
    void Change();

    int FMaxHeight = 0;
    int FMaxWidth = 0;
    int FMinHeight = 0;
    int FMinWidth = 0;
};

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
    // A disabled control takes no mouse, keyboard or wheel input and cannot take the focus; its
    // native window greys out (a self-drawn control keeps its picture).
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    int Tag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }
    // The pointer's shape over the control.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);
    // Shown as the window's tooltip (its part before any '|') while ShowHint holds; assistive
    // tools take it as the control's name.
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value);
    bool ShowHint() const { return FShowHint; }
    // The control's own value: it no longer follows its parent's.
    void SetShowHint(bool Value);
    // While true, ShowHint is the parent's and follows every change of it.
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);

    // Stored and read back only: the desktop has no help system the program calls.
    THelpType HelpType() const { return FHelpType; }
    void SetHelpType(THelpType Value) { FHelpType = Value; }
    const String& HelpKeyword() const { return FHelpKeyword; }
    void SetHelpKeyword(const String& Value) { FHelpKeyword = Value; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int Value) { FHelpContext = Value; }

    // Applied by the parent whenever its client area changes size (and, for an aligned
    // control, when it is placed, moved, resized, shown or hidden), never while either is being
    // loaded.
    TAlign Align() const { return FAlign; }
    // Also sets Anchors to the edges the alignment holds to.
    void SetAlign(TAlign Value);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value);
    TSizeConstraints* Constraints() const { return FConstraints.get(); }
    void SetConstraints(TSizeConstraints* Value) { FConstraints->Assign(Value); }

    // Stored and read back only: the library has no drag and drop.
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor Value) { FDragCursor = Value; }
    TDragKind DragKind() const { return FDragKind; }
    void SetDragKind(TDragKind Value) { FDragKind = Value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }

    // A component of the form, kept as the control's context menu. The library has no menu
    // class: nothing pops up, and a context request goes on to the parent as without one. The
    // reference is let go when the component is destroyed.
    TComponent* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TComponent* Value);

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
    // A size change runs OnCanResize, then OnConstrainedResize and the constraints, then the
    // change itself (the window, WM_SIZE, the children's alignment), then OnResize. A pure move
    // asks nothing. OnResize stays quiet while the control is loaded.
    TCanResizeEvent OnCanResize;
    TConstrainedResizeEvent OnConstrainedResize;
    TNotifyEvent OnResize;
    // After the right button's release (and its OnMouseUp), or from the menu key or Shift+F10
    // after their OnKeyDown.
    TContextPopupEvent OnContextPopup;
    // Never fired: the library has no drag and drop.
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDrag;

protected:
    // Records where the control stands for its anchors, and has an aligned control placed.
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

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
    // Size changes: whether the new size (which they may change) is taken, the limits for it,
    // and the news that the size changed.
    virtual bool CanResize(int& NewWidth, int& NewHeight);
    virtual void ConstrainedResize(int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight);
    virtual void Resize();
    virtual void DoContextPopup(TPoint MousePos, bool& Handled);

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
    // OnContextPopup; unless it handled the request, the parent hears of it.
    virtual void WMContextMenu(TMessage& Message);
    // The system colours changed: repaint in the new ones.
    virtual void WMSysColorChange(TMessage& Message);
    virtual void CMFontChanged(TMessage& Message);
    virtual void CMColorChanged(TMessage& Message);
    virtual void CMEnabledChanged(TMessage& Message);

    // Called after the bounds changed; windowed controls move their window and report WM_SIZE.
    virtual void BoundsChanged(bool SizeChanged);
    // Called after Visible changed; windowed controls show or hide their window.
    virtual void VisibleChanged() {}
    // Called after Hint or ShowHint changed; windowed controls set their window's tooltip.
    virtual void HintChanged() {}
    // Called after Cursor changed; windowed controls set their window's pointer.
    virtual void CursorChanged() {}

private:
    void FontChanged(TObject* Sender);
    void DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift);
    void DoMouseUp(TMessage& Message, TMouseButton Button);
    // OnCanResize, then the limits; false when the change is refused.
    bool CheckNewSize(int& NewWidth, int& NewHeight);
    // Stores the bounds as given and tells whoever needs to know.
    void UpdateBounds(int ALeft, int ATop, int AWidth, int AHeight);
    void ConstraintsChanged(TObject* Sender);
    // Takes the parent's ShowHint while following it.
    void AdoptShowHint(bool Value);
    // Remembers the bounds and the parent's client size the anchors keep to.
    void UpdateAnchorRules();
    bool Loading() const { return ComponentState().Contains(csLoading); }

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
    TCursor FCursor = crDefault;
    String FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    THelpType FHelpType = htContext;
    String FHelpKeyword;
    int FHelpContext = 0;
    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    std::unique_ptr<TSizeConstraints> FConstraints;
    TCursor FDragCursor = crDrag;
    TDragKind FDragKind = dkDrag;
    TDragMode FDragMode = dmManual;
    TComponent* FPopupMenu = nullptr;
    // What the anchors keep to: the bounds and the parent's client size when the control last
    // moved by itself. Invalid until it has a parent and is not loading.
    TRect FAnchorOrigin;
    TPoint FAnchorParentSize;
    bool FAnchorRulesValid = false;
    // Set while the parent places the control, which leaves the anchor rules as they were.
    bool FAnchorMove = false;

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
    // A tab stop is reached by Tab and Shift+Tab while it can take the focus.
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value) { FTabStop = Value; }
    // Stored and read back only: the desktop's style decides how deep a control looks.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value) { FCtl3D = Value; }
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool Value) { FParentCtl3D = Value; }

    // Places the aligned and anchored children in the client area; nothing while this control
    // is loaded.
    void Realign();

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
    // Takes a window the platform did not make, a widget of a toolkit program that embeds the
    // control (HostAdoptWidget), as the control's own, in place of one HandleNeeded would make.
    // The control draws into it and hears its input; its size is the window's, and the program
    // keeps the rest of the window's state. The control lets go of it when destroyed.
    void AdoptWindow(THostWindow* Window);
    void Invalidate() override;

    // What assistive tools are told about the control. Each class fills in its own part after
    // its base class's; the base names the control by its Hint, or else by its Name.
    virtual void GetAccessibleInfo(TAccessibleInfo& Info);
    // An assistive tool asks for a new value. A control that reports a value takes it as if
    // its own setter had been called; others ignore it.
    virtual void SetAccessibleValue(int Value);
    // An assistive tool's request for the reset its description offers (ResetAction).
    virtual void AccessibleReset();

    TKeyEvent OnKeyDown;
    // After OnKeyDown, for a key that types a character (WM_CHAR).
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    // When the focus moves between controls: the control that had it hears WM_KILLFOCUS, then
    // the one that takes it hears WM_SETFOCUS, which begins with OnExit of every control the
    // focus left (the one that had it first, then its parents up to the one both share) and
    // OnEnter of every control it entered (from the outermost down to the one that takes it),
    // before the control's own handling of WM_SETFOCUS. A top-level form has neither event,
    // and the focus leaving the program's windows and coming back fires neither.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    // Fires OnExit and OnEnter ahead of WM_SETFOCUS.
    void WndProc(TMessage& Message) override;
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(WORD& Key, TShiftState Shift);
    virtual void KeyPress(char& Key);
    virtual void KeyUp(WORD& Key, TShiftState Shift);
    // Places the aligned children in Rect, which each one takes its part of, then moves the
    // anchored ones.
    virtual void AlignControls(TRect& Rect);

    virtual void WMSize(TMessage& Message);
    virtual void WMEraseBkgnd(TMessage& Message);
    virtual void WMGetDlgCode(TMessage& Message);
    virtual void WMSetFocus(TMessage& Message);
    virtual void WMKillFocus(TMessage& Message);
    // KeyDown, then the default handling unless a handler cleared the key. Only a key that
    // reaches the default handling reaches the native widget too (the Result says so).
    virtual void WMKeyDown(TMessage& Message);
    virtual void WMKeyUp(TMessage& Message);
    virtual void WMChar(TMessage& Message);
    virtual void WMPaint(TMessage& Message);
    // Takes the new scale (1..kMaxBitmapScale) and, when it changed, sends WM_SIZE again.
    virtual void CMScaleChanged(TMessage& Message);
    // The window showed the control's picture and keeps its own copy of it.
    virtual void CMPictureShown(TMessage& Message);
    void CMFontChanged(TMessage& Message) override;
    void CMColorChanged(TMessage& Message) override;
    // A control disabled while it has the focus gives the focus to its form first.
    void CMEnabledChanged(TMessage& Message) override;
    void WMSysColorChange(TMessage& Message) override;

    void Dispatch(TMessage& Message) override;
    // The menu key and Shift+F10 that nobody cleared ask for the context menu.
    void DefaultHandler(TMessage& Message) override;
    void BoundsChanged(bool SizeChanged) override;
    // A control hidden while it has the focus gives the focus to its form first.
    void VisibleChanged() override;
    // Children that follow this control's ShowHint take the new value.
    void HintChanged() override;
    void CursorChanged() override;

    // The picture the window shows after a paint: self-drawn controls only.
    virtual const TBitmap* ShownImage() const { return nullptr; }
    // What kind of native window the control needs, and its first state; each class fills in
    // its own part.
    virtual void CreateParams(TCreateParams& Params);
    // Creates the native window that CreateParams describes.
    virtual void CreateWnd();
    virtual void DestroyWnd();
    // Tells assistive tools that the value the control reports has changed; a control that
    // reports a value calls it on every change.
    void AccessibleValueChanged();

private:
    friend class TControl;
    class TLink;
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    // What AlignControls does from the first alignment or anchors given to a control on.
    void PlaceChildren(TRect& Rect);
    void MoveFocusHere(int Reason);
    // OnExit and OnEnter for the focus arriving here.
    void FocusEntered();
    // When the focus lies on this control or inside it, the form takes it.
    void RemoveFocus();
    // Messages from the native window.
    void WindowMessage(TMessage& Message);
    // The tooltip the window shows: the short hint while ShowHint holds.
    void UpdateHostHint();

    std::vector<TControl*> FControls;
    int FTabOrder = -1;
    bool FTabStop = false;
    bool FCtl3D = true;
    bool FParentCtl3D = true;
    // Set while AlignControls runs, so a child's reaction cannot start it again.
    bool FAligning = false;
    int FScaleFactor = 1;
    THostWindow* FHost = nullptr;
    std::unique_ptr<TLink> FLink;
    // Set while the window reports bounds the window manager gave it, which need no push back.
    bool FTakingHostBounds = false;
};

// A windowed control that paints itself on its Canvas in Paint. Each paint starts on a white
// window image: what Paint leaves unpainted shows white.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    TCanvas* Canvas() const { return FCanvas.get(); }
    // What the last paint left on the window, for the host to show; its scale is the window's.
    const TBitmap& WindowImage() const { return *FWindowImage; }

    // The size of the control's pictures: its own size, cut to what the desktop can show, so
    // a control of any size costs memory and time in proportion to what can be seen. Drawing
    // beyond it is clipped.
    TPoint ImageSize() const;
    // The desktop's extent, which the application sets when it starts (32767 a side before).
    static void SetScreenExtent(TPoint Extent);

protected:
    const TBitmap* ShownImage() const override { return FWindowImage.get(); }
    void CreateParams(TCreateParams& Params) override;
    virtual void Paint();
    void WMPaint(TMessage& Message) override;
    void CMScaleChanged(TMessage& Message) override;
    // The window image is made afresh at each paint from then on.
    void CMPictureShown(TMessage& Message) override;
    void BoundsChanged(bool SizeChanged) override;

private:
    std::unique_ptr<TBitmap> FWindowImage;
    std::unique_ptr<TCanvas> FCanvas;
};
