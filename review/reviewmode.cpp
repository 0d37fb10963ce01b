#include "reviewmode.h"

#include "tavrinpreviewreview.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

void reviewModeHook(QWidget *window)
{
    if (!QCoreApplication::arguments().contains(QStringLiteral("--tavrin-review"),
                                                Qt::CaseSensitive))
        return;

    // Set while the window is still being built, so it is invisible and never takes
    // the focus from the first time it is shown.
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->setWindowOpacity(0.0);
    // Deferred until events run: by then the window is complete and shown. The driver
    // lives as the window's child and ends the event loop when it is done.
    QTimer::singleShot(0, window, [window] { new TavrinPreviewReview(window); });
}
