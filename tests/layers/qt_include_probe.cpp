// SPDX-License-Identifier: MIT
// Built only by the *_cannot_include_qt tests, once as part of the controls layer and once as
// part of the platform's components sub-layer: neither sees Qt's include paths, so this include
// must fail.
#include <QWidget>

#include "platform/components/Controls.h"

int ProbeQtFromALayerWithoutIt() {
    return sizeof(QWidget) + sizeof(TWinControl);
}
