// SPDX-License-Identifier: MIT
#include "platform/drawing/Canvas.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <utility>

#include "platform/drawing/private/Raster.h"
#include "platform/drawing/private/Text.h"

namespace {

// Describes a bitmap's pixels for the raster routines, in logical size plus device row length and
// scale. A null or zero-sized bitmap gives an empty surface before ScanLine is reached. The
// surface holds a raw pointer into the bitmap's vector, so a resize, a scale change or
// ReleasePixels leaves it dangling; callers take a new one for each drawing operation.
TPixelSurface SurfaceOf(TBitmap* Bitmap) {
    if (Bitmap == nullptr || Bitmap->Width() <= 0 || Bitmap->Height() <= 0)
        return {};
    // ScanLine(0) goes through Bits(), so merely asking for a surface makes the pixels of a bitmap
    // that had none.
    return TPixelSurface{Bitmap->ScanLine(0), Bitmap->Width(), Bitmap->Height(),
                         Bitmap->DeviceWidth(), Bitmap->Scale()};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Canvas

TCanvas::TCanvas(TBitmap* Target)
    : FTargetBitmap(Target), FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()),
      FFont(std::make_unique<TFont>()) {}

TCanvas::~TCanvas() {
    if (FOwnsHandle)
        delete FHandle;
}

// The context is created once and kept, but font and colours are selected again on every call,
// because pen, brush and font can change between calls without the context hearing of it. A
// context attached by the caller is overwritten in the same way.
HDC TCanvas::Handle() {
    if (FHandle == nullptr) {
        FHandle = new TDeviceContext;
        // The callback captures the bitmap, not its surface, so a handle kept across a resize
        // still finds the current pixels.
        if (FTargetBitmap != nullptr)
            FHandle->Target = [Bitmap = FTargetBitmap] {
                return SurfaceOf(Bitmap);
            };
        FOwnsHandle = true;
    }
    // Select the current font, text colour and background into the device context.
    SelectFont(*FHandle, *FFont);
    FHandle->TextPixel = ColorToPixel(FFont->Color());
    FHandle->BackPixel = ColorToPixel(FBrush->Color());
    FHandle->Opaque = FBrush->Style() == bsSolid;
    return FHandle;
}

void TCanvas::SetHandle(HDC Value) {
    // Passing back the canvas's own context must do nothing: going on would delete it and then
    // store the dangling pointer.
    if (FHandle == Value)
        return;
    if (FOwnsHandle)
        delete FHandle;
    FHandle = Value;
    FOwnsHandle = false;
}

// Drawing needs only the pixels, not the text attributes a handle would select. A handle of the
// caller's draws where that handle says (nowhere, for the screen).
TPixelSurface TCanvas::Surface() const {
    // A context made by Handle() targets the same bitmap, so only a foreign one has to be asked
    // for its surface.
    if (FHandle != nullptr && !FOwnsHandle)
        return FHandle->Target ? FHandle->Target() : TPixelSurface{};
    return SurfaceOf(FTargetBitmap);
}

TRect TCanvas::ClipRect() const {
    const TPixelSurface S = Surface();
    return TRect{0, 0, S.Width, S.Height};
}

void TCanvas::MoveTo(int X, int Y) {
    FPenPos = TPoint{X, Y};
}

void TCanvas::LineTo(int X, int Y) {
    RasterLine(Surface(), FPenPos.X, FPenPos.Y, X, Y, FPen->Width(), ColorToPixel(FPen->Color()));
    FPenPos = TPoint{X, Y};
}

// The corners are taken in either order. A one-pixel pen covers exactly the outer ring; a wider
// pen strokes the same four lines as LineTo would.
void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    if (X1 > X2)
        std::swap(X1, X2);
    if (Y1 > Y2)
        std::swap(Y1, Y2);
    if (X1 == X2 || Y1 == Y2)
        return;
    const TPixelSurface S = Surface();
    // The interior goes first and leaves the border ring to the pen: Rectangle(0, 0, 4, 3) fills
    // columns 1 to 2 of row 1.
    if (FBrush->Style() == bsSolid)
        RasterFillRect(S, TRect{X1 + 1, Y1 + 1, X2 - 1, Y2 - 1}, ColorToPixel(FBrush->Color()));
    const uint32_t Pen = ColorToPixel(FPen->Color());
    const int W = FPen->Width();
    // Widths of zero and below count as one pixel here. The four strips overlap at the corners,
    // which does no harm since they share one colour.
    if (W <= 1) {
        RasterFillRect(S, TRect{X1, Y1, X2, Y1 + 1}, Pen);
        RasterFillRect(S, TRect{X1, Y2 - 1, X2, Y2}, Pen);
        RasterFillRect(S, TRect{X1, Y1, X1 + 1, Y2}, Pen);
        RasterFillRect(S, TRect{X2 - 1, Y1, X2, Y2}, Pen);
        return;
    }
    // Each line leaves out its end point, and the next line starts exactly there, so going round
    // in this order covers all four corners.
    RasterLine(S, X1, Y1, X2 - 1, Y1, W, Pen);
    RasterLine(S, X2 - 1, Y1, X2 - 1, Y2 - 1, W, Pen);
    RasterLine(S, X2 - 1, Y2 - 1, X1, Y2 - 1, W, Pen);
    RasterLine(S, X1, Y2 - 1, X1, Y1, W, Pen);
}

void TCanvas::FillRect(const TRect& R) {
    RasterFillRect(Surface(), R, ColorToPixel(FBrush->Color()));
}

