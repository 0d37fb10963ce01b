// The animated overlay: mote and glint geometry, their colours, the repaint tick, the
// clip and the layering under the form, compared on screen and in fresh grabs.

#include "launcherpreviewmotion.h"

#include <QBitmap>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

// The overlay's tests use a 960 × 640 window. moteShape is given these same dimensions, so the
// expected coordinates in the data tables hold only for this size.
constexpr int windowWidth = 960;
constexpr int windowHeight = 640;
// The start button's rectangle is given both to the overlay and to the fixture's button, so the
// glint runs over the button's plate.
const QRect startButton(386, 511, 189, 53);
const QColor moteColor(167, 201, 255);

// The tolerance is absolute. The expected values in the data tables carry six decimals, well
// within it.
bool nearlyEqual(double actual, double expected)
{
    return qAbs(actual - expected) < 1e-3;
}

// Counts the paint events its watched widget receives and notes when they came.
class PaintCounter final : public QObject
{
public:
    // The clock starts with the counter, so each recorded time is milliseconds since the counter
    // was created.
    explicit PaintCounter(QWidget *watched)
    {
        watched->installEventFilter(this);
        clock.start();
    }
    int count = 0;
    QElapsedTimer clock;
    // This holds one elapsed time per counted paint, in arrival order, so times.size() always
    // equals count.
    QList<qint64> times;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
            times.append(clock.elapsed());
        }
        // Returning false lets the paint go ahead, so counting does not change what is drawn.
        return false;
    }
};

// value over an opaque black background at the given opacity, as the painter blends it.
QColor overBlack(const QColor &value, int alpha)
{
    // Integer division truncates. For example, red 167 at alpha 155 gives 25885 / 255 = 101. The
    // colour test's tolerance of four absorbs the painter's own rounding.
    return QColor(value.red() * alpha / 255, value.green() * alpha / 255,
                  value.blue() * alpha / 255);
}

// A background with transparent margins and a notch, like the skin's: opaque where the
// picture is, fully transparent elsewhere, so its mask is exactly that shape.
QPixmap backgroundPicture(const QRegion &shape)
{
    QPixmap picture(windowWidth, windowHeight);
    // Everything outside the clip stays fully transparent, which is what lets mask() return
    // exactly the given shape.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setClipRegion(shape);
    QLinearGradient gradient(0, 0, windowWidth, windowHeight);
    gradient.setColorAt(0, QColor(40, 22, 60));
    gradient.setColorAt(1, QColor(90, 70, 20));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

QRegion pictureShape()
{
    // The shape is a 16-pixel margin on every side with a 140 × 70 notch cut from its top-left
    // corner.
    return QRegion(16, 16, windowWidth - 32, windowHeight - 32) - QRegion(16, 16, 140, 70);
}

// The launcher's layering in miniature: a frameless translucent window, the background
// label at the bottom, the overlay as its child, and form widgets above them.
struct LauncherFixture
{
    LauncherFixture()
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setAttribute(Qt::WA_TranslucentBackground);
        window.resize(windowWidth, windowHeight);
        // The frame is created before the form widgets, so they stack above it. The overlay is the
        // frame's child, so it paints beneath every later sibling of the frame.
        frame = new QLabel(&window);
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->setGeometry(window.rect());
        frame->setPixmap(backgroundPicture(pictureShape()));
        // The overlay's clip is the mask of the frame's picture, which is pictureShape().
        overlay = new LauncherPreviewMotion(frame, QRegion(frame->pixmap(Qt::ReturnByValue).mask()),
                                            startButton, moteColor, false);
        button = new QPushButton(QStringLiteral("Start"), &window);
        button->setGeometry(startButton);
        // The transparent background lets the glint under the button show through its plate.
        button->setStyleSheet(QStringLiteral("background: transparent; color: #fff0d5;"));
        status = new QLabel(QStringLiteral("Connecting to the server"), &window);
        status->setGeometry(439, 453, 428, 16);
        news = new QLabel(QStringLiteral("News"), &window);
        news->setGeometry(600, 150, 300, 250);
    }

    // The window is declared first and owns every widget below. The raw pointers are deleted with
    // it and must not be deleted separately.
    QWidget window;
    QLabel *frame;
    LauncherPreviewMotion *overlay;
    QPushButton *button;
    QLabel *status;
    QLabel *news;
};

