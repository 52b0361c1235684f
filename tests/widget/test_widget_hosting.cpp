// SPDX-License-Identifier: MIT
// The widget in the places ordinary Qt programs put it: slots that change it from its own
// signals, graphics views, scroll areas, docks, MDI areas, style sheets and screens of different
// scale. Input comes as real window events, through Qt's own routing to the widget; the pixels
// the window shows are read back from its backing store.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <SliderEdit/SliderEditWidget.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"

namespace {

// A horizontal widget of this size: x 159 of the ruler is at or past its maximum.
constexpr QSize Size(201, 36);
// The minimum end of a horizontal widget's ruler, at any size: half the readout's width and
// half the thumb's (with the frame) from the left edge.
QPoint MinimumEnd(const SliderEditWidget* W) {
    return QPoint(W->displayWidth() / 2 + 13, W->height() / 2);
}

QImage Rgb(const QImage& Image) {
    QImage Result = Image.convertToFormat(QImage::Format_RGB32);
    Result.setDevicePixelRatio(1);
    return Result;
}

// What the widget paints, every device pixel.
QImage Grab(QWidget* W) {
    return Rgb(W->grab().toImage());
}

// What the screen shows of Area (in W's coordinates, the whole widget by default): the pixels
// of W's top-level window, as its backing store holds them.
QImage OnScreen(QWidget* W, QRect Area = {}) {
    if (Area.isNull())
        Area = W->rect();
    QWidget* Top = W->window();
    const QImage Whole = Rgb(Top->screen()->grabWindow(Top->winId()).toImage());
    const int Scale = Whole.width() / Top->width();
    const QRect At(W->mapTo(Top, Area.topLeft()) * Scale, Area.size() * Scale);
    return Whole.copy(At);
}

// What a widget made afresh with W's properties, font, palette and size paints on Screen.
QImage Fresh(const SliderEditWidget& W, QScreen* Screen = nullptr) {
    SliderEditWidget F;
    const QMetaObject* Meta = F.metaObject();
    for (int I = QAbstractSlider::staticMetaObject.propertyOffset(); I < Meta->propertyCount();
         ++I) {
        const QMetaProperty P = Meta->property(I);
        const QByteArray Name = P.name();
        if (P.isWritable() && Name != "sliderDown" && Name != "sliderPosition" && Name != "value")
            P.write(&F, P.read(&W));
    }
    F.setValue(W.value());
    F.setFont(W.font());
    F.setPalette(W.palette());
    F.setLayoutDirection(W.layoutDirection());
    F.resize(W.size());
    if (Screen != nullptr)
        F.setScreen(Screen);
    return Grab(&F);
}

// The first differing pixel, or an empty text.
std::string FirstDifference(const QImage& Got, const QImage& Want) {
    if (Got.size() != Want.size())
        return "sizes differ";
    for (int Y = 0; Y < Got.height(); ++Y)
        for (int X = 0; X < Got.width(); ++X)
            if (Got.pixel(X, Y) != Want.pixel(X, Y))
                return "(" + std::to_string(X) + ", " + std::to_string(Y) + ") is " +
                       QColor(Got.pixel(X, Y)).name().toStdString() + ", wanted " +
                       QColor(Want.pixel(X, Y)).name().toStdString();
    return {};
}

bool Contains(const QImage& Image, QRgb Color) {
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixel(X, Y) == Color)
                return true;
    return false;
}

