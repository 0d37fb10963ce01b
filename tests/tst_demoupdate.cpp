// The simulated update run: what each step shows, the whole cycle, the start and
// restart buttons, and the speed's decimal point under a comma locale.

#include "composition.h"
#include "demointeractions.h"
#include "demotoasts.h"
#include "demoupdate.h"
#include "demowindow.h"
#include "testsupport.h"
#include "updaterform.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <clocale>

namespace {

// Status line pairs: the connecting pair covers steps 0..19 and the verifying pair 200..224, and
// the finished line with demoNotice starts at step 225.
const QString connecting = QStringLiteral("Đang kết nối máy chủ cập nhật…");
const QString checkingVersion = QStringLiteral("Đang kiểm tra phiên bản client");
const QString verifying = QStringLiteral("Đang kiểm tra dữ liệu…");
const QString verified = QStringLiteral("Xác minh tập tin hoàn tất");
const QString finished = QStringLiteral("Cập nhật hoàn tất · Sẵn sàng vào game");
const QString demoNotice = QStringLiteral("Bản trình diễn · Kéo nền để di chuyển");

QString downloading(const char *package)
{
    // The expected first line during downloads, e.g. downloading("data/world.pak") for step 20.
    return QStringLiteral("Đang tải: ") + QLatin1String(package);
}

QString stats(const char *percentAndSpeed)
{
    // Splits "10 10.4" at its space into percent "10" and speed "10.4", giving "10%  ·  10.4 MB/s
    // ·  DEMO" with two spaces on each side of both dots.
    const QString parts = QLatin1String(percentAndSpeed);
    const QString percent = parts.section(QLatin1Char(' '), 0, 0);
    const QString speed = parts.section(QLatin1Char(' '), 1, 1);
    return percent + QStringLiteral("%  ·  ") + speed + QStringLiteral(" MB/s  ·  DEMO");
}

} // namespace

// Checks demoStepAt and advanceDemoUpdate on a bare form, simulateGameStart, and the restart
// through btnStartStop on a fully composed window.
class tst_DemoUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void steps_data();
    void steps();
    void wholeCycle();
    void speedKeepsFullStopUnderCommaLocale();
    void startButtonAfterPhase100();
    void restart_data();
    void restart();

private:
    DemoWindow *m_formWindow = nullptr;
    Ui_Updater m_form;
};

void tst_DemoUpdate::initTestCase()
{
    // A bare form, without the demo set-up: the steps below drive it by hand.
    m_formWindow = new DemoWindow;
    // One form for the whole test case, shared by every steps row and by startButtonAfterPhase100,
    // so state left by one row reaches the next.
    m_form.setupUi(m_formWindow);
}

void tst_DemoUpdate::cleanupTestCase()
{
    delete m_formWindow;
}

// The rows fit total = step / 2 and current = step * 7 % 101 up to step 199, e.g. step 44: 308 %
// 101 = 5; from 200 to 224 both bars hold 100.
void tst_DemoUpdate::steps_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("message1");
    QTest::addColumn<QString>("message2");

    QTest::newRow("step 0: connecting") << 0 << 0 << 0 << connecting << checkingVersion;
    QTest::newRow("step 19: last connecting step")
        << 19 << 9 << 32 << connecting << checkingVersion;
    QTest::newRow("step 20: first download step")
        << 20 << 10 << 39 << downloading("data/world.pak") << stats("10 10.4");
    QTest::newRow("step 31: fastest speed")
        << 31 << 15 << 15 << downloading("data/world.pak") << stats("15 11.5");
    QTest::newRow("step 32: speed falls back")
        << 32 << 16 << 22 << downloading("data/world.pak") << stats("16 8.4");
    QTest::newRow("step 44: last step of the first package")
        << 44 << 22 << 5 << downloading("data/world.pak") << stats("22 9.6");
    QTest::newRow("step 45: second package")
        << 45 << 22 << 12 << downloading("data/skills.pak") << stats("22 9.7");
    QTest::newRow("step 90: third package, whole speed keeps its decimal")
        << 90 << 45 << 24 << downloading("ui/interface.pak") << stats("45 11.0");
    QTest::newRow("step 180: first package again")
        << 180 << 90 << 48 << downloading("data/world.pak") << stats("90 10.4");
    QTest::newRow("step 199: last download step")
        << 199 << 99 << 80 << downloading("data/world.pak") << stats("99 9.1");
    QTest::newRow("step 200: verifying") << 200 << 100 << 100 << verifying << verified;
    QTest::newRow("step 224: last verifying step") << 224 << 100 << 100 << verifying << verified;
    QTest::newRow("step 225: finished") << 225 << 100 << 100 << finished << demoNotice;
    QTest::newRow("step 330: next cycle begins") << 330 << 0 << 0 << connecting << checkingVersion;
    QTest::newRow("step 331: second step of the next cycle")
        << 331 << 0 << 7 << connecting << checkingVersion;
}

