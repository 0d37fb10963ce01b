#include "backgroundframe.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {
constexpr char backgroundPicture[] = ":/velkaris/background-v1.png";
}

void installBackgroundFrame(QWidget *centralWidget)
{
    centralWidget->resize(centralWidget->parentWidget()->size());

    QPixmap composed(centralWidget->size());
    composed.fill(Qt::transparent);
    {
        QPainter painter(&composed);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A missing picture leaves the pixmap transparent; nothing to report here.
        const QPixmap picture(QString::fromLatin1(backgroundPicture));
        painter.drawPixmap(QRectF(composed.rect()), picture, QRectF());
    }

    auto *frame = new QLabel(centralWidget);
    frame->setObjectName(QString::fromLatin1(backgroundFrameName));
    // Presses fall through to the central widget, which starts the window drag.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setGeometry(centralWidget->rect());
    frame->setPixmap(composed);
    frame->lower();
}
