/*
 * Turns the step counter into bar values and status texts and writes them onto the form.
 * advanceDemoUpdate is the per-step call and the only one that moves the counter forward.
 * restartDemoUpdate resets the counter and the timer together. simulateGameStart stops the timer
 * and leaves both bars as they are.
 */
#include "demoupdate.h"

#include "demotexts.h"
#include "demotoasts.h"
#include "updaterform.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
// Cycle phases: 0–19 connecting, 20–199 downloading, 200–224 verifying and 225–329 finished; at 90
// ms a step one cycle lasts 29.7 s.
constexpr int connectingEnd = 20;
constexpr int downloadingEnd = 200;
constexpr int verifyingEnd = 225;
constexpr int stepsPerPackage = 45;
constexpr int speedPeriod = 32;
constexpr double lowestSpeed = 8.4;

// MB/s: climbs by 0.1 a step and falls back every 32 steps.
double downloadSpeed(int phase)
{
    // Phase 31 gives 3.1 + 8.4 = 11.5; phase 32 drops back to 8.4.
    return (phase % speedPeriod) / 10.0 + lowestSpeed;
}
} // namespace

DemoStep demoStepAt(int step)
{
    const int phase = step % demoCycleSteps;
    DemoStep shown;
    shown.total = std::min(phase / 2, 100);
    // Until the total reaches 100 at phase 200, the hidden bar jumps in steps of 7 modulo 101:
    // phase 70 shows total 35 and current 490 mod 101 = 86.
    shown.current = shown.total == 100 ? 100 : (7 * phase) % 101;

    if (phase < connectingEnd) {
        shown.message1 = demoText(connectingMessage);
        shown.message2 = demoText(checkingVersionMessage);
    } else if (phase < downloadingEnd) {
        // Phases 180–199 give index 4, which wraps back to the first package.
        const char *package
            = demoPackages[std::size_t(phase / stepsPerPackage) % demoPackages.size()];
        shown.message1 = demoText(downloadingMessage).arg(QLatin1String(package));
        // arg(double) without %L formats in the C locale: a full stop, never a comma.
        shown.message2 = demoText(downloadStatsMessage)
                             .arg(shown.total, 0)
                             .arg(downloadSpeed(phase), 0, 'f', 1);
    } else if (phase < verifyingEnd) {
        shown.message1 = demoText(verifyingMessage);
        shown.message2 = demoText(verifiedMessage);
    } else {
        shown.message1 = demoText(finishedMessage);
        shown.message2 = demoText(demoNoticeMessage);
    }
    return shown;
}

void advanceDemoUpdate(Ui_Updater *ui, int *stepCounter)
{
    const DemoStep shown = demoStepAt(*stepCounter);
    ui->downloadProgress_Total->setValue(shown.total);
    ui->downloadProgress_Current->setValue(shown.current);
    ui->btnStartGame->setEnabled(true);
    ui->lblUpdateMsg1->setText(shown.message1);
    ui->lblUpdateMsg2->setText(shown.message2);
    ++*stepCounter;
}

void restartDemoUpdate(int *stepCounter, QTimer *demoTimer, const std::function<void()> &step)
{
    *stepCounter = 0;
    // start() on a running timer restarts it, so the next tick comes a full interval after the
    // immediate step below.
    demoTimer->start(demoStepIntervalMs);
    step();
}

void simulateGameStart(Ui_Updater *ui, QTimer *demoTimer, const DemoToast &showDemoToast)
{
    demoTimer->stop();
    ui->lblUpdateMsg1->setText(demoText(welcomeMessage));
    ui->lblUpdateMsg2->setText(demoText(noRealGameMessage));
    showDemoToast(ui->btnStartGame, demoText(gameStartToast));
}
