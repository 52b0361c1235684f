// SPDX-License-Identifier: MIT
// The program's icon: an icon file's images are listed from its directory and decoded one by one
// when a size is asked for, giving the same pixels and the same choice of image as the toolkit's
// own icon holding every image; the application's icon waits for a window's first frame.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include <string_view>
#include <vector>

#include "platform/host/private/HostApplication.h"
#include "platform/host/private/HostIcon.h"

namespace {

// A picture of Side x Side pixels with colour and transparency varying across it, different
// for each Seed.
QImage Picture(int Side, int Seed) {
    QImage Image(Side, Side, QImage::Format_ARGB32);
    for (int Y = 0; Y < Side; ++Y)
        for (int X = 0; X < Side; ++X)
            Image.setPixel(X, Y,
                           qRgba((X * 7 + Seed * 40) & 0xFF, (Y * 5 + Seed * 13) & 0xFF,
                                 (X + Y + Seed) & 0xFF, (X * Y + Seed * 29) & 0xFF));
    return Image;
}

QByteArray PngOf(const QImage& Image) {
    QByteArray Bytes;
    QBuffer Device(&Bytes);
    Device.open(QIODevice::WriteOnly);
    Image.save(&Device, "PNG");
    return Bytes;
}

uint32_t LittleEndian32(const QByteArray& Bytes, int At) {
    const auto* P = reinterpret_cast<const uchar*>(Bytes.constData()) + At;
    return uint32_t{P[0]} | uint32_t{P[1]} << 8 | uint32_t{P[2]} << 16 | uint32_t{P[3]} << 24;
}

// The image of a one-image icon file as the toolkit writes it: a bitmap with its mask.
QByteArray BitmapOf(const QImage& Image) {
    QByteArray File;
    QBuffer Device(&File);
    Device.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Device, "ico");
    EXPECT_TRUE(Writer.write(Image)) << Writer.errorString().toStdString();
    return File.mid(LittleEndian32(File, 18), LittleEndian32(File, 14));
}

void Append16(QByteArray& Bytes, uint32_t Value) {
    Bytes.append(static_cast<char>(Value & 0xFF));
    Bytes.append(static_cast<char>(Value >> 8 & 0xFF));
}

void Append32(QByteArray& Bytes, uint32_t Value) {
    Append16(Bytes, Value & 0xFFFF);
    Append16(Bytes, Value >> 16);
}

struct TEntry {
    QByteArray Bytes;
    int Side = 0;        // as the directory gives it
    uint32_t Offset = 0; // 0: right after the images before it
};

// An icon file: the header, the directory, then the images in order.
QByteArray IconFile(const std::vector<TEntry>& Entries) {
    QByteArray File;
    Append16(File, 0);
    Append16(File, 1);
    Append16(File, static_cast<uint32_t>(Entries.size()));
    uint32_t Offset = 6 + 16 * static_cast<uint32_t>(Entries.size());
    for (const TEntry& Entry : Entries) {
        const char Side = static_cast<char>(Entry.Side >= 256 ? 0 : Entry.Side);
        File.append(Side).append(Side).append('\0').append('\0');
        Append16(File, 1);
        Append16(File, 32);
        Append32(File, static_cast<uint32_t>(Entry.Bytes.size()));
        Append32(File, Entry.Offset != 0 ? Entry.Offset : Offset);
        Offset += static_cast<uint32_t>(Entry.Bytes.size());
    }
    for (const TEntry& Entry : Entries)
        File.append(Entry.Bytes);
    return File;
}

// PNG images of 16, 32 and 256 pixels and a bitmap image of 24, not in the order of size.
QByteArray MixedIconFile() {
    return IconFile({{PngOf(Picture(16, 1)), 16},
                     {PngOf(Picture(32, 2)), 32},
                     {BitmapOf(Picture(24, 3)), 24},
                     {PngOf(Picture(256, 4)), 256}});
}

std::string_view View(const QByteArray& Bytes) {
    return {Bytes.constData(), static_cast<size_t>(Bytes.size())};
}

// Every image of the file as the toolkit's icon-file reader gives it, turned into pixmaps.
std::vector<QPixmap> DecodedByTheToolkit(const QByteArray& File) {
    QByteArray Bytes = File;
    QBuffer Device(&Bytes);
    QImageReader Reader(&Device, "ico");
    std::vector<QPixmap> Pixmaps;
    for (QImage Image; Reader.read(&Image);) {
        Pixmaps.push_back(QPixmap::fromImage(Image));
        if (!Reader.jumpToNextImage())
            break;
    }
    return Pixmaps;
}

// The toolkit's own icon holding every image of the file.
QIcon ToolkitIcon(const QByteArray& File) {
    QIcon Icon;
    for (const QPixmap& Pixmap : DecodedByTheToolkit(File))
        Icon.addPixmap(Pixmap);
    return Icon;
}

