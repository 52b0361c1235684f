// SPDX-License-Identifier: MIT
#include "platform/host/HostEmbedding.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHoverEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWheelEvent>

#include <memory>

#include "platform/drawing/Graphics.h"
#include "platform/host/private/HostApplication.h"
#include "platform/host/private/HostClient.h"
#include "platform/host/private/HostEvents.h"
#include "platform/host/private/HostInput.h"

namespace {

// Hands the surface's events on as a self-drawn window of the platform hands on its own. A
// child of the surface's object, so it is found from it and never outlives it.
class TAdoptedWindow final : public QObject, public THostWindow {
public:
    explicit TAdoptedWindow(THostSurface* ASurface)
        : QObject(ASurface->Object()), THostWindow(nullptr, wkSelfDrawn), Surface(ASurface),
          Events(*this, ASurface->Object()) {}

    QWidget* Widget() override { return nullptr; }
    QObject* Object() override { return Surface->Object(); }
    bool Adopted() const override { return true; }
    void Repaint() override { Surface->Repaint(); }
    void TakeFocus(bool Keyboard) override { Surface->TakeFocus(Keyboard); }
    bool Focusable() override { return Surface->Focusable(); }
    bool Accessible() const override { return Surface->Accessible(); }
    void Attached() override { ReportSize(); }

    void Resized(int AWidth, int AHeight) {
        Width = AWidth;
        Height = AHeight;
        ReportSize();
    }

    QImage Picture(int Scale) {
        const TSysColors* Previous = SelectSysColors(Colors.get());
        const QImage View = Events.Picture(Scale);
        SelectSysColors(Previous);
        return View;
    }

    void PictureShown() { HostSend(*this, CM_PICTURESHOWN); }

    void SetPalette(const QPalette* Palette) {
        if (Palette != nullptr)
            Colors = std::make_unique<TSysColors>(HostSystemColorsOf(*Palette));
        else
            Colors.reset();
    }

    uint32_t Rgb(TColor Color) const {
        if (Color >= 0)
            return static_cast<uint32_t>(Color) & 0xFFFFFF;
        const int Index = Color & 0xFF;
        if (!Colors || Index >= COLOR_COUNT)
            return static_cast<uint32_t>(ColorToRGB(Color));
        return (*Colors)[static_cast<size_t>(Index)];
    }

    bool Event(QEvent* E) {
        if (Client == nullptr)
            return false;
        // A press, release or move may be the single-point event Qt Quick makes of a touch, not
        // a QMouseEvent: it is read as the single-point event both are.
        switch (E->type()) {
        case QEvent::FocusIn:
            // The toolkit may give the focus on a click before the press arrives; the control
            // takes it itself when the press has been reported, as in a window of its own.
            if (static_cast<QFocusEvent*>(E)->reason() == Qt::MouseFocusReason)
                FocusByPress = true;
            else
                Events.FocusIn();
            return false;
        case QEvent::FocusOut:
            FocusByPress = false;
            Events.FocusOut();
            return false;
        case QEvent::MouseButtonPress:
            return Press(static_cast<QSinglePointEvent*>(E));
        case QEvent::MouseButtonRelease:
            return Buttons(static_cast<QSinglePointEvent*>(E), WM_LBUTTONUP, WM_RBUTTONUP,
                           WM_MBUTTONUP);
        case QEvent::MouseButtonDblClick:
            // The press before it has been heard already: the double click is that press.
            if (Surface->PressesBeforeDoubleClick()) {
                E->accept();
                return true;
            }
            return Buttons(static_cast<QSinglePointEvent*>(E), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK,
                           WM_MBUTTONDBLCLK);
        case QEvent::MouseMove:
            Events.SendMouse(WM_MOUSEMOVE, static_cast<QSinglePointEvent*>(E));
            E->accept();
            return true;
        case QEvent::HoverMove: {
            auto* Hover = static_cast<QHoverEvent*>(E);
            QMouseEvent Move(QEvent::MouseMove, Hover->position(), Hover->scenePosition(),
                             Hover->globalPosition(), Qt::NoButton, Qt::NoButton,
                             Hover->modifiers());
            Events.SendMouse(WM_MOUSEMOVE, &Move);
            return false;
        }
        case QEvent::Wheel:
            return Events.SendWheel(static_cast<QWheelEvent*>(E));
        case QEvent::KeyPress:
            return Key(static_cast<QKeyEvent*>(E));
        case QEvent::KeyRelease:
            return Events.SendKeyUp(static_cast<QKeyEvent*>(E));
        default:
            return false;
        }
    }

private:
    // The control's size is the surface's.
    void ReportSize() {
        const TRect Bounds{0, 0, Width, Height};
        HostSend(*this, HM_MOVED, 0, reinterpret_cast<LPARAM>(&Bounds));
    }

    // Buttons the platform has no message for stay ignored and go on to the parent.
    bool Buttons(QSinglePointEvent* E, UINT Left, UINT Right, UINT Middle) {
        E->accept();
        Events.SendButton(E, Left, Right, Middle);
        return E->isAccepted();
    }

    bool Press(QSinglePointEvent* E) {
        const QPointer<QObject> Alive(this);
        const bool Taken = Buttons(E, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
        if (!Alive.isNull() && FocusByPress) {
            FocusByPress = false;
            Events.FocusIn();
        }
        return Taken;
    }

    bool Key(QKeyEvent* E) {
        const WORD Key = VirtualKeyOf(E->key(), E->modifiers(), E->nativeScanCode());
        if (Key == 0 || HostLeftToToolkit(Key, HostSend(*this, WM_GETDLGCODE, Key)))
            return false;
        Events.SendKeyDown(E);
        E->accept();
        return true;
    }

    THostSurface* const Surface;
    THostEvents Events;
    int Width = 0;
    int Height = 0;
    // The colours of the surface's palette, where it has one of its own.
    std::unique_ptr<TSysColors> Colors;
    // The toolkit gave the surface the focus for a press that has not arrived yet.
    bool FocusByPress = false;
};

TAdoptedWindow* Adopted(THostWindow* Window) {
    return Window != nullptr && Window->Adopted() ? static_cast<TAdoptedWindow*>(Window) : nullptr;
}

} // namespace

THostWindow* HostAdoptSurface(THostSurface* Surface) {
    return Surface != nullptr && Surface->Object() != nullptr ? new TAdoptedWindow(Surface)
                                                              : nullptr;
}

bool HostSurfaceEvent(THostWindow* Window, QEvent* Event) {
    TAdoptedWindow* A = Adopted(Window);
    return A != nullptr && A->Event(Event);
}

void HostSurfaceResized(THostWindow* Window, int Width, int Height) {
    if (TAdoptedWindow* A = Adopted(Window))
        A->Resized(Width, Height);
}

QImage HostSurfacePicture(THostWindow* Window, int Scale) {
    TAdoptedWindow* A = Adopted(Window);
    return A != nullptr ? A->Picture(Scale) : QImage();
}

void HostSurfacePictureShown(THostWindow* Window) {
    if (TAdoptedWindow* A = Adopted(Window))
        A->PictureShown();
}

void HostSurfacePalette(THostWindow* Window, const QPalette* Palette) {
    if (TAdoptedWindow* A = Adopted(Window))
        A->SetPalette(Palette);
}

unsigned HostSurfaceRgb(THostWindow* Window, int Color) {
    if (const TAdoptedWindow* A = Adopted(Window))
        return A->Rgb(Color);
    return static_cast<uint32_t>(ColorToRGB(Color)) & 0xFFFFFF;
}
