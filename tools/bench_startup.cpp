// Where the time of a "--snapshot" run goes: the program's start-up steps as main runs
// them, timed one by one, beside the same steps of tools/floor_program. One process
// measures one run (start-up can only be measured once per process); run it several
// times, as tools/bench_review.sh does, and read the medians.
// Usage: bench_startup launcher|floor   (run offscreen; prints one line of milliseconds)
#include "backgroundframe.h"
#include "composition.h"
#include "demowindow.h"
#include "pngwriter.h"
#include "toolkitmessages.h"
#include "updaterform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProgressBar>
#include <QWebView>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

class Steps
{
public:
    Steps() { m_clock.start(); }
    void mark(const char *name)
    {
        const double now = m_clock.nsecsElapsed() / 1e6;
        std::printf("%s %.1f ", name, now - m_last);
        m_last = now;
    }

private:
    QElapsedTimer m_clock;
    double m_last = 0;
};

int launcher(int argc, char **argv)
{
    Steps steps;
    silenceToolkitMessages();
    auto application = std::make_unique<QApplication>(argc, argv);
    steps.mark("application");
    registerEmbeddedFonts();
    steps.mark("fonts");
    {
        // The background picture alone, decoded and scaled as the frame does it: the
        // largest single step of the composition. QPixmap keeps the decoded picture in
        // its cache, so the composition below then finds it decoded.
        const QPixmap picture(QStringLiteral(":/velkaris/background-v1.png"));
        steps.mark("background-decode");
        picture.scaled(960, 640, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        steps.mark("background-scale");
    }
    {
        DemoWindow window;
        Ui_Updater ui;
        ui.setupUi(&window);
        steps.mark("form");
        if (!composeWindow(&window, &ui))
            return 1;
        steps.mark("compose");
        window.show();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        steps.mark("show");
        ui.downloadProgress_Total->setValue(32);
        const QImage picture = window.grab().toImage();
        steps.mark("grab");
        const QByteArray png = encodePng(picture);
        steps.mark("encode");
        QFile file(QStringLiteral("bench-startup.png"));
        if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.flush())
            return 1;
        file.close();
        steps.mark("write");
    }
    application.reset();
    steps.mark("teardown");
    std::printf("\n");
    return 0;
}

int floorProgram(int argc, char **argv)
{
    Steps steps;
    auto application = std::make_unique<QApplication>(argc, argv);
    steps.mark("application");
    {
        QWidget window;
        window.resize(960, 640);
        auto *view = new QWebView(&window);
        view->setGeometry(448, 233, 417, 135);
        view->setHtml(QStringLiteral("<p>floor</p>"));
        steps.mark("compose");
        window.show();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        steps.mark("show");
        if (!window.grab().save(QStringLiteral("bench-startup.png")))
            return 1;
        steps.mark("grab+save");
    }
    application.reset();
    steps.mark("teardown");
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "floor") == 0)
        return floorProgram(argc, argv);
    return launcher(argc, argv);
}