void TCanvas::Polygon(std::span<const TPoint> Points) {
    if (Points.empty())
        return;
    const TPixelSurface S = Surface();
    // Filling before outlining lets the pen cover the edge pixels that the fill also touches.
    if (FBrush->Style() == bsSolid)
        RasterFillPolygon(S, Points, ColorToPixel(FBrush->Color()));
    const uint32_t Pen = ColorToPixel(FPen->Color());
    for (size_t I = 0; I < Points.size(); ++I) {
        const TPoint& A = Points[I];
        // The modulo joins the last point back to the first, so callers need not repeat the
        // starting point.
        const TPoint& B = Points[(I + 1) % Points.size()];
        RasterLine(S, A.X, A.Y, B.X, B.Y, FPen->Width(), Pen);
    }
}

TColor TCanvas::Pixels(int X, int Y) {
    const TPixelSurface S = Surface();
    // PixelToColor yields 0 to 0xFFFFFF, so -1 cannot be mistaken for a pixel's colour.
    if (!S.Contains(X, Y))
        return -1;
    return PixelToColor(S.At(X, Y));
}

void TCanvas::SetPixels(int X, int Y, TColor Color) {
    RasterSetPixel(Surface(), X, Y, ColorToPixel(Color));
}

void TCanvas::Draw(int X, int Y, TBitmap* Graphic) {
    if (Graphic == nullptr)
        return;
    // A graphic that was never drawn on gets its white pixels here and is copied as white.
    RasterCopy(Surface(), SurfaceOf(Graphic), X, Y);
}

// The line height of the font, whatever the text (as the classic text metrics report it).
int TCanvas::TextHeight(const String& /*Text*/) {
    return TextLineHeight(*Handle());
}

// Measuring goes through Handle() so that the current font is selected first; it works without a
// target bitmap, as the context exists either way.
int TCanvas::TextWidth(const String& Text) {
    return TextAdvance(*Handle(), Text);
}

// ---------------------------------------------------------------------------------------------
// Bitmap

TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>(this)) {}
TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int AWidth, int AHeight) {
    Reallocate(std::clamp(AWidth, 0, kMaxSide), std::clamp(AHeight, 0, kMaxSide), FScale);
}

void TBitmap::SetScale(int Value) {
    Reallocate(FWidth, FHeight, std::clamp(Value, 1, kMaxBitmapScale));
}

// The new pixels start white; the old picture is copied onto them at the new scale.
void TBitmap::Reallocate(int AWidth, int AHeight, int AScale) {
    if (AWidth == FWidth && AHeight == FHeight && AScale == FScale)
        return;
    constexpr int64_t kIntMax = std::numeric_limits<int>::max();
    // DeviceWidth() and DeviceHeight() multiply as int, so the products are checked in 64 bits
    // before any field changes.
    if (int64_t{AWidth} * AScale > kIntMax || int64_t{AHeight} * AScale > kIntMax)
        throw std::bad_alloc();
    if (FPixels.empty()) {
        // Nothing was drawn yet: the pixels are made at their first use.
        FWidth = AWidth;
        FHeight = AHeight;
        FScale = AScale;
        return;
    }
    std::vector<uint32_t> Pixels(static_cast<size_t>(AWidth) * static_cast<size_t>(AScale) *
                                     static_cast<size_t>(AHeight) * static_cast<size_t>(AScale),
                                 0xFFFFFFFFu);
    // The old surface must be taken while the size fields still match FPixels; with the new size
    // set, Bits() would see a different count and whiten the picture before it was copied.
    const TPixelSurface Old = SurfaceOf(this);
    if (!Pixels.empty())
        RasterCopy(TPixelSurface{Pixels.data(), AWidth, AHeight, int64_t{AWidth} * AScale, AScale},
                   Old, 0, 0);
    // Fields change only after allocation and copying, so a failed allocation leaves the bitmap as
    // it was. Shrinking a side to zero stores an empty vector, and the picture is gone when it
    // grows again.
    FPixels = std::move(Pixels);
    FWidth = AWidth;
    FHeight = AHeight;
    FScale = AScale;
}

void TBitmap::ReleasePixels() {
    // Swapping with a temporary frees the memory at once; clear() would keep the capacity.
    std::vector<uint32_t>().swap(FPixels);
}

uint32_t* TBitmap::Bits() const {
    const size_t Count = static_cast<size_t>(DeviceWidth()) * static_cast<size_t>(DeviceHeight());
    // The counts differ only when no pixels are held, since Reallocate replaces both together.
    // FPixels is mutable so that const readers can trigger this.
    if (FPixels.size() != Count)
        FPixels.assign(Count, 0xFFFFFFFFu);
    return FPixels.data();
}

TColor TBitmap::PixelColor(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        return -1;
    // At scale 4, logical pixel (3, 2) is read at device pixel (12, 8).
    return DevicePixelColor(X * FScale, Y * FScale);
}

TColor TBitmap::DevicePixelColor(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= DeviceWidth() || Y >= DeviceHeight())
        return -1;
    // Pixels not yet made would be white, so the answer is given without allocating them.
    if (FPixels.empty())
        return clWhite;
    return PixelToColor(FPixels[static_cast<size_t>(Y) * DeviceWidth() + X]);
}

bool TBitmap::SaveToFile(const String& FileName) const {
    if (FWidth == 0 || FHeight == 0)
        return false;
    // QImage wraps this memory without copying it, which is fine as the image lives only until the
    // return. RGB32 matches the 0xFFRRGGBB layout, and rows follow each other without padding.
    const QImage Image(reinterpret_cast<const uchar*>(Bits()), DeviceWidth(), DeviceHeight(),
                       static_cast<qsizetype>(DeviceWidth() * sizeof(uint32_t)),
                       QImage::Format_RGB32);
    return Image.save(QString::fromStdString(FileName), "PNG");
}
