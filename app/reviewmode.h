#pragma once

class QWidget;

// Called last by the main window's constructor. With "--tavrin-review" on the command
// line it prepares the invisible review run; otherwise it does nothing.
void reviewModeHook(QWidget *window);

// Starts the review of window: the driver lives as the window's child and ends the
// event loop when it is done.
void createReviewDriver(QWidget *window);
