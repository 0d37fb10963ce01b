// Times the review's frame tick on the real launcher window: the whole tick as the
// review runs it, and each of its steps on its own to show where the time goes.
// Usage: bench_frame_tick [ticks]   (run offscreen; prints medians in milliseconds)
#include "composition.h"
#include "demowindow.h"
#include "picturesave.h"
#include "pngwriter.h"
#include "sha256.h"
#include "tavrinpreviewreview.h"
#include "updaterform.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

static constexpr int framesPerDriver = 24;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double timeMs(const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int ticks = argc > 1 ? std::max(framesPerDriver, atoi(argv[1])) : 96;
    registerEmbeddedFonts();

    DemoWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    if (!composeWindow(&window, &ui))
        return 1;
    window.show();
    QCoreApplication::processEvents(QEventLoop::AllEvents);

    QTemporaryDir output;
    qputenv("TAVRIN_REVIEW_OUTPUT", output.path().toLocal8Bit());

    // The whole tick, through the driver; a fresh driver every 24 frames, because the
    // 24th tick finishes the report. The first tick of each driver also writes the
    // snapshot, so it is reported on its own.
    std::vector<double> whole, first;
    QRegion mask;
    for (int done = 0; done < ticks; done += framesPerDriver) {
        auto *driver = new TavrinPreviewReview(&window);
        driver->writeTextReport();
        mask = driver->hashMask();
        for (int i = 0; i < framesPerDriver; ++i)
            (i == 0 ? first : whole).push_back(timeMs([driver] { driver->captureFrame(); }));
        delete driver;
    }

    // The same steps one by one, and what they replaced beside them.
    std::vector<double> grab, convert, encode, write, save, qtSave, blank, hash, qtHash;
    const QString name = output.path() + QStringLiteral("/step.png");
    const QString qtName = output.path() + QStringLiteral("/qt-step.png");
    for (int i = 0; i < ticks; ++i) {
        QPixmap pixmap;
        QImage frame;
        QImage blanked;
        QByteArray png;
        grab.push_back(timeMs([&] { pixmap = window.grab(); }));
        convert.push_back(
            timeMs([&] { frame = pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }));
        encode.push_back(timeMs([&] { png = encodePng(frame); }));
        write.push_back(timeMs([&] {
            QFile file(name);
            file.open(QIODevice::WriteOnly);
            file.write(png);
        }));
        save.push_back(timeMs([&] { savePicture(frame, name); }));
        qtSave.push_back(timeMs([&] {
            QImageWriter writer(qtName);
            writer.setCompression(11); // zlib level 1, as the program had it
            writer.write(frame);
        }));
        blank.push_back(timeMs([&] { blanked = blankedForHash(frame, mask); }));
        hash.push_back(timeMs([&] { sha256(blanked.constBits(), blanked.sizeInBytes()); }));
        qtHash.push_back(timeMs([&] {
            QCryptographicHash::hash(
                QByteArray::fromRawData(reinterpret_cast<const char *>(blanked.constBits()),
                                        static_cast<int>(blanked.sizeInBytes())),
                QCryptographicHash::Sha256);
        }));
    }

    std::printf("ticks %d (+ %d first ticks)\n", int(whole.size()), int(first.size()));
    std::printf("tick median ms %.2f (min %.2f, max %.2f); first tick (with the snapshot) "
                "median %.2f\n",
                median(whole), *std::min_element(whole.begin(), whole.end()),
                *std::max_element(whole.begin(), whole.end()), median(first));
    std::printf("  grab %.2f  convert %.2f  png save %.2f (encode %.2f, file write %.2f)  "
                "blank %.2f  sha256 %.2f\n",
                median(grab), median(convert), median(save), median(encode), median(write),
                median(blank), median(hash));
    std::printf("  replaced: Qt's png writer at zlib level 1 %.2f, QCryptographicHash %.2f\n",
                median(qtSave), median(qtHash));
    std::printf("  png size %lld bytes\n", static_cast<long long>(QFile(name).size()));
    return 0;
}
