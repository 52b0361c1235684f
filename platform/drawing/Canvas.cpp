// SPDX-License-Identifier: MIT
#include "platform/drawing/Canvas.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <utility>

#include "platform/drawing/private/Raster.h"
#include "platform/drawing/private/Text.h"

namespace {

// The pixels of a bitmap to draw on.
TPixelSurface SurfaceOf(TBitmap* Bitmap) {
    if (Bitmap == nullptr || Bitmap->Width() <= 0 || Bitmap->Height() <= 0)
        return {};
    // ScanLine(0) goes through Bits(), so merely asking for a surface makes the pixels of a bitmap
    // that had none.
    return TPixelSurface{Bitmap->ScanLine(0), Bitmap->Width(), Bitmap->Height(),
                         Bitmap->DeviceWidth(), Bitmap->Scale()};
}

// The pixels of a bitmap to copy from, which stay shared if they are. The raster routines only
// read a source surface.
TPixelSurface SourceOf(const TBitmap* Bitmap) {
    if (Bitmap == nullptr || Bitmap->Width() <= 0 || Bitmap->Height() <= 0)
        return {};
    return TPixelSurface{const_cast<uint32_t*>(Bitmap->ScanLine(0)), Bitmap->Width(),
                         Bitmap->Height(), Bitmap->DeviceWidth(), Bitmap->Scale()};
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

// A bitmap that covers the whole target bitmap is shown by sharing its pixels, which costs
// nothing until either is drawn on again.
void TCanvas::Draw(int X, int Y, TBitmap* Graphic) {
    if (Graphic == nullptr)
        return;
    const bool OwnTarget = FHandle == nullptr || FOwnsHandle;
    if (OwnTarget && FTargetBitmap != nullptr && FTargetBitmap != Graphic && X == 0 && Y == 0 &&
        Graphic->Width() == FTargetBitmap->Width() &&
        Graphic->Height() == FTargetBitmap->Height() &&
        Graphic->Scale() == FTargetBitmap->Scale() && Graphic->Width() > 0 &&
        Graphic->Height() > 0) {
        FTargetBitmap->SharePixels(*Graphic);
        return;
    }
    RasterCopy(Surface(), SourceOf(Graphic), X, Y);
}

void TCanvas::DrawPart(const TRect& Part, TBitmap* Graphic) {
    if (Graphic == nullptr || Graphic == FTargetBitmap)
        return;
    const TPixelSurface Target = Surface();
    TPixelSurface Source = SourceOf(Graphic);
    const int Left = std::max(Part.Left, 0);
    const int Top = std::max(Part.Top, 0);
    const int Right = std::min(Part.Right, Source.Width);
    const int Bottom = std::min(Part.Bottom, Source.Height);
    if (Source.Bits == nullptr || Left >= Right || Top >= Bottom)
        return;
    Source.Bits += (Top * Source.Stride + Left) * Source.Scale;
    Source.Width = Right - Left;
    Source.Height = Bottom - Top;
    RasterCopy(Target, Source, Left, Top);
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

// Pixels that one or more bitmaps show. Bitmaps belong to one thread, so the count needs no
// atomic operations.
struct TBitmap::TPixelBuffer {
    int Refs = 1;
    size_t Capacity = 0;
    uint32_t* Pixels = nullptr;
};

namespace {

using TPixelBuffer = TBitmap::TPixelBuffer;

// The pixels no bitmap holds any more, kept on their thread for the next bitmap that needs about
// as many: a control's pictures, drawn afresh at each paint and let go once shown, then cost one
// set of pixels for all the controls of the thread, and no allocation. A few sets, of a bounded
// size, are kept.
class TBufferPool {
public:
    static constexpr size_t kMaxBuffers = 4;
    static constexpr size_t kMaxPixels = size_t{4} << 20; // 16 MiB a set

    ~TBufferPool() {
        for (size_t I = 0; I < FCount; ++I)
            Free(FBuffers[I]);
        FCount = 0;
    }

    // A set of at least Count pixels, and not twice as many, with their content undefined.
    TPixelBuffer* Take(size_t Count) {
        for (size_t I = 0; I < FCount; ++I) {
            TPixelBuffer* Buffer = FBuffers[I];
            if (Buffer->Capacity >= Count && Buffer->Capacity / 2 <= Count) {
                FBuffers[I] = FBuffers[--FCount];
                Buffer->Refs = 1;
                return Buffer;
            }
        }
        return Make(Count);
    }

    void Give(TPixelBuffer* Buffer) {
        if (FCount == kMaxBuffers || Buffer->Capacity > kMaxPixels)
            return Free(Buffer);
        FBuffers[FCount++] = Buffer;
    }

    static TPixelBuffer* Make(size_t Count) {
        auto Pixels = std::make_unique_for_overwrite<uint32_t[]>(Count);
        auto* Buffer = new TPixelBuffer;
        Buffer->Capacity = Count;
        Buffer->Pixels = Pixels.release();
        return Buffer;
    }

    static void Free(TPixelBuffer* Buffer) {
        delete[] Buffer->Pixels;
        delete Buffer;
    }

private:
    TPixelBuffer* FBuffers[kMaxBuffers] = {};
    size_t FCount = 0;
};

// A thread's pool goes before the objects of static duration, some of which may hold bitmaps;
// what they let go of afterwards is freed at once.
thread_local bool GPoolGone = false;
struct TThreadPool {
    TBufferPool Pool;
    ~TThreadPool() { GPoolGone = true; }
};
thread_local TThreadPool GThreadPool;

TPixelBuffer* TakeBuffer(size_t Count) {
    return GPoolGone ? TBufferPool::Make(Count) : GThreadPool.Pool.Take(Count);
}

void LetGo(TPixelBuffer*& Buffer) {
    if (Buffer == nullptr)
        return;
    if (--Buffer->Refs == 0) {
        if (GPoolGone)
            TBufferPool::Free(Buffer);
        else
            GThreadPool.Pool.Give(Buffer);
    }
    Buffer = nullptr;
}

TPixelBuffer* WhiteBuffer(size_t Count) {
    TPixelBuffer* Buffer = TakeBuffer(Count);
    std::fill_n(Buffer->Pixels, Count, 0xFFFFFFFFu);
    return Buffer;
}

} // namespace

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() {
    LetGo(FBuffer);
}

TCanvas* TBitmap::Canvas() {
    if (FCanvas == nullptr)
        FCanvas = std::make_unique<TCanvas>(this);
    return FCanvas.get();
}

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
    if (int64_t{AWidth} * AScale > kIntMax || int64_t{AHeight} * AScale > kIntMax)
        throw std::bad_alloc();
    TPixelBuffer* Old = FBuffer;
    const TPixelSurface OldSurface = Old != nullptr ? SourceOf(this) : TPixelSurface{};
    const size_t Count = static_cast<size_t>(AWidth) * static_cast<size_t>(AScale) *
                         static_cast<size_t>(AHeight) * static_cast<size_t>(AScale);
    // Nothing drawn yet: the pixels are made at their first use.
    TPixelBuffer* New = Old != nullptr && Count > 0 ? WhiteBuffer(Count) : nullptr;
    if (New != nullptr)
        RasterCopy(TPixelSurface{New->Pixels, AWidth, AHeight, int64_t{AWidth} * AScale, AScale},
                   OldSurface, 0, 0);
    LetGo(Old);
    FBuffer = New;
    ++FChanges;
    FWidth = AWidth;
    FHeight = AHeight;
    FScale = AScale;
}

void TBitmap::ReleasePixels() {
    LetGo(FBuffer);
    ++FChanges;
}

uint32_t* TBitmap::Bits() {
    ++FChanges;
    const size_t Count = DeviceCount();
    if (FBuffer == nullptr) {
        FBuffer = WhiteBuffer(Count);
    } else if (FBuffer->Refs > 1) {
        TPixelBuffer* Own = TakeBuffer(Count);
        std::copy_n(FBuffer->Pixels, Count, Own->Pixels);
        LetGo(FBuffer);
        FBuffer = Own;
    }
    return FBuffer->Pixels;
}

const uint32_t* TBitmap::ConstBits() const {
    if (FBuffer == nullptr)
        FBuffer = WhiteBuffer(DeviceCount());
    return FBuffer->Pixels;
}

void TBitmap::SharePixels(const TBitmap& Source) {
    ++FChanges;
    TPixelBuffer* Shared = Source.FBuffer;
    if (Shared == nullptr) {
        // A source never drawn on is white: so is this bitmap then.
        LetGo(FBuffer);
        return;
    }
    if (Shared == FBuffer)
        return;
    ++Shared->Refs;
    LetGo(FBuffer);
    FBuffer = Shared;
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
    if (FBuffer == nullptr)
        return clWhite;
    return PixelToColor(FBuffer->Pixels[static_cast<size_t>(Y) * DeviceWidth() + X]);
}

bool TBitmap::SaveToFile(const String& FileName) const {
    if (FWidth == 0 || FHeight == 0)
        return false;
    const QImage Image(reinterpret_cast<const uchar*>(ConstBits()), DeviceWidth(), DeviceHeight(),
                       static_cast<qsizetype>(DeviceWidth() * sizeof(uint32_t)),
                       QImage::Format_RGB32);
    return Image.save(QString::fromStdString(FileName), "PNG");
}