// The offscreen screen keeps no alpha: under the window's transparent margins it holds
// whatever its buffer held before. Nothing is ever painted there, so both pictures are
// compared inside the background's shape only.
QImage insidePicture(QImage image)
{
    // Converting to RGB32 drops alpha, so a screen grab and a widget grab compare equal when their
    // colours agree.
    image = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    // The clip is everything outside the picture's shape. Those pixels are forced to black in both
    // images, so the screen's leftovers there cannot cause a mismatch.
    painter.setClipRegion(QRegion(image.rect()) - pictureShape());
    painter.fillRect(image.rect(), Qt::black);
    return image;
}

QImage screenImage(QWidget *window)
{
    // This reads back what the screen really holds, including the results of every partial repaint
    // so far.
    return insidePicture(window->screen()->grabWindow(window->winId()).toImage());
}

QImage freshImage(QWidget *window)
{
    // grab() repaints the whole widget tree from scratch. When it equals the screen image, the
    // partial repaints left no stale pixels.
    return insidePicture(window->grab().toImage());
}

QString describeDifference(const QImage &actual, const QImage &expected)
{
    // Both images are assumed to be the same size. The box starts as a null rectangle, and uniting
    // with a null rectangle yields the other one, so it grows to the bounding box of the differing
    // pixels.
    int count = 0;
    QRect box;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return QStringLiteral("%1 pixels differ within (%2, %3, %4 × %5)")
        .arg(count)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

// Lets the clock stand at msecs until the overlay has painted that frame from a tick of
// its own (the first paint after freezing may still answer an older request).
void settleAt(LauncherPreviewMotion *overlay, PaintCounter *paints, qint64 msecs)
{
    // If the overlay stops painting after freezing, QTRY fails after its default timeout instead
    // of hanging.
    overlay->freezeClock(msecs);
    const int before = paints->count;
    QTRY_VERIFY(paints->count >= before + 3);
}

} // namespace

class tst_LauncherPreviewMotion : public QObject
{
    Q_OBJECT

private slots:
    void moteShapes_data();
    void moteShapes();
    void rightBandShiftsMotes_data();
    void rightBandShiftsMotes();
    void glint_data();
    void glint();
    void motesStayInTheirBand();
    void coversParentAndIgnoresMouse();
    void keepsGeometryWhenParentResizes();
    void paintsOnlyInsideClip();
    void frameGrabsDifferAfter450ms();
    void animatesWithoutRedrawingTheForm();
    void repaintsEvery40ms();
    void colours_data();
    void colours();
    void partialRepaintsMatchFullRepaint_data();
    void partialRepaintsMatchFullRepaint();
};

void tst_LauncherPreviewMotion::moteShapes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("alpha");

    // Each row is for the unshifted band in the 960 × 640 window. Its name records the fraction
    // and the alpha rounding it pins down.
    QTest::newRow("t=0 mote 0: bottom of its travel, invisible") << 0 << 0.0 << 35.6 << 440.1 << 0;
    QTest::newRow("t=0 mote 3: f 0.4453125, alpha 152.72 rounds up")
        << 3 << 0.0 << 85.152320 << 269.1 << 153;
    QTest::newRow("t=0 mote 7: wrapped once, f 0.0390625, alpha 18.97 rounds up")
        << 7 << 0.0 << 263.626853 << 425.1 << 19;
    QTest::newRow("t=0 mote 10: mid-travel, full alpha") << 10 << 0.0 << 298.415768 << 254.1 << 155;
    QTest::newRow("t=1 mote 0: u 17/384, alpha 21.49 rounds down")
        << 0 << 1.0 << 44.856181 << 423.1 << 21;
    QTest::newRow("t=2.5 mote 13: widest column, wobbling right")
        << 13 << 2.5 << 354.671142 << 414.6 << 32;
    QTest::newRow("t=7.3 mote 19: third cycle") << 19 << 7.3 << 132.116454 << 377.7 << 76;
}

