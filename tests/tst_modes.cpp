// The snapshot's file name and the motion check, on small windows of their own.

#include "modes.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QTimer>
#include <QtTest>

namespace {

// Records when its watched widget is painted, on the given clock.
class PaintTimes final : public QObject
{
public:
    // Only the clock pointer is kept, so the clock must outlive this object; the constructor hooks
    // itself onto the watched widget as an event filter.
    PaintTimes(QWidget *watched, const QElapsedTimer *clock)
        : m_clock(clock)
    {
        watched->installEventFilter(this);
    }

    // Elapsed milliseconds of each Paint event on the watched widget, in the order they arrived.
    QList<qint64> times;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            times.append(m_clock->elapsed());
        // Returning false lets every event go on to the widget, so watching never changes what
        // gets painted.
        return false;
    }

private:
    const QElapsedTimer *m_clock;
};

} // namespace

class tst_Modes : public QObject
{
    Q_OBJECT

private slots:
    void nextSnapshotName_data();
    void nextSnapshotName();
    void motionCheck_data();
    void motionCheck();
    void motionCheckWaits450ms();
};

// Each row lists the numbers whose files already exist. The expected name uses the lowest free
// number, whether that number lies in a gap or before the first taken one.
void tst_Modes::nextSnapshotName_data()
{
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty folder") << QList<int> {} << QStringLiteral("VELKARIS_demo_ver_1.png");
    QTest::newRow("gap at 2 after 1 and 3")
        << QList<int> {1, 3} << QStringLiteral("VELKARIS_demo_ver_2.png");
    QTest::newRow("1 free before 2") << QList<int> {2} << QStringLiteral("VELKARIS_demo_ver_1.png");
    QTest::newRow("1 to 9 taken: 10 without leading zero")
        << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9} << QStringLiteral("VELKARIS_demo_ver_10.png");
}

void tst_Modes::nextSnapshotName()
{
    QFETCH(QList<int>, present);
    QFETCH(QString, expected);

    QSet<QString> files;
    // Taken names use the plain number, matching the format of the expected names.
    for (int n : qAsConst(present))
        files.insert(QStringLiteral("VELKARIS_demo_ver_%1.png").arg(n));
    // Zero-padded names must not count as taken.
    files.insert(QStringLiteral("VELKARIS_demo_ver_01.png"));

    // The existence check is a predicate answered from the set, so no folder is read.
    QCOMPARE(::nextSnapshotName([&files](const QString &name) { return files.contains(name); }),
             expected);
}

void tst_Modes::motionCheck_data()
{
    QTest::addColumn<bool>("childMoves");
    QTest::addColumn<bool>("siblingMoves");
    QTest::addColumn<int>("expected");

    // runMotionCheck returns 2 when nothing inside the frame changes and 0 when the frame's child
    // does. The sibling row shows that changes outside the frame's subtree count as still.
    QTest::newRow("still picture: no motion") << false << false << 2;
    QTest::newRow("changing child of the frame") << true << false << 0;
    QTest::newRow("only a sibling of the frame changes") << false << true << 2;
}

void tst_Modes::motionCheck()
{
    QFETCH(bool, childMoves);
    QFETCH(bool, siblingMoves);
    QFETCH(int, expected);

    QWidget window;
    window.resize(120, 80);
    auto *frame = new QLabel(&window);
    QPixmap picture(60, 40);
    picture.fill(Qt::darkCyan);
    frame->setPixmap(picture);
    frame->setGeometry(0, 0, 60, 40);
    auto *child = new QLabel(frame);
    child->setGeometry(5, 5, 20, 20);
    auto *sibling = new QLabel(&window);
    sibling->setGeometry(70, 0, 40, 40);

    // Changes colour on every tick, like the overlay's motes.
    int tick = 0;
    QTimer animation;
    QObject::connect(&animation, &QTimer::timeout, [&] {
        ++tick;
        // The red channel steps by 20 and wraps modulo 256, so tick 13 gives 260 % 256 = 4. Every
        // tick sets a sheet different from the one before.
        const QString sheet = QStringLiteral("background:rgb(%1,0,0);").arg(tick * 20 % 256);
        if (childMoves)
            child->setStyleSheet(sheet);
        if (siblingMoves)
            sibling->setStyleSheet(sheet);
    });
    // With a 40 ms interval and a 450 ms gap between the check's grabs, about eleven ticks fall
    // inside one check.
    animation.start(40);

    QCOMPARE(runMotionCheck(&window, frame), expected);
    // A tick count above zero proves the timer fired while the check ran. runMotionCheck must
    // therefore spin the event loop, and the 0 or 2 reflects real repaints.
    if (childMoves || siblingMoves)
        QVERIFY(tick > 0);
}

void tst_Modes::motionCheckWaits450ms()
{
    // The window is never shown: the frame is painted only when it is grabbed.
    QWidget window;
    window.resize(120, 80);
    auto *frame = new QLabel(QStringLiteral("frame"), &window);
    QElapsedTimer clock;
    clock.start();
    // Each grab renders the frame and so delivers a Paint event, which is recorded with its time
    // on the shared clock.
    PaintTimes grabs(frame, &clock);

    QCOMPARE(runMotionCheck(&window, frame), 2);
    // Exactly two paints means the check grabs the frame exactly twice.
    QCOMPARE(grabs.times.size(), 2);
    const qint64 gap = grabs.times.at(1) - grabs.times.at(0);
    // The probe's single shot is never early; a busy machine may deliver it late.
    QVERIFY2(gap >= 450 && gap <= 600, qPrintable(QString::number(gap)));
}

QTEST_MAIN(tst_Modes)
#include "tst_modes.moc"
