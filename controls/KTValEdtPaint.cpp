// SPDX-License-Identifier: MIT
// TSliderEdit's painting: the picture composed in the off-screen bitmap, part by part, then
// copied to the window in one go. The rest of the control is in KTValEdt.cpp.

#include "controls/KTValEdt.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "graphics/KTUtils.h"
#include "platform/drawing/Text.h"

namespace {

constexpr UINT kCentredLine = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
constexpr uint8_t kArrowUp = 0;
constexpr uint8_t kArrowDown = 2;

// Coordinates come from unchecked property values: they are formed in 64 bits and saturated.
TRect SatRect(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom) {
    return TRect{ClampToInt(Left), ClampToInt(Top), ClampToInt(Right), ClampToInt(Bottom)};
}

TRect Inset(const TRect& R, int64_t By) {
    return SatRect(R.Left + By, R.Top + By, R.Right - By, R.Bottom - By);
}

int64_t Wide(int V) {
    return V;
}

} // namespace

// Only the raised and lowered styles draw rings, one pixel each.
int TSliderEdit::PaintedBevelRings() const {
    if ((FBevelStyle != bvRaised && FBevelStyle != bvLowered) || FBevelWidth <= 0)
        return 0;
    return FBevelWidth;
}

// Inside the bevel rings; bvNone and bvSpace leave the whole client area to the background.
TRect TSliderEdit::PaintedBackgroundRect() const {
    return Inset(ClientRect(), PaintedBevelRings());
}

// In the vertical layout the display's bottom and the ruler's top are measured from the top of
// the control, not from Inner.
TRect TSliderEdit::PaintedDisplayZone(const TRect& Inner) const {
    if (FRulerDirection == rdHorizontal)
        return SatRect(Wide(Inner.Right) - FDisplayWidth, Inner.Top, Inner.Right, Inner.Bottom);
    return SatRect(Inner.Left, Inner.Top, Inner.Right, Wide(NumHeight()) + FSpinBtnHeight + 4);
}

TRect TSliderEdit::PaintedZeroZone(const TRect& Inner) const {
    if (FRulerDirection == rdHorizontal)
        return SatRect(Inner.Left, Inner.Top, Wide(Inner.Left) + 15, Inner.Bottom);
    return SatRect(Inner.Left, Wide(Inner.Bottom) - 12, Inner.Right, Inner.Bottom);
}

TRect TSliderEdit::PaintedRulerZone(const TRect& Inner) const {
    if (FRulerDirection == rdHorizontal)
        return SatRect(Wide(Inner.Left) + 17, Inner.Top, Wide(Inner.Right) - FDisplayWidth - 2,
                       Inner.Bottom);
    return SatRect(Inner.Left, Wide(NumHeight()) + FSpinBtnHeight + 6, Inner.Right,
                   Wide(Inner.Bottom) - 13);
}

// Horizontal: the top 12 rows of the zone; vertical: its left half.
TRect TSliderEdit::PaintedZeroButton(const TRect& ZeroZone) const {
    TRect Button = ZeroZone;
    if (FRulerDirection == rdHorizontal)
        Button.Bottom = ClampToInt(Wide(ZeroZone.Top) + 12);
    else
        Button.Right = ClampToInt(ZeroZone.Left + (Wide(ZeroZone.Right) - ZeroZone.Left) / 2);
    return Button;
}

// A band 3 pixels thick along the zone's middle, SliderWidth div 2 short of each end.
TRect TSliderEdit::PaintedGroove(const TRect& RulerZone) const {
    const TRect& Z = RulerZone;
    const int64_t Inset = FSliderWidth / 2;
    if (FRulerDirection == rdHorizontal) {
        const int64_t Top = Z.Top + (Wide(Z.Bottom) - Z.Top - 2) / 2;
        return SatRect(Z.Left + Inset, Top, Z.Right - Inset, Top + 3);
    }
    const int64_t Left = Z.Left + (Wide(Z.Right) - Z.Left - 2) / 2;
    return SatRect(Left, Z.Top + Inset, Left + 3, Z.Bottom - Inset);
}

