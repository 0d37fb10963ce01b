#include "composition.h"

#include "backgroundframe.h"
#include "demointeractions.h"
#include "demowindow.h"
#include "launcherpreviewmotion.h"
#include "newsview.h"
#include "updaterform.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QWebView>

namespace {

using ButtonStyles = QMap<QAbstractButton *, QString>;

ButtonStyles saveButtonStyles(QWidget *window)
{
    ButtonStyles styles;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        styles.insert(button, button->styleSheet());
    return styles;
}

// The demo set-up restyles the buttons; the form's own look wins wherever it has one,
// while the set-up's cursors and tooltips stay.
void restoreButtonStyles(const ButtonStyles &styles)
{
    for (auto it = styles.cbegin(); it != styles.cend(); ++it) {
        if (!it.value().isEmpty())
            it.key()->setStyleSheet(it.value());
    }
}

} // namespace

void registerEmbeddedFonts()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_HALVENMOOR/TAHOMABD.TTF"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/data/Res/UI_HALVENMOOR/FzTitleGameV2.ttf"));
}

QLabel *composeWindow(DemoWindow *window, Ui_Updater *ui)
{
    installBackgroundFrame(ui->centralWidget);

    auto *frame = ui->centralWidget->findChild<QLabel *>(QString::fromLatin1(backgroundFrameName));
    if (!frame || frame->pixmap(Qt::ReturnByValue).isNull())
        return nullptr;

    // Every pixel with any alpha at all, soft edges included: QPixmap::mask() does not
    // cut at half opacity as QImage::createAlphaMask() does.
    const QRegion visibleArea(frame->pixmap(Qt::ReturnByValue).mask());

    // Where the picture is fully transparent the user sees the desktop: presses there
    // must reach it, and without a compositor it must show instead of black. A window
    // manager must not offer to resize what the picture cannot follow.
    window->setMask(visibleArea);
    window->setFixedSize(window->size());

    // Motes never leave the picture.
    new LauncherPreviewMotion(frame, visibleArea, ui->btnStartGame->geometry(),
                              QColor(QStringLiteral("#a7c9ff")), false);

    const ButtonStyles formStyles = saveButtonStyles(window);
    setupDemoInteractions(window, ui, QStringLiteral("#deb15d"));
    restoreButtonStyles(formStyles);

    styleNewsView(ui->webView, true);
    ui->webView->setHtml(QString::fromUtf16(newsPageTemplate)
                             .arg(QStringLiteral("#fff0d5"), QStringLiteral("#8b7565")),
                         QUrl());
    lockNewsView(ui->webView);

    ui->rbtnResolution1024->setChecked(true);
    window->setWindowIcon(QIcon(QStringLiteral(":/theme/icon.png")));
    window->setWindowTitle(QStringLiteral("Velkaris"));
    return frame;
}
