#include "newsview.h"

#include <QDropEvent>
#include <QPalette>
#include <QWebHistory>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

namespace {

struct NewsColours
{
    const char *text;
    const char *separator;
};

constexpr NewsColours darkBackgroundColours = {"#fff0d5", "#706055"};
constexpr NewsColours lightBackgroundColours = {"#402319", "#b79876"};

// Refuses every drag at the view itself, however the drag events arrive: the web engine
// would otherwise load whatever address or file is dropped on it.
class DropRefusal final : public QObject
{
public:
    explicit DropRefusal(QObject *parent)
        : QObject(parent)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

QByteArray newsUserStyleSheet(bool darkBackground)
{
    const NewsColours colours = darkBackground ? darkBackgroundColours : lightBackgroundColours;
    const QByteArray text(colours.text);
    const QByteArray separator(colours.separator);
    return "html,body{background:transparent!important;color:" + text
        + "!important;font:14px Georgia!important;} a{background:transparent!important;color:"
        + text + "!important;border-color:" + separator
        + "!important;} a:hover{background:rgba(166,105,62,.18)!important;} small,.date{color:"
        + text + "!important;} li{border-color:" + separator + "!important;}";
}

QUrl newsUserStyleSheetUrl(bool darkBackground)
{
    // QtWebKit 5.212 silently drops a user style sheet from a data URL that names no
    // charset, so the charset is spelled out.
    const QByteArray encoded
        = "data:text/css;charset=utf-8;base64," + newsUserStyleSheet(darkBackground).toBase64();
    return QUrl(QString::fromLatin1(encoded), QUrl::TolerantMode);
}

void styleNewsView(QWebView *view, bool darkBackground)
{
    QPalette palette = view->page()->palette();
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::transparent));
    view->page()->setPalette(palette);
    view->setAttribute(Qt::WA_OpaquePaintEvent, false);
    view->settings()->setUserStyleSheetUrl(newsUserStyleSheetUrl(darkBackground));
}

void lockNewsView(QWebView *view)
{
    view->setContextMenuPolicy(Qt::PreventContextMenu);
    view->installEventFilter(new DropRefusal(view));
    // An empty history makes every back and forward request, from whichever key or
    // button, a no-op.
    view->page()->history()->setMaximumItemCount(0);
}
