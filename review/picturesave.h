#pragma once

#include "outputfile.h"

#include <QByteArray>

class QImage;
class QString;

// The failure of a picture that encodePicture could not encode.
WriteResult pictureNotEncoded();

// The picture encoded in the format the file name's suffix asks for; empty when the
// format is unknown or encoding fails. PNG goes through the program's own writer
// (encodePng), several times faster than Qt's; any other format through Qt's.
QByteArray encodePicture(const QImage &picture, const QString &fileName);

// encodePicture, then writeFileWhole.
WriteResult savePicture(const QImage &picture, const QString &fileName);
