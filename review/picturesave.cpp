#include "picturesave.h"

#include "pngwriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QString>

namespace {

// For formats other than PNG: the fastest setting that still compresses, where the
// format knows compression at all (for Qt's own PNG writer, 11 is zlib's level 1).
static constexpr int fastCompression = 11;

} // namespace

WriteResult pictureNotEncoded()
{
    return {WriteStatus::Failed, QStringLiteral("the picture could not be encoded")};
}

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

WriteResult savePicture(const QImage &picture, const QString &fileName)
{
    const QByteArray encoded = encodePicture(picture, fileName);
    if (encoded.isEmpty())
        return pictureNotEncoded();
    return writeFileWhole(fileName, encoded);
}
