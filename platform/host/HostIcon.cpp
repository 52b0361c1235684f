// SPDX-License-Identifier: MIT
#include "platform/host/private/HostIcon.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

uint32_t LittleEndian16(const uchar* P) {
    return uint32_t{P[0]} | uint32_t{P[1]} << 8;
}

uint32_t LittleEndian32(const uchar* P) {
    return LittleEndian16(P) | LittleEndian16(P + 2) << 16;
}

uint32_t BigEndian32(const uchar* P) {
    return uint32_t{P[0]} << 24 | uint32_t{P[1]} << 16 | uint32_t{P[2]} << 8 | uint32_t{P[3]};
}

// One image of an icon file: where its bytes lie and the size its own header gives.
struct TIconImage {
    int Index = 0; // its place in the file's directory
    QSize Size;
    qsizetype Offset = 0;
    qsizetype Length = 0;
    bool Png = false;
};

constexpr uchar kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, then the first chunk's length and type: IHDR, whose data begins with the width
// and the height.
constexpr qsizetype kPngSizeEnd = 24;
// A bitmap image begins with an info header (BITMAPINFOHEADER) of at least 40 bytes.
constexpr uint32_t kBitmapHeaderSize = 40;
// The largest side an image of an icon may have: larger ones are damage, not pictures.
constexpr uint32_t kMaxSide = 1 << 14;

// The size the image's own header gives, and whether it is a PNG image; an invalid size when the
// bytes begin neither a PNG image nor a bitmap image. A bitmap's height counts its colour rows
// and the mask rows below them.
QSize HeaderSize(const uchar* Data, qsizetype Length, bool& Png) {
    Png = Length >= kPngSizeEnd && std::memcmp(Data, kPngSignature, sizeof kPngSignature) == 0;
    uint32_t Width = 0;
    uint32_t Height = 0;
    if (Png) {
        if (std::memcmp(Data + 12, "IHDR", 4) != 0)
            return {};
        Width = BigEndian32(Data + 16);
        Height = BigEndian32(Data + 20);
    } else {
        if (Length < static_cast<qsizetype>(kBitmapHeaderSize) ||
            LittleEndian32(Data) < kBitmapHeaderSize)
            return {};
        const auto SignedHeight = static_cast<int32_t>(LittleEndian32(Data + 8));
        Width = LittleEndian32(Data + 4);
        Height = SignedHeight < 0 ? 0 : static_cast<uint32_t>(SignedHeight) / 2;
    }
    if (Width == 0 || Height == 0 || Width > kMaxSide || Height > kMaxSide)
        return {};
    return QSize(static_cast<int>(Width), static_cast<int>(Height));
}

// The images an icon file's directory lists, in its order, leaving out those whose bytes lie
// outside the file or begin no image; none when the bytes are no icon file.
std::vector<TIconImage> IconDirectory(const QByteArray& Bytes) {
    // The header: a reserved zero, the type (1 for icons) and the number of images, then 16 bytes
    // for each image: width, height, colours, reserved, planes, bits per pixel, then its length
    // and offset.
    constexpr qsizetype kHeader = 6;
    constexpr qsizetype kEntry = 16;
    std::vector<TIconImage> Images;
    const auto* Data = reinterpret_cast<const uchar*>(Bytes.constData());
    const qsizetype Size = Bytes.size();
    if (Size < kHeader || LittleEndian16(Data) != 0 || LittleEndian16(Data + 2) != 1)
        return Images;
    const qsizetype Count = LittleEndian16(Data + 4);
    if (Count == 0 || kHeader + Count * kEntry > Size)
        return Images;
    for (qsizetype I = 0; I < Count; ++I) {
        const uchar* Entry = Data + kHeader + I * kEntry;
        const qsizetype Length = LittleEndian32(Entry + 8);
        const qsizetype Offset = LittleEndian32(Entry + 12);
        if (Length == 0 || Offset > Size || Length > Size - Offset)
            continue;
        TIconImage Image;
        Image.Index = static_cast<int>(I);
        Image.Offset = Offset;
        Image.Length = Length;
        Image.Size = HeaderSize(Data + Offset, Length, Image.Png);
        if (Image.Size.isValid())
            Images.push_back(Image);
    }
    return Images;
}

qint64 Area(const QSize& Size) {
    return qint64{Size.width()} * Size.height();
}

