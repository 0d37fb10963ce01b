#pragma once

#include <QMainWindow>
#include <QPoint>

// The launcher's frameless, translucent main window. Without a title bar it moves by
// its own rule: a left press anywhere but on a button or inside the news view starts
// a drag, and the window follows the mouse until a button is released. The rule is an
// application-wide event filter, so it sees presses before the pressed widget does.
class DemoWindow final : public QMainWindow
{
public:
    DemoWindow();
    ~DemoWindow() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_dragOffset;
};
