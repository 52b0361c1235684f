// SPDX-License-Identifier: MIT
// Reads a form that names SliderEditWidget with QUiLoader, which finds custom widgets where Qt
// Designer finds them (the designer/ folder of Qt's plugins), and exits with 0 when the widget
// it made is a SliderEditWidget with the form's orientation and value.

#include <QApplication>
#include <QBuffer>
#include <QUiLoader>
#include <QWidget>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QUiLoader Loader;
    if (!Loader.availableWidgets().contains(QStringLiteral("SliderEditWidget"))) {
        std::fprintf(stderr, "no SliderEditWidget among the widgets of the plugins in %s\n",
                     qPrintable(Loader.pluginPaths().join(QStringLiteral(", "))));
        return 1;
    }
    QByteArray Form = R"(<ui version="4.0">
 <widget class="SliderEditWidget" name="level">
  <property name="orientation"><enum>Qt::Horizontal</enum></property>
  <property name="value"><number>42</number></property>
 </widget>
</ui>)";
    QBuffer Buffer(&Form);
    Buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<QWidget> Made(Loader.load(&Buffer));
    if (!Made) {
        std::fprintf(stderr, "the form was not read: %s\n", qPrintable(Loader.errorString()));
        return 1;
    }
    const QString Class = QString::fromLatin1(Made->metaObject()->className());
    const int Orientation = Made->property("orientation").toInt();
    const int Value = Made->property("value").toInt();
    std::printf("%s, orientation %d, value %d\n", qPrintable(Class), Orientation, Value);
    return Class == QLatin1String("SliderEditWidget") && Orientation == Qt::Horizontal &&
                   Value == 42
               ? 0
               : 1;
}
