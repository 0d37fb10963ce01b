// The picture writer and the frame hash: every file must give back exactly the pixels it
// was given, to Qt's reader and to libpng read directly, with the resolution chunk Qt's
// own writer would write; the hash must be the digest QCryptographicHash gives.

#include "pngwriter.h"
#include "sha256.h"
#include "testsupport.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include <png.h>

#include <vector>

namespace {

// The data of the first chunk of the given type, or a null array when there is none.
QByteArray chunkData(const QByteArray &png, const char *type)
{
    for (int at = 8; at + 12 <= png.size();) {
        const int length = int(qFromBigEndian<quint32>(png.constData() + at));
        if (png.mid(at + 4, 4) == type)
            return png.mid(at + 8, length);
        at += 12 + length;
    }
    return QByteArray();
}

QByteArray qtPng(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return buffer.data();
}

// The picture as libpng's simplified reader gives it, as non-premultiplied RGBA bytes.
// Decoding fails on any broken checksum or stream.
QImage decodeWithLibpng(const QByteArray &png)
{
    png_image decoded {};
    decoded.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&decoded, png.constData(), size_t(png.size())))
        return QImage();
    decoded.format = PNG_FORMAT_RGBA;
    QImage rgba(int(decoded.width), int(decoded.height), QImage::Format_RGBA8888);
    if (!png_image_finish_read(&decoded, nullptr, rgba.bits(), rgba.bytesPerLine(), nullptr)) {
        png_image_free(&decoded);
        return QImage();
    }
    return rgba;
}

// Every colour and alpha combination that matters: alpha 0 with colour left in it,
// alpha 1, half and full, over colour channels that differ from their neighbours'.
QImage partlyTransparent()
{
    QImage image(67, 33, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y,
                           qRgba((x * 37 + y) & 0xff, (x * 11 + y * 5) & 0xff, (255 - x * 3) & 0xff,
                                 (x * 29 + y * 7) & 0xff));
        }
    }
    return image;
}

// Random pixels do not compress, so the writer has to make room beyond its first guess.
QImage noise()
{
    QImage image(200, 150, QImage::Format_ARGB32);
    QRandomGenerator random(9);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        random.fillRange(line, image.width());
    }
    return image;
}

QImage composedWindowGrab()
{
    testsupport::ComposedWindow composed;
    return composed.show() ? composed.window.grab().toImage() : QImage();
}

QImage withResolution(QImage image, int dotsPerMeterX, int dotsPerMeterY)
{
    image.setDotsPerMeterX(dotsPerMeterX);
    image.setDotsPerMeterY(dotsPerMeterY);
    return image;
}

QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 131 + i / 251);
    return bytes;
}

} // namespace

class tst_PngWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerEmbeddedFonts(); }
    void givesBackThePixels_data();
    void givesBackThePixels();
    void nullPictureGivesNoBytes();
    void hashMatchesQt_data();
    void hashMatchesQt();
};

void tst_PngWriter::givesBackThePixels_data()
{
    QTest::addColumn<QImage>("image");

    QTest::newRow("composed window grab, premultiplied") << composedWindowGrab();
    QTest::newRow("background picture") << QImage(QStringLiteral(":/velkaris/background-v1.png"));
    QTest::newRow("fully transparent") << [] {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }();
    QTest::newRow("partial alpha, unpremultiplied") << partlyTransparent();
    QTest::newRow("partial alpha, premultiplied")
        << partlyTransparent().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("opaque, one pixel wide")
        << partlyTransparent().copy(5, 0, 1, 33).convertToFormat(QImage::Format_RGB32);
    QTest::newRow("noise that does not compress") << noise();
    QTest::newRow("own resolution, not square") << withResolution(partlyTransparent(), 5906, 2835);
}

void tst_PngWriter::givesBackThePixels()
{
    QFETCH(QImage, image);
    QVERIFY(!image.isNull());
    // What Qt's writer stores for this picture, and what its reader gives back.
    const QImage expected = image.convertToFormat(QImage::Format_ARGB32);

    const QByteArray png = encodePng(image);

    QImage readByQt;
    QVERIFY(readByQt.loadFromData(png, "PNG"));
    QCOMPARE(readByQt.format(), QImage::Format_ARGB32);
    QCOMPARE(readByQt, expected);
    QCOMPARE(readByQt.dotsPerMeterX(), image.dotsPerMeterX());
    QCOMPARE(readByQt.dotsPerMeterY(), image.dotsPerMeterY());

    const QImage readByLibpng = decodeWithLibpng(png);
    QVERIFY(!readByLibpng.isNull());
    QCOMPARE(readByLibpng, expected.convertToFormat(QImage::Format_RGBA8888));

    const QByteArray resolution = chunkData(png, "pHYs");
    QVERIFY(!resolution.isNull());
    QCOMPARE(resolution, chunkData(qtPng(image), "pHYs"));
}

void tst_PngWriter::nullPictureGivesNoBytes()
{
    QVERIFY(encodePng(QImage()).isEmpty());
}

void tst_PngWriter::hashMatchesQt_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray(1, '\x80');
    // One block holds 64 bytes, of which the last 9 carry the padding and length.
    QTest::newRow("55 bytes: padding fits the block") << pattern(55);
    QTest::newRow("56 bytes: padding spills over") << pattern(56);
    QTest::newRow("64 bytes: one whole block") << pattern(64);
    QTest::newRow("65 bytes: one byte into the next block") << pattern(65);
    QTest::newRow("a 960x640 frame") << pattern(960 * 640 * 4);
}

void tst_PngWriter::hashMatchesQt()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(sha256(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()),
             QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
}

QTEST_MAIN(tst_PngWriter)
#include "tst_pngwriter.moc"
