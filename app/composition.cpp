#include "composition.h"

#include "backgroundframe.h"
#include "demointeractions.h"
#include "demowindow.h"
#include "launcherpreviewmotion.h"
#include "newsview.h"
#include "updaterform.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QColor>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QWebView>

namespace {

// The overlay's motes: a cold blue against the warm skin, in the band on the left.
const QColor moteColour(0xa7, 0xc9, 0xff);
static constexpr bool motesInRightBand = false;
// Hover borders and checked indicators of the demo's own button styles.
const QString accentColour = QStringLiteral("#deb15d");
// The news page's text and separator colours (the user style sheet hides the latter),
// and its user style for a dark background.
const QString newsTextColour = QStringLiteral("#fff0d5");
const QString newsSeparatorColour = QStringLiteral("#8b7565");
static constexpr bool newsOnDarkBackground = true;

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
    new LauncherPreviewMotion(frame, visibleArea, ui->btnStartGame->geometry(), moteColour,
                              motesInRightBand);

    const ButtonStyles formStyles = saveButtonStyles(window);
    setupDemoInteractions(window, ui, accentColour);
    restoreButtonStyles(formStyles);

    styleNewsView(ui->webView, newsOnDarkBackground);
    ui->webView->setHtml(
        QString::fromUtf16(newsPageTemplate).arg(newsTextColour, newsSeparatorColour), QUrl());
    lockNewsView(ui->webView);

    ui->rbtnResolution1024->setChecked(true);
    window->setWindowIcon(QIcon(QStringLiteral(":/theme/icon.png")));
    window->setWindowTitle(QStringLiteral("Velkaris"));
    return frame;
}
