// SPDX-License-Identifier: MIT
// Reads a form that names each of the library's widgets with QUiLoader, which finds custom
// widgets where Qt Designer finds them (the designer/ folder of Qt's plugins), and exits with 0
// when each widget it made is of the form's class with the form's orientation and value.

#include <QApplication>
#include <QBuffer>
#include <QUiLoader>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

// 0 when a form with the class, horizontal at the value, makes such a widget.
int LoadOne(QUiLoader& Loader, const char* Class, const char* Value, double Expected) {
    const QString Name = QLatin1String(Class);
    if (!Loader.availableWidgets().contains(Name)) {
        std::fprintf(stderr, "no %s among the widgets of the plugins in %s\n", Class,
                     qPrintable(Loader.pluginPaths().join(QStringLiteral(", "))));
        return 1;
    }
    QByteArray Form = QStringLiteral(R"(<ui version="4.0">
 <widget class="%1" name="level">
  <property name="orientation"><enum>Qt::Horizontal</enum></property>
  <property name="value">%2</property>
 </widget>
</ui>)")
                          .arg(Name, QLatin1String(Value))
                          .toUtf8();
    QBuffer Buffer(&Form);
    Buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<QWidget> Made(Loader.load(&Buffer));
    if (!Made) {
        std::fprintf(stderr, "the form was not read: %s\n", qPrintable(Loader.errorString()));
        return 1;
    }
    const QString MadeClass = QString::fromLatin1(Made->metaObject()->className());
    const int Orientation = Made->property("orientation").toInt();
    const double Read = Made->property("value").toDouble();
    std::printf("%s, orientation %d, value %g\n", qPrintable(MadeClass), Orientation, Read);
    return MadeClass == Name && Orientation == Qt::Horizontal && Read == Expected ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QUiLoader Loader;
    const int Failures =
        LoadOne(Loader, "SliderEditWidget", "<number>42</number>", 42) +
        LoadOne(Loader, "DoubleSliderEditWidget", "<double>42.500000000000000</double>", 42.5);
    return Failures == 0 ? 0 : 1;
}