// Lets posted events, repaints and deferred deletes run.
void Settle() {
    for (int I = 0; I < 3; ++I) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Input as the window system delivers it: to a top-level window, at a point in it.
struct Pointer {
    QWindow* Window;
    std::function<QPoint(QPoint)> ToWindow; // a point of the widget in the window
    void Press(QPoint At) const { QTest::mousePress(Window, Qt::LeftButton, {}, ToWindow(At)); }
    void Move(QPoint At) const { QTest::mouseMove(Window, ToWindow(At)); }
    void Release(QPoint At) const { QTest::mouseRelease(Window, Qt::LeftButton, {}, ToWindow(At)); }
    void Click(QPoint At) const {
        Press(At);
        Release(At);
    }
    void Key(Qt::Key K) const { QTest::keyClick(Window, K); }
    void Key(char C) const { QTest::keyClick(Window, C); }
};

Pointer PointerOf(QWidget* W) {
    const QPoint Origin = W->mapTo(W->window(), QPoint());
    return {W->window()->windowHandle(), [Origin](QPoint At) {
                return At + Origin;
            }};
}

class Hosting : public ::testing::Test {
protected:
    void SetUp() override { WarningsSeen().clear(); }
    void TearDown() override {
        // The offscreen platform's own note, as for size hints.
        auto& Seen = WarningsSeen();
        Seen.erase(std::remove(Seen.begin(), Seen.end(), "This plugin does not support raise()"),
                   Seen.end());
        EXPECT_EQ(Seen, std::vector<std::string>{});
    }

    // The widget shows what a fresh one with its properties paints, and so does the screen.
    static void ExpectShownRight(SliderEditWidget* W, bool CheckScreen = true) {
        Settle();
        const QImage Shown = Grab(W);
        EXPECT_EQ(FirstDifference(Shown, Fresh(*W, W->window()->screen())), "");
        if (CheckScreen) {
            EXPECT_EQ(FirstDifference(OnScreen(W), Shown), "");
        }
    }
    // A click at the minimum end of the ruler takes the focus and the minimum, Up steps once.
    static void ExpectDriven(SliderEditWidget* W, const Pointer& P) {
        // As a desktop does when a dialog closes or a window is clicked.
        P.Window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(P.Window));
        P.Click(MinimumEnd(W));
        EXPECT_EQ(W->value(), W->minimum());
        EXPECT_FALSE(W->isSliderDown());
        EXPECT_TRUE(W->hasFocus());
        P.Key(Qt::Key_Up);
        EXPECT_EQ(W->value(), W->minimum() + 1);
    }
};

// Slots on the widget's own signals change it, hide it, open a modal dialog or delete it while
// the widget is inside its handling of a key, a drag or a commit.
TEST_F(Hosting, SlotsOnItsSignalsMayChangeHideBlockOrDeleteIt) {
    enum class Act { SetValue, SetRange, Hide, Dialog, DeleteLater };
    struct Input {
        const char* What;
        std::function<QMetaObject::Connection(SliderEditWidget*, std::function<void(int)>)> Hook;
        std::function<void(const Pointer&)> Drive;
        int Natural; // the value the input gives without a slot
        int Commits; // how many times it emits editingFinished
    };
    const Input Inputs[] = {
        {"Up on valueChanged",
         [](SliderEditWidget* W, std::function<void(int)> Slot) {
             return QObject::connect(W, &QAbstractSlider::valueChanged, W, Slot);
         },
         [](const Pointer& P) { P.Key(Qt::Key_Up); }, 1, 0},
        {"a drag on sliderMoved",
         [](SliderEditWidget* W, std::function<void(int)> Slot) {
             return QObject::connect(W, &QAbstractSlider::sliderMoved, W, Slot);
         },
         [](const Pointer& P) {
             P.Press(QPoint(100, 18));
             P.Move(QPoint(120, 18));
             P.Move(QPoint(159, 18));
             P.Release(QPoint(159, 18));
         },
         127, 0},
        {"typing and Enter on editingFinished",
         [](SliderEditWidget* W, std::function<void(int)> Slot) {
             return QObject::connect(W, &SliderEditWidget::editingFinished, W,
                                     [W, Slot] { Slot(W->value()); });
         },
         [](const Pointer& P) {
             P.Key('5');
             P.Key('0');
             P.Key(Qt::Key_Return);
         },
         50, 1},
    };
    const struct {
        const char* What;
        Act Action;
    } Actions[] = {{"sets the value", Act::SetValue},
                   {"narrows the range", Act::SetRange},
                   {"hides it", Act::Hide},
                   {"opens a modal dialog", Act::Dialog},
                   {"deletes it later", Act::DeleteLater}};

    for (const Input& In : Inputs) {
        for (const auto& A : Actions) {
            SCOPED_TRACE(std::string(In.What) + ", a slot that " + A.What);
            QWidget Window;
            Window.resize(320, 80);
            QPointer<SliderEditWidget> W = new SliderEditWidget(Qt::Horizontal, &Window);
            W->setGeometry(QRect(QPoint(10, 10), Size));
            Window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
            W->setFocus();
            const Pointer P = PointerOf(W);

            int Calls = 0;
            int First = 0; // the value the slot first saw
            int Finished = 0;
            QObject::connect(W, &SliderEditWidget::editingFinished, [&] { ++Finished; });
            const QMetaObject::Connection Connection =
                In.Hook(W, [&, Action = A.Action](int Value) {
                    if (Calls++ == 0)
                        First = Value;
                    switch (Action) {
                    case Act::SetValue:
                        W->setValue(7);
                        break;
                    case Act::SetRange:
                        W->setRange(10, 20);
                        break;
                    case Act::Hide:
                        W->hide();
                        break;
                    case Act::Dialog: {
                        QDialog Dialog(&Window);
                        QTimer::singleShot(0, &Dialog, &QDialog::accept);
                        Dialog.exec();
                        break;
                    }
                    case Act::DeleteLater:
                        W->deleteLater();
                        break;
                    }
                });
            In.Drive(P);
            Settle();
            EXPECT_GE(Calls, 1);

            if (A.Action == Act::DeleteLater) {
                // Gone, button held or not; the next widget in its place starts afresh.
                EXPECT_TRUE(W.isNull());
                W = new SliderEditWidget(Qt::Horizontal, &Window);
                W->setGeometry(QRect(QPoint(10, 10), Size));
                W->show();
                ExpectShownRight(W);
                ExpectDriven(W, P);
                continue;
            }
            ASSERT_FALSE(W.isNull());
            EXPECT_EQ(Finished, In.Commits);
            switch (A.Action) {
            case Act::SetValue:
                EXPECT_EQ(W->value(), 7);
                break;
            case Act::SetRange:
                EXPECT_EQ(W->minimum(), 10);
                EXPECT_EQ(W->maximum(), 20);
                EXPECT_EQ(W->value(), std::clamp(In.Natural, 10, 20));
                break;
            default:
                // As for QSlider: what the input gave up to the slot; a drag that lost its
                // widget to a hidden state or to a modal dialog ends there.
                EXPECT_EQ(W->value(), First);
                break;
            }
            EXPECT_EQ(W->isVisible(), A.Action != Act::Hide);
            EXPECT_EQ(W->text(), QString::number(W->value()));

            // Shown again, it shows its state and goes on as before.
            QObject::disconnect(Connection);
            W->show();
            ExpectShownRight(W);
            ExpectDriven(W, P);
            ExpectShownRight(W);
        }
    }
}

