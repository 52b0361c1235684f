// SPDX-License-Identifier: MIT
#pragma once

// The platform's door for code that speaks Qt Quick: the QML module that offers the platform's
// controls as items. Nothing else includes it (the layers test holds that).
//
// A Qt Quick item the program made becomes the window of one of the platform's controls, as a
// widget does through HostEmbedding.h. The control paints the item and hears its input as from
// a window of its own: keys while the item has the active focus (an item with activeFocusOnTab
// sits in the scene's focus chain), mouse buttons, moves with and without a button held, the
// wheel, and touch as the mouse presses and moves Qt Quick makes of it. The program keeps
// everything else the item has: its place, size (the control takes the size it is given),
// visibility, enabled state and life. Dialog keys the control does not claim (WM_GETDLGCODE)
// are left to Qt Quick: Tab and Shift+Tab move through the focus chain, and unclaimed keys go
// on to the item's parents.

class QPainter;
class QQuickPaintedItem;
class THostWindow;

// A window for TWinControl::AdoptWindow, which gives it its control. It lives until the control
// lets go of it; Item must outlive it. The item takes the left, right and middle buttons and
// hover moves.
THostWindow* HostAdoptItem(QQuickPaintedItem* Item);

// Paints the control of Item's window with Painter, from the item's paint(): the control
// paints at the scale of the item's window (its device pixel ratio taken to a whole number), and
// its picture is drawn one picture pixel to one device pixel. Nothing is drawn for an item
// without a control.
void HostPaintItem(QQuickPaintedItem* Item, QPainter* Painter);
