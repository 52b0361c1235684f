#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Small X11 requests the package check needs and xdotool lacks.

    x11.py icon-sizes WINDOW   prints the sizes in the window's _NET_WM_ICON, one a line (WxH)
    x11.py close WINDOW        asks the window to close (WM_DELETE_WINDOW), as a window
                               manager's close button does
"""
import sys

from Xlib import X, display
from Xlib.protocol import event


def main():
    command, window_id = sys.argv[1], int(sys.argv[2])
    d = display.Display()
    window = d.create_resource_object("window", window_id)
    if command == "icon-sizes":
        prop = window.get_full_property(d.intern_atom("_NET_WM_ICON"), X.AnyPropertyType,
                                        sizehint=1 << 20)
        values = list(prop.value) if prop else []
        i = 0
        while i + 1 < len(values):
            width, height = values[i], values[i + 1]
            print(f"{width}x{height}")
            i += 2 + width * height
    elif command == "close":
        protocols = d.intern_atom("WM_PROTOCOLS")
        message = event.ClientMessage(
            window=window, client_type=protocols,
            data=(32, [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        d.flush()
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
