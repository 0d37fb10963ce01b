#include "demowindow.h"

#include "reviewmode.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWebView>

namespace {

bool isWebView(const QObject *object)
{
    return qobject_cast<const QWebView *>(object) || object->inherits("QWebView");
}

} // namespace

DemoWindow::DemoWindow()
    : QMainWindow(nullptr, Qt::WindowFlags())
{
    // Replaces the flags rather than adding to them: no title bar, no system frame.
    setWindowFlags(Qt::FramelessWindowHint);
    // The background picture's transparent margins give the window its shape.
    setAttribute(Qt::WA_TranslucentBackground, true);
    QCoreApplication::instance()->installEventFilter(this);
    reviewModeHook(this);
}

DemoWindow::~DemoWindow()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool DemoWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Dialogs, tooltips and non-widget objects are never touched.
    if (!watched || !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
        return false;

    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease)
        m_dragging = false;

    if (type == QEvent::MouseMove && m_dragging) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() & Qt::LeftButton) {
            move(mouse->globalPos() - m_dragOffset);
            return true;
        }
        // The release happened where we could not see it (outside the window, or
        // eaten by a grab): stop following the mouse.
        m_dragging = false;
    }

    if (type == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (qobject_cast<QAbstractButton *>(watched) || isWebView(watched))
            return QMainWindow::eventFilter(watched, event);
        // The news view's page is painted by widgets of its own inside the view.
        for (QObject *object = watched; object && object != this; object = object->parent()) {
            if (qobject_cast<QWebView *>(object))
                return false;
        }
        m_dragging = true;
        m_dragOffset = static_cast<QMouseEvent *>(event)->globalPos() - frameGeometry().topLeft();
        return true;
    }

    return QMainWindow::eventFilter(watched, event);
}
