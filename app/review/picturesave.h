#pragma once

class QImage;
class QString;

// Saves a window picture as PNG (the format follows the file name's suffix, quality at
// its default) at the fastest compression level: zlib's default level takes about
// 140 ms for a 960x640 picture, level 1 about 40 ms, for files some 20 % larger.
bool savePicture(const QImage &picture, const QString &fileName);
