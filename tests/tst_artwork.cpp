// The rendered skin pictures: the window's outline, the plates under the widgets, the icons.

#include <QFile>
#include <QImage>
#include <QRect>
#include <QtTest>

#include <cmath>

// The pictures are rendered from our SVG sources at build time. The window takes its shape
// from the background's alpha and lays mostly transparent widgets over it, so a redrawn skin
// that shifts its outline, leaves a hole under a widget or turns translucent inside breaks
// the window without any code changing: these checks catch that.

namespace {

const QString backgroundPath = QStringLiteral(":/velkaris/background-v1.png");
const QString windowIconPath = QStringLiteral(":/theme/icon.png");
const QString smallIconPath = QStringLiteral(":/data/Res/Icon.png");

// The background is drawn at 1.6 times the window's size and shown scaled by 0.625.
static constexpr double pictureScale = 1.6;

// Inclusive pixel bounds of everything the background paints, glow included.
static constexpr int backgroundLeft = 19;
static constexpr int backgroundTop = 11;
static constexpr int backgroundRight = 1519;
static constexpr int backgroundBottom = 983;

// Shares of all the picture's pixels, in percent: the cut-out silhouette and its soft edge.
static constexpr double transparentMin = 15.0;
static constexpr double transparentMax = 21.0;
static constexpr double partialMin = 1.0;
static constexpr double partialMax = 4.0;

// The window icon is a plate on exactly these inclusive bounds, with no soft edge.
static constexpr int iconLeft = 14;
static constexpr int iconTop = 16;
static constexpr int iconRight = 242;
static constexpr int iconBottom = 240;

// PNG header: signature (8), IHDR length and tag (8), width (4), height (4), then these.
static constexpr int pngBitDepthOffset = 24;
static constexpr int pngColourTypeOffset = 25;
static constexpr int pngInterlaceOffset = 28;
static constexpr int pngColourTypeRgba = 6;

struct AlphaCounts
{
    qint64 transparent = 0;
    qint64 partial = 0;
    qint64 opaque = 0;
};

QImage argbImage(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

AlphaCounts countAlpha(const QImage &image, const QRect &area)
{
    AlphaCounts counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0)
                ++counts.transparent;
            else if (alpha == 255)
                ++counts.opaque;
            else
                ++counts.partial;
        }
    }
    return counts;
}

// The smallest rectangle holding every pixel with any opacity.
QRect alphaBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Every picture pixel that a window rectangle touches, so that no sliver of an edge escapes.
QRect pictureRect(const QRect &window)
{
    const int left = int(std::floor(window.x() * pictureScale));
    const int top = int(std::floor(window.y() * pictureScale));
    const int right = int(std::ceil((window.x() + window.width()) * pictureScale));
    const int bottom = int(std::ceil((window.y() + window.height()) * pictureScale));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QByteArray fileHeader(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(pngInterlaceOffset + 1) : QByteArray();
}

} // namespace

class tst_Artwork final : public QObject
{
    Q_OBJECT

private slots:
    void pictureFormat_data();
    void pictureFormat();
    void backgroundBounds();
    void backgroundShares();
    void opaqueUnderWidgets_data();
    void opaqueUnderWidgets();
    void windowIconLayout();
    void smallIconOpaque();
    void retiredPicturesAbsent_data();
    void retiredPicturesAbsent();
};

void tst_Artwork::pictureFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    QTest::newRow("window background") << backgroundPath << QSize(1536, 1024);
    QTest::newRow("window icon") << windowIconPath << QSize(256, 256);
    QTest::newRow("small icon") << smallIconPath << QSize(48, 48);
}

void tst_Artwork::pictureFormat()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(image.format(), QImage::Format_ARGB32);

    const QByteArray header = fileHeader(path);
    QVERIFY(header.startsWith("\x89PNG\r\n\x1a\n"));
    QCOMPARE(header.size(), pngInterlaceOffset + 1);
    QCOMPARE(int(header.at(pngBitDepthOffset)), 8);
    QCOMPARE(int(header.at(pngColourTypeOffset)), pngColourTypeRgba);
    QCOMPARE(int(header.at(pngInterlaceOffset)), 0);
}