void tst_DemoUpdate::steps()
{
    QFETCH(int, step);
    QFETCH(int, total);
    QFETCH(int, current);
    QFETCH(QString, message1);
    QFETCH(QString, message2);

    const DemoStep shown = demoStepAt(step);
    QCOMPARE(shown.total, total);
    QCOMPARE(shown.current, current);
    QCOMPARE(shown.message1, message1);
    QCOMPARE(shown.message2, message2);

    // The form shows the same, and the counter moves on by one.
    m_form.btnStartGame->setEnabled(false);
    int counter = step;
    // The start button was disabled just before and must be enabled again afterwards;
    // advanceDemoUpdate shows the step the counter names and then adds one to it.
    advanceDemoUpdate(&m_form, &counter);
    QCOMPARE(counter, step + 1);
    QCOMPARE(m_form.downloadProgress_Total->value(), total);
    QCOMPARE(m_form.downloadProgress_Current->value(), current);
    QVERIFY(m_form.btnStartGame->isEnabled());
    QCOMPARE(m_form.lblUpdateMsg1->text(), message1);
    QCOMPARE(m_form.lblUpdateMsg2->text(), message2);
}

void tst_DemoUpdate::wholeCycle()
{
    static constexpr const char *packages[]
        = {"data/world.pak", "data/skills.pak", "ui/interface.pak", "sound/battle.pak"};
    // Every phase of one cycle: bars stay in 0..100 and message2 repeats one cycle later; for the
    // download phases 20..199 the speed and the package follow fixed rules.
    for (int phase = 0; phase < demoCycleSteps; ++phase) {
        const DemoStep shown = demoStepAt(phase);
        QVERIFY2(shown.total >= 0 && shown.total <= 100, qPrintable(QString::number(phase)));
        QVERIFY2(shown.current >= 0 && shown.current <= 100, qPrintable(QString::number(phase)));
        QCOMPARE(demoStepAt(phase + demoCycleSteps).message2, shown.message2);
        if (phase < 20 || phase >= 200)
            continue;
        // The speed in tenths, counted in integers so no rounding can hide a fault.
        const int tenths = phase % 32 + 84;
        // Example: phase 52 gives 52 % 32 + 84 = 104 tenths, written "10.4"; phase 90 gives 110,
        // written "11.0", so a whole speed still shows its tenth.
        const QString speed = QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
        QCOMPARE(shown.message2,
                 QString::number(shown.total) + QStringLiteral("%  ·  ") + speed
                     + QStringLiteral(" MB/s  ·  DEMO"));
        // The package moves on every 45 steps through four names: phase 180 gives 180 / 45 = 4 and
        // 4 % 4 = 0, so data/world.pak again.
        QCOMPARE(shown.message1, downloading(packages[(phase / 45) % 4]));
    }
}

void tst_DemoUpdate::speedKeepsFullStopUnderCommaLocale()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The C library's numeric locale too, where the system has it; the text must not
    // follow either.
    const QByteArray previousNumeric = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // Confirms the Qt default locale took effect; if the system lacks de_DE.UTF-8, setlocale fails
    // and leaves LC_NUMERIC unchanged, so only the Qt side is tested then.
    QCOMPARE(QLocale().toString(10.4, 'f', 1), QStringLiteral("10,4"));

    const QString shown = demoStepAt(20).message2;
    // Both locales are restored before the comparison, since a failing QCOMPARE returns from the
    // function and would leave the German locale for the tests after it.
    QLocale::setDefault(previous);
    std::setlocale(LC_NUMERIC, previousNumeric.constData());
    QCOMPARE(shown, stats("10 10.4"));
}