void tst_LauncherPreviewMotion::moteShapes()
{
    QFETCH(int, index);
    QFETCH(double, seconds);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, alpha);

    // false selects the unshifted band, as the left half of rightBandShiftsMotes shows.
    const MoteShape mote = moteShape(index, seconds, windowWidth, windowHeight, false);
    QVERIFY2(nearlyEqual(mote.rect.x(), x), qPrintable(QString::number(mote.rect.x(), 'f', 6)));
    QVERIFY2(nearlyEqual(mote.rect.y(), y), qPrintable(QString::number(mote.rect.y(), 'f', 6)));
    // Every mote is 5.6 × 3.0, whatever its index or time.
    QVERIFY(nearlyEqual(mote.rect.width(), 5.6));
    QVERIFY(nearlyEqual(mote.rect.height(), 3.0));
    // alpha is an exact integer, so the rounding noted in the row names is checked without
    // tolerance.
    QCOMPARE(mote.alpha, alpha);
}

void tst_LauncherPreviewMotion::rightBandShiftsMotes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QSize>("size");

    QTest::newRow("launcher window, mote 0 at t=0") << 0 << 0.0 << QSize(960, 640);
    QTest::newRow("launcher window, mote 13 at t=1") << 13 << 1.0 << QSize(960, 640);
    // The shift scales with width. At 960 wide it is 0.56 × 960 = 537.6 pixels, and in the
    // 500-wide row it is 280.
    QTest::newRow("launcher window, mote 19 at t=12.34") << 19 << 12.34 << QSize(960, 640);
    QTest::newRow("small overlay, mote 5 at t=3") << 5 << 3.0 << QSize(500, 300);
}

void tst_LauncherPreviewMotion::rightBandShiftsMotes()
{
    QFETCH(int, index);
    QFETCH(double, seconds);
    QFETCH(QSize, size);

    const MoteShape left = moteShape(index, seconds, size.width(), size.height(), false);
    const MoteShape right = moteShape(index, seconds, size.width(), size.height(), true);
    // The right band differs only in x. Position in y, size and fade must be identical.
    QVERIFY(nearlyEqual(right.rect.x() - left.rect.x(), 0.56 * size.width()));
    QVERIFY(nearlyEqual(right.rect.y(), left.rect.y()));
    QCOMPARE(right.rect.size(), left.rect.size());
    QCOMPARE(right.alpha, left.alpha);
}

void tst_LauncherPreviewMotion::glint_data()
{
    QTest::addColumn<QRect>("button");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("stop");

    // The plate is the button inset by 12 pixels horizontally and 7 vertically: 386 + 12 = 398,
    // 511 + 7 = 518, 189 − 24 = 165, 53 − 14 = 39. The origin row below follows the same rule: 100
    // − 24 = 76 and 40 − 14 = 26.
    const QRect plate(398, 518, 165, 39);
    // At t=0 the gradient starts 65 pixels left of the plate (398 − 65 = 333) and ends 55 pixels
    // after that. In y it runs from the plate's top (518) to its last row (518 + 39 − 1 = 556).
    QTest::newRow("start button, t=0: band left of the plate")
        << startButton << 0.0 << plate << QPointF(333, 518) << QPointF(388, 556);
    // The band travels 235 pixels per 3.8-second cycle, about 61.842105 pixels per second. At
    // t=1.9 that gives 333 + 117.5 = 450.5, and at t=3.8 and t=7.6 it wraps back to 333.
    QTest::newRow("start button, t=1: 61.8 pixels per second")
        << startButton << 1.0 << plate << QPointF(394.842105, 518) << QPointF(449.842105, 556);
    QTest::newRow("start button, t=1.9: half-way")
        << startButton << 1.9 << plate << QPointF(450.5, 518) << QPointF(505.5, 556);
    QTest::newRow("start button, t=3.8: back at the start")
        << startButton << 3.8 << plate << QPointF(333, 518) << QPointF(388, 556);
    QTest::newRow("start button, t=7.6: two cycles later")
        << startButton << 7.6 << plate << QPointF(333, 518) << QPointF(388, 556);
    QTest::newRow("button at the origin, t=0")
        << QRect(0, 0, 100, 40) << 0.0 << QRect(12, 7, 76, 26) << QPointF(-53, 7) << QPointF(2, 32);
}

