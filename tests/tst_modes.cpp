#include "modes.h"

#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestModes : public QObject
{
    Q_OBJECT

private slots:
    void nextSnapshotName_data();
    void nextSnapshotName();
    void motionCheck_data();
    void motionCheck();
};

void TestModes::nextSnapshotName_data()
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

void TestModes::nextSnapshotName()
{
    QFETCH(QList<int>, present);
    QFETCH(QString, expected);

    QSet<QString> files;
    for (int n : qAsConst(present))
        files.insert(QStringLiteral("VELKARIS_demo_ver_%1.png").arg(n));
    // Zero-padded names must not count as taken.
    files.insert(QStringLiteral("VELKARIS_demo_ver_01.png"));

    QCOMPARE(::nextSnapshotName([&files](const QString &name) { return files.contains(name); }),
             expected);
}

void TestModes::motionCheck_data()
{
    QTest::addColumn<bool>("childMoves");
    QTest::addColumn<bool>("siblingMoves");
    QTest::addColumn<int>("expected");

    QTest::newRow("still picture: no motion") << false << false << 2;
    QTest::newRow("changing child of the frame") << true << false << 0;
    QTest::newRow("only a sibling of the frame changes") << false << true << 2;
}

void TestModes::motionCheck()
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
        const QString sheet = QStringLiteral("background:rgb(%1,0,0);").arg(tick * 20 % 256);
        if (childMoves)
            child->setStyleSheet(sheet);
        if (siblingMoves)
            sibling->setStyleSheet(sheet);
    });
    animation.start(40);

    QCOMPARE(runMotionCheck(&window, frame), expected);
    if (childMoves || siblingMoves)
        QVERIFY(tick > 0);
}

QTEST_MAIN(TestModes)
#include "tst_modes.moc"