QImage Pixels(const QPixmap& Pixmap) {
    return Pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(HostIcon, AnIconFileListsItsImagesSizesInTheFilesOrder) {
    const QIcon Icon = HostIconFromFile(View(MixedIconFile()));
    ASSERT_FALSE(Icon.isNull());
    const QList<QSize> Expected = {QSize(16, 16), QSize(32, 32), QSize(24, 24), QSize(256, 256)};
    EXPECT_EQ(Icon.availableSizes(), Expected);
    EXPECT_EQ(Icon.availableSizes(), ToolkitIcon(MixedIconFile()).availableSizes());
}

TEST(HostIcon, EachSizeIsTheImageTheFileHoldsForIt) {
    const QByteArray File = MixedIconFile();
    const QIcon Icon = HostIconFromFile(View(File));
    const std::vector<QPixmap> Decoded = DecodedByTheToolkit(File);
    ASSERT_EQ(Decoded.size(), 4u);
    for (const QPixmap& Expected : Decoded) {
        const QPixmap Pixmap = Icon.pixmap(Expected.size(), 1.0);
        ASSERT_EQ(Pixmap.size(), Expected.size());
        EXPECT_EQ(Pixels(Pixmap), Pixels(Expected)) << Expected.width();
    }
}

// Sizes between and beyond the images: the same image is chosen and scaled as the toolkit's own
// icon does with the same images.
TEST(HostIcon, OtherSizesAreMadeAsTheToolkitsOwnIconMakesThem) {
    const QByteArray File = MixedIconFile();
    const QIcon Icon = HostIconFromFile(View(File));
    const QIcon Toolkit = ToolkitIcon(File);
    const QSize Sizes[] = {QSize(8, 8),   QSize(20, 20),   QSize(28, 28),  QSize(40, 40),
                           QSize(64, 32), QSize(100, 100), QSize(300, 300)};
    for (const QSize& Size : Sizes) {
        EXPECT_EQ(Icon.actualSize(Size), Toolkit.actualSize(Size)) << Size.width();
        EXPECT_EQ(Pixels(Icon.pixmap(Size, 1.0)), Pixels(Toolkit.pixmap(Size, 1.0)))
            << Size.width() << "x" << Size.height();
    }
}

TEST(HostIcon, ImagesOutsideTheFileOrOfNoKnownKindAreLeftOut) {
    const QByteArray File = IconFile({{PngOf(Picture(16, 1)), 16},
                                      {PngOf(Picture(32, 2)), 32, 1u << 20},
                                      {QByteArray(64, 'x'), 48},
                                      {PngOf(Picture(64, 3)), 64}});
    const QIcon Icon = HostIconFromFile(View(File));
    const QList<QSize> Expected = {QSize(16, 16), QSize(64, 64)};
    EXPECT_EQ(Icon.availableSizes(), Expected);
    EXPECT_EQ(Pixels(Icon.pixmap(QSize(64, 64), 1.0)), Pixels(QPixmap::fromImage(Picture(64, 3))));
}

TEST(HostIcon, AnImageFileOfAnotherKindIsOneImage) {
    const QImage Image = Picture(40, 5);
    const QIcon Icon = HostIconFromFile(View(PngOf(Image)));
    EXPECT_EQ(Icon.availableSizes(), QList<QSize>{QSize(40, 40)});
    EXPECT_EQ(Pixels(Icon.pixmap(QSize(40, 40), 1.0)), Pixels(QPixmap::fromImage(Image)));
}

TEST(HostIcon, BytesThatAreNoImageFileMakeNoIcon) {
    QByteArray NoImages;
    Append16(NoImages, 0);
    Append16(NoImages, 1);
    Append16(NoImages, 0);
    const QByteArray Cases[] = {
        QByteArray(),
        QByteArray("not an image at all"),
        NoImages,
        IconFile({{PngOf(Picture(16, 1)), 16, 1u << 20}}),
        IconFile({{QByteArray(64, '\0'), 16}}),
    };
    for (const QByteArray& Bytes : Cases)
        EXPECT_TRUE(HostIconFromFile(View(Bytes)).isNull()) << Bytes.size();
}

// Runs the event loop until Done holds or five seconds pass.
template <typename F> bool ProcessEventsUntil(F Done) {
    QElapsedTimer Timer;
    Timer.start();
    while (!Done() && Timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return Done();
}

bool Shown(QWidget& Window) {
    return Window.windowHandle() != nullptr && Window.windowHandle()->isExposed();
}

// The application's icon is cleared before and after each test, and no window of another test
// may be on the screen.
class ApplicationIcon : public ::testing::Test {
protected:
    void SetUp() override {
        QApplication::setWindowIcon(QIcon());
        for (const QWidget* Widget : QApplication::topLevelWidgets())
            ASSERT_FALSE(Widget->isVisible()) << "a window of another test is still shown";
    }
    void TearDown() override { QApplication::setWindowIcon(QIcon()); }
};

TEST_F(ApplicationIcon, WaitsForTheFirstFrameOfAWindow) {
    const QByteArray File = MixedIconFile();
    ASSERT_TRUE(HostSetApplicationIcon(View(File)));
    EXPECT_TRUE(QApplication::windowIcon().isNull());

    QWidget Window;
    Window.resize(40, 30);
    Window.show();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !QApplication::windowIcon().isNull(); }));
    EXPECT_TRUE(Shown(Window));
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), ToolkitIcon(File).availableSizes());
    EXPECT_EQ(Window.windowIcon().availableSizes(), ToolkitIcon(File).availableSizes());
}

TEST_F(ApplicationIcon, IsTakenAtOnceWhileAWindowIsShown) {
    QWidget Window;
    Window.resize(40, 30);
    Window.show();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Shown(Window); }));
    ASSERT_TRUE(HostSetApplicationIcon(View(MixedIconFile())));
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 4);
}

TEST_F(ApplicationIcon, BytesThatAreNoImageFileAreRefused) {
    EXPECT_FALSE(HostSetApplicationIcon("not an image at all"));
    QWidget Window;
    Window.show();
    ASSERT_TRUE(ProcessEventsUntil([&] { return Shown(Window); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(QApplication::windowIcon().isNull());
}

} // namespace
