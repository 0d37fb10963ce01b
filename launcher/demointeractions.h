#pragma once

#include "reviewmode.h"

class DemoWindow;
class QString;
class Ui_Updater;

// Turns the static form into the interactive demonstration: demo cursors, tooltips
// and styles on the buttons, the news view's link handling, and the simulated update
// run with its step timer, started at once. Call it once per window; the form object
// must outlive every signal of the window, because the connections hold it.
//
// The step timer is the one child of the window with the dynamic property
// demoProgressProperty set to true: whoever needs to freeze the run finds it by that.

void setupDemoInteractions(DemoWindow *window, Ui_Updater *ui, const QString &accent);
