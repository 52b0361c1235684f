#include "platform/Graphics.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/private/Raster.h"

// ---------------------------------------------------------------------------------------------
// Colours

TColor ColorToRGB(TColor Color) {
    if (Color < 0)
        return static_cast<TColor>(GetSysColor(Color & 0xFF));
    return Color;
}

uint32_t ColorToPixel(TColor Color) {
    const auto C = static_cast<uint32_t>(Color < 0 ? ColorToRGB(Color) : Color);
    return 0xFF000000u | ((C & 0xFF) << 16) | (C & 0xFF00) | ((C >> 16) & 0xFF);
}

TColor PixelToColor(uint32_t Pixel) {
    return static_cast<TColor>(((Pixel >> 16) & 0xFF) | (Pixel & 0xFF00) | ((Pixel & 0xFF) << 16));
}

namespace {

struct TColorIdent {
    TColor Value;
    const char* Name;
};

constexpr std::array<TColorIdent, 43> kColorIdents = {{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
}};

} // namespace

bool IdentToColor(const String& Ident, TColor& Color) {
    for (const auto& Entry : kColorIdents) {
        if (Ident == Entry.Name) {
            Color = Entry.Value;
            return true;
        }
    }
    return false;
}

String ColorToString(TColor Color) {
    for (const auto& Entry : kColorIdents)
        if (Entry.Value == Color)
            return Entry.Name;
    static const char* const Hex = "0123456789ABCDEF";
    String Out = "$";
    for (int Shift = 28; Shift >= 0; Shift -= 4)
        Out += Hex[(static_cast<uint32_t>(Color) >> Shift) & 0xF];
    return Out;
}

// ---------------------------------------------------------------------------------------------
// Pens, brushes, fonts

void TGraphicsObject::Changed() {
    if (OnChange)
        OnChange(this);
}

void TPen::SetColor(TColor Value) {
    if (FColor != Value) {
        FColor = Value;
        Changed();
    }
}

void TPen::SetWidth(int Value) {
    if (FWidth != Value) {
        FWidth = Value;
        Changed();
    }
}

