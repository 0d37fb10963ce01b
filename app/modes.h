#pragma once

#include <functional>

class DemoWindow;
class QLabel;
class QProgressBar;
class QString;
class QWidget;
class Ui_Updater;

// Picks the run from the command line once the window is shown and returns the
// process exit code: "--check-motion" wins over "--snapshot"; without either the
// event loop runs (the interactive run, which also carries the review).
int runChosenMode(DemoWindow *window, Ui_Updater *ui, QLabel *frame);

// The first "VELKARIS_demo_ver_<n>.png" for n = 1, 2, ... for which exists is false,
// so gaps left by deleted snapshots are filled first.
QString nextSnapshotName(const std::function<bool(const QString &)> &exists);

// Saves the window with the total bar at 32 under the next free name in the current
// folder, without running the event loop. Returns 0 when saved, 1 otherwise, with the
// reason on standard error; a picture that cannot be written completely leaves no file.
int runSnapshot(QWidget *window, QProgressBar *totalBar);

// Grabs frame now and again after 450 ms from inside the event loop; returns 0 when
// the two pictures differ, 2 when they are the same, or the loop's own result when
// something else ends it first.
int runMotionCheck(QWidget *window, QWidget *frame);
