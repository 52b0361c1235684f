// SPDX-License-Identifier: MIT
// Writes PNG pictures of TSliderEdit in a range of states into the folder given on the command
// line, for people to look at and for the API reference: both layouts, each pressed part, the
// focus frame, the tick styles, the bevel styles, a dark desktop scheme, and the control on a
// desktop of scale 2. Then the same control as the widget library's widgets show it in a Qt
// window: a readout with a suffix, a value being typed into the readout, the ruler's scales and
// a soft range, and the real-valued widget's gain and frequency. Last, both appearances, the
// classic one and the native one the style draws, in both orientations under Fusion, Windows,
// Fusion with a dark palette and a style sheet, and the native widget in a row between a
// QSpinBox and a QSlider.
//
//     render_slideredit OUTPUT_FOLDER [SCALE]
//
// SCALE (default 1) enlarges every picture by whole pixels so single pixels can be told apart;
// a picture drawn at a desktop scale is enlarged from its device pixels.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>

#include <SliderEdit/DoubleSliderEditWidget.h>
#include <SliderEdit/SliderEditWidget.h>

#include "controls/KTValEdt.h"
#include "platform/components/Forms.h"
#include "platform/core/WinApi.h"
#include "platform/drawing/Canvas.h"

// Arranges the display state that only input would otherwise set.
struct TSliderEditProbe {
    static void SetPressed(TSliderEdit& C, int Part) { C.FPressed = Part; }
    static void SetMouseHeld(TSliderEdit& C, bool Held) { C.FMouseHeld = Held; }
};

