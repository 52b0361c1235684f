// SPDX-License-Identifier: MIT
#pragma once

// Input translation: the toolkit's keys, buttons and modifiers as the platform's virtual-key
// codes and message flags, and the platform's cursors as the toolkit's pointer shapes. Pure
// functions of the toolkit's numbers, so a table can test them.

#include "platform/core/private/Internal.h"

#include <cstdint>

#include "platform/core/WinApi.h"

// The virtual-key code of a key (the toolkit's key number and keyboard modifiers, and the
// native scan code), or 0 for keys the platform has no code for.
WORD VirtualKeyOf(int Key, uint32_t Modifiers, uint32_t NativeScanCode);

// The MK_* flags of a mouse message: the buttons held after the event and Shift and Ctrl.
WPARAM MouseKeysOf(uint32_t Buttons, uint32_t Modifiers);

// Records Shift, Ctrl and Alt from the toolkit's modifiers in the platform's key state.
void SyncModifierKeys(uint32_t Modifiers);

// The toolkit's pointer shape (a Qt::CursorShape) for a classic cursor number, or -1 for
// crDefault and the numbers without a shape, which show the parent's pointer.
int CursorShapeOf(int Cursor);