// A drag goes on wherever the pointer goes while the button is held, as QSlider's does: past the
// ends of the ruler it takes the end, over the widget's other parts and out of the widget too.
TEST_F(Hosting, ADragFollowsThePointerPastTheEndsAndOutOfTheWidget) {
    const struct {
        const char* What;
        QPoint To; // in the widget, which sits at (10, 10) of its window
        int Value;
    } Cases[] = {
        {"the end of the ruler", {159, 18}, 127},
        {"over the spin buttons", {185, 18}, 127},
        {"out of the widget to the right", {250, 18}, 127},
        {"out of the widget to the left", {-5, 18}, -128},
        {"out of the widget below the end", {159, 50}, 127},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.What);
        QWidget Window;
        Window.resize(320, 80);
        auto* W = new SliderEditWidget(Qt::Horizontal, &Window);
        // The positions above are those of the classic readout's width.
        W->setDisplayWidth(30);
        W->setGeometry(QRect(QPoint(10, 10), Size));
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        std::vector<int> Moved;
        QObject::connect(W, &QAbstractSlider::sliderMoved, [&](int V) { Moved.push_back(V); });
        const Pointer P = PointerOf(W);
        P.Press(QPoint(100, 18));
        P.Move(QPoint(120, 18));
        P.Move(C.To);
        EXPECT_TRUE(W->isSliderDown());
        EXPECT_EQ(W->value(), C.Value);
        P.Release(C.To);
        EXPECT_EQ(W->value(), C.Value);
        EXPECT_FALSE(W->isSliderDown());
        EXPECT_EQ(Moved, (std::vector<int>{12, 51, C.Value}))
            << "one at the press and one for each move";
        ExpectShownRight(W);
    }
}