void tst_LauncherPreviewMotion::glint()
{
    QFETCH(QRect, button);
    QFETCH(double, seconds);
    QFETCH(QRect, rect);
    QFETCH(QPointF, start);
    QFETCH(QPointF, stop);

    const GlintShape glint = glintShape(button, seconds);
    // The plate rectangle is compared exactly. The gradient's end points use nearlyEqual, since
    // they are fractional.
    QCOMPARE(glint.rect, rect);
    QVERIFY2(nearlyEqual(glint.gradientStart.x(), start.x())
                 && nearlyEqual(glint.gradientStart.y(), start.y()),
             qPrintable(QStringLiteral("start %1, %2")
                            .arg(glint.gradientStart.x())
                            .arg(glint.gradientStart.y())));
    QVERIFY2(
        nearlyEqual(glint.gradientStop.x(), stop.x())
            && nearlyEqual(glint.gradientStop.y(), stop.y()),
        qPrintable(
            QStringLiteral("stop %1, %2").arg(glint.gradientStop.x()).arg(glint.gradientStop.y())));
}

void tst_LauncherPreviewMotion::motesStayInTheirBand()
{
    // The form's widgets, grown by 8 pixels, leave this area free; the review masks the
    // widgets, so a mote straying under one would vanish from its frames.
    const QRectF band(24, 56, 370 - 24, 444 - 56);
    // The check samples every 10 ms over 400 seconds, which is 40001 instants for each mote.
    // contains() demands that the whole rectangle lies inside the band, not just its corner.
    for (int msecs = 0; msecs <= 400000; msecs += 10) {
        for (int i = 0; i < LauncherPreviewMotion::moteCount; ++i) {
            const QRectF rect = moteShape(i, msecs / 1000.0, windowWidth, windowHeight, false).rect;
            if (!band.contains(rect)) {
                // The first mote that leaves the band fails the test, reporting its index, time
                // and top-left corner.
                QFAIL(qPrintable(QStringLiteral("mote %1 at %2 ms: (%3, %4)")
                                     .arg(i)
                                     .arg(msecs)
                                     .arg(rect.x())
                                     .arg(rect.y())));
            }
        }
    }
}

void tst_LauncherPreviewMotion::coversParentAndIgnoresMouse()
{
    QLabel frame;
    frame.resize(windowWidth, windowHeight);
    // The clip is the whole frame, so nothing here depends on a picture's mask.
    auto *overlay
        = new LauncherPreviewMotion(&frame, QRegion(frame.rect()), startButton, moteColor, false);

    QCOMPARE(overlay->parentWidget(), &frame);
    // At construction the overlay takes its parent's full rectangle.
    QCOMPARE(overlay->geometry(), QRect(0, 0, windowWidth, windowHeight));
    QVERIFY(overlay->testAttribute(Qt::WA_NoSystemBackground));
    // The overlay ignores the mouse, so presses meant for the form pass through it.
    QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The review stops the run's timer by searching the window's children; the
    // animation's own timer must not be among them.
    QVERIFY(frame.findChildren<QTimer *>().isEmpty());
}

