// SPDX-License-Identifier: MIT
#pragma once

// What the native look's tests share: pictures of the look and of the stock widgets over the
// window's colour, and a readable comparison of two.

#include "style/NativeLook.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <string>

inline QImage Blank(QSize Size, const QPalette& Palette) {
    QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Palette.color(QPalette::Window));
    return Image;
}

inline QImage Paint(const TNativeState& State, const TNativeLayout& Layout) {
    QImage Image = Blank(State.Size, State.Palette);
    QPainter Painter(&Image);
    PaintNative(&Painter, State, Layout);
    return Image;
}

// A real widget as it draws itself, over its window's colour. Fusion picks its ticks' colour
// while it fills its pixmap cache, so a slider's first paint at a size differs from its later
// ones: the later, lasting look is the one to compare with.
inline QImage Render(QWidget& Widget) {
    QImage Image = Blank(Widget.size(), Widget.palette());
    Widget.render(&Image, QPoint(), QRegion(), QWidget::DrawChildren);
    Image = Blank(Widget.size(), Widget.palette());
    Widget.render(&Image, QPoint(), QRegion(), QWidget::DrawChildren);
    return Image;
}

// Where two images of one size differ first, for a readable failure; empty when they do not.
inline std::string Difference(const QImage& Mine, const QImage& Real) {
    if (Mine.size() != Real.size())
        return "sizes differ";
    int Count = 0;
    std::string First;
    for (int Y = 0; Y < Mine.height(); ++Y)
        for (int X = 0; X < Mine.width(); ++X)
            if (Mine.pixel(X, Y) != Real.pixel(X, Y) && Count++ == 0)
                First = "at " + std::to_string(X) + "," + std::to_string(Y) + ": " +
                        QColor(Mine.pixel(X, Y)).name().toStdString() + " drawn, " +
                        QColor(Real.pixel(X, Y)).name().toStdString() + " real";
    return Count ? std::to_string(Count) + " pixels differ, first " + First : "";
}