void tst_DemoUpdate::startButtonAfterPhase100()
{
    m_formWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_formWindow));
    QTimer timer;
    timer.start(demoStepIntervalMs);
    int counter = 100;
    // Counter 100 shows step 100 and becomes 101; simulateGameStart must then stop the timer and
    // leave the counter there.
    advanceDemoUpdate(&m_form, &counter);

    simulateGameStart(&m_form, &timer, DemoToast {m_formWindow});

    QVERIFY(!timer.isActive());
    QCOMPARE(counter, 101);
    // The bars keep what step 100 showed: total 100 / 2 = 50, current 700 % 101 = 94.
    QCOMPARE(m_form.downloadProgress_Total->value(), 50);
    QCOMPARE(m_form.downloadProgress_Current->value(), 94);
    QVERIFY(m_form.btnStartGame->isEnabled());
    QCOMPARE(m_form.lblUpdateMsg1->text(), QStringLiteral("Chào mừng anh hùng bước vào giang hồ!"));
    QCOMPARE(m_form.lblUpdateMsg2->text(), QStringLiteral("DEMO · Không khởi chạy game thật"));
    // Polled because the toast may appear only after simulateGameStart returns.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Trình diễn vào game — nhấn CẬP NHẬT để chạy lại"));
    // Hidden again so the shared form window is not left on screen for the restart rows.
    m_formWindow->hide();
}

void tst_DemoUpdate::restart_data()
{
    QTest::addColumn<bool>("stoppedFirst");
    QTest::newRow("while running") << false;
    QTest::newRow("while stopped by the start button") << true;
}

void tst_DemoUpdate::restart()
{
    QFETCH(bool, stoppedFirst);

    // A fully composed window of its own, with its step timer, separate from the bare shared form.
    testsupport::ComposedWindow composed;
    QVERIFY(composed.show());
    QTimer *timer = testsupport::stepTimer(&composed.window);
    QVERIFY(timer);
    Ui_Updater &ui = composed.ui;

    // Leave phase 0 behind so the restart has something to undo.
    QTRY_VERIFY(ui.downloadProgress_Current->value() != 0);
    // Waiting for a nonzero current bar leaves phase 0 behind; stopping with the start button
    // first covers a restart from a halted timer, the other row a restart mid-period, where only a
    // restarted timer can keep the next tick 85 ms or more away.
    if (stoppedFirst) {
        QTest::mouseClick(ui.btnStartGame, Qt::LeftButton);
        QVERIFY(!timer->isActive());
    } else {
        // Click late in a period: without a fresh start the next tick would come soon.
        QTRY_VERIFY(timer->remainingTime() >= 0 && timer->remainingTime() < 40);
    }

    QVector<int> tickCurrents;
    QElapsedTimer sinceClick;
    qint64 firstTickAfter = -1;
    // Records the current bar at each tick and the time of the first tick; it captures locals by
    // reference, so it is disconnected before they go out of scope.
    connect(timer, &QTimer::timeout, this, [&]() {
        if (tickCurrents.isEmpty())
            firstTickAfter = sinceClick.elapsed();
        tickCurrents << ui.downloadProgress_Current->value();
    });

    sinceClick.start();
    QTest::mouseClick(ui.btnStartStop, Qt::LeftButton);

    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), demoStepIntervalMs);
    // More than 80 of the 90 ms left shows the click started a new period rather than leaving the
    // old one running.
    QVERIFY(timer->remainingTime() > 80);
    QCOMPARE(ui.downloadProgress_Total->value(), 0);
    QCOMPARE(ui.downloadProgress_Current->value(), 0);
    QCOMPARE(ui.lblUpdateMsg1->text(), connecting);
    QCOMPARE(ui.lblUpdateMsg2->text(), checkingVersion);

    QTRY_VERIFY(!tickCurrents.isEmpty());
    // The first tick after the restart shows phase 1, so the click displayed phase 0 and left the
    // counter at 1.
    QCOMPARE(tickCurrents.first(), 7); // phase 1
    // The timer's coarse accuracy allows 5 % early.
    QVERIFY2(firstTickAfter >= 85, qPrintable(QString::number(firstTickAfter)));
    disconnect(timer, nullptr, this, nullptr);
}

QTEST_MAIN(tst_DemoUpdate)
#include "tst_demoupdate.moc"
