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

#include "platform/Raster.h"

// ---------------------------------------------------------------------------------------------
// Colours

TColor ColorToRGB(TColor Color) {
    if (Color < 0)
        return static_cast<TColor>(GetSysColor(Color & 0xFF));
    return Color;
}

uint32_t ColorToPixel(TColor Color) {
    const auto C = static_cast<uint32_t>(ColorToRGB(Color));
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

const TFont::TFontData& TFont::Data() const {
    if (!FData) {
        FData = std::make_unique<TFontData>();
        QFont& F = FData->Font;
        F.setFamily(QString::fromStdString(FName));
        // A negative height is the em height in pixels; a positive one the cell height, which
        // we take as the em height too.
        F.setPixelSize(std::max(1, std::abs(FHeight)));
        F.setBold(FStyle.Contains(fsBold));
        F.setItalic(FStyle.Contains(fsItalic));
        F.setUnderline(FStyle.Contains(fsUnderline));
        F.setStrikeOut(FStyle.Contains(fsStrikeOut));
        // Crisp glyphs in the font colour only, as the classic raster fonts drew them.
        F.setStyleStrategy(QFont::NoAntialias);
        F.setHintingPreference(QFont::PreferFullHinting);
        FData->Serial = ++GFontSerial;
    }
    return *FData;
}

// ---------------------------------------------------------------------------------------------
// Device contexts

struct TDeviceContext {
    TBitmap* Target = nullptr; // nullptr: the screen, for measuring only
    QFont Font;
    uint64_t FontSerial = 0;
    uint32_t TextPixel = 0xFF000000u;
    uint32_t BackPixel = 0xFFFFFFFFu;
    bool Opaque = true;
};

HDC GetDC(HWND /*Wnd*/) {
    auto* DC = new TDeviceContext;
    DC->Font = TFont().Data().Font;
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

} // namespace

int DrawText(HDC DC, const char* Text, int Count, TRect* Rect, UINT Format) {
    if (DC == nullptr || Rect == nullptr)
        return 0;
    if (Count < 0)
        Count = static_cast<int>(std::strlen(Text));
    const QString S = DecodeAnsi(Text, Count);
    const QFontMetrics Metrics(DC->Font);
    const int TextW = Metrics.horizontalAdvance(S);
    const int TextH = Metrics.height();
    if (Format & DT_CALCRECT) {
        Rect->Right = Rect->Left + TextW;
        Rect->Bottom = Rect->Top + TextH;
        return TextH;
    }
    const TPixelSurface Surface = SurfaceOf(DC->Target);
    if (Surface.Bits == nullptr)
        return TextH;

    int X = Rect->Left;
    if (Format & DT_CENTER)
        X = Rect->Left + (Rect->Right - Rect->Left - TextW) / 2;
    else if (Format & DT_RIGHT)
        X = Rect->Right - TextW;
    int Y = Rect->Top;
    if ((Format & DT_SINGLELINE) && (Format & DT_VCENTER))
        Y = Rect->Top + (Rect->Bottom - Rect->Top - TextH) / 2;
    else if ((Format & DT_SINGLELINE) && (Format & DT_BOTTOM))
        Y = Rect->Bottom - TextH;

    QImage Image(reinterpret_cast<uchar*>(Surface.Bits), Surface.Width, Surface.Height,
                 static_cast<qsizetype>(Surface.Stride * sizeof(uint32_t)), QImage::Format_RGB32);
    QPainter Painter(&Image);
    if (!(Format & DT_NOCLIP))
        Painter.setClipRect(Rect->Left, Rect->Top, Rect->Right - Rect->Left,
                            Rect->Bottom - Rect->Top);
    if (DC->Opaque)
        Painter.fillRect(X, Y, TextW, TextH, QColor::fromRgb(DC->BackPixel));
    Painter.setFont(DC->Font);
    Painter.setPen(QColor::fromRgb(DC->TextPixel));
    Painter.drawText(X, Y + Metrics.ascent(), S);
    return TextH;
}

// ---------------------------------------------------------------------------------------------
// Canvas

struct TCanvas::TTarget {
    TPixelSurface Surface;
};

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
    // Select the current font and brush into the device context.
    const TFont::TFontData& Data = FFont->Data();
    if (FHandle->FontSerial != Data.Serial) {
        FHandle->Font = Data.Font;
        FHandle->FontSerial = Data.Serial;
    }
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

TCanvas::TTarget TCanvas::Target() {
    return TTarget{SurfaceOf(Handle()->Target)};
}

void TCanvas::MoveTo(int X, int Y) {
    FPenPos = TPoint{X, Y};
}

void TCanvas::LineTo(int X, int Y) {
    RasterLine(Target().Surface, FPenPos.X, FPenPos.Y, X, Y, FPen->Width(),
               ColorToPixel(FPen->Color()));
    FPenPos = TPoint{X, Y};
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    const TPixelSurface S = Target().Surface;
    if (FBrush->Style() == bsSolid)
        RasterFillRect(S, TRect{X1 + 1, Y1 + 1, X2 - 1, Y2 - 1}, ColorToPixel(FBrush->Color()));
    const uint32_t Pen = ColorToPixel(FPen->Color());
    const int W = FPen->Width();
    RasterLine(S, X1, Y1, X2 - 1, Y1, W, Pen);
    RasterLine(S, X2 - 1, Y1, X2 - 1, Y2 - 1, W, Pen);
    RasterLine(S, X2 - 1, Y2 - 1, X1, Y2 - 1, W, Pen);
    RasterLine(S, X1, Y2 - 1, X1, Y1, W, Pen);
}

void TCanvas::FillRect(const TRect& R) {
    RasterFillRect(Target().Surface, R, ColorToPixel(FBrush->Color()));
}

void TCanvas::Polygon(std::span<const TPoint> Points) {
    if (Points.empty())
        return;
    const TPixelSurface S = Target().Surface;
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
    const TPixelSurface S = Target().Surface;
    if (!S.Contains(X, Y))
        return -1;
    return PixelToColor(S.At(X, Y));
}

void TCanvas::SetPixels(int X, int Y, TColor Color) {
    RasterSetPixel(Target().Surface, X, Y, ColorToPixel(Color));
}

void TCanvas::Draw(int X, int Y, TBitmap* Graphic) {
    if (Graphic == nullptr)
        return;
    RasterCopy(Target().Surface, SurfaceOf(Graphic), X, Y);
}

// The line height of the font, whatever the text (as the classic text metrics report it).
int TCanvas::TextHeight(const String& /*Text*/) {
    return QFontMetrics(Handle()->Font).height();
}

int TCanvas::TextWidth(const String& Text) {
    return QFontMetrics(Handle()->Font).horizontalAdvance(QString::fromStdString(Text));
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
