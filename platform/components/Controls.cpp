// SPDX-License-Identifier: MIT
// Controls: the controls' basics (creation, parent, visibility, the enabled state) and the
// dispatch of messages to their handlers; TCustomControl's picture. The unit's other sources
// each hold one concern: ControlsLayout.cpp (size limits), ControlsAlign.cpp (alignment, anchors
// and the placing of children), ControlsInput.cpp (mouse, wheel and context messages turned into
// notifications), ControlsWindowed.cpp (windowed controls' native windows, focus and keys) and
// ControlsAppearance.cpp (pointers, hints, fonts and colours that follow the parent).

#include "platform/components/Controls.h"

#include <algorithm>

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
    SetMouseCapture(false);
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

TRect TControl::ClientRect() const {
    return TRect{0, 0, FWidth, FHeight};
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

void TControl::BoundsChanged(bool /*SizeChanged*/) {
    Invalidate();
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

void TControl::CMEnabledChanged(TMessage& /*Message*/) {
    Invalidate();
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

// Each paint makes the window image afresh: it lets go of the picture it held, which it may share
// with the control's own off-screen bitmap, before the control draws that again.
void TCustomControl::WMPaint(TMessage& Message) {
    FWindowImage->ReleasePixels();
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
