#pragma once

#include <QByteArray>

class QImage;

// Encodes a picture as an 8-bit RGBA PNG: the pixels and the resolution chunk Qt's own
// writer would give, but several times faster. Every row uses the Sub filter (a good
// choice for painted frames, where trying every filter per row cost most of the time)
// and the deflate stream comes from ISA-L's fastest level. Pixels with alpha are
// written unpremultiplied, as PNG requires. Returns an empty array for a null picture
// and for one too large to be encoded in memory.
QByteArray encodePng(const QImage &image);