// Value grows to the right, or upward in the vertical layout.
TRect TSliderEdit::PaintedThumb(const TRect& RulerZone) const {
    const TRect& Z = RulerZone;
    const int64_t P = ValueToPos(FValue);
    if (FRulerDirection == rdHorizontal)
        return SatRect(Wide(Z.Left) + 1 + P, Wide(Z.Top) + 1, Wide(Z.Left) + 1 + P + FSliderWidth,
                       Wide(Z.Bottom) - 1);
    return SatRect(Wide(Z.Left) + 1, Wide(Z.Bottom) - 1 - P - FSliderWidth, Wide(Z.Right) - 1,
                   Wide(Z.Bottom) - 1 - P);
}

// Inset by BevelWidth + BorderWidth whatever the bevel style, unlike the painted Inner.
TRect TSliderEdit::FocusFrameRect() const {
    const TRect R = InnerRect();
    TRect F;
    if (FRulerDirection == rdHorizontal)
        F = SatRect(Wide(R.Left) + FDisplayWidth / 2 + 2, R.Top, Wide(R.Right) - FDisplayWidth - 2,
                    R.Bottom);
    else
        F = SatRect(R.Left, Wide(R.Top) + NumHeight() + FSpinBtnHeight + 4, R.Right,
                    Wide(R.Bottom) - FSpinBtnHeight - 3);
    return Inset(F, 2);
}

// =============================================================================================
// The kept backdrops

// Everything the backdrop's pixels depend on, colours resolved: two controls with equal keys
// have the same backdrop, whatever their values, focus and texts.
struct TSliderEdit::TBackdropKey {
    int Width = 0, Height = 0;                      // the client area
    int ImageWidth = 0, ImageHeight = 0, Scale = 1; // the picture's
    int BevelStyle = 0, BevelWidth = 0, BorderWidth = 0;
    int Direction = 0, DisplayWidth = 0, SpinBtnHeight = 0, NumHeight = 0, SliderWidth = 0;
    int TickStyle = 0, Pressed = 0;
    uint64_t RulerTicks = 0, ResetCaption = 0;
    TTrack Track;
    TColor Background = 0, NumBackground = 0, Ruler = 0, TickMarks = 0;
    TColor BtnFace = 0, BtnText = 0, BtnHighlight = 0, BtnShadow = 0, WindowFrame = 0;

    bool operator==(const TBackdropKey&) const = default;
};

namespace {

std::atomic<uint64_t> GSerials{0};

size_t DevicePixels(const TBitmap& B) {
    return static_cast<size_t>(B.DeviceWidth()) * static_cast<size_t>(B.DeviceHeight());
}

// The backdrops of the thread's controls, the most recently used kept: a window of a thousand
// alike editors paints them all on one. Their pixels are bounded, in number and in all; a key
// whose parts and readout overlap is kept too, without a picture, so that it is not examined at
// every paint.
class TBackdrops {
public:
    static constexpr size_t kMaxEntries = 8;
    static constexpr size_t kMaxPixels = size_t{1} << 20; // 4 MiB in all
    static constexpr size_t kMaxPicturePixels = kMaxPixels / 4;

    struct TEntry {
        TSliderEdit::TBackdropKey Key;
        std::unique_ptr<TBitmap> Picture; // nullptr: not to be kept
        uint64_t LastUse = 0;
        // Tells this backdrop from every other one kept, on any thread: a control may paint on
        // another thread next (a Qt Quick item moved to another window's render thread).
        uint64_t Serial = 0;
    };

    TEntry* Find(const TSliderEdit::TBackdropKey& Key) {
        for (TEntry& E : FEntries)
            if (E.LastUse != 0 && E.Key == Key) {
                E.LastUse = ++FClock;
                return &E;
            }
        return nullptr;
    }

    // A new entry for Key, made room for by letting the least recently used ones go.
    TEntry& Add(const TSliderEdit::TBackdropKey& Key, std::unique_ptr<TBitmap> Picture) {
        const size_t Pixels = PixelsOf(Picture.get());
        for (;;) {
            size_t Used = 0;
            TEntry* Oldest = nullptr;
            TEntry* Free = nullptr;
            for (TEntry& E : FEntries) {
                if (E.LastUse == 0) {
                    Free = &E;
                    continue;
                }
                Used += PixelsOf(E.Picture.get());
                if (Oldest == nullptr || E.LastUse < Oldest->LastUse)
                    Oldest = &E;
            }
            if (Free != nullptr && Used + Pixels <= kMaxPixels) {
                Free->Key = Key;
                Free->Picture = std::move(Picture);
                Free->LastUse = ++FClock;
                Free->Serial = GSerials.fetch_add(1, std::memory_order_relaxed) + 1;
                return *Free;
            }
            Oldest->Picture.reset();
            Oldest->LastUse = 0;
        }
    }

private:
    static size_t PixelsOf(const TBitmap* B) { return B == nullptr ? 0 : DevicePixels(*B); }