// The widget in hosts that paint it through another widget or window.
TEST_F(Hosting, InTheHostsOfOrdinaryPrograms) {
    struct Hosted {
        std::unique_ptr<QWidget> Top;
        Pointer Input;
        bool OnScreen = true; // the widget's pixels sit one for one in a window
    };
    struct Host {
        const char* What;
        std::function<Hosted(SliderEditWidget*)> Make;
        std::function<void(Hosted&, SliderEditWidget*)> Change; // a change of the host
    };
    const Host Hosts[] = {
        {"a proxy in a scaled and rotated graphics view",
         [](SliderEditWidget* W) {
             auto View = std::make_unique<QGraphicsView>();
             auto* Scene = new QGraphicsScene(View.get());
             View->setScene(Scene);
             QGraphicsProxyWidget* Proxy = Scene->addWidget(W);
             View->rotate(90);
             View->scale(2, 2);
             View->resize(480, 480);
             QGraphicsView* V = View.get();
             return Hosted{
                 std::move(View),
                 {nullptr,
                  [V, Proxy](QPoint At) {
                      return V->viewport()->mapTo(
                          V, V->mapFromScene(Proxy->mapToScene(QPointF(At) + QPointF(0.5, 0.5))));
                  }},
                 false};
         },
         [](Hosted& H, SliderEditWidget*) {
             static_cast<QGraphicsView*>(H.Top.get())->rotate(-45);
         }},
        {"a floating dock",
         [](SliderEditWidget* W) {
             auto Main = std::make_unique<QMainWindow>();
             Main->setCentralWidget(new QWidget);
             auto* Dock = new QDockWidget(QStringLiteral("Level"), Main.get());
             Dock->setWidget(W);
             Main->addDockWidget(Qt::LeftDockWidgetArea, Dock);
             Dock->setFloating(true);
             Main->resize(400, 200);
             return Hosted{std::move(Main), {}};
         },
         [](Hosted& H, SliderEditWidget*) {
             H.Top->findChild<QDockWidget*>()->setFloating(false);
         }},
        {"an MDI subwindow",
         [](SliderEditWidget* W) {
             auto Area = std::make_unique<QMdiArea>();
             Area->addSubWindow(W);
             Area->resize(400, 300);
             return Hosted{std::move(Area), {}};
         },
         [](Hosted& H, SliderEditWidget*) {
             H.Top->findChild<QMdiSubWindow*>()->showMaximized();
         }},
    };
    for (const Host& H : Hosts) {
        SCOPED_TRACE(H.What);
        auto* W = new SliderEditWidget(Qt::Horizontal);
        W->resize(Size);
        W->setMinimumSize(Size);
        Hosted Made = H.Make(W);
        Made.Top->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Made.Top.get()));
        if (Made.OnScreen) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(W->window()));
            Made.Input = PointerOf(W);
        } else {
            Made.Input.Window = Made.Top->windowHandle();
        }
        ExpectShownRight(W, Made.OnScreen);
        ExpectDriven(W, Made.Input);
        ExpectShownRight(W, Made.OnScreen);
        if (!Made.OnScreen) {
            // At a quarter turn and twice the size, the centre of each pixel of the widget falls
            // on a 2 x 2 block of the view in the widget's own colour.
            const QImage View = Rgb(Made.Top->screen()->grabWindow(Made.Top->winId()).toImage());
            const QImage Own = Grab(W);
            int Differing = 0;
            for (int Y = 0; Y < Own.height(); ++Y)
                for (int X = 0; X < Own.width(); ++X)
                    Differing += View.pixel(Made.Input.ToWindow(QPoint(X, Y))) != Own.pixel(X, Y);
            EXPECT_EQ(Differing, 0);
        }
        H.Change(Made, W);
        Settle();
        if (Made.OnScreen)
            Made.Input = PointerOf(W);
        W->setValue(40);
        ExpectShownRight(W, Made.OnScreen);
        ExpectDriven(W, Made.Input);
        ExpectShownRight(W, Made.OnScreen);
    }
}

// A scroll area shows part of the widget; each scroll exposes a strip of it, which the widget
// paints alone.
TEST_F(Hosting, AScrolledAreaShowsTheWidgetsOwnPixels) {
    QScrollArea Area;
    auto* W = new SliderEditWidget(Qt::Vertical);
    W->resize(60, 280);
    Area.setWidget(W);
    Area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Area.resize(120, 140 + 2 * Area.frameWidth());
    Area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Area));
    ASSERT_EQ(Area.viewport()->height(), 140);
    QScrollBar* Bar = Area.verticalScrollBar();
    ASSERT_EQ(Bar->maximum(), 140);

    const auto ExpectVisiblePart = [&] {
        Settle();
        const QRect Visible(0, Bar->value(), W->width(), 140);
        EXPECT_EQ(FirstDifference(OnScreen(W, Visible), Grab(W).copy(Visible)), "");
    };
    for (int To : {70, 77, 140, 133, 50, 0, 140}) {
        SCOPED_TRACE("scrolled to " + std::to_string(To));
        Bar->setValue(To);
        ExpectVisiblePart();
    }
    // Half of it shows while it changes: the part that shows changes with it.
    Bar->setValue(70);
    for (int Value : {-128, 100, 5}) {
        SCOPED_TRACE(Value);
        W->setValue(Value);
        ExpectVisiblePart();
        EXPECT_EQ(FirstDifference(Grab(W), Fresh(*W)), "");
    }
    W->setFocus();
    QTest::keyClick(Area.windowHandle(), Qt::Key_Up);
    EXPECT_EQ(W->value(), 6);
    ExpectVisiblePart();
}

