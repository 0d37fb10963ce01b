#pragma once

#include <QString>

#include <array>
#include <functional>

class QTimer;
class Ui_Updater;
struct DemoToast;

// The pretended update: an endless cycle of connecting, downloading named packages,
// verifying and done, driven by a step counter alone. No clock and no randomness take
// part, so a given step always shows the same bars and texts.

inline constexpr int demoCycleSteps = 330;
inline constexpr int demoStepIntervalMs = 90;

// Which package a download step names, by (phase / 45) mod 4.
inline constexpr std::array<const char *, 4> demoPackages
    = {"data/world.pak", "data/skills.pak", "ui/interface.pak", "sound/battle.pak"};

struct DemoStep
{
    int total = 0; // the visible total bar
    int current = 0; // the hidden current-file bar
    QString message1;
    QString message2;
};

// What the run shows at a step counted from the last restart.
DemoStep demoStepAt(int step);

// One step: shows the state of *stepCounter on the form, then advances the counter.
void advanceDemoUpdate(Ui_Updater *ui, int *stepCounter);

// "Chạy Lại": back to the first step at once, and the 90 ms period starts anew from now,
// whether the run was going or stopped.
void restartDemoUpdate(int *stepCounter, QTimer *demoTimer, const std::function<void()> &step);

// "Bắt Đầu": stops the run where it is and welcomes the player instead of starting a
// game. The counter is left alone; only a restart resumes the run.
void simulateGameStart(Ui_Updater *ui, QTimer *demoTimer, const DemoToast &showDemoToast);
