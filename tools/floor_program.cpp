// The least a program of this kind can do: a bare 960x640 window holding one web view,
// shown, one grab saved. The benchmark compares the launcher's start-up against it.
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QWebView>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);

    QWidget window;
    window.resize(960, 640);
    auto *view = new QWebView(&window);
    view->setGeometry(448, 233, 417, 135);
    view->setHtml(QStringLiteral("<p>floor</p>"));

    window.show();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return window.grab().save(QStringLiteral("floor.png")) ? 0 : 1;
}