    std::array<TEntry, kMaxEntries> FEntries;
    uint64_t FClock = 0;
};

thread_local TBackdrops GBackdrops;

bool Proper(const TRect& R) {
    return R.Left < R.Right && R.Top < R.Bottom;
}

// The pixels a rectangle's fill, frame or clipped text can touch: the rectangle itself, or for
// one turned inside out, where the lines of its frame run, between its corners and a pixel
// around.
TRect Reach(const TRect& R) {
    if (Proper(R))
        return R;
    return SatRect(Wide(std::min(R.Left, R.Right)) - 1, Wide(std::min(R.Top, R.Bottom)) - 1,
                   Wide(std::max(R.Left, R.Right)) + 1, Wide(std::max(R.Top, R.Bottom)) + 1);
}

bool Meet(const TRect& A, const TRect& B) {
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

} // namespace

TSliderEdit::TBackdropKey TSliderEdit::BackdropKey() const {
    TBackdropKey K;
    K.Width = Width();
    K.Height = Height();
    K.ImageWidth = FBitmap->Width();
    K.ImageHeight = FBitmap->Height();
    K.Scale = FBitmap->Scale();
    K.BevelStyle = FBevelStyle;
    K.BevelWidth = FBevelWidth;
    K.BorderWidth = FBorderWidth;
    K.Direction = FRulerDirection;
    K.DisplayWidth = FDisplayWidth;
    K.SpinBtnHeight = FSpinBtnHeight;
    K.NumHeight = NumHeight();
    K.SliderWidth = FSliderWidth;
    K.TickStyle = FTickStyle;
    K.RulerTicks = FRulerTicksDigest;
    K.ResetCaption = FResetCaptionDigest;
    K.Pressed =
        FPressed == ppIncrease || FPressed == ppDecrease || FPressed == ppReset ? FPressed : ppNone;
    K.Track = Track();
    K.Background = ColorToRGB(FColors->Background());
    K.NumBackground = ColorToRGB(FColors->NumBackground());
    K.Ruler = ColorToRGB(FColors->Ruler());
    K.TickMarks = ColorToRGB(FColors->TickMarks());
    K.BtnFace = ColorToRGB(clBtnFace);
    K.BtnText = ColorToRGB(clBtnText);
    K.BtnHighlight = ColorToRGB(clBtnHighlight);
    K.BtnShadow = ColorToRGB(clBtnShadow);
    K.WindowFrame = ColorToRGB(clWindowFrame);
    return K;
}

// Whether the readout lies apart from every part the full picture draws after its text: the
// spin buttons with their arrows, the reset button and its caption, the ruler zone, the groove
// and the ticks. Only then is the text drawn over the backdrop the text of the full picture.
// Spin buttons under 7 pixels turn their arrows out of them, so they never qualify.
bool TSliderEdit::ReadoutStandsApart() const {
    const TRect Inner = Inset(PaintedBackgroundRect(), FBorderWidth);
    const TRect Display = PaintedDisplayZone(Inner);
    const TRect Readout = ReadoutZone(Display);
    if (!Proper(Readout) || FSpinBtnHeight < 7)
        return false;
    // The buttons fill the display zone's bottom rows; their arrows keep to those rows.
    const TRect Buttons = Reach(SatRect(Display.Left, Wide(Display.Bottom) - FSpinBtnHeight,
                                        Display.Right, Display.Bottom));
    const TRect RulerZone = PaintedRulerZone(Inner);
    const TRect Groove = PaintedGroove(RulerZone);
    if (Meet(Readout, Buttons) || Meet(Readout, Reach(PaintedZeroButton(PaintedZeroZone(Inner)))) ||
        Meet(Readout, Reach(RulerZone)) || Meet(Readout, Reach(Groove)))
        return false;
    // Each stroke of a tick runs between its two ends, two pixels wide at most.
    const TTickLayout Ticks = LayoutTicks(FRulerDirection, FTickStyle, RulerZone, Groove, Track());
    const auto Stroke = [&](int64_t Along, int64_t From, int64_t To) {
        const int64_t Low = std::min(From, To) - 2;
        const int64_t High = std::max(From, To) + 2;
        const TRect R = FRulerDirection == rdHorizontal ? SatRect(Along - 2, Low, Along + 3, High)
                                                        : SatRect(Low, Along - 2, High, Along + 3);
        return Meet(Readout, R);
    };
    const auto Tick = [&](int64_t Along, int64_t Length) {
        const int64_t M = Ticks.Middle;
        return Stroke(Along, M - 4 - Length, M - 4) || Stroke(Along, M + 5, M + 5 + Length);
    };
    for (int I = 0; I < Ticks.LongCount; ++I)
        if (Tick(Ticks.Long[I], Ticks.LongLength))
            return false;
    for (int I = 0; I < Ticks.ShortCount; ++I)
        if (Tick(Ticks.Short[I], 3))
            return false;
    return true;
}

// The kept backdrop for the control as it stands, made when it is not kept yet, and its serial
// number; nullptr when the picture has to be composed in full.
TBitmap* TSliderEdit::KeptBackdrop(uint64_t& Serial) {
    if (FBitmap->Width() <= 0 || FBitmap->Height() <= 0)
        return nullptr;
    const TBackdropKey Key = BackdropKey();
    if (TBackdrops::TEntry* Kept = GBackdrops.Find(Key)) {
        Serial = Kept->Serial;
        return Kept->Picture.get();
    }
    std::unique_ptr<TBitmap> Picture;
    if (DevicePixels(*FBitmap) <= TBackdrops::kMaxPicturePixels && ReadoutStandsApart()) {
        Picture = std::make_unique<TBitmap>();
        Picture->SetScale(FBitmap->Scale());
        Picture->SetSize(FBitmap->Width(), FBitmap->Height());
        PaintBackdrop(Picture->Canvas());
    }
    const TBackdrops::TEntry& Added = GBackdrops.Add(Key, std::move(Picture));
    Serial = Added.Serial;
    return Added.Picture.get();
}

TRect TSliderEdit::ThumbReach(const TRect& RulerZone) const {
    const TRect Thumb = PaintedThumb(RulerZone);
    TRect Reached = Reach(Thumb);
    const auto Add = [&Reached](const TRect& R) {
        Reached = TRect{std::min(Reached.Left, R.Left), std::min(Reached.Top, R.Top),
                        std::max(Reached.Right, R.Right), std::max(Reached.Bottom, R.Bottom)};
    };
    // The rings are inset as PaintRulerTop insets them, edges wrapping.
    TRect Ring = Thumb;
    for (int I = 0; I < 2; ++I) {
        InflateRect(Ring, -1, -1);
        Add(Reach(Ring));
    }
    // The mark line, two pixels wide, between its ends.
    if (FRulerDirection == rdHorizontal) {
        const int64_t M = Wide(Thumb.Left) + FSliderWidth / 2;
        const int64_t A = Wide(Thumb.Top) + 3;
        const int64_t B = Wide(Thumb.Bottom) - 3;
        Add(SatRect(M - 1, std::min(A, B) - 1, M + 3, std::max(A, B) + 2));
    } else {
        const int64_t M = Wide(Thumb.Top) + FSliderWidth / 2;
        const int64_t A = Wide(Thumb.Left) + 3;
        const int64_t B = Wide(Thumb.Right) - 3;
        Add(SatRect(std::min(A, B) - 1, M - 1, std::max(A, B) + 2, M + 3));
    }
    return Reached;
}

void TSliderEdit::PaintOverBackdrop(TBitmap* Backdrop, uint64_t Serial) {
    TCanvas* C = FBitmap->Canvas();
    const TRect Inner = Inset(PaintedBackgroundRect(), FBorderWidth);
    const TRect Readout = ReadoutZone(PaintedDisplayZone(Inner));
    const TRect RulerZone = PaintedRulerZone(Inner);
    if (Serial == FBackdropSerial && FBitmap->Changes() == FBackdropChanges &&
        FBitmap->HoldsPixels()) {
        C->DrawPart(Readout, Backdrop);
        C->DrawPart(FPaintedThumb, Backdrop);
        if (FPaintedFocus) {
            // The dots lie on the frame's four edges.
            const TRect F = FocusFrameRect();
            C->DrawPart(SatRect(F.Left, F.Top, F.Right, Wide(F.Top) + 1), Backdrop);
            C->DrawPart(SatRect(F.Left, Wide(F.Bottom) - 1, F.Right, F.Bottom), Backdrop);
            C->DrawPart(SatRect(F.Left, F.Top, Wide(F.Left) + 1, F.Bottom), Backdrop);
            C->DrawPart(SatRect(Wide(F.Right) - 1, F.Top, F.Right, F.Bottom), Backdrop);
        }
    } else {
        C->Draw(0, 0, Backdrop);
    }
    C->Pen()->SetWidth(1);
    PaintReadoutText(C, Readout);
    DrawBevel(C, Readout, false, false);
    FPaintedFocus = PaintRulerTop(C, RulerZone, !FMouseHeld);
    FBackdropSerial = Serial;
    FBackdropChanges = FBitmap->Changes();
    FPaintedThumb = ThumbReach(RulerZone);
}

// The picture is composed in FBitmap and reaches the window in one copy. Every pixel of the
// client area is painted, so nothing is erased first.
//
// Most of the picture does not follow the value: the bevel rings, the background, the readout's
// frame, the buttons and the ruler with its ticks. That backdrop is kept (see TBackdrops, above)
// and copied in first where its parts and the readout lie apart, as they do unless properties
// squeeze them together; then only the readout's text, the focus frame and the thumb are drawn
// on it, each in its order of the full picture, which gives the same pixels. Otherwise, and in
// the mirrored layout, the picture is composed part by part.
void TSliderEdit::Paint() {
    uint64_t Serial = 0;
    if (TBitmap* Backdrop = FMirrored ? nullptr : KeptBackdrop(Serial)) {
        PaintOverBackdrop(Backdrop, Serial);
    } else {
        ComposePicture(FBitmap.get());
        FBackdropSerial = 0;
    }
    Canvas()->Draw(0, 0, FBitmap.get());
}

// The whole picture, part by part.
void TSliderEdit::ComposePicture(TBitmap* Picture) {
    TCanvas* C = Picture->Canvas();
    C->Pen()->SetWidth(1);
    PaintFrame(C);
    const TRect Inner = Inset(PaintedBackgroundRect(), FBorderWidth);
    const TRect Display = PaintedDisplayZone(Inner);
    const TRect ZeroZone = PaintedZeroZone(Inner);
    PaintDisplay(C, Display, !FMirrored);
    PaintZeroButton(C, ZeroZone);
    PaintRuler(C, PaintedRulerZone(Inner), !FMouseHeld);

    // Mirrored, the picture is turned and then the texts are drawn into it, so they still read
    // left to right.
    if (FMirrored) {
        MirrorPicture(Picture);
        PaintReadoutText(C, MirroredRect(ReadoutZone(Display)));
        PaintZeroCaption(C, MirroredRect(PaintedZeroButton(ZeroZone)));
    }
}

// Bevel rings, then the background, including the margin of BorderWidth around the zones.
void TSliderEdit::PaintFrame(TCanvas* C) {
    // A ring at a depth beyond the client's larger side lies wholly off the bitmap, so only the
    // rings that can show are walked.
    TRect R = ClientRect();
    const int Rings = std::min(PaintedBevelRings(), std::max(R.Width(), R.Height()));
    for (int I = 0; I < Rings; ++I) {
        DrawBevel(C, R, FBevelStyle == bvRaised, false);
        InflateRect(R, -1, -1);
    }
    C->Brush()->SetColor(FColors->Background());
    C->FillRect(PaintedBackgroundRect());
}

// The picture but for the readout's text, the focus frame and the thumb, unmirrored.
void TSliderEdit::PaintBackdrop(TCanvas* C) {
    C->Pen()->SetWidth(1);
    PaintFrame(C);
    const TRect Inner = Inset(PaintedBackgroundRect(), FBorderWidth);
    PaintDisplay(C, PaintedDisplayZone(Inner), false);
    PaintZeroButton(C, PaintedZeroZone(Inner));
    PaintRulerBase(C, PaintedRulerZone(Inner));
}

TRect TSliderEdit::ReadoutZone(const TRect& Display) const {
    return SatRect(Display.Left, Display.Top, Display.Right, Wide(Display.Top) + NumHeight());
}

TRect TSliderEdit::ReadoutRect() const {
    const TRect Readout =
        ReadoutZone(PaintedDisplayZone(Inset(PaintedBackgroundRect(), FBorderWidth)));
    return FMirrored ? MirroredRect(Readout) : Readout;
}

TRect TSliderEdit::MirroredRect(const TRect& R) const {
    const int64_t W = Width();
    return SatRect(W - R.Right, R.Top, W - R.Left, R.Bottom);
}

// Row by row in device pixels; the bitmap is the control's size.
void TSliderEdit::MirrorPicture(TBitmap* Picture) {
    const int Width = Picture->DeviceWidth();
    for (int Row = 0; Row < Picture->DeviceHeight(); ++Row) {
        uint32_t* Line = Picture->ScanLine(Row);
        std::reverse(Line, Line + Width);
    }
}

void TSliderEdit::PaintReadoutText(TCanvas* Canvas, TRect Readout) {
    Canvas->Brush()->SetColor(FColors->NumBackground());
    Canvas->Font()->Assign(Font());
    DrawTextRect(Canvas, ReadoutText(), Readout, DT_SINGLELINE | DT_VCENTER | FReadoutAlignment);
}

void TSliderEdit::PaintDisplay(TCanvas* Canvas, TRect Rect, bool WithText) {
    const TRect& D = Rect;

    // Readout: the value on NumBackground in a sunken frame.
    const TRect Readout = ReadoutZone(D);
    Canvas->Brush()->SetColor(FColors->NumBackground());
    Canvas->FillRect(Readout);
    if (WithText)
        PaintReadoutText(Canvas, Readout);
    DrawBevel(Canvas, Readout, false, false);

    // Spin buttons side by side at the bottom: up (increase) left, down (decrease) right. They
    // are drawn last, so a short zone shows them over the readout.
    const int64_t ButtonWidth = (Wide(D.Right) - D.Left) / 2;
    const int64_t ButtonTop = Wide(D.Bottom) - FSpinBtnHeight;
    auto SpinButton = [&](const TRect& Button, bool Raised, uint8_t Direction) {
        Canvas->Brush()->SetColor(clBtnFace);
        Canvas->FillRect(Button);
        DrawBevel(Canvas, Button, Raised, true);
        DrawArrow(Canvas, Button.Left, Button.Top, ClampToInt(Wide(Button.Right) - Button.Left),
                  ClampToInt(Wide(Button.Bottom) - Button.Top), clBtnText, Direction);
    };
    SpinButton(SatRect(D.Left, ButtonTop, D.Left + ButtonWidth, D.Bottom), FPressed != ppIncrease,
               kArrowUp);
    SpinButton(SatRect(D.Right - ButtonWidth, ButtonTop, D.Right, D.Bottom), FPressed != ppDecrease,
               kArrowDown);
}

void TSliderEdit::PaintZeroButton(TCanvas* Canvas, TRect Rect) {
    TRect Button = PaintedZeroButton(Rect);

    // Button face and bevel.
    Canvas->Brush()->SetColor(clBtnFace);
    Canvas->FillRect(Button);
    DrawBevel(Canvas, Button, FPressed != ppReset, true);

    if (!FMirrored)
        PaintZeroCaption(Canvas, Button);
}

// Caption "0" on a transparent background; the brush goes back to solid for the fills.
void TSliderEdit::PaintZeroCaption(TCanvas* Canvas, TRect Button) {
    TFont* F = Canvas->Font();
    F->SetName("Small Fonts");
    F->SetSize(6);
    F->SetStyle({});
    F->SetColor(clBtnText);
    Canvas->Brush()->SetStyle(bsClear);
    DrawTextUtf8(Canvas->Handle(), FResetCaption, &Button, kCentredLine);
    Canvas->Brush()->SetStyle(bsSolid);
}

// Long ticks at both ends and at zero, short ones at tenths of the groove. The zero tick asks
// only whether a bound is zero, so a range such as 10..100 puts it before the groove's start.
// The short ticks' step is held in single precision and each multiple rounded half to even (the
// default rounding mode; |Pos| stays below 2^34, well inside the 64-bit range).
TTickLayout TSliderEdit::LayoutTicks(TRulerDirection Direction, TTickStyle Style, const TRect& Zone,
                                     const TRect& Groove, const TTrack& Track) {
    TTickLayout Ticks;
    if (Style == tsNone)
        return Ticks;
    const bool Horizontal = Direction == rdHorizontal;
    const int64_t Half =
        Horizontal ? (Wide(Zone.Bottom) - Zone.Top) / 2 : (Wide(Zone.Right) - Zone.Left) / 2;
    Ticks.Middle = (Horizontal ? Zone.Top : Zone.Left) + Half;
    Ticks.LongLength = Half - 8;

    // Horizontally the minimum end comes first, vertically the maximum end at the top.
    const int64_t Start = Horizontal ? Groove.Left : Groove.Top;
    const int64_t End = Horizontal ? Groove.Right : Groove.Bottom;
    const int64_t ZeroPos = ValueToPos(0, Track);
    Ticks.Long[Ticks.LongCount++] = Start + 1;
    if (Track.MinValue != 0 && Track.MaxValue != 0)
        Ticks.Long[Ticks.LongCount++] = Horizontal ? Start + 1 + ZeroPos : End - 1 - ZeroPos;
    Ticks.Long[Ticks.LongCount++] = End - 1;

    if (Style == tsAll) {
        const auto Step = static_cast<float>(static_cast<long double>(End - Start) / 10.0L);
        for (int I = 1; I <= 9; ++I)
            Ticks.Short[Ticks.ShortCount++] =
                Start + static_cast<int64_t>(std::rintl(static_cast<long double>(I) * Step));
    }
    return Ticks;
}

// The strokes keep 3 pixels clear of the groove: they end 4 before the middle row or column
// and start 5 after it.
void TSliderEdit::DrawTick(TCanvas* Canvas, int64_t Along, int64_t Middle, int64_t Length) const {
    const int A = ClampToInt(Along);
    if (FRulerDirection == rdHorizontal) {
        DrawLine(Canvas, A, ClampToInt(Middle - 4 - Length), A, ClampToInt(Middle - 4));
        DrawLine(Canvas, A, ClampToInt(Middle + 5), A, ClampToInt(Middle + 5 + Length));
    } else {
        DrawLine(Canvas, ClampToInt(Middle - 4 - Length), A, ClampToInt(Middle - 4), A);
        DrawLine(Canvas, ClampToInt(Middle + 5), A, ClampToInt(Middle + 5 + Length), A);
    }
}

void TSliderEdit::PaintRuler(TCanvas* Canvas, TRect Rect, bool ShowFocusDots) {
    PaintRulerBase(Canvas, Rect);
    PaintRulerTop(Canvas, Rect, ShowFocusDots);
}

// Zone, groove and ticks.
void TSliderEdit::PaintRulerBase(TCanvas* Canvas, TRect Rect) {
    const TRect& Z = Rect;
    const TRect Groove = PaintedGroove(Z);
    const TTickLayout Ticks = LayoutTicks(FRulerDirection, FTickStyle, Z, Groove, Track());

    // Zone, sunken
    Canvas->Brush()->SetColor(FColors->Ruler());
    Canvas->FillRect(Z);
    DrawBevel(Canvas, Z, false, false);

    // Groove, sunken
    DrawBevel(Canvas, Groove, false, false);

    // Groove's middle line: a black rectangle one pixel across, filled with the ruler colour
    Canvas->Pen()->SetColor(clBlack);
    Canvas->Rectangle(Inset(Groove, 1));

    Canvas->Pen()->SetColor(FColors->TickMarks());
    if (FRulerTicks && FTickStyle != tsNone)
        return DrawRulerTicks(Canvas, Groove, Ticks);

    // Long ticks, two pixels wide
    Canvas->Pen()->SetWidth(2);
    for (int I = 0; I < Ticks.LongCount; ++I)
        DrawTick(Canvas, Ticks.Long[I], Ticks.Middle, Ticks.LongLength);

    // Short ticks, one pixel wide and 3 long
    Canvas->Pen()->SetWidth(1);
    for (int I = 0; I < Ticks.ShortCount; ++I)
        DrawTick(Canvas, Ticks.Short[I], Ticks.Middle, 3);
}

// A fraction of the track lies where the thumb's value would: from the groove's start as the zero
// tick, rounded half to even. The ends stand at the groove's ends and the short ticks at tenths
// keep their places, as on the classic ruler.
void TSliderEdit::DrawRulerTicks(TCanvas* Canvas, const TRect& Groove, const TTickLayout& Ticks) {
    const bool Horizontal = FRulerDirection == rdHorizontal;
    const int64_t Start = Horizontal ? Groove.Left : Groove.Top;
    const int64_t End = Horizontal ? Groove.Right : Groove.Bottom;
    const int64_t Length = std::max(TrackLength(), 0);
    // The minimum lies at the left end, or at the bottom; inverted at the other one.
    const bool MinimumFirst = Horizontal != FInvertedRuler;
    const auto Along = [&](double Fraction) {
        if (Fraction <= 0 || Fraction >= 1)
            return (Fraction <= 0) == MinimumFirst ? Start + 1 : End - 1;
        int64_t Pos = static_cast<int64_t>(std::nearbyint(Fraction * static_cast<double>(Length)));
        if (FInvertedRuler)
            Pos = Length - Pos;
        return Horizontal ? Start + 1 + Pos : End - 1 - Pos;
    };
    const TRulerTicks& T = *FRulerTicks;

    // Long ticks, two pixels wide
    Canvas->Pen()->SetWidth(2);
    for (const double F : T.Long)
        DrawTick(Canvas, Along(F), Ticks.Middle, Ticks.LongLength);
    if (FTickStyle != tsAll)
        return;

    // Short ticks, one pixel wide and 3 long
    Canvas->Pen()->SetWidth(1);
    if (T.ClassicShort)
        for (int I = 0; I < Ticks.ShortCount; ++I)
            DrawTick(Canvas, Ticks.Short[I], Ticks.Middle, 3);
    else
        for (const double F : T.Short)
            DrawTick(Canvas, Along(F), Ticks.Middle, 3);
}

// The focus frame and the thumb over it. The pen is one pixel wide here.
bool TSliderEdit::PaintRulerTop(TCanvas* Canvas, TRect Rect, bool ShowFocusDots) {
    const TRect Thumb = PaintedThumb(Rect);

    // Focus frame, under the thumb
    const bool FocusFrame = FFocusRect && Focused() && ShowFocusDots;
    if (FocusFrame)
        DrawFocusDots(Canvas);

    // Thumb outline, black, filled with SliderTop
    Canvas->Brush()->SetColor(FColors->SliderTop());
    Canvas->Pen()->SetColor(clBlack);
    Canvas->Rectangle(Thumb);

    // Thumb bevel, raised, two rings in the shades derived from SliderBorder
    TRect Ring = Thumb;
    for (int I = 0; I < 2; ++I) {
        InflateRect(Ring, -1, -1);
        DrawBevelColors(Canvas, Ring, true, false, FColors->FHighlight, FColors->FShadow);
    }

    // Mark line across the thumb's middle; the pen stays two pixels wide until the next paint
    Canvas->Pen()->SetWidth(2);
    Canvas->Pen()->SetColor(FColors->SliderMark());
    if (FRulerDirection == rdHorizontal) {
        const int M = ClampToInt(Wide(Thumb.Left) + FSliderWidth / 2);
        DrawLine(Canvas, M, ClampToInt(Wide(Thumb.Top) + 3), M, ClampToInt(Wide(Thumb.Bottom) - 3));
    } else {
        const int M = ClampToInt(Wide(Thumb.Top) + FSliderWidth / 2);
        DrawLine(Canvas, ClampToInt(Wide(Thumb.Left) + 3), M, ClampToInt(Wide(Thumb.Right) - 3), M);
    }
    return FocusFrame;
}

// Dots on odd canvas coordinates along the four edges; the corner pixels stay clear.
void TSliderEdit::DrawFocusDots(TCanvas* Canvas) {
    const TRect F = FocusFrameRect();
    Canvas->Brush()->SetColor(clBlack);
    Canvas->Pen()->SetColor(clBlack);
    const int W = ClampToInt(Wide(F.Right) - F.Left - 2);
    const int H = ClampToInt(Wide(F.Bottom) - F.Top - 2);
    const int Left1 = ClampToInt(Wide(F.Left) + 1);
    const int Top1 = ClampToInt(Wide(F.Top) + 1);
    DrawDottedLine(Canvas, Left1, F.Top, W, true);
    DrawDottedLine(Canvas, ClampToInt(Wide(F.Right) - 1), Top1, H, false);
    DrawDottedLine(Canvas, Left1, ClampToInt(Wide(F.Bottom) - 1), W, true);
    DrawDottedLine(Canvas, F.Left, Top1, H, false);
}