namespace {

struct TState {
    const char* Name;
    std::function<void(TSliderEdit&)> Arrange;
};

// The form's control: 201 x 36, horizontal, otherwise the construction defaults.
void MakeHorizontal(TSliderEdit& C) {
    C.SetRulerDirection(rdHorizontal);
    C.SetWidth(201);
    C.SetHeight(36);
}

// A dark desktop: the system colours the host would take from a dark Qt palette (its Button,
// Dark, ButtonText, Light, Shadow, Midlight, Window and Text roles).
void UseDarkScheme() {
    const struct {
        int Index;
        uint32_t Rgb; // 0x00BBGGRR
    } Colors[] = {
        {COLOR_BTNFACE, 0x353535},      {COLOR_BTNSHADOW, 0x232323},  {COLOR_BTNTEXT, 0xE6E6E6},
        {COLOR_BTNHIGHLIGHT, 0x5A5A5A}, {COLOR_3DDKSHADOW, 0x141414}, {COLOR_3DLIGHT, 0x424242},
        {COLOR_WINDOWFRAME, 0x141414},  {COLOR_MENU, 0x353535},       {COLOR_WINDOW, 0x2A2A2A},
        {COLOR_WINDOWTEXT, 0xE6E6E6},   {COLOR_MENUTEXT, 0xE6E6E6},
    };
    for (const auto& C : Colors)
        SetSysColor(C.Index, C.Rgb);
}

bool SaveScaled(const TBitmap& Image, int Scale, const std::string& Path) {
    if (Scale <= 1)
        return Image.SaveToFile(Path);
    TBitmap Big;
    Big.SetSize(Image.DeviceWidth() * Scale, Image.DeviceHeight() * Scale);
    for (int Y = 0; Y < Big.Height(); ++Y) {
        uint32_t* Row = Big.ScanLine(Y);
        const uint32_t* Src = Image.ScanLine(Y / Scale);
        for (int X = 0; X < Big.Width(); ++X)
            Row[X] = Src[X / Scale];
    }
    return Big.SaveToFile(Path);
}

// A picture of one of the widget library's widgets in a window of a Qt program, shown, active
// and with the focus, as the user meets it, so that keys reach it as they would from the window
// system.
struct TWidgetState {
    const char* Name;
    // Makes the horizontal widget in the window.
    std::function<QWidget*(QWidget* Window)> Make;
    // Sets it up once it has the focus.
    std::function<void(QWidget&)> Arrange;
};

// A state of a widget of the class W: Arrange is given the widget.
template <class W> TWidgetState State(const char* Name, std::function<void(W&)> Arrange) {
    return {Name, [](QWidget* Window) -> QWidget* { return new W(Qt::Horizontal, Window); },
            [Arrange](QWidget& Widget) {
                Arrange(static_cast<W&>(Widget));
            }};
}

// A gain control: the range and suffix of a level in decibels, the readout wide enough for them.
void MakeGain(SliderEditWidget& W) {
    W.setRange(-60, 12);
    W.setValue(-12);
    W.setSuffix(QStringLiteral(" dB"));
    W.setDisplayWidth(54);
}

// The same gain in tenths of a decibel.
void MakeDoubleGain(DoubleSliderEditWidget& W) {
    W.setDecimals(1);
    W.setRange(-60, 12);
    W.setValue(-6.5);
    W.setSuffix(QStringLiteral(" dB"));
    W.setDisplayWidth(54);
}

// A frequency in hertz across the range of hearing, on the logarithmic scale.
void MakeFrequency(DoubleSliderEditWidget& W) {
    W.setDecimals(0);
    W.setRange(20, 20000);
    W.setScale(DoubleSliderEditWidget::LogarithmicScale);
    W.setValue(632);
    W.setSuffix(QStringLiteral(" Hz"));
    W.setDisplayWidth(54);
}

// Presses and releases a key where the focus is, as the window system delivers it.
void Type(Qt::Key Key, const QString& Text = {}) {
    QWidget* Target = QApplication::focusWidget();
    if (Target == nullptr)
        return;
    QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(Target, &Press);
    QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(Target, &Release);
}

// Shows the window and waits until it is active; false if it never becomes so.
bool ShowActive(QWidget& W) {
    W.show();
    W.activateWindow();
    for (int Round = 0; Round < 1000 && !W.isActiveWindow(); ++Round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return W.isActiveWindow();
}

// Writes the widget's pictures; the number that could not be written.
int RenderWidgets(const std::filesystem::path& Folder, int Scale) {
    const std::vector<TWidgetState> States = {
        State<SliderEditWidget>("suffix", MakeGain),
        State<SliderEditWidget>("editing",
                                [](SliderEditWidget& W) {
                                    MakeGain(W);
                                    // A minus starts typing; the digits after it go to the
                                    // readout's editor.
                                    Type(Qt::Key_Minus, QStringLiteral("-"));
                                    Type(Qt::Key_2, QStringLiteral("2"));
                                    Type(Qt::Key_4, QStringLiteral("4"));
                                }),
        // The ruler's scales: decades at equal distances, the powers of ten ticked; a power that
        // gives the low end more of the ruler, its ticks every 10 crowding towards the high end.
        State<SliderEditWidget>("scale-log",
                                [](SliderEditWidget& W) {
                                    W.setRange(1, 1000);
                                    W.setScale(SliderEditWidget::LogarithmicScale);
                                    W.setValue(100);
                                }),
        State<SliderEditWidget>("scale-power",
                                [](SliderEditWidget& W) {
                                    W.setRange(0, 100);
                                    W.setExponent(3);
                                    W.setTickInterval(10);
                                    W.setValue(50);
                                }),
        // A soft range of -20..20 within -100..100: the value 60 shows in full while the thumb
        // stays at the ruler's end.
        State<SliderEditWidget>("soft-range",
                                [](SliderEditWidget& W) {
                                    W.setRange(-100, 100);
                                    W.setSoftMinimum(-20);
                                    W.setSoftMaximum(20);
                                    W.setValue(60);
                                }),
        State<DoubleSliderEditWidget>("double-gain", MakeDoubleGain),
        State<DoubleSliderEditWidget>("double-frequency", MakeFrequency),
    };
    int Failures = 0;
    for (const TWidgetState& State : States) {
        QWidget Window;
        Window.resize(201, 36);
        QWidget* Widget = State.Make(&Window);
        Widget->resize(Window.size());
        const std::string Path =
            (Folder / (std::string("horizontal-") + State.Name + ".png")).string();
        if (!ShowActive(Window)) {
            std::fprintf(stderr, "cannot draw %s: the window never became active\n", Path.c_str());
            ++Failures;
            continue;
        }
        Widget->setFocus(Qt::OtherFocusReason);
        State.Arrange(*Widget);
        QImage Image = Widget->grab().toImage();
        if (Scale > 1)
            Image =
                Image.scaled(Image.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (Image.save(QString::fromStdString(Path))) {
            std::printf("%s\n", Path.c_str());
        } else {
            std::fprintf(stderr, "cannot write %s\n", Path.c_str());
            ++Failures;
        }
    }
    return Failures;
}

// Saves Image, enlarged by Scale; false when it could not be written.
bool SaveWidgetImage(QImage Image, int Scale, const std::string& Path) {
    if (Scale > 1)
        Image = Image.scaled(Image.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!Image.save(QString::fromStdString(Path))) {
        std::fprintf(stderr, "cannot write %s\n", Path.c_str());
        return false;
    }
    std::printf("%s\n", Path.c_str());
    return true;
}

// The looks an application may give its widgets: a style, with its own palette or a dark one,
// or under a style sheet.
struct TLook {
    const char* Name;
    const char* Style;
    bool Dark;
    const char* Sheet;
};

QPalette DarkPalette() {
    QPalette Dark(QColor(0x35, 0x35, 0x35));
    Dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    Dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    Dark.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    Dark.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    Dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return Dark;
}

// Writes both appearances of the widget at 42 of 0..100 under each look, horizontal (201 pixels
// wide) and vertical, at the heights and widths their size hints ask for, and the native widget
// between a QSpinBox and a QSlider at their hints; the number that could not be written.
int RenderAppearances(const std::filesystem::path& Folder, int Scale) {
    const TLook Looks[] = {
        {"fusion", "Fusion", false, ""},
        {"windows", "Windows", false, ""},
        {"fusion-dark", "Fusion", true, ""},
        {"style-sheet", "Fusion", false,
         "QAbstractSlider::groove:horizontal { background: #c8d4e0; height: 4px; }"
         "QAbstractSlider::groove:vertical { background: #c8d4e0; width: 4px; }"
         "QAbstractSlider::sub-page:horizontal { background: #3a78c0; height: 4px; }"
         "QAbstractSlider::add-page:vertical { background: #3a78c0; width: 4px; }"
         "QAbstractSlider::handle:horizontal { background: #3a78c0; width: 12px;"
         " margin: -6px 0; border-radius: 6px; }"
         "QAbstractSlider::handle:vertical { background: #3a78c0; height: 12px;"
         " margin: 0 -6px; border-radius: 6px; }"
         "QAbstractSpinBox { border: 1px solid #3a78c0; border-radius: 3px;"
         " background: #f4f8fc; }"},
    };
    const QString Style = QApplication::style()->name();
    const QPalette Palette = QApplication::palette();
    int Failures = 0;
    for (const TLook& Look : Looks) {
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(Look.Style)));
        QApplication::setPalette(Look.Dark ? DarkPalette()
                                           : QApplication::style()->standardPalette());
        for (const bool Native : {false, true})
            for (const Qt::Orientation Orientation : {Qt::Horizontal, Qt::Vertical}) {
                QWidget Window;
                Window.setStyleSheet(QString::fromLatin1(Look.Sheet));
                auto* Widget = new SliderEditWidget(Orientation, &Window);
                Widget->setRange(0, 100);
                Widget->setValue(42);
                if (Native)
                    Widget->setAppearance(SliderEditWidget::NativeAppearance);
                const QSize Hint = Widget->sizeHint();
                Widget->resize(Orientation == Qt::Horizontal ? QSize(201, Hint.height())
                                                             : QSize(Hint.width(), 160));
                Window.resize(Widget->size());
                Window.show();
                QCoreApplication::processEvents();
                const std::string Path =
                    (Folder /
                     (std::string(Orientation == Qt::Horizontal ? "horizontal-" : "vertical-") +
                      (Native ? "native-" : "classic-") + Look.Name + ".png"))
                        .string();
                Failures += !SaveWidgetImage(Window.grab().toImage(), Scale, Path);
            }
        // In a row, as a dialog lays out the native widget between the stock ones.
        QWidget Row;
        Row.setStyleSheet(QString::fromLatin1(Look.Sheet));
        auto* Lay = new QHBoxLayout(&Row);
        auto* Box = new QSpinBox;
        Box->setRange(0, 100);
        Box->setValue(42);
        auto* Widget = new SliderEditWidget(Qt::Horizontal);
        Widget->setRange(0, 100);
        Widget->setValue(42);
        Widget->setAppearance(SliderEditWidget::NativeAppearance);
        auto* Slider = new QSlider(Qt::Horizontal);
        Slider->setRange(0, 100);
        Slider->setValue(42);
        Slider->setTickPosition(QSlider::TicksBothSides);
        Slider->setTickInterval(10);
        Lay->addWidget(Box);
        Lay->addWidget(Widget, 1);
        Lay->addWidget(Slider);
        Row.resize(420, Row.sizeHint().height());
        Row.show();
        QCoreApplication::processEvents();
        Failures += !SaveWidgetImage(
            Row.grab().toImage(), Scale,
            (Folder / (std::string("horizontal-native-row-") + Look.Name + ".png")).string());
    }
    QApplication::setStyle(QStyleFactory::create(Style));
    QApplication::setPalette(Palette);
    return Failures;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [SCALE]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path Folder = argv[1];
    const int Scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    std::error_code Error;
    std::filesystem::create_directories(Folder, Error);
    if (Error) {
        std::fprintf(stderr, "cannot create %s: %s\n", Folder.c_str(), Error.message().c_str());
        return 1;
    }

    Application->InitializeOffscreen();

    using P = TSliderEditProbe;
    const std::vector<TState> States = {
        {"default",
         [](TSliderEdit&) {
         }},
        {"pressed-inc",
         [](TSliderEdit& C) {
             P::SetPressed(C, 0);
         }},
        {"pressed-dec",
         [](TSliderEdit& C) {
             P::SetPressed(C, 1);
         }},
        {"pressed-zero",
         [](TSliderEdit& C) {
             P::SetPressed(C, 2);
         }},
        {"focus",
         [](TSliderEdit& C) {
             C.SetFocusRect(true);
             C.SetFocus();
         }},
        {"focus-mouse-held",
         [](TSliderEdit& C) {
             C.SetFocusRect(true);
             C.SetFocus();
             P::SetMouseHeld(C, true);
         }},
        {"ticks-none",
         [](TSliderEdit& C) {
             C.SetTickStyle(tsNone);
         }},
        {"ticks-minmax",
         [](TSliderEdit& C) {
             C.SetTickStyle(tsMinMax);
         }},
        {"ticks-zero-outside",
         [](TSliderEdit& C) {
             C.SetMaxValue(100);
             C.SetMinValue(10);
         }},
        {"bevel-lowered-2",
         [](TSliderEdit& C) {
             C.SetBevelStyle(bvLowered);
             C.SetBevelWidth(2);
         }},
        {"bevel-none",
         [](TSliderEdit& C) {
             C.SetBevelStyle(bvNone);
         }},
        {"bevel-space-3",
         [](TSliderEdit& C) {
             C.SetBevelStyle(bvSpace);
             C.SetBevelWidth(3);
         }},
        {"value-min",
         [](TSliderEdit& C) {
             C.SetValue(C.MinValue());
         }},
        {"value-max",
         [](TSliderEdit& C) {
             C.SetValue(C.MaxValue());
         }},
        {"value-negative-wide",
         [](TSliderEdit& C) {
             C.SetMinValue(-2000000000);
             C.SetValue(-1999999999);
         }},
        {"border-4",
         [](TSliderEdit& C) {
             C.SetBorderWidth(4);
         }},
        {"desktop-scale-2",
         [](TSliderEdit& C) {
             C.Perform(CM_SCALECHANGED, 2, 0);
         }},
        {"dark-scheme",
         [](TSliderEdit&) {
             UseDarkScheme();
         }},
        {"dark-scheme-focus-pressed-dec",
         [](TSliderEdit& C) {
             UseDarkScheme();
             C.SetFocusRect(true);
             C.SetFocus();
             P::SetPressed(C, 1);
         }},
    };

    int Failures = 0;
    for (bool Horizontal : {true, false}) {
        for (const TState& State : States) {
            TSliderEdit Control(nullptr);
            if (Horizontal)
                MakeHorizontal(Control);
            State.Arrange(Control);
            Control.Perform(WM_PAINT, 0, 0);
            const std::string Path =
                (Folder /
                 (std::string(Horizontal ? "horizontal-" : "vertical-") + State.Name + ".png"))
                    .string();
            if (SaveScaled(Control.WindowImage(), Scale, Path)) {
                std::printf("%s\n", Path.c_str());
            } else {
                std::fprintf(stderr, "cannot write %s\n", Path.c_str());
                ++Failures;
            }
            // Each state starts from the classic colours.
            ResetSysColors();
        }
    }
    Failures += RenderWidgets(Folder, Scale);
    Failures += RenderAppearances(Folder, Scale);
    Application->Shutdown();
    return Failures == 0 ? 0 : 1;
}
