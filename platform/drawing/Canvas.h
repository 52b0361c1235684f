// SPDX-License-Identifier: MIT
#pragma once

// Canvases and bitmaps.
//
// A canvas draws into a bitmap's 32-bit pixels with the classic raster rules, implemented here so
// that every pixel is predictable: lines leave out their end point, rectangles leave out their
// right column and bottom row, polygons are filled with the brush and outlined with the pen.
// Text reaches the same pixels through the canvas's device context.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/core/Classes.h"
#include "platform/core/Types.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Text.h"

class TBitmap;
struct TPixelSurface;

class TCanvas : public TPersistent {
public:
    // A canvas that draws into Target's pixels (or, without a target, only measures until it is
    // given a handle).
    explicit TCanvas(TBitmap* Target = nullptr);
    ~TCanvas() override;

    TPen* Pen() const { return FPen.get(); }
    TBrush* Brush() const { return FBrush.get(); }
    TFont* Font() const { return FFont.get(); }

    // The device context, with the canvas's font, text colour and background selected into it.
    HDC Handle();
    // Attaches a device context the caller owns; 0 detaches it.
    void SetHandle(HDC Value);

    // The drawable area: (0, 0, width, height) of the target, empty without one.
    TRect ClipRect() const;

    TPoint PenPos() const { return FPenPos; }
    void MoveTo(int X, int Y);
    // Draws from the pen position to (X, Y), leaving out (X, Y), and moves the pen there.
    void LineTo(int X, int Y);
    // Outlines with the pen and fills with the brush; right column and bottom row excluded.
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
    // Fills with the brush colour; right column and bottom row excluded.
    void FillRect(const TRect& R);
    // Fills with the brush and outlines the closed path with the pen.
    void Polygon(std::span<const TPoint> Points);
    TColor Pixels(int X, int Y);
    void SetPixels(int X, int Y, TColor Color);
    // Copies Graphic's pixels with its top-left corner at (X, Y).
    void Draw(int X, int Y, TBitmap* Graphic);
    // Copies the part Part of Graphic, a bitmap of the target's scale, to the same place here.
    void DrawPart(const TRect& Part, TBitmap* Graphic);
    int TextHeight(const String& Text);
    int TextWidth(const String& Text);

private:
    TPixelSurface Surface() const;

    TBitmap* FTargetBitmap;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TFont> FFont;
    HDC FHandle = nullptr;
    bool FOwnsHandle = false;
    TPoint FPenPos;
};

// The largest scale a bitmap takes.
constexpr int kMaxBitmapScale = 16;

// An off-screen image of 32-bit pixels, 0xFFRRGGBB each, rows top to bottom.
//
// Its size is in logical pixels. At a scale N every logical pixel is N x N device pixels: the
// canvas's lines, fills, polygons and pixels cover whole blocks, so the picture is the scale-1
// picture enlarged, while text is drawn at device resolution. Scale 1 is the plain bitmap.
//
// A canvas's Draw of a bitmap that covers the whole target (the same size and scale, at (0, 0))
// copies no pixels: the two bitmaps share them until either is drawn on, which copies them
// then. Pixels that no bitmap holds any more wait, a few of them, on their thread for the next
// bitmap that needs as many, so a picture drawn afresh at every paint allocates nothing once
// the first paints are done. A bitmap and those it shares pixels with belong to one thread.
class TBitmap : public TPersistent {
public:
    TBitmap();
    ~TBitmap() override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Resizing keeps the pixels of the common area; new pixels are white. Each side is cut to
    // kMaxSide, what a classic desktop allows a window; drawing beyond it is clipped.
    void SetWidth(int Value) { SetSize(Value, FHeight); }
    void SetHeight(int Value) { SetSize(FWidth, Value); }
    // Throws std::bad_alloc, as any allocation too large does, when the device size at the
    // current scale leaves the int range.
    void SetSize(int AWidth, int AHeight);
    static constexpr int kMaxSide = 32767;

    int Scale() const { return FScale; }
    // Device pixels per logical pixel along each axis; a value outside 1..kMaxBitmapScale takes
    // the nearest of them. The logical size stays and the picture is kept, enlarged or reduced.
    void SetScale(int Value);
    int DeviceWidth() const { return FWidth * FScale; }
    int DeviceHeight() const { return FHeight * FScale; }

    // Made when first asked for: a bitmap that is only drawn onto another one's canvas, or
    // shown, needs none.
    TCanvas* Canvas();

    // A row of device pixels, DeviceWidth() of them. Writable rows are the bitmap's own: pixels
    // it shares are copied first.
    uint32_t* ScanLine(int Row) { return Bits() + static_cast<size_t>(Row) * DeviceWidth(); }
    const uint32_t* ScanLine(int Row) const {
        return ConstBits() + static_cast<size_t>(Row) * DeviceWidth();
    }
    // The colour of one logical pixel as a TColor (0x00BBGGRR), read at the top-left device
    // pixel of its block; outside the bitmap, -1.
    TColor PixelColor(int X, int Y) const;
    // The colour of one device pixel; outside the bitmap, -1.
    TColor DevicePixelColor(int X, int Y) const;

    // Lets go of the pixels, keeping the size and scale; they come back white when next asked
    // for. For a picture drawn afresh before each use.
    void ReleasePixels();
    // Whether the bitmap holds pixels of its own or shared ones (not before they are first
    // asked for, nor after ReleasePixels).
    bool HoldsPixels() const { return FBuffer != nullptr; }
    // Counts the changes of the picture: each drawing on it (each time its writable pixels are
    // asked for), each new size or scale, and each sharing or letting go of its pixels. An
    // unchanged count means an unchanged picture.
    uint64_t Changes() const { return FChanges; }
    // Whether the two bitmaps show the same pixels without a copy (see above).
    bool SharesPixelsWith(const TBitmap& Other) const {
        return FBuffer != nullptr && FBuffer == Other.FBuffer;
    }

    // Writes the picture, every device pixel, as a PNG file; returns false when it cannot be
    // written.
    bool SaveToFile(const String& FileName) const;

    // Pixels that one or more bitmaps show; the drawing layer's own.
    struct TPixelBuffer;

private:
    friend class TCanvas;

    void Reallocate(int AWidth, int AHeight, int AScale);
    size_t DeviceCount() const {
        return static_cast<size_t>(DeviceWidth()) * static_cast<size_t>(DeviceHeight());
    }
    // The pixels to draw on, made (all white) when they are first asked for, and copied when
    // they are shared: a bitmap that is sized but never drawn on or read, such as the picture
    // of a control that is never shown, holds none.
    uint32_t* Bits();
    // The pixels to read, made (all white) when they are first asked for; shared ones stay
    // shared.
    const uint32_t* ConstBits() const;
    // Shows Source's pixels from now on, sharing them; both have the same size and scale.
    void SharePixels(const TBitmap& Source);

    int FWidth = 0;
    int FHeight = 0;
    int FScale = 1;
    mutable TPixelBuffer* FBuffer = nullptr;
    uint64_t FChanges = 0;
    std::unique_ptr<TCanvas> FCanvas;
};
