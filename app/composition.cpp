#include "composition.h"

#include "backgroundframe.h"
#include "demowindow.h"
#include "updaterform.h"

#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>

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

    ui->rbtnResolution1024->setChecked(true);
    window->setWindowIcon(QIcon(QStringLiteral(":/theme/icon.png")));
    window->setWindowTitle(QStringLiteral("Velkaris"));
    return frame;
}
