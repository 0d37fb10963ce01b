#include "picturesave.h"

#include "pngwriter.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QString>

namespace {

// QImageWriter's PNG compression runs from 0 to 100 onto zlib's levels 0 to 9; 11 is
// the lowest value that still compresses (level 1).
static constexpr int fastPngCompression = 11;

} // namespace

bool savePicture(const QImage &picture, const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        const QByteArray png = encodePng(picture);
        QFile file(fileName);
        return !png.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size()
            && file.flush();
    }
    QImageWriter writer(fileName);
    writer.setCompression(fastPngCompression);
    return writer.write(picture);
}
