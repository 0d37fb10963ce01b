#pragma once

#include <QPoint>

class QString;
class QWidget;
class Ui_Updater;

// The short tooltips with which the demonstration answers the controls that stand for
// features it does not have, and the options dialog of "Cấu Hình".

// Where a toast points, in the anchor's own coordinates: 12 pixels above the middle of
// the anchor's top edge. The toolkit shows a tip below and right of the point it is
// given, so the toast still covers the top of its control.
QPoint toastPoint(const QWidget *anchor);

// Shows a toast above an anchor. The tip always belongs to the main window and takes
// the window's rectangle as its area, whatever the anchor: the anchor only places it.
struct DemoToast final
{
    QWidget *window;

    void operator()(QWidget *anchor, const QString &text) const;
};

void showAutoTrainToast(const Ui_Updater *ui, const DemoToast &showDemoToast);
void showAutoPkToast(const Ui_Updater *ui, const DemoToast &showDemoToast);
void showNewsLinkToast(const Ui_Updater *ui, const DemoToast &showDemoToast);

// Runs the modal options dialog and returns when it is closed. It starts from the same
// state every time and its choices are never read.
void showOptionsDialog(QWidget *window);
