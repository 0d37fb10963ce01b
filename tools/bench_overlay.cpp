// Times the animated overlay on the real launcher window:
//   - one whole overlay repaint (its paintEvent rendered into an image);
//   - one animation tick as the toolkit runs it, asking for the whole overlay (every
//     widget above it is redrawn too) and asking for the changed area only.
// Usage: bench_overlay [repetitions]   (prints medians in microseconds)
#include "composition.h"
#include "demowindow.h"
#include "launcherpreviewmotion.h"
#include "updaterform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

static constexpr int defaultRepetitions = 200;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double medianMicroseconds(int repetitions, const std::function<void(int)> &prepare,
                          const std::function<void(int)> &work)
{
    std::vector<double> times;
    times.reserve(repetitions);
    for (int i = 0; i < repetitions; ++i) {
        prepare(i);
        QElapsedTimer timer;
        timer.start();
        work(i);
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    return median(times);
}

LauncherPreviewMotion *findOverlay(QLabel *frame)
{
    for (QWidget *child : frame->findChildren<QWidget *>()) {
        if (auto *overlay = dynamic_cast<LauncherPreviewMotion *>(child))
            return overlay;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : defaultRepetitions;
    registerEmbeddedFonts();

    DemoWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    QLabel *frame = composeWindow(&window, &ui);
    LauncherPreviewMotion *overlay = frame ? findOverlay(frame) : nullptr;
    if (!overlay) {
        std::fprintf(stderr, "no overlay in the composed window\n");
        return 1;
    }
    window.show();
    QCoreApplication::processEvents(QEventLoop::AllEvents);

    // Each repetition paints a frame 40 ms after the previous one, as the timer would.
    auto frameTime = [](int i) { return qint64(1000 + i * LauncherPreviewMotion::tickMsecs); };
    const QSize size = overlay->size();
    const QRect button = ui.btnStartGame->geometry();
    auto area = [&](int i) { return motionFrameArea(frameTime(i) / 1000.0, size, button, false); };

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const double render = medianMicroseconds(
        repetitions,
        [&](int i) {
            image.fill(Qt::transparent);
            overlay->freezeClock(frameTime(i));
        },
        [&](int) { overlay->render(&image, QPoint(), QRegion(), QWidget::RenderFlags()); });

    const double wholeTick = medianMicroseconds(
        repetitions, [&](int i) { overlay->freezeClock(frameTime(i)); },
        [&](int) { overlay->repaint(); });

    const double partialTick = medianMicroseconds(
        repetitions, [&](int i) { overlay->freezeClock(frameTime(i)); },
        [&](int i) { overlay->repaint(area(i) + area(i - 1)); });

    std::printf("overlay paint (whole overlay into an image): median %.1f us over %d\n", render,
                repetitions);
    std::printf("tick repainting the whole overlay:           median %.1f us\n", wholeTick);
    std::printf("tick repainting the changed area:            median %.1f us\n", partialTick);
    return 0;
}
