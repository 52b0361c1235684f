// Built only by the controls_cannot_include_qt test, as part of the controls layer: the layer
// does not see Qt's include paths, so this include must fail.
#include <QWidget>

#include "controls/KTValEdt.h"

int ProbeQtFromControls() {
    return sizeof(QWidget) + sizeof(TSliderEdit);
}