void TPen::Assign(TPersistent* Source) {
    if (auto* Pen = dynamic_cast<TPen*>(Source)) {
        FColor = Pen->FColor;
        FWidth = Pen->FWidth;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

void TBrush::SetColor(TColor Value) {
    if (FColor != Value) {
        FColor = Value;
        Changed();
    }
}

void TBrush::SetStyle(TBrushStyle Value) {
    if (FStyle != Value) {
        FStyle = Value;
        Changed();
    }
}

void TBrush::Assign(TPersistent* Source) {
    if (auto* Brush = dynamic_cast<TBrush*>(Source)) {
        FColor = Brush->FColor;
        FStyle = Brush->FStyle;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

// The toolkit font behind a TFont, rebuilt after a change of name, height or style.
struct TFont::TFontData {
    QFont Font;
    uint64_t Serial = 0; // changes whenever Font is rebuilt
};

namespace {
uint64_t GFontSerial = 0;
}

TFont::TFont() = default;
TFont::~TFont() = default;

// Points at 96 pixels per inch, rounded half away from zero like the classic MulDiv.
static int MulDiv(int Number, int Numerator, int Denominator) {
    const long long Product = static_cast<long long>(Number) * Numerator;
    const long long Half = Denominator / 2;
    return static_cast<int>(Product >= 0 ? (Product + Half) / Denominator
                                         : (Product - Half) / Denominator);
}

int TFont::Size() const {
    return -MulDiv(FHeight, 72, 96);
}

void TFont::SetSize(int Value) {
    SetHeight(-MulDiv(Value, 96, 72));
}

void TFont::SetName(const String& Value) {
    if (FName != Value) {
        FName = Value;
        FData.reset();
        Changed();
    }
}

void TFont::SetHeight(int Value) {
    if (FHeight != Value) {
        FHeight = Value;
        FData.reset();
        Changed();
    }
}

void TFont::SetStyle(TFontStyles Value) {
    if (FStyle != Value) {
        FStyle = Value;
        FData.reset();
        Changed();
    }
}

void TFont::SetColor(TColor Value) {
    if (FColor != Value) {
        FColor = Value;
        Changed();
    }
}

void TFont::SetCharset(TFontCharset Value) {
    if (FCharset != Value) {
        FCharset = Value;
        Changed();
    }
}

void TFont::Assign(TPersistent* Source) {
    if (auto* Font = dynamic_cast<TFont*>(Source)) {
        if (FName != Font->FName || FHeight != Font->FHeight || FStyle != Font->FStyle)
            FData.reset();
        FName = Font->FName;
        FHeight = Font->FHeight;
        FStyle = Font->FStyle;
        FColor = Font->FColor;
        FCharset = Font->FCharset;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

namespace {

// Builds the toolkit font for a name, height and style.
QFont MakeQFont(const String& Name, int Height, TFontStyles Style) {
    QFont F;
    F.setFamily(QString::fromStdString(Name));
    // A negative height is the em height in pixels; a positive one the cell height, which we
    // take as the em height too.
    F.setPixelSize(std::max(1, std::abs(Height)));
    F.setBold(Style.Contains(fsBold));
    F.setItalic(Style.Contains(fsItalic));
    F.setUnderline(Style.Contains(fsUnderline));
    F.setStrikeOut(Style.Contains(fsStrikeOut));
    // Crisp glyphs in the font colour only, as the classic raster fonts drew them.
    F.setStyleStrategy(QFont::NoAntialias);
    F.setHintingPreference(QFont::PreferFullHinting);
    return F;
}

} // namespace

const TFont::TFontData& TFont::Data() const {
    if (!FData) {
        FData = std::make_unique<TFontData>();
        FData->Font = MakeQFont(FName, FHeight, FStyle);
        FData->Serial = ++GFontSerial;
    }
    return *FData;
}

// ---------------------------------------------------------------------------------------------
// Device contexts

namespace {

// What selecting a font into a device context records: enough to find the toolkit font again.
struct TFontKey {
    String Name;
    int Height = 0;
    TFontStyles Style;
    bool operator==(const TFontKey&) const = default;
};

// One row span [X0, X1) of text pixels at row Y, relative to the top-left of the text's extent.
struct TTextSpan {
    int Y;
    int X0;
    int X1;
};

// A text rendered once in one font and kept as the spans of its pixels, so that drawing the
// same text again (every paint of a control) touches no toolkit object and allocates nothing.
struct TGlyphRun {
    bool Valid = false;
    TFontKey Font;
    std::string Text;
    int Width = 0;  // advance of the text
    int Height = 0; // line height of the font
    std::vector<TTextSpan> Spans;
};

} // namespace

struct TDeviceContext {
    TBitmap* Target = nullptr; // nullptr: the screen, for measuring only
    TFontKey Font;
    uint32_t TextPixel = 0xFF000000u;
    uint32_t BackPixel = 0xFFFFFFFFu;
    bool Opaque = true;

    // The toolkit font of Font, resolved when text must be measured or rendered.
    QFont Resolved;
    TFontKey ResolvedFor;
    bool HasResolved = false;

    // Recently drawn texts, replaced round-robin.
    std::array<TGlyphRun, 8> Runs;
    size_t NextRun = 0;

    const QFont& QtFont() {
        if (!HasResolved || !(ResolvedFor == Font)) {
            Resolved = MakeQFont(Font.Name, Font.Height, Font.Style);
            ResolvedFor = Font;
            HasResolved = true;
        }
        return Resolved;
    }
};

namespace {

void SelectFont(TDeviceContext& DC, const TFont& Font) {
    if (DC.Font.Name != Font.Name())
        DC.Font.Name = Font.Name();
    DC.Font.Height = Font.Height();
    DC.Font.Style = Font.Style();
}

} // namespace

HDC GetDC(HWND /*Wnd*/) {
    auto* DC = new TDeviceContext;
    SelectFont(*DC, TFont());
    return DC;
}

int ReleaseDC(HWND /*Wnd*/, HDC DC) {
    delete DC;
    return 1;
}

namespace {

TPixelSurface SurfaceOf(TBitmap* Bitmap) {
    if (Bitmap == nullptr || Bitmap->Width() <= 0 || Bitmap->Height() <= 0)
        return {};
    return TPixelSurface{Bitmap->ScanLine(0), Bitmap->Width(), Bitmap->Height(), Bitmap->Width()};
}

QString DecodeAnsi(const char* Text, int Count) {
    return QString::fromStdString(AnsiString::FromBytes(std::string(Text, Count)).ToUtf8());
}

// Renders Text in the device context's font into Run. Glyphs may reach outside the text's
// extent (overhangs, accents), so they are rendered with a margin and kept as they fall.
void RenderGlyphRun(TDeviceContext& DC, const char* Text, int Count, TGlyphRun& Run) {
    const QFont& Font = DC.QtFont();
    const QString S = DecodeAnsi(Text, Count);
    const QFontMetrics Metrics(Font);
    Run.Valid = true;
    Run.Font = DC.Font;
    Run.Text.assign(Text, static_cast<size_t>(Count));
    Run.Width = Metrics.horizontalAdvance(S);
    Run.Height = Metrics.height();
    Run.Spans.clear();
    if (S.isEmpty())
        return;

    const int Margin = Run.Height;
    QImage Image(Run.Width + 2 * Margin, Run.Height + 2 * Margin,
                 QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    {
        QPainter Painter(&Image);
        Painter.setFont(Font);
        Painter.setPen(QColor(Qt::black));
        Painter.drawText(Margin, Margin + Metrics.ascent(), S);
    }
    // The font is not antialiased, so every pixel is either covered or not.
    for (int Y = 0; Y < Image.height(); ++Y) {
        const auto* Row = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
        int X = 0;
        while (X < Image.width()) {
            if (qAlpha(Row[X]) < 128) {
                ++X;
                continue;
            }
            const int Start = X;
            while (X < Image.width() && qAlpha(Row[X]) >= 128)
                ++X;
            Run.Spans.push_back(TTextSpan{Y - Margin, Start - Margin, X - Margin});
        }
    }
}

const TGlyphRun& FindGlyphRun(TDeviceContext& DC, const char* Text, int Count) {
    for (const TGlyphRun& Run : DC.Runs)
        if (Run.Valid && Run.Text.size() == static_cast<size_t>(Count) && Run.Font == DC.Font &&
            std::memcmp(Run.Text.data(), Text, static_cast<size_t>(Count)) == 0)
            return Run;
    TGlyphRun& Run = DC.Runs[DC.NextRun];
    DC.NextRun = (DC.NextRun + 1) % DC.Runs.size();
    RenderGlyphRun(DC, Text, Count, Run);
    return Run;
}

struct TClip {
    int64_t Left, Top, Right, Bottom;
};

} // namespace

// Positions follow the classic rules: DT_CENTER and DT_VCENTER split the spare room with the
// division truncating toward zero, so a text wider than its rectangle overhangs both sides
// alike and is cut by the clip. The background of the text's extent is filled only in opaque
// mode (a solid brush when the handle was taken).
int DrawText(HDC DC, const char* Text, int Count, TRect* Rect, UINT Format) {
    if (DC == nullptr || Rect == nullptr)
        return 0;
    if (Text == nullptr)
        Count = 0;
    else if (Count < 0)
        Count = static_cast<int>(std::strlen(Text));
    const TGlyphRun& Run = FindGlyphRun(*DC, Text, Count);
    if (Format & DT_CALCRECT) {
        Rect->Right = ClampToInt(int64_t{Rect->Left} + Run.Width);
        Rect->Bottom = ClampToInt(int64_t{Rect->Top} + Run.Height);
        return Run.Height;
    }
    const TPixelSurface Surface = SurfaceOf(DC->Target);
    if (Surface.Bits == nullptr)
        return Run.Height;

    const int64_t RectW = int64_t{Rect->Right} - Rect->Left;
    const int64_t RectH = int64_t{Rect->Bottom} - Rect->Top;
    int64_t X = Rect->Left;
    if (Format & DT_CENTER)
        X = Rect->Left + (RectW - Run.Width) / 2;
    else if (Format & DT_RIGHT)
        X = int64_t{Rect->Right} - Run.Width;
    int64_t Y = Rect->Top;
    if ((Format & DT_SINGLELINE) && (Format & DT_VCENTER))
        Y = Rect->Top + (RectH - Run.Height) / 2;
    else if ((Format & DT_SINGLELINE) && (Format & DT_BOTTOM))
        Y = int64_t{Rect->Bottom} - Run.Height;

    TClip Clip{0, 0, Surface.Width, Surface.Height};
    if (!(Format & DT_NOCLIP)) {
        Clip.Left = std::max<int64_t>(Clip.Left, Rect->Left);
        Clip.Top = std::max<int64_t>(Clip.Top, Rect->Top);
        Clip.Right = std::min<int64_t>(Clip.Right, Rect->Right);
        Clip.Bottom = std::min<int64_t>(Clip.Bottom, Rect->Bottom);
    }
    if (Clip.Left >= Clip.Right || Clip.Top >= Clip.Bottom)
        return Run.Height;

    auto Fill = [&](int64_t Row, int64_t X0, int64_t X1, uint32_t Pixel) {
        if (Row < Clip.Top || Row >= Clip.Bottom)
            return;
        X0 = std::max(X0, Clip.Left);
        X1 = std::min(X1, Clip.Right);
        if (X0 < X1) {
            uint32_t* Line = Surface.Bits + Row * Surface.Stride;
            std::fill(Line + X0, Line + X1, Pixel);
        }
    };
    if (DC->Opaque)
        for (int64_t Row = Y; Row < Y + Run.Height; ++Row)
            Fill(Row, X, X + Run.Width, DC->BackPixel);
    for (const TTextSpan& Span : Run.Spans)
        Fill(Y + Span.Y, X + Span.X0, X + Span.X1, DC->TextPixel);
    return Run.Height;
}

// ---------------------------------------------------------------------------------------------
// Canvas

TCanvas::TCanvas(TBitmap* Target)
    : FTargetBitmap(Target), FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()),
      FFont(std::make_unique<TFont>()) {}

TCanvas::~TCanvas() {
    if (FOwnsHandle)
        delete FHandle;
}

HDC TCanvas::Handle() {
    if (FHandle == nullptr) {
        FHandle = new TDeviceContext;
        FHandle->Target = FTargetBitmap;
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
    if (FHandle == Value)
        return;
    if (FOwnsHandle)
        delete FHandle;
    FHandle = Value;
    FOwnsHandle = false;
}

// Drawing needs only the pixels, not the text attributes a handle would select.
TPixelSurface TCanvas::Surface() const {
    return SurfaceOf(FHandle != nullptr ? FHandle->Target : FTargetBitmap);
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
    if (FBrush->Style() == bsSolid)
        RasterFillRect(S, TRect{X1 + 1, Y1 + 1, X2 - 1, Y2 - 1}, ColorToPixel(FBrush->Color()));
    const uint32_t Pen = ColorToPixel(FPen->Color());
    const int W = FPen->Width();
    if (W <= 1) {
        RasterFillRect(S, TRect{X1, Y1, X2, Y1 + 1}, Pen);
        RasterFillRect(S, TRect{X1, Y2 - 1, X2, Y2}, Pen);
        RasterFillRect(S, TRect{X1, Y1, X1 + 1, Y2}, Pen);
        RasterFillRect(S, TRect{X2 - 1, Y1, X2, Y2}, Pen);
        return;
    }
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
    if (FBrush->Style() == bsSolid)
        RasterFillPolygon(S, Points, ColorToPixel(FBrush->Color()));
    const uint32_t Pen = ColorToPixel(FPen->Color());
    for (size_t I = 0; I < Points.size(); ++I) {
        const TPoint& A = Points[I];
        const TPoint& B = Points[(I + 1) % Points.size()];
        RasterLine(S, A.X, A.Y, B.X, B.Y, FPen->Width(), Pen);
    }
}

TColor TCanvas::Pixels(int X, int Y) {
    const TPixelSurface S = Surface();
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
    RasterCopy(Surface(), SurfaceOf(Graphic), X, Y);
}

// The line height of the font, whatever the text (as the classic text metrics report it).
int TCanvas::TextHeight(const String& /*Text*/) {
    return QFontMetrics(Handle()->QtFont()).height();
}

int TCanvas::TextWidth(const String& Text) {
    return QFontMetrics(Handle()->QtFont()).horizontalAdvance(QString::fromStdString(Text));
}

// ---------------------------------------------------------------------------------------------
// Bitmap

TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>(this)) {}
TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int AWidth, int AHeight) {
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (AWidth == FWidth && AHeight == FHeight)
        return;
    std::vector<uint32_t> Pixels(static_cast<size_t>(AWidth) * static_cast<size_t>(AHeight),
                                 0xFFFFFFFFu);
    const int CommonW = std::min(AWidth, FWidth);
    const int CommonH = std::min(AHeight, FHeight);
    for (int Y = 0; Y < CommonH; ++Y)
        std::copy_n(FPixels.data() + static_cast<size_t>(Y) * FWidth, CommonW,
                    Pixels.data() + static_cast<size_t>(Y) * AWidth);
    FPixels = std::move(Pixels);
    FWidth = AWidth;
    FHeight = AHeight;
}

TColor TBitmap::PixelColor(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        return -1;
    return PixelToColor(FPixels[static_cast<size_t>(Y) * FWidth + X]);
}

bool TBitmap::SaveToFile(const String& FileName) const {
    if (FWidth == 0 || FHeight == 0)
        return false;
    const QImage Image(reinterpret_cast<const uchar*>(FPixels.data()), FWidth, FHeight,
                       static_cast<qsizetype>(FWidth * sizeof(uint32_t)), QImage::Format_RGB32);
    return Image.save(QString::fromStdString(FileName), "PNG");
}