void tst_Artwork::backgroundBounds()
{
    const QImage image = argbImage(backgroundPath);
    QVERIFY(!image.isNull());
    QCOMPARE(
        alphaBounds(image),
        QRect(QPoint(backgroundLeft, backgroundTop), QPoint(backgroundRight, backgroundBottom)));
}

void tst_Artwork::backgroundShares()
{
    const QImage image = argbImage(backgroundPath);
    QVERIFY(!image.isNull());
    const AlphaCounts counts = countAlpha(image, image.rect());
    const double total = double(image.width()) * image.height();
    const double transparent = 100.0 * counts.transparent / total;
    const double partial = 100.0 * counts.partial / total;

    QVERIFY2(transparent >= transparentMin && transparent <= transparentMax,
             qPrintable(QStringLiteral("transparent share %1 %").arg(transparent)));
    QVERIFY2(partial >= partialMin && partial <= partialMax,
             qPrintable(QStringLiteral("partly transparent share %1 %").arg(partial)));
}

void tst_Artwork::opaqueUnderWidgets_data()
{
    QTest::addColumn<QRect>("window");

    QTest::newRow("news list") << QRect(448, 233, 417, 135);
    QTest::newRow("minimise mark") << QRect(821, 89, 30, 30);
    QTest::newRow("close mark") << QRect(859, 89, 30, 30);
    QTest::newRow("total progress bar") << QRect(439, 435, 428, 16);
    QTest::newRow("first status line") << QRect(439, 453, 428, 16);
    QTest::newRow("second status line") << QRect(439, 469, 428, 16);
    QTest::newRow("large window choice") << QRect(455, 392, 207, 30);
    QTest::newRow("small window choice") << QRect(674, 392, 198, 30);
    QTest::newRow("auto pk button") << QRect(86, 520, 129, 38);
    QTest::newRow("auto train button") << QRect(235, 520, 132, 38);
    QTest::newRow("start button") << QRect(386, 511, 189, 53);
    QTest::newRow("settings button") << QRect(594, 520, 139, 38);
    QTest::newRow("run again button") << QRect(755, 520, 128, 38);
    QTest::newRow("band of rising motes") << QRect(24, 56, 346, 388);
}

void tst_Artwork::opaqueUnderWidgets()
{
    QFETCH(QRect, window);

    const QImage image = argbImage(backgroundPath);
    QVERIFY(!image.isNull());
    const QRect area = pictureRect(window);
    QVERIFY(image.rect().contains(area));
    const AlphaCounts counts = countAlpha(image, area);
    QCOMPARE(counts.transparent + counts.partial, qint64(0));
}

void tst_Artwork::windowIconLayout()
{
    const QImage image = argbImage(windowIconPath);
    QVERIFY(!image.isNull());
    const QRect plate(QPoint(iconLeft, iconTop), QPoint(iconRight, iconBottom));

    const AlphaCounts inside = countAlpha(image, plate);
    QCOMPARE(inside.opaque, qint64(plate.width()) * plate.height());

    const AlphaCounts all = countAlpha(image, image.rect());
    QCOMPARE(all.partial, qint64(0));
    QCOMPARE(all.opaque, inside.opaque);
}

void tst_Artwork::smallIconOpaque()
{
    const QImage image = argbImage(smallIconPath);
    QVERIFY(!image.isNull());
    const AlphaCounts counts = countAlpha(image, image.rect());
    QCOMPARE(counts.opaque, qint64(image.width()) * image.height());
}

void tst_Artwork::retiredPicturesAbsent_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("tia1: first ray") << QStringLiteral(":/data/Res/UI_HALVENMOOR/tia1.png");
    QTest::newRow("tia2: second ray") << QStringLiteral(":/data/Res/UI_HALVENMOOR/tia2.png");
    QTest::newRow("banquyen: copyright plate")
        << QStringLiteral(":/data/Res/UI_HALVENMOOR/banquyen.png");
    QTest::newRow("since: founding-year plate")
        << QStringLiteral(":/data/Res/UI_HALVENMOOR/since.png");
}

void tst_Artwork::retiredPicturesAbsent()
{
    QFETCH(QString, path);
    QVERIFY2(!QFile::exists(path), qPrintable(path));
}

QTEST_GUILESS_MAIN(tst_Artwork)

#include "tst_artwork.moc"
