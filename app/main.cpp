/*
 * Builds the form, composes it, shows it and hands over to runChosenMode; without a background
 * frame it exits with code 1, never shown.
 */
#include "composition.h"
#include "demowindow.h"
#include "modes.h"
#include "systemfonts.h"
#include "toolkitmessages.h"
#include "updaterform.h"

#include <QApplication>

int main(int argc, char **argv)
{
    silenceToolkitMessages();
    QApplication application(argc, argv);
    registerEmbeddedFonts();
    useEmbeddedFontWithoutSystemFonts();

    DemoWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);

    QLabel *frame = composeWindow(&window, &ui);
    if (!frame)
        return 1;

    window.show();
    // Handles pending show events, since a snapshot grabs the window without running the loop.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return runChosenMode(&window, &ui, frame);
}
