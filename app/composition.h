#pragma once

class DemoWindow;
class QLabel;
class Ui_Updater;

// Registers the two embedded fonts the style sheets rely on. A font that cannot be
// registered is ignored: text then falls back to the system's fonts.
void registerEmbeddedFonts();

// Puts the launcher together from its pieces, between building the form and showing
// the window. Returns the background frame label, or nullptr when there is none (the
// window must then not be shown).
QLabel *composeWindow(DemoWindow *window, Ui_Updater *ui);
