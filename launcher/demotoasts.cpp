/*
 * Gives the demonstration's short answers. Each toast is a tooltip placed above the middle of the
 * widget that answered, kept for 2.5 s and bounded to the window. The options button instead opens
 * a modal dialog that stores nothing.
 */
#include "demotoasts.h"

#include "demostyles.h"
#include "demotexts.h"
#include "updaterform.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWebView>

namespace {
constexpr int toastLift = 12;
constexpr int toastDisplayMs = 2500;
} // namespace

QPoint toastPoint(const QWidget *anchor)
{
    // A widget-local point, centred horizontally and 12 px above the top edge; for a 100 px wide
    // button that is (50, -12).
    return QPoint(anchor->width() / 2, -toastLift);
}

void DemoToast::operator()(QWidget *anchor, const QString &text) const
{
    const QPoint globalPoint = anchor->mapToGlobal(toastPoint(anchor));
    // The rect, in window coordinates, covers the whole window: the tip hides once the pointer
    // leaves the window, or after 2500 ms.
    QToolTip::showText(globalPoint, text, window, QRect(0, 0, window->width(), window->height()),
                       toastDisplayMs);
}

void showAutoTrainToast(const Ui_Updater *ui, const DemoToast &showDemoToast)
{
    showDemoToast(ui->btnBatAuto, demoText(autoTrainToast));
}

void showAutoPkToast(const Ui_Updater *ui, const DemoToast &showDemoToast)
{
    showDemoToast(ui->btnOpenAutoPK, demoText(autoPkToast));
}

void showNewsLinkToast(const Ui_Updater *ui, const DemoToast &showDemoToast)
{
    showDemoToast(ui->webView, demoText(newsLinkToast));
}

void showOptionsDialog(QWidget *window)
{
    // Locals in this order are destroyed in reverse: the widgets last-made first, then
    // the layout, then the dialog, so nothing is deleted twice by its parent.
    QDialog dialog(window);
    dialog.setWindowTitle(demoText(optionsDialogTitle));
    QVBoxLayout layout(&dialog);

    QLabel heading(demoText(optionsHeading));
    QCheckBox interfaceSound(demoText(optionsInterfaceSound));
    interfaceSound.setChecked(true);
    QCheckBox autoEnterGame(demoText(optionsAutoEnterGame));
    QLabel nothingSaved(demoText(optionsNothingSaved));
    QPushButton accept(demoText(optionsAccept));
    for (QWidget *widget : std::initializer_list<QWidget *> {
             &heading, &interfaceSound, &autoEnterGame, &nothingSaved, &accept})
        layout.addWidget(widget);

    QObject::connect(&accept, &QAbstractButton::clicked, &dialog, &QDialog::accept);
    dialog.setStyleSheet(QString::fromLatin1(optionsDialogStyle));
    // Blocks in a nested event loop until accepted or closed; the checkbox choices are discarded
    // on return.
    dialog.exec();
}