// Size, reduced to fit within Limit with its proportions kept when it is larger.
QSize FitWithin(const QSize& Size, const QSize& Limit) {
    if (Size.width() > Limit.width() || Size.height() > Limit.height())
        return Size.scaled(Limit, Qt::KeepAspectRatio);
    return Size;
}

// The images of an icon file, each decoded when a size is asked for and not kept: a pixmap asked
// for is made from the image that fits the size best, as the toolkit's own icons pick theirs.
// Every image counts as the normal, off one.
class TIconFileEngine final : public QIconEngine {
public:
    TIconFileEngine(QByteArray Bytes, std::vector<TIconImage> Images)
        : FBytes(std::move(Bytes)), FImages(std::move(Images)) {}

    QIconEngine* clone() const override { return new TIconFileEngine(*this); }
    QString key() const override { return QStringLiteral("TIconFileEngine"); }
    bool isNull() override { return FImages.empty(); }

    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override {
        QList<QSize> Sizes;
        if (Mode == QIcon::Normal && State == QIcon::Off)
            for (const TIconImage& Image : FImages)
                Sizes.push_back(Image.Size);
        return Sizes;
    }

    QSize actualSize(const QSize& Size, QIcon::Mode, QIcon::State) override {
        const TIconImage* Best = BestImage(Size);
        return Best != nullptr ? FitWithin(Best->Size, Size) : QSize();
    }

    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State) override {
        const TIconImage* Best = BestImage(Size);
        if (Best == nullptr)
            return QPixmap();
        QPixmap Pixmap = QPixmap::fromImage(Decode(*Best));
        if (Pixmap.isNull())
            return Pixmap;
        const QSize Fitted = FitWithin(Pixmap.size(), Size);
        if (Pixmap.size() != Fitted)
            Pixmap = Pixmap.scaled(Fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The other modes are the style's versions of the normal picture.
        if (Mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption Option;
            Option.palette = QApplication::palette();
            const QPixmap Styled =
                QApplication::style()->generatedIconPixmap(Mode, Pixmap, &Option);
            if (!Styled.isNull())
                Pixmap = Styled;
        }
        return Pixmap;
    }

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode,
               QIcon::State State) override {
        const QPaintDevice* Device = Painter->device();
        const qreal Ratio =
            Device != nullptr ? Device->devicePixelRatio() : qApp->devicePixelRatio();
        Painter->drawPixmap(Rect, pixmap(Rect.size() * Ratio, Mode, State));
    }

private:
    // The smallest image that covers the area asked for, else the largest; between two of the
    // same area the later one.
    const TIconImage* BestImage(const QSize& Size) const {
        const qint64 Wanted = Area(Size);
        const TIconImage* Best = nullptr;
        for (const TIconImage& Image : FImages) {
            if (Best != nullptr) {
                const qint64 Candidate = Area(Image.Size);
                const qint64 Current = Area(Best->Size);
                const qint64 Smaller = std::min(Candidate, Current);
                const qint64 Chosen = Smaller >= Wanted ? Smaller : std::max(Candidate, Current);
                if (Chosen != Candidate)
                    continue;
            }
            Best = &Image;
        }
        return Best;
    }

    QImage Decode(const TIconImage& Image) const {
        // A PNG image is decoded as one: asked for a format, the toolkit's reader still offers the
        // bytes to every image plugin first (loading each) unless it is told the format is
        // certain. A bitmap image and its mask are the icon format's own: the toolkit's reader of
        // icon files decodes them.
        QByteArray Bytes = Image.Png ? FBytes.mid(Image.Offset, Image.Length) : FBytes;
        QBuffer Device(&Bytes);
        QImageReader Reader(&Device, Image.Png ? "png" : "ico");
        Reader.setAutoDetectImageFormat(false);
        QImage Result;
        if (Image.Png || Reader.jumpToImage(Image.Index))
            Reader.read(&Result);
        return Result;
    }

    QByteArray FBytes;
    std::vector<TIconImage> FImages;
};

} // namespace

QIcon HostIconFromFile(std::string_view Bytes) {
    QByteArray Copy(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
    std::vector<TIconImage> Images = IconDirectory(Copy);
    if (!Images.empty())
        return QIcon(new TIconFileEngine(std::move(Copy), std::move(Images)));
    // Any other image file: every image it holds joins the icon now.
    QBuffer Device(&Copy);
    QImageReader Reader(&Device);
    QIcon Icon;
    for (QImage Image; Reader.read(&Image);) {
        Icon.addPixmap(QPixmap::fromImage(Image));
        if (!Reader.jumpToNextImage())
            break;
    }
    return Icon;
}
