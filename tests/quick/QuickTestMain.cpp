// SPDX-License-Identifier: MIT
// The Qt Quick Test cases of the QML module, in a program that makes its own QApplication so
// the widget library can paint the reference pictures beside the items. Every warning Qt or
// the module prints fails the run.

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QObject>
#include <QPalette>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QVariantMap>
#include <QWheelEvent>
#include <QtQuickTest>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <SliderEdit/DoubleSliderEditWidget.h>
#include <SliderEdit/SliderEditWidget.h>

namespace {

QtMessageHandler GPrevious = nullptr;
int GWarnings = 0;

void CountWarnings(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    if (Type != QtDebugMsg && Type != QtInfoMsg &&
        !Text.contains(QStringLiteral("does not support propagateSizeHints")))
        ++GWarnings;
    GPrevious(Type, Context, Text);
}

// The name of a property of the item as the widget names it.
QByteArray WidgetName(const QString& Name) {
    if (Name == QLatin1String("from"))
        return "minimum";
    if (Name == QLatin1String("to"))
        return "maximum";
    if (Name == QLatin1String("stepSize"))
        return "singleStep";
    if (Name == QLatin1String("rulerScale"))
        return "scale";
    if (Name == QLatin1String("softFrom"))
        return "softMinimum";
    if (Name == QLatin1String("softTo"))
        return "softMaximum";
    return Name.toLatin1();
}

// A widget with the item's Properties: SliderEditWidget, or DoubleSliderEditWidget where the
// item keeps decimals. The decimals and the range are set first, as they bound the rest.
std::unique_ptr<QWidget> WidgetWith(const QVariantMap& Properties) {
    const auto Orientation =
        Properties.value(QStringLiteral("orientation"), Qt::Vertical).value<Qt::Orientation>();
    std::unique_ptr<QWidget> Widget;
    if (Properties.contains(QStringLiteral("decimals")))
        Widget = std::make_unique<DoubleSliderEditWidget>(Orientation);
    else
        Widget = std::make_unique<SliderEditWidget>(Orientation);
    for (const char* First : {"decimals", "from", "to"})
        if (Properties.contains(QLatin1String(First)))
            Widget->setProperty(WidgetName(QLatin1String(First)),
                                Properties.value(QLatin1String(First)));
    for (auto It = Properties.begin(); It != Properties.end(); ++It)
        if (It.key() != QLatin1String("orientation"))
            Widget->setProperty(WidgetName(It.key()), It.value());
    return Widget;
}

// What the test cases ask of C++: the widget's picture for the same properties.
class TReference : public QObject {
    Q_OBJECT
public:
    // Empty when the item shows the same pixels as a widget of its size with Properties does,
    // else where the first pixel differs. Both are painted at the scale of the item's window.
    Q_INVOKABLE QString compareWithWidget(QQuickItem* Item, const QVariantMap& Properties) {
        QQuickWindow* Scene = Item->window();
        const qreal Ratio = Scene->effectiveDevicePixelRatio();
        const QRectF Rect = Item->mapRectToScene(QRectF(0, 0, Item->width(), Item->height()));
        const QImage Shown = Scene->grabWindow()
                                 .copy(QRectF(Rect.topLeft() * Ratio, Rect.size() * Ratio).toRect())
                                 .convertToFormat(QImage::Format_RGB32);

        const std::unique_ptr<QWidget> Widget = WidgetWith(Properties);
        Widget->resize(qRound(Item->width()), qRound(Item->height()));
        const QImage Painted = Widget->grab().toImage().convertToFormat(QImage::Format_RGB32);

        if (Shown.size() != Painted.size())
            return QStringLiteral("sizes differ: %1x%2 shown, %3x%4 painted")
                .arg(Shown.width())
                .arg(Shown.height())
                .arg(Painted.width())
                .arg(Painted.height());
        for (int Y = 0; Y < Shown.height(); ++Y)
            for (int X = 0; X < Shown.width(); ++X)
                if (Shown.pixel(X, Y) != Painted.pixel(X, Y))
                    return QStringLiteral("(%1, %2): #%3 shown, #%4 painted")
                        .arg(X)
                        .arg(Y)
                        .arg(Shown.pixel(X, Y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                        .arg(Painted.pixel(X, Y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        return QString();
    }

    // What an assistive tool sees of the item: role, name, value, range and step.
    Q_INVOKABLE QVariantMap accessible(QQuickItem* Item) const {
        QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(Item);
        if (Face == nullptr)
            return {};
        QVariantMap Seen{{QStringLiteral("role"), Face->role() == QAccessible::Slider
                                                      ? QStringLiteral("slider")
                                                      : QString::number(Face->role())},
                         {QStringLiteral("name"), Face->text(QAccessible::Name)}};
        if (QAccessibleValueInterface* Value = Face->valueInterface()) {
            Seen.insert(QStringLiteral("value"), Value->currentValue());
            Seen.insert(QStringLiteral("minimum"), Value->minimumValue());
            Seen.insert(QStringLiteral("maximum"), Value->maximumValue());
            Seen.insert(QStringLiteral("step"), Value->minimumStepSize());
        }
        return Seen;
    }

private:
    std::atomic<bool> RenderedApart{false};
    QPalette Saved;
    std::unique_ptr<SliderEditWidget> Shown;

public:
    // Whether the caller runs on the application's thread: a function the QML engine runs must.
    Q_INVOKABLE bool onGuiThread() const {
        return QThread::currentThread() == QCoreApplication::instance()->thread();
    }

    // Records on which thread Window renders from now on; whether it rendered on a thread of its
    // own (the threaded render loop) since.
    Q_INVOKABLE void watchRendering(QQuickWindow* Window) {
        RenderedApart = false;
        connect(
            Window, &QQuickWindow::beforeRendering, this,
            [this] {
                if (QThread::currentThread() != QCoreApplication::instance()->thread())
                    RenderedApart = true;
            },
            Qt::DirectConnection);
    }
    Q_INVOKABLE bool renderedApart() const { return RenderedApart; }

    // The application's palette with its button colour Color, until restorePalette.
    Q_INVOKABLE void setButtonColor(const QColor& Color) {
        Saved = QApplication::palette();
        QPalette P = Saved;
        P.setColor(QPalette::Button, Color);
        QApplication::setPalette(P);
    }

    Q_INVOKABLE void restorePalette() { QApplication::setPalette(Saved); }

    // A widget of the library in a window of its own, beside the items of the same program.
    Q_INVOKABLE QObject* showWidget() {
        Shown = std::make_unique<SliderEditWidget>(Qt::Horizontal);
        Shown->resize(140, 36);
        Shown->show();
        return Shown.get();
    }
    Q_INVOKABLE void hideWidget() { Shown.reset(); }
    // The colour of the widget's picture at X, Y.
    Q_INVOKABLE QColor widgetPixel(int X, int Y) const {
        return Shown->grab().toImage().pixelColor(X, Y);
    }

    Q_INVOKABLE void setLayoutDirection(Qt::LayoutDirection Direction) {
        QGuiApplication::setLayoutDirection(Direction);
    }

    // A move of the pointer with the left button held and the modifiers given, which Qt Quick
    // Test's own mouseMove() cannot give.
    Q_INVOKABLE void moveHeld(QQuickItem* Item, qreal X, qreal Y, int Modifiers) const {
        const QPointF Scene = Item->mapToScene(QPointF(X, Y));
        QMouseEvent Move(QEvent::MouseMove, Scene, Item->window()->mapToGlobal(Scene), Qt::NoButton,
                         Qt::LeftButton, Qt::KeyboardModifiers(Modifiers));
        QGuiApplication::sendEvent(Item->window(), &Move);
    }

    // A touchpad's turn that tells pixels alone; whether the item took it.
    Q_INVOKABLE bool wheelPixels(QQuickItem* Item, int Pixels) const {
        const QPointF Scene = Item->mapToScene(QPointF(Item->width() / 2, Item->height() / 2));
        QWheelEvent Wheel(Scene, Item->window()->mapToGlobal(Scene), QPoint(0, Pixels), QPoint(),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(Item->window(), &Wheel);
        return Wheel.isAccepted();
    }

    // The table of typed texts the widgets' tests run too.
    Q_INVOKABLE QVariantList typedCases() const {
        QFile File(QStringLiteral(SLIDEREDIT_TEST_DATA "/typed_cases.json"));
        if (!File.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(File.readAll())
            .object()
            .value(QStringLiteral("cases"))
            .toArray()
            .toVariantList();
    }

    // A value set as an assistive tool sets it.
    Q_INVOKABLE void setAccessibleValue(QQuickItem* Item, int Value) const {
        if (QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(Item))
            if (QAccessibleValueInterface* Values = Face->valueInterface())
                Values->setCurrentValue(Value);
    }
};

class TSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* Engine) {
        Engine->rootContext()->setContextProperty(QStringLiteral("Reference"), &Reference);
    }

private:
    TReference Reference;
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    if (getenv("XDG_RUNTIME_DIR") == nullptr) {
        const std::string Dir = "/tmp/runtime-" + std::to_string(getuid());
        mkdir(Dir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", Dir.c_str(), 1);
    }
    GPrevious = qInstallMessageHandler(CountWarnings);
    QApplication App(argc, argv);
    TSetup Setup;
    const int Failed =
        quick_test_main_with_setup(argc, argv, "quick", QUICK_TEST_SOURCE_DIR, &Setup);
    if (GWarnings > 0)
        std::fprintf(stderr, "%d warning(s) printed\n", GWarnings);
    return Failed != 0 || GWarnings > 0 ? 1 : 0;
}

#include "QuickTestMain.moc"
