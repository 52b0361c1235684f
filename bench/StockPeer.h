// SPDX-License-Identifier: MIT
#pragma once
// What the paint benchmarks measure the editor against: the stock widgets that do the same job,
// and the timing of one operation.

#include <QBoxLayout>
#include <QImage>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

#include <algorithm>
#include <chrono>

// Nanoseconds per call of Op: the best of several batches of about 10 ms each.
template <typename F> double NsPerOp(F&& Op) {
    using Clock = std::chrono::steady_clock;
    int Batch = 1;
    for (;;) {
        const auto T0 = Clock::now();
        for (int I = 0; I < Batch; ++I)
            Op();
        if (Clock::now() - T0 > std::chrono::milliseconds(10))
            break;
        Batch *= 2;
    }
    double Best = 1e300;
    for (int Round = 0; Round < 7; ++Round) {
        const auto T0 = Clock::now();
        for (int I = 0; I < Batch; ++I)
            Op();
        const std::chrono::duration<double, std::nano> Elapsed = Clock::now() - T0;
        Best = std::min(Best, Elapsed.count() / Batch);
    }
    return Best;
}

// A slider beside (or under) a spin box, rendered into an image of their size.
class TStockPeer {
public:
    TStockPeer(bool Horizontal, int Width, int Height)
        : FImage(Width, Height, QImage::Format_ARGB32_Premultiplied) {
        auto* Layout = Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(&FWidget))
                                  : static_cast<QBoxLayout*>(new QVBoxLayout(&FWidget));
        Layout->setContentsMargins(0, 0, 0, 0);
        Layout->setSpacing(2);
        auto* Spin = new QSpinBox;
        Spin->setRange(-128, 127);
        auto* Slider = new QSlider(Horizontal ? Qt::Horizontal : Qt::Vertical);
        Slider->setRange(-128, 127);
        Slider->setTickPosition(QSlider::TicksBothSides);
        Slider->setTickInterval(25);
        if (Horizontal) {
            Layout->addWidget(Slider, 1);
            Layout->addWidget(Spin);
        } else {
            Layout->addWidget(Spin);
            Layout->addWidget(Slider, 1);
        }
        FWidget.resize(Width, Height);
        FWidget.ensurePolished();
        Layout->activate();
    }
    void Render() { FWidget.render(&FImage); }

private:
    QWidget FWidget;
    QImage FImage;
};
