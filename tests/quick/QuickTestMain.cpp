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
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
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

#include "style/NativeLook.h"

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
    // Tolerance: how far a colour's channel may be off, as a picture of the item's own composed
    // over what lies behind it is (its premultiplied alpha rounded).
    Q_INVOKABLE QString compareWithWidget(QQuickItem* Item, const QVariantMap& Properties,
                                          int Tolerance = 0) {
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
        const auto Near = [Tolerance](QRgb A, QRgb B) {
            return std::abs(qRed(A) - qRed(B)) <= Tolerance &&
                   std::abs(qGreen(A) - qGreen(B)) <= Tolerance &&
                   std::abs(qBlue(A) - qBlue(B)) <= Tolerance;
        };
        for (int Y = 0; Y < Shown.height(); ++Y)
            for (int X = 0; X < Shown.width(); ++X)
                if (!Near(Shown.pixel(X, Y), Painted.pixel(X, Y)))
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

// The native look's state of an item at its defaults but for its size, orientation, range and
// value: its rectangles are the item's parts'.
TNativeState NativeLookOf(const QQuickItem* Item) {
    TNativeState Look;
    Look.Size = QSize(qRound(Item->width()), qRound(Item->height()));
    Look.Orientation = Item->property("orientation").value<Qt::Orientation>();
    Look.Text = Item->property("displayText").toString();
    const double From = Item->property("from").toDouble();
    const double To = Item->property("to").toDouble();
    const double Value = Item->property("value").toDouble();
    const QString Ends[] = {QString::number(qRound(From)), QString::number(qRound(To))};
    Look.Font = Item->property("font").value<QFont>();
    const QFontMetrics Metrics(Look.Font);
    Look.WidestText = Metrics.horizontalAdvance(Ends[0]) >= Metrics.horizontalAdvance(Ends[1])
                          ? Ends[0]
                          : Ends[1];
    Look.Fraction = (Value - From) / (To - From);
    Look.ResetCaption = QString::number(qRound(Item->property("resetValue").toDouble()));
    Look.Palette = QGuiApplication::palette();
    Look.Style = QApplication::style();
    return Look;
}

// What the native cases ask of C++: the application's style, where the item's parts lie and
// what a stock slider does.
class TNativeReference : public QObject {
    Q_OBJECT
public:
    // The style Name, with its standard palette the same in an active window and an inactive
    // one: an item's window is active, a widget drawn for comparison is not shown.
    Q_INVOKABLE void setStyle(const QString& Name) {
        if (Saved.isEmpty()) {
            Saved = QApplication::style()->name();
            SavedPalette = QApplication::palette();
        }
        QApplication::setStyle(QStyleFactory::create(Name));
        QPalette Palette = QApplication::style()->standardPalette();
        for (int Role = 0; Role < QPalette::NColorRoles; ++Role) {
            const auto R = static_cast<QPalette::ColorRole>(Role);
            Palette.setBrush(QPalette::Inactive, R, Palette.brush(QPalette::Active, R));
        }
        QApplication::setPalette(Palette);
        QCoreApplication::processEvents();
    }
    Q_INVOKABLE void restoreStyle() {
        if (Saved.isEmpty())
            return;
        QApplication::setStyle(QStyleFactory::create(Saved));
        QApplication::setPalette(SavedPalette);
        QCoreApplication::processEvents();
        Saved.clear();
    }

    // The centres of the item's drawn handle, spin buttons and reset button, and its readout.
    Q_INVOKABLE QVariantMap parts(QQuickItem* Item) const {
        const TNativeLayout Layout = LayoutNative(NativeLookOf(Item));
        return {{QStringLiteral("handle"), QPointF(Layout.Handle.center())},
                {QStringLiteral("increase"), QPointF(Layout.Increase.center())},
                {QStringLiteral("decrease"), QPointF(Layout.Decrease.center())},
                {QStringLiteral("reset"), QPointF(Layout.Reset.center())},
                {QStringLiteral("readout"), QRectF(Layout.Readout)}};
    }

    // The value a stock QSlider of the item's ruler's size, range and value reaches when its
    // handle is pressed at its centre and dragged Along pixels along it.
    Q_INVOKABLE double stockDrag(QQuickItem* Item, int Along) const {
        const TNativeState Look = NativeLookOf(Item);
        const TNativeLayout Layout = LayoutNative(Look);
        QSlider Slider(Look.Orientation);
        Slider.setRange(qRound(Item->property("from").toDouble()),
                        qRound(Item->property("to").toDouble()));
        Slider.setValue(qRound(Item->property("value").toDouble()));
        Slider.setTickPosition(QSlider::TicksBothSides);
        Slider.resize(Layout.Slider.size());
        const QPoint Centre = Layout.Handle.center() - Layout.Slider.topLeft();
        const QPoint To =
            Centre + (Look.Orientation == Qt::Horizontal ? QPoint(Along, 0) : QPoint(0, -Along));
        for (const auto& [Type, At, Buttons] :
             {std::tuple(QEvent::MouseButtonPress, Centre, Qt::LeftButton),
              std::tuple(QEvent::MouseMove, To, Qt::LeftButton),
              std::tuple(QEvent::MouseButtonRelease, To, Qt::NoButton)}) {
            QMouseEvent Event(Type, At, Slider.mapToGlobal(At),
                              Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Buttons,
                              Qt::NoModifier);
            QApplication::sendEvent(&Slider, &Event);
        }
        return Slider.value();
    }

    // How many of the item's shown pixels have a colour of the classic look: the readout's
    // digits and the thumb's mark.
    Q_INVOKABLE int classicPixels(QQuickItem* Item) const {
        const QImage Shown = ShownImage(Item);
        const QRgb Classic[] = {Item->property("displayTextColor").value<QColor>().rgb(),
                                Item->property("sliderMarkColor").value<QColor>().rgb()};
        int Count = 0;
        for (int Y = 0; Y < Shown.height(); ++Y)
            for (int X = 0; X < Shown.width(); ++X)
                for (const QRgb Colour : Classic)
                    Count += Shown.pixel(X, Y) == Colour;
        return Count;
    }

    Q_INVOKABLE QColor shownPixel(QQuickItem* Item, int X, int Y) const {
        return ShownImage(Item).pixelColor(X, Y);
    }

    Q_INVOKABLE QColor baseColor() const {
        return QGuiApplication::palette().color(QPalette::Base);
    }
    Q_INVOKABLE QColor windowColor() const {
        return QGuiApplication::palette().color(QPalette::Window);
    }

    // The size hint of a native widget with the item's Properties.
    Q_INVOKABLE QSize widgetSizeHint(const QVariantMap& Properties) const {
        return WidgetWith(Properties)->sizeHint();
    }

private:
    // What the item shows, a pixel of each logical pixel.
    static QImage ShownImage(QQuickItem* Item) {
        QQuickWindow* Scene = Item->window();
        const qreal Ratio = Scene->effectiveDevicePixelRatio();
        const QRectF Rect = Item->mapRectToScene(QRectF(0, 0, Item->width(), Item->height()));
        return Scene->grabWindow()
            .copy(QRectF(Rect.topLeft() * Ratio, Rect.size() * Ratio).toRect())
            .scaled(Rect.size().toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_RGB32);
    }

    QString Saved;
    QPalette SavedPalette;
};

class TSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* Engine) {
        Engine->rootContext()->setContextProperty(QStringLiteral("Reference"), &Reference);
        Engine->rootContext()->setContextProperty(QStringLiteral("Native"), &Native);
    }

private:
    TReference Reference;
    TNativeReference Native;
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
