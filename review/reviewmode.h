#pragma once

// The review run: an invisible pass over the finished window that records its texts,
// fonts and frames into a folder. It knows the window only through public widget
// calls, so it sits below the launcher: the launcher links it, never the other way.

class QWidget;

// The launcher marks the step timer of its simulated update run with this dynamic
// property (set to true); the review finds the timer by it to freeze the run.
inline constexpr char demoProgressProperty[] = "tavrinDemoProgress";

// Called last by the main window's constructor. With "--tavrin-review" on the command
// line it prepares the invisible review run; otherwise it does nothing.
void reviewModeHook(QWidget *window);
