#include "platform/Host.h"

// FIXME: native windows arrive with the program's host; until then controls stay windowless.
THostWindow* HostCreateWindow(TWinControl*) {
    return nullptr;
}
void HostDestroyWindow(THostWindow*) {}
void HostSetBounds(THostWindow*, const TRect&) {}
void HostSetVisible(THostWindow*, bool) {}
void HostInvalidate(THostWindow*) {}
void HostSetFocus(THostWindow*) {}
