#include "picturesave.h"

#include "pngwriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>
#include <QTemporaryFile>

namespace {

// For formats other than PNG: the fastest setting that still compresses, where the
// format knows compression at all (for Qt's own PNG writer, 11 is zlib's level 1).
static constexpr int fastCompression = 11;

// A temporary file starts readable by its owner only; the pictures and the report are
// meant to be opened by anyone, as a file created the ordinary way would be.
static constexpr QFileDevice::Permissions newFilePermissions = QFileDevice::ReadOwner
    | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
    | QFileDevice::ReadGroup | QFileDevice::ReadOther;

bool nameInUse(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.exists() || info.isSymLink();
}

// The flush is checked here because nothing else would see a full disk for a small
// file: its bytes wait in the buffer until close, and neither QFileDevice::close nor
// QSaveFile::commit reports that final write failing.
bool writeAll(QFileDevice &file, const QByteArray &contents)
{
    return file.write(contents) == contents.size() && file.flush();
}

// QSaveFile renames the complete file over the earlier one in a single step, so the
// name never shows a cut or missing file. It syncs to disk first, which costs a few
// milliseconds per picture, so it serves only where there is something to replace.
bool replaceFile(const QString &fileName, const QByteArray &contents)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!writeAll(file, contents)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

QByteArray encodePicture(const QImage &picture, const QString &fileName)
{
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (format == "png")
        return encodePng(picture);

    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setCompression(fastCompression);
    if (!writer.write(picture))
        return QByteArray();
    return encoded;
}

NewFileResult writeNewFile(const QString &fileName, const QByteArray &contents)
{
    // Where the system can, Qt makes this an unnamed file that vanishes with a killed
    // run; elsewhere the hidden name keeps a leftover from being taken for a result.
    const QFileInfo info(fileName);
    QTemporaryFile file(info.path() + QLatin1String("/.") + info.fileName()
                        + QLatin1String(".XXXXXX"));
    if (!file.open() || !file.setPermissions(newFilePermissions) || !writeAll(file, contents))
        return NewFileResult::Failed;
    // Unlike QFile::rename, renaming an open temporary file never replaces the target
    // and never falls back to copying over it.
    if (file.rename(fileName)) {
        file.setAutoRemove(false);
        return NewFileResult::Written;
    }
    return nameInUse(fileName) ? NewFileResult::NameTaken : NewFileResult::Failed;
}

bool writeFileWhole(const QString &fileName, const QByteArray &contents)
{
    const QFileInfo info(fileName);
    // QSaveFile would write beside the link's target and replace that; removing the
    // link first puts the new file in its place instead.
    if (info.isSymLink()) {
        if (!QFile::remove(fileName))
            return false;
    } else if (info.exists()) {
        return replaceFile(fileName, contents);
    }
    switch (writeNewFile(fileName, contents)) {
    case NewFileResult::Written:
        return true;
    case NewFileResult::NameTaken:
        return replaceFile(fileName, contents);
    case NewFileResult::Failed:
        break;
    }
    return false;
}

bool savePicture(const QImage &picture, const QString &fileName)
{
    const QByteArray encoded = encodePicture(picture, fileName);
    return !encoded.isEmpty() && writeFileWhole(fileName, encoded);
}
