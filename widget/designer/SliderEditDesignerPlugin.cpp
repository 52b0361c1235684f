// SPDX-License-Identifier: MIT
#include "SliderEditDesignerPlugin.h"

#include <SliderEdit/SliderEditWidget.h>

#include <QIcon>

SliderEditDesignerPlugin::SliderEditDesignerPlugin(QObject* parent) : QObject(parent) {}

QString SliderEditDesignerPlugin::name() const {
    return QStringLiteral("SliderEditWidget");
}

QString SliderEditDesignerPlugin::group() const {
    return QStringLiteral("Slider-edit");
}

QString SliderEditDesignerPlugin::toolTip() const {
    return QStringLiteral("Integer slider with a readout to type into, spin buttons, a reset "
                          "button and a ruler");
}

QString SliderEditDesignerPlugin::whatsThis() const {
    return QStringLiteral(
        "An integer editor, a QAbstractSlider: a numeric readout, two spin buttons, a \"0\" "
        "reset button and a ruler with ticks and a thumb. The value changes with the mouse, the "
        "wheel and the keyboard, or is typed into the readout, which shows it with a prefix and "
        "a suffix; every change emits valueChanged(int).");
}

// Angle brackets make the form include the header as a library's: #include <...>.
QString SliderEditDesignerPlugin::includeFile() const {
    return QStringLiteral("<SliderEdit/SliderEditWidget.h>");
}

QIcon SliderEditDesignerPlugin::icon() const {
    QIcon Icon;
    for (const char* Size : {"16x16", "24x24", "32x32", "48x48"})
        Icon.addFile(
            QStringLiteral(":/slideredit-designer/%1/apps/project1.png").arg(QLatin1String(Size)));
    return Icon;
}

bool SliderEditDesignerPlugin::isContainer() const {
    return false;
}

QWidget* SliderEditDesignerPlugin::createWidget(QWidget* parent) {
    return new SliderEditWidget(parent);
}

bool SliderEditDesignerPlugin::isInitialized() const {
    return Initialized;
}

void SliderEditDesignerPlugin::initialize(QDesignerFormEditorInterface*) {
    Initialized = true;
}

// A form starts with a horizontal editor at its size hint, the layout most dialogs want. The
// widget is a QAbstractSlider, which Designer writes into the forms it saves, so that uic and
// Designer itself treat it as one.
QString SliderEditDesignerPlugin::domXml() const {
    return QStringLiteral(R"(<ui language="c++">
 <widget class="SliderEditWidget" name="sliderEdit">
  <property name="geometry">
   <rect>
    <x>0</x>
    <y>0</y>
    <width>140</width>
    <height>36</height>
   </rect>
  </property>
  <property name="orientation">
   <enum>Qt::Horizontal</enum>
  </property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>SliderEditWidget</class>
   <extends>QAbstractSlider</extends>
  </customwidget>
 </customwidgets>
</ui>
)");
}
