#include "tavrinpreviewreview.h"

#include "outputfile.h"
#include "picturesave.h"
#include "reviewmode.h"
#include "sha256.h"
#include "textchecks.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QWidget>

namespace {

static constexpr char outputVariable[] = "TAVRIN_REVIEW_OUTPUT";
static constexpr int freezeDelayMs = 900;
static constexpr int frameIntervalMs = 120;
static constexpr int frameCount = 24;
// Grown around each masked widget so that glows, focus frames and antialiased
// edges drawn just outside a widget's rectangle are blanked too.
static constexpr int maskMargin = 8;
static constexpr int newsMinimumLength = 15;
static constexpr int newsSnippetLength = 120;
static constexpr int windowIconSize = 64;

static constexpr int exitWritten = 0;
static constexpr int exitFrameNotSaved = 3;
static constexpr int exitReportNotWritten = 4;

// The review folder, or an empty path with the reason when it cannot be named
// faithfully: the current folder was deleted (its path would be empty and the files
// would land in the root folder), or the configured bytes do not survive decoding
// (the files would land in a folder of another name).
struct ReviewFolder
{
    QString path;
    QString problem;
};

ReviewFolder reviewFolder()
{
    const QByteArray configured = qgetenv(outputVariable);
    // An empty value counts as unset: it would put every file in the root folder.
    if (configured.isEmpty()) {
        const QString current = QDir::currentPath();
        if (current.isEmpty())
            return {QString(), QStringLiteral("the current folder no longer exists")};
        return {current + QLatin1String("/tavrin-review"), QString()};
    }
    const QString decoded = QFile::decodeName(configured);
    if (QFile::encodeName(decoded) != configured)
        return {QString(),
                QStringLiteral("%1 is not a valid file name in this system's encoding")
                    .arg(QLatin1String(outputVariable))};
    return {decoded, QString()};
}

bool isMasked(const QWidget *widget)
{
    if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QWebView *>(widget)
        || qobject_cast<const QProgressBar *>(widget))
        return true;
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && !label->text().isEmpty();
}

// Whether fileName was written; when not, the reason goes to standard error.
bool checkWritten(const QString &fileName, const WriteResult &result)
{
    if (!result.written())
        reportWriteFailure(fileName, result.error);
    return result.written();
}

} // namespace

QImage blankedForHash(const QImage &frame, const QRegion &mask)
{
    QImage copy = frame.copy();
    QPainter painter(&copy);
    painter.setClipRegion(mask, Qt::ReplaceClip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(copy.rect(), Qt::transparent);
    painter.end();
    return copy;
}

TavrinPreviewReview::TavrinPreviewReview(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    const ReviewFolder folder = reviewFolder();
    m_outputDir = folder.path;
    m_folderProblem = folder.problem;
    // A coarse timer may fire up to 5 % late, which added about 5 ms to every frame.
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] { captureFrame(); });
    QTimer::singleShot(freezeDelayMs, this, [this] { freezeAndReport(); });
}

TavrinPreviewReview::~TavrinPreviewReview() = default;

void TavrinPreviewReview::freezeAndReport()
{
    // Stopping the run keeps the status lines and bars still, so the texts recorded
    // now are the ones every frame shows.
    const QList<QTimer *> timers
        = m_window->findChildren<QTimer *>(QString(), Qt::FindChildrenRecursively);
    for (QTimer *timer : timers) {
        if (timer->property(demoProgressProperty).toBool())
            timer->stop();
    }
    writeTextReport();
    m_frameTimer.start(frameIntervalMs);
}