void tst_LauncherPreviewMotion::keepsGeometryWhenParentResizes()
{
    QLabel frame;
    frame.resize(windowWidth, windowHeight);
    auto *overlay
        = new LauncherPreviewMotion(&frame, QRegion(frame.rect()), startButton, moteColor, false);
    // After the parent grows to 1200 × 800, the overlay must keep its original 960 × 640.
    frame.resize(1200, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCOMPARE(overlay->geometry(), QRect(0, 0, windowWidth, windowHeight));
}

void tst_LauncherPreviewMotion::paintsOnlyInsideClip()
{
    // A picture covering only a middle strip: it cuts through the motes' band and
    // through the start button's plate, where the glint stands at this time.
    const QRegion shape(200, 0, 280, windowHeight);
    QLabel frame;
    frame.setAttribute(Qt::WA_TranslucentBackground);
    frame.setWindowFlags(Qt::FramelessWindowHint);
    frame.setPixmap(backgroundPicture(shape));
    frame.resize(windowWidth, windowHeight);
    auto *overlay = new LauncherPreviewMotion(
        &frame, QRegion(frame.pixmap(Qt::ReturnByValue).mask()), startButton, moteColor, false);
    // The clock is frozen before the first paint, so the only frame drawn is at t=1.9. There the
    // glint starts at x 450.5, inside the strip from x 200 to 480, and the motes' band from x 24
    // to 370 overlaps the strip too.
    overlay->freezeClock(1900);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    // ARGB32 keeps the grab's alpha, which outside the strip must be zero wherever the overlay
    // obeyed its clip.
    const QImage painted = frame.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage picture
        = backgroundPicture(shape).toImage().convertToFormat(QImage::Format_ARGB32);
    int changedInside = 0;
    for (int y = 0; y < windowHeight; ++y) {
        for (int x = 0; x < windowWidth; ++x) {
            if (shape.contains(QPoint(x, y))) {
                changedInside += painted.pixel(x, y) != picture.pixel(x, y);
            } else if (qAlpha(painted.pixel(x, y)) != 0) {
                QFAIL(
                    qPrintable(QStringLiteral("painted outside the clip at %1, %2").arg(x).arg(y)));
            }
        }
    }
    // More than 100 changed pixels inside the strip shows that the overlay did draw and that the
    // check is not passing on an empty frame.
    QVERIFY2(changedInside > 100, qPrintable(QString::number(changedInside)));
}

void tst_LauncherPreviewMotion::frameGrabsDifferAfter450ms()
{
    QLabel frame;
    frame.setPixmap(backgroundPicture(pictureShape()));
    frame.resize(windowWidth, windowHeight);
    new LauncherPreviewMotion(&frame, QRegion(frame.pixmap(Qt::ReturnByValue).mask()), startButton,
                              moteColor, false);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    const QImage first = frame.grab().toImage();
    QTest::qWait(450);
    // 450 ms is about eleven 40 ms ticks of the running clock, so the two grabs must differ if the
    // animation runs.
    QVERIFY(frame.grab().toImage() != first);
}

void tst_LauncherPreviewMotion::animatesWithoutRedrawingTheForm()
{
    LauncherFixture fixture;
    PaintCounter overlayPaints(fixture.overlay);
    PaintCounter newsPaints(fixture.news);
    PaintCounter statusPaints(fixture.status);
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    QTRY_VERIFY(overlayPaints.count >= 1);

    const int newsBefore = newsPaints.count;
    const int statusBefore = statusPaints.count;
    const int overlayBefore = overlayPaints.count;
    // Neither label overlaps the motes' band or the start button's plate. Their paint counts stay
    // fixed only when the overlay's updates cover just those areas; an update of its whole
    // rectangle would repaint the labels above it too.
    QTRY_VERIFY(overlayPaints.count >= overlayBefore + 12);
    QCOMPARE(newsPaints.count, newsBefore);
    QCOMPARE(statusPaints.count, statusBefore);
}

void tst_LauncherPreviewMotion::repaintsEvery40ms()
{
    LauncherFixture fixture;
    PaintCounter paints(fixture.overlay);
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    // The first few paints come from showing the window, so the measurement starts once at least
    // three have arrived.
    QTRY_VERIFY(paints.count >= 3);

    // Timing starts from the latest paint recorded so far, not from the window's first paint.
    const int first = paints.times.size() - 1;
    // This waits for 25 further intervals, about one second at 40 ms each, allowing up to 10
    // seconds on a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(paints.times.size() >= first + 26, 10000);
    // The mean interval over those paints is total elapsed time divided by the number of gaps, not
    // by the number of paints.
    const double interval
        = double(paints.times.last() - paints.times.at(first)) / (paints.times.size() - 1 - first);
    // 25 frames a second; one in five dropped, or a faster tick, would be seen.
    QVERIFY2(interval >= 36.0 && interval <= 48.0, qPrintable(QString::number(interval)));
}

void tst_LauncherPreviewMotion::colours_data()
{
    QTest::addColumn<qint64>("msecs");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("expected");

    // Mote 10 at t=0: alpha 155, its ellipse centred on (301.2, 255.6) covers this pixel.
    QTest::newRow("mote: the given colour at its fade")
        << qint64(0) << QPoint(301, 255) << overBlack(moteColor, 155);
    // At t=1.9 s the glint's gradient runs from (450.5, 518) to (505.5, 556); its middle
    // stop, warm white at alpha 73, lies on this pixel.
    QTest::newRow("glint: warm white, mostly transparent, mid-band")
        << qint64(1900) << QPoint(478, 537) << overBlack(QColor(255, 242, 180), 73);
    // At t=1.9 the gradient starts at x 450.5, so this pixel, where the band begins, must still be
    // the black background.
    QTest::newRow("glint: clear where the band begins")
        << qint64(1900) << QPoint(450, 519) << QColor(Qt::black);
}

void tst_LauncherPreviewMotion::colours()
{
    QFETCH(qint64, msecs);
    QFETCH(QPoint, point);
    QFETCH(QColor, expected);

    QPixmap black(windowWidth, windowHeight);
    // An opaque black background makes each expected colour simply overBlack of the drawn colour.
    black.fill(Qt::black);
    QLabel frame;
    frame.setPixmap(black);
    frame.resize(windowWidth, windowHeight);
    auto *overlay
        = new LauncherPreviewMotion(&frame, QRegion(frame.rect()), startButton, moteColor, false);
    // grab() renders the frame synchronously without it being shown, so the frozen time alone
    // decides the picture.
    overlay->freezeClock(msecs);

    const QColor actual = frame.grab().toImage().pixelColor(point);
    // The largest single-channel difference is taken, and up to four is allowed for blending
    // rounding and antialiasing.
    const int difference
        = qMax(qMax(qAbs(actual.red() - expected.red()), qAbs(actual.green() - expected.green())),
               qAbs(actual.blue() - expected.blue()));
    QVERIFY2(difference <= 4,
             qPrintable(QStringLiteral("%1 instead of %2").arg(actual.name(), expected.name())));
}

void tst_LauncherPreviewMotion::partialRepaintsMatchFullRepaint_data()
{
    QTest::addColumn<qint64>("firstMsecs");
    QTest::addColumn<qint64>("secondMsecs");

    QTest::newRow("one tick of rise") << qint64(1000) << qint64(1040);
    QTest::newRow("every mote far from where it was") << qint64(1000) << qint64(9000);
    // The glint's cycle is 3.8 seconds, so these two times straddle its wrap from the plate's
    // right back to x 333.
    QTest::newRow("glint jumps back to the plate's left") << qint64(3790) << qint64(3810);
    QTest::newRow("mote 0 starts again at the bottom") << qint64(22500) << qint64(22700);
    // Going backwards means the previous frame's motes and glint lie ahead of the new ones, not
    // behind them.
    QTest::newRow("time going backwards") << qint64(15000) << qint64(2000);
}

void tst_LauncherPreviewMotion::partialRepaintsMatchFullRepaint()
{
    QFETCH(qint64, firstMsecs);
    QFETCH(qint64, secondMsecs);

    LauncherFixture fixture;
    PaintCounter paints(fixture.overlay);
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    // Some ticks on the running clock first, so the screen holds their leftovers too.
    QTRY_VERIFY(paints.count >= 6);

    settleAt(fixture.overlay, &paints, firstMsecs);
    const QImage firstScreen = screenImage(&fixture.window);
    // This confirms the screen grab covers exactly the window, so pixel-by-pixel comparison with
    // the fresh grab lines up.
    QCOMPARE(firstScreen.size(), QSize(windowWidth, windowHeight));
    QVERIFY2(firstScreen == freshImage(&fixture.window),
             qPrintable(describeDifference(firstScreen, freshImage(&fixture.window))));

    settleAt(fixture.overlay, &paints, secondMsecs);
    const QImage secondScreen = screenImage(&fixture.window);
    // The second frozen frame must really have reached the screen; otherwise equal images would
    // prove nothing.
    QVERIFY(secondScreen != firstScreen);
    QVERIFY2(secondScreen == freshImage(&fixture.window),
             qPrintable(describeDifference(secondScreen, freshImage(&fixture.window))));
}

// QTEST_MAIN creates the QApplication that the overlay, its timer and the screen grabs need.
QTEST_MAIN(tst_LauncherPreviewMotion)
#include "tst_launcherpreviewmotion.moc"
