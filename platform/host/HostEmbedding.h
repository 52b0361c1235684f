// SPDX-License-Identifier: MIT
#pragma once

// The one door of the platform that names toolkit types, for code that already speaks the
// toolkit: the layer that offers the platform's controls to other programs' widgets and Qt Quick
// items. Nothing else includes it (the layers test holds that). It names the toolkit's core and
// GUI types only: whichever object a program made, a widget or an item, reaches the platform
// through a surface of its own.
//
// A surface the program made becomes the window of one of the platform's controls. The control
// draws into a picture the surface shows and hears the surface's input as from a window of its
// own: keys while the surface has the focus, mouse buttons, moves with and without a button
// held, the wheel, and touch as the mouse presses and moves the toolkit makes of it. The program
// keeps everything else the surface has: its place and size (the control takes the size it is
// given), its visibility, enabled state, font, tooltip, pointer, focus policy, and its life.
// Dialog keys the control does not claim (WM_GETDLGCODE) are left to the toolkit: Tab and
// Shift+Tab move through the program's focus chain, Escape and Enter reach its dialogs, and
// unclaimed arrows go on to the parent.

class QEvent;
class QImage;
class QObject;
class QPalette;
class THostWindow;

// What the toolkit's object behind an adopted window does for the platform.
class THostSurface {
public:
    // The widget or the item: assistive tools and the focus find the control by it.
    virtual QObject* Object() = 0;
    // Schedules a paint of the surface.
    virtual void Repaint() = 0;
    // Gives the surface the keyboard focus; Keyboard: the focus moves by dialog keys, so the
    // toolkit shows its focus cue.
    virtual void TakeFocus(bool Keyboard) = 0;
    // Whether the program lets the surface take the focus.
    virtual bool Focusable() = 0;
    // The toolkit delivers a second press before a double click (Qt Quick), rather than the
    // double click in place of the second press (widgets). The control hears the double click
    // in place of the second press either way.
    virtual bool PressesBeforeDoubleClick() const { return false; }
    // Whether assistive tools see the control as the platform describes it; false for a surface
    // whose toolkit describes it itself (a spin box of the toolkit's).
    virtual bool Accessible() const { return true; }

protected:
    ~THostSurface() = default;
};

// A window for TWinControl::AdoptWindow, which gives it its control. It lives until the control
// lets go of it; Surface and its object must outlive it.
THostWindow* HostAdoptSurface(THostSurface* Surface);

// Hands one of the surface's events to its control: true when the control took it (the event
// is accepted then). Paint and size are not events here; see below.
bool HostSurfaceEvent(THostWindow* Window, QEvent* Event);
// The surface's size in whole logical pixels.
void HostSurfaceResized(THostWindow* Window, int Width, int Height);
// The control's picture painted afresh at Scale (the surface's device pixel ratio as a whole
// number), valid until the next paint; a null image when there is none. Once the toolkit has
// what shows, HostSurfacePictureShown lets the control drop its own copy.
QImage HostSurfacePicture(THostWindow* Window, int Scale);
void HostSurfacePictureShown(THostWindow* Window);
// The palette whose colours the control's system colours are while it paints (the surface's
// own, which may differ from the application's); nullptr for the application's.
void HostSurfacePalette(THostWindow* Window, const QPalette* Palette);
// A colour (a TColor) as the control paints it on the surface, as 0x00BBGGRR: a system colour
// is the surface palette's.
unsigned HostSurfaceRgb(THostWindow* Window, int Color);