// Colours set by a style sheet's qproperty- rules, as for any property of a widget.
TEST_F(Hosting, AStyleSheetSetsItsColours) {
    struct Case {
        const char* Rule;
        const char* Property;
        QColor Color;
    };
    const Case Cases[] = {
        {"SliderEditWidget { qproperty-displayTextColor: red; }", "displayTextColor", Qt::red},
        {"SliderEditWidget { qproperty-displayBackgroundColor: #102030; }",
         "displayBackgroundColor", QColor(0x10, 0x20, 0x30)},
        {"QAbstractSlider { qproperty-rulerColor: rgb(200, 100, 50); }", "rulerColor",
         QColor(200, 100, 50)},
        {"#level { qproperty-tickColor: blue; }", "tickColor", Qt::blue},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Rule);
        QWidget Window;
        Window.resize(300, 80);
        Window.setStyleSheet(QString::fromLatin1(C.Rule));
        auto* W = new SliderEditWidget(Qt::Horizontal, &Window);
        W->setObjectName(QStringLiteral("level"));
        W->setGeometry(QRect(QPoint(10, 10), Size));
        W->setValue(88);
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        EXPECT_EQ(W->property(C.Property).value<QColor>().rgb(), C.Color.rgb());
        ExpectShownRight(W);
        const QImage Shown = Grab(W);
        // The colour is painted: the fresh widget without it paints otherwise.
        SliderEditWidget Plain(Qt::Horizontal);
        Plain.resize(Size);
        Plain.setValue(88);
        EXPECT_NE(FirstDifference(Grab(&Plain), Shown), "");
        EXPECT_TRUE(Contains(Shown, C.Color.rgb()));
        ExpectDriven(W, PointerOf(W));
        ExpectShownRight(W);
    }
}

// A window moved from a screen at scale 1 to one at scale 2 and back: the widget paints at each
// screen's scale, and back at 1 exactly as it did before. The suite runs this program with two
// screens, the second at scale 2.
TEST_F(Hosting, AWindowMovedBetweenScreensOfDifferentScale) {
    const QList<QScreen*> Screens = QGuiApplication::screens();
    if (Screens.size() < 2)
        GTEST_SKIP() << "one screen only";
    QScreen* Single = Screens[0];
    QScreen* Double = Screens[1];
    ASSERT_EQ(Single->devicePixelRatio(), 1);
    ASSERT_EQ(Double->devicePixelRatio(), 2);

    QWidget Window;
    Window.resize(240, 60);
    Window.move(Single->geometry().topLeft() + QPoint(50, 50));
    auto* W = new SliderEditWidget(Qt::Horizontal, &Window);
    W->setGeometry(QRect(QPoint(10, 10), Size));
    W->setValue(-33);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    ASSERT_EQ(Window.screen(), Single);
    ExpectShownRight(W);
    const QImage AtOne = Grab(W);

    struct Step {
        QScreen* To;
        qreal Ratio;
    };
    for (const Step& S : {Step{Double, 2}, Step{Single, 1}, Step{Double, 2}}) {
        SCOPED_TRACE(S.Ratio);
        W->setValue(-33);
        Window.move(S.To->geometry().topLeft() + QPoint(50, 50));
        Settle();
        ASSERT_EQ(Window.screen(), S.To);
        EXPECT_EQ(W->devicePixelRatioF(), S.Ratio);
        const QImage Shown = Grab(W);
        EXPECT_EQ(Shown.size(), Size * S.Ratio);
        if (S.Ratio == 1) {
            EXPECT_EQ(FirstDifference(Shown, AtOne), "");
        }
        // The offscreen platform hands back only a scaled window's top left part, its size in
        // device-independent pixels: the screen is read at scale 1 only.
        ExpectShownRight(W, S.Ratio == 1);
        ExpectDriven(W, PointerOf(W));
        ExpectShownRight(W, S.Ratio == 1);
    }
}

} // namespace
