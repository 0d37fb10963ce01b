#pragma once

class QImage;
class QString;

// Saves a window picture in the format its file name's suffix names. PNG goes through
// the project's own fast writer (encodePng); any other format through Qt's writer at
// the fastest compression level.
bool savePicture(const QImage &picture, const QString &fileName);