void TavrinPreviewReview::writeTextReport()
{
    QJsonArray problems;
    QSet<QString> families;
    QJsonArray visibleTexts;
    bool newsSeen = false;
    bool newsReadable = false;
    QString newsSnippet;

    const QList<QWidget *> widgets
        = m_window->findChildren<QWidget *>(QString(), Qt::FindChildrenRecursively);
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(m_window))
            continue;

        QString text;
        if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        if (const auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        if (auto *view = qobject_cast<QWebView *>(widget)) {
            text = view->page()->mainFrame()->toPlainText();
            newsSeen = true;
            const QString simplified = text.simplified();
            if (simplified.size() >= newsMinimumLength && !looksMojibake(simplified))
                newsReadable = true;
            newsSnippet = simplified.left(newsSnippetLength);
        }

        if (!text.isEmpty()) {
            checkText(text, widget->font(), widget->objectName(), problems, families);
            visibleTexts.append(text);
        }

        if (isMasked(widget)) {
            const QPoint topLeft = widget->mapTo(m_window, QPoint(0, 0));
            m_hashMask
                += QRect(topLeft.x() - maskMargin, topLeft.y() - maskMargin,
                         widget->width() + 2 * maskMargin, widget->height() + 2 * maskMargin);
        }
    }

    QJsonArray familyList;
    for (const QString &family : qAsConst(families))
        familyList.append(family);

    m_report[QStringLiteral("font_missing")] = problems;
    m_report[QStringLiteral("font_families")] = familyList;
    m_report[QStringLiteral("visible_texts")] = visibleTexts;
    m_report[QStringLiteral("font_ok")] = problems.isEmpty();
    m_report[QStringLiteral("news_ok")] = newsSeen && newsReadable;
    m_report[QStringLiteral("news_snippet")] = newsSnippet;
}

bool TavrinPreviewReview::prepareFolder()
{
    if (m_outputDir.isEmpty()) {
        reportWriteFailure(QStringLiteral("the review folder"), m_folderProblem);
        return false;
    }
    return checkWritten(m_outputDir, makeFolder(m_outputDir));
}

void TavrinPreviewReview::captureFrame()
{
    // The folder is made only now, when the first file is due: a run that ends before
    // (a snapshot, a motion check) leaves nothing behind.
    if (m_frameIndex == 0 && !prepareFolder()) {
        QCoreApplication::exit(exitFrameNotSaved);
        return;
    }
    const QImage frame = m_window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QString frameName
        = m_outputDir + QStringLiteral("/frame-%1.png").arg(m_frameIndex, 3, 10, QLatin1Char('0'));
    const QByteArray picture = encodePicture(frame, frameName);
    const WriteResult saved
        = picture.isEmpty() ? pictureNotEncoded() : writeFileWhole(frameName, picture);
    if (!checkWritten(frameName, saved)) {
        QCoreApplication::exit(exitFrameNotSaved);
        return;
    }

    const QImage blanked = blankedForHash(frame, m_hashMask);
    m_frameHashes.insert(sha256(blanked.constBits(), blanked.sizeInBytes()));

    if (m_frameIndex == 0) {
        // The snapshot is the first frame again, from the bytes just encoded. A snapshot
        // that cannot be written is left out; the run goes on.
        const QString snapshotName = m_outputDir + QLatin1String("/snapshot.png");
        checkWritten(snapshotName, writeFileWhole(snapshotName, picture));
    }

    ++m_frameIndex;
    if (m_frameIndex < frameCount)
        return;
    finish();
}

void TavrinPreviewReview::finish()
{
    m_frameTimer.stop();
    m_report[QStringLiteral("frames")] = m_frameIndex;
    m_report[QStringLiteral("background_unique_frames")] = m_frameHashes.size();
    m_report[QStringLiteral("background_animated")] = m_frameHashes.size() > 1;

    const QIcon icon = m_window->windowIcon();
    m_report[QStringLiteral("window_icon")] = !icon.isNull();
    if (!icon.isNull()) {
        const QString iconName = m_outputDir + QLatin1String("/window-icon.png");
        const QImage picture
            = icon.pixmap(windowIconSize, windowIconSize, QIcon::Normal, QIcon::Off).toImage();
        checkWritten(iconName, savePicture(picture, iconName));
    }

    const QString reportName = m_outputDir + QLatin1String("/runtime.json");
    const QByteArray report = QJsonDocument(m_report).toJson(QJsonDocument::Indented);
    const bool written = checkWritten(reportName, writeFileWhole(reportName, report));
    QCoreApplication::exit(written ? exitWritten : exitReportNotWritten);
}
