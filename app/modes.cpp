#include "modes.h"

#include "demowindow.h"
#include "outputfile.h"
#include "picturesave.h"
#include "updaterform.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QSet>
#include <QStringList>
#include <QTimer>

namespace {

static constexpr int snapshotBarValue = 32;
// Long enough for the overlay (repainting every 40 ms) to have moved visibly.
static constexpr int motionProbeDelayMs = 450;

static constexpr int exitSaved = 0;
static constexpr int exitNotSaved = 1;
static constexpr int exitMoving = 0;
static constexpr int exitStill = 2;

} // namespace

QString nextSnapshotName(const std::function<bool(const QString &)> &exists)
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("VELKARIS_demo_ver_%1.png").arg(n);
        if (!exists(name))
            return name;
    }
}

int runSnapshot(QWidget *window, QProgressBar *totalBar)
{
    // No event is processed after this, so the picture shows 32 whatever the
    // simulated run had set.
    totalBar->setValue(snapshotBarValue);

    // Another run may claim the free name between the look and the write; its file is
    // then left alone and the next free number is tried.
    QSet<QString> lostNames;
    const auto taken = [&lostNames](const QString &file) {
        return lostNames.contains(file) || QFile::exists(file);
    };
    QString name = nextSnapshotName(taken);
    const QByteArray picture = encodePicture(window->grab().toImage(), name);
    for (;;) {
        const WriteResult result
            = picture.isEmpty() ? pictureNotEncoded() : writeNewFile(name, picture);
        switch (result.status) {
        case WriteStatus::Written:
            return exitSaved;
        case WriteStatus::Failed:
            reportWriteFailure(name, result.error);
            return exitNotSaved;
        case WriteStatus::NameTaken:
            break;
        }
        lostNames.insert(name);
        name = nextSnapshotName(taken);
    }
}

int runMotionCheck(QWidget *window, QWidget *frame)
{
    // Only the frame and its overlay enter the pictures: the status lines and bars
    // beside them keep changing while the run goes on and must not count as motion.
    const QImage first = frame->grab().toImage();
    auto checkMotionProbe = [frame, first] {
        QCoreApplication::exit(frame->grab().toImage() != first ? exitMoving : exitStill);
    };
    QTimer::singleShot(motionProbeDelayMs, window, checkMotionProbe);
    return QApplication::exec();
}

int runChosenMode(DemoWindow *window, Ui_Updater *ui, QLabel *frame)
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--check-motion"), Qt::CaseSensitive))
        return runMotionCheck(window, frame);
    if (!arguments.contains(QStringLiteral("--snapshot"), Qt::CaseSensitive))
        return QApplication::exec();
    return runSnapshot(window, ui->downloadProgress_Total);
}
