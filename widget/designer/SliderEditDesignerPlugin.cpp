// SPDX-License-Identifier: MIT
#include "SliderEditDesignerPlugin.h"

#include <SliderEdit/DoubleSliderEditWidget.h>
#include <SliderEdit/SliderEditWidget.h>

#include <QIcon>

#include <memory>
#include <utility>

namespace {

// Offers the library's two slider-edit widgets to Qt Designer. The plugin's constructor makes a
// TDesignerWidget for each class out of its texts, its icon path and an instance of the template
// below as its factory, and customWidgets hands the list over. Designer then queries each object
// for its box entry, calls createWidget for live instances and takes from domXml the markup that a
// dropped widget starts with. The description is const, so after construction only the Initialized
// flag changes.
template <class TWidget> QWidget* Make(QWidget* Parent) {
    return new TWidget(Parent);
}

} // namespace

TDesignerWidget::TDesignerWidget(TDescription ADescription, QObject* Parent)
    : QObject(Parent), Description(std::move(ADescription)) {}

QString TDesignerWidget::name() const {
    return Description.Name;
}

QString TDesignerWidget::group() const {
    return QStringLiteral("Slider-edit");
}

QString TDesignerWidget::toolTip() const {
    return Description.ToolTip;
}

QString TDesignerWidget::whatsThis() const {
    return Description.WhatsThis;
}

// Angle brackets make the form include the header as a library's: #include <...>.
QString TDesignerWidget::includeFile() const {
    // The class name doubles as the header's file name: SliderEditWidget gives
    // <SliderEdit/SliderEditWidget.h>.
    return QStringLiteral("<SliderEdit/%1.h>").arg(Description.Name);
}

QIcon TDesignerWidget::icon() const {
    QIcon Icon;
    // Each size takes the place of %1 in the path, so the resources need a folder per size, such
    // as 24x24.
    for (const char* Size : {"16x16", "24x24", "32x32", "48x48"})
        Icon.addFile(Description.IconFile.arg(QLatin1String(Size)));
    return Icon;
}

// Designer does not let other widgets be dropped into a widget that is no container.
bool TDesignerWidget::isContainer() const {
    return false;
}

// A parent owns the new widget; with a null parent the caller must delete it, as domXml does.
QWidget* TDesignerWidget::createWidget(QWidget* parent) {
    return Description.Create(parent);
}

bool TDesignerWidget::isInitialized() const {
    return Initialized;
}

void TDesignerWidget::initialize(QDesignerFormEditorInterface*) {
    Initialized = true;
}

// A form starts with a horizontal editor at its size hint, the layout most dialogs want, named
// for its class without "Widget" (sliderEdit, doubleSliderEdit). The hint is a new editor's,
// whose readout fits its texts. The class it extends is written into the forms Designer saves.
QString TDesignerWidget::domXml() const {
    QString Object = Description.Name;
    if (Object.endsWith(QLatin1String("Widget")))
        Object.chop(6);
    // Needs at least one letter left: a class named just "Widget" would be empty by now.
    Object[0] = Object[0].toLower();
    // Made without a parent, so the unique_ptr is its sole owner and deletes it on return.
    const std::unique_ptr<QWidget> Sample(Description.Create(nullptr));
    // Set by property name, since a plain QWidget has no orientation setter, and before the hint
    // is read, so that the size matches the orientation written below.
    Sample->setProperty("orientation", Qt::Horizontal);
    const QSize Size = Sample->sizeHint();
    // The first arg call fills %1 to %3 in one pass; each later one fills the lowest number left,
    // so width must come before height.
    return QStringLiteral(R"(<ui language="c++">
 <widget class="%1" name="%2">
  <property name="geometry">
   <rect>
    <x>0</x>
    <y>0</y>
    <width>%4</width>
    <height>%5</height>
   </rect>
  </property>
  <property name="orientation">
   <enum>Qt::Horizontal</enum>
  </property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>%1</class>
   <extends>%3</extends>
  </customwidget>
 </customwidgets>
</ui>
)")
        .arg(Description.Name, Object, Description.Extends)
        .arg(Size.width())
        .arg(Size.height());
}

// The descriptions are filled by position, and their first five fields are all strings: a changed
// field order would still compile but mix up the texts. Passing this as parent makes the plugin
// delete the objects.
SliderEditDesignerPlugin::SliderEditDesignerPlugin(QObject* parent) : QObject(parent) {
    Widgets = {
        new TDesignerWidget(
            {QStringLiteral("SliderEditWidget"), QStringLiteral("QAbstractSlider"),
             QStringLiteral("Integer slider with a readout to type into, spin buttons, a reset "
                            "button and a ruler"),
             QStringLiteral(
                 "An integer editor, a QAbstractSlider: a numeric readout, two spin buttons, a "
                 "\"0\" reset button and a ruler with ticks and a thumb. The value changes with "
                 "the mouse, the wheel and the keyboard, or is typed into the readout, which "
                 "shows it with a prefix and a suffix; every change emits valueChanged(int)."),
             // The program's own icon.
             QStringLiteral(":/slideredit-designer/hicolor/%1/apps/project1.png"),
             Make<SliderEditWidget>},
            this),
        new TDesignerWidget(
            {QStringLiteral("DoubleSliderEditWidget"), QStringLiteral("QDoubleSpinBox"),
             QStringLiteral("Real-valued slider with a readout to type into, spin buttons, a "
                            "reset button and a linear or logarithmic ruler"),
             QStringLiteral(
                 "A real-valued editor, a QDoubleSpinBox: the value, its decimals, range, steps "
                 "and typed text are Qt's, shown in the slider-edit's readout beside two spin "
                 "buttons, a reset button and a ruler with ticks and a thumb, on a linear or a "
                 "logarithmic scale. The value changes with the mouse, the wheel and the "
                 "keyboard, or is typed into the readout; every change emits "
                 "valueChanged(double)."),
             QStringLiteral(":/slideredit-designer/designer/%1/doubleslideredit.png"),
             Make<DoubleSliderEditWidget>},
            this),
    };
}

// The list is returned by value, but its pointers still belong to the plugin.
QList<QDesignerCustomWidgetInterface*> SliderEditDesignerPlugin::customWidgets() const {
    return Widgets;
}
