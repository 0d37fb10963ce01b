#include "modes.h"

#include <QApplication>

int runChosenMode(DemoWindow *window, Ui_Updater *ui, QLabel *frame)
{
    Q_UNUSED(window);
    Q_UNUSED(ui);
    Q_UNUSED(frame);
    return QApplication::exec();
}
