#pragma once

#include <QPoint>

class QString;
class QWidget;
class Ui_Updater;

// The short tooltips with which the demonstration answers the controls that stand for
// features it does not have, and the options dialog of "Cấu Hình".

inline constexpr char optionsDialogStyle[]
    = "QDialog{background:#182426;} QLabel,QCheckBox{color:#ecdbb2;padding:8px;} "
      "QPushButton{padding:10px;background:#b98c42;color:#181a16;}";

// Where a toast points, in the anchor's own coordinates: the anchor's top centre,
// 12 pixels above it, so the tip never covers the control that was used.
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
