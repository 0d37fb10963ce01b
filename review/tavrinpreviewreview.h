#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QRegion>
#include <QSet>
#include <QString>
#include <QTimer>

class QImage;
class QWidget;

// The invisible review run. Created as a child of the window under review, it names
// its output folder, waits for the window to settle, freezes the simulated update run
// (the timer marked "tavrinDemoProgress"), records the visible texts, then saves a
// frame every 120 ms into the folder, which it makes with the first frame. After the
// last frame it writes "runtime.json" and ends the event loop: 0 when everything was
// written, 3 when a frame could not be saved, 4 when the report could not be written.
// Every file left out is named, with the reason, on standard error.
class TavrinPreviewReview final : public QObject
{
public:
    explicit TavrinPreviewReview(QWidget *window);
    ~TavrinPreviewReview() override;

    // Records every visible text with its font checks, the news check and the areas
    // that may change between frames for reasons other than the background.
    void writeTextReport();
    // One frame tick: saves and hashes the window; after the last frame it finishes
    // the report and ends the event loop.
    void captureFrame();

    const QJsonObject &report() const { return m_report; }
    const QRegion &hashMask() const { return m_hashMask; }
    const QString &outputDir() const { return m_outputDir; }

private:
    // Makes the review folder; false, with the reason on standard error, when it
    // cannot be named or made.
    bool prepareFolder();
    void freezeAndReport();
    void finish();

    QWidget *m_window;
    QTimer m_frameTimer;
    QString m_outputDir;
    QString m_folderProblem; // why m_outputDir is empty
    QRegion m_hashMask;
    QSet<QByteArray> m_frameHashes;
    QJsonObject m_report;
    int m_frameIndex = 0;
};

// The copy of a frame that is hashed: every pixel inside mask made transparent black
// (all bytes zero), every other pixel kept, so that only the background's changes
// change the digest.
QImage blankedForHash(const QImage &frame, const QRegion &mask);
