#include "pngwriter.h"

#include <QImage>
#include <QtEndian>

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <limits>

namespace {

static constexpr char pngSignature[] = "\x89PNG\r\n\x1a\n";
static constexpr int pngSignatureSize = 8;
static constexpr uchar bitDepth = 8;
static constexpr uchar colourTypeRgba = 6;
static constexpr uchar filterSub = 1;
static constexpr uchar unitMetre = 1;
static constexpr int bytesPerPixel = 4;
// Length and type before a chunk's data, its CRC after it.
static constexpr int chunkHeaderSize = 8;
static constexpr int chunkCrcSize = 4;
// The fixed part of the file: signature, IHDR (13 bytes), pHYs (9), the IDAT framing
// and IEND.
static constexpr int framingSize = pngSignatureSize + 4 * (chunkHeaderSize + chunkCrcSize) + 13 + 9;

void appendUint32(QByteArray &png, quint32 value)
{
    const quint32 bigEndian = qToBigEndian(value);
    png.append(reinterpret_cast<const char *>(&bigEndian), sizeof bigEndian);
}

// Starts a chunk: a length to be filled in by closeChunk, then the type.
int openChunk(QByteArray &png, const char (&type)[5])
{
    const int start = png.size();
    appendUint32(png, 0);
    png.append(type, 4);
    return start;
}

// Ends the chunk opened at start, whose data has been appended since: its length, and
// the CRC over its type and data.
void closeChunk(QByteArray &png, int start)
{
    const int dataSize = png.size() - start - chunkHeaderSize;
    qToBigEndian(quint32(dataSize), png.data() + start);
    const auto *typeAndData = reinterpret_cast<const Bytef *>(png.constData() + start + 4);
    appendUint32(png, quint32(crc32(crc32(0, nullptr, 0), typeAndData, uInt(dataSize + 4))));
}

// The scanlines as PNG stores them: each row a filter byte, then its pixels as R, G, B,
// A bytes, each byte minus the same byte of the pixel to its left.
void filterRows(const QImage &argb, uchar *out)
{
    for (int y = 0; y < argb.height(); ++y) {
        const auto *pixel = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        *out++ = filterSub;
        uchar left[bytesPerPixel] = {};
        for (int x = 0; x < argb.width(); ++x) {
            const uchar rgba[bytesPerPixel] = {uchar(qRed(pixel[x])), uchar(qGreen(pixel[x])),
                                               uchar(qBlue(pixel[x])), uchar(qAlpha(pixel[x]))};
            for (int i = 0; i < bytesPerPixel; ++i) {
                *out++ = uchar(rgba[i] - left[i]);
                left[i] = rgba[i];
            }
        }
    }
}

// Deflates size bytes at in as a zlib stream into out; returns the number of bytes
// written, or -1 when they do not fit into capacity.
qint64 deflateFast(uchar *in, qint64 size, uchar *out, qint64 capacity)
{
    isal_zstream stream;
    isal_deflate_stateless_init(&stream);
    stream.level = 1;
    stream.gzip_flag = IGZIP_ZLIB;
    stream.end_of_stream = 1;
    stream.next_in = in;
    stream.avail_in = uint32_t(size);
    stream.next_out = out;
    stream.avail_out = uint32_t(capacity);
    if (isal_deflate_stateless(&stream) != COMP_OK)
        return -1;
    return stream.total_out;
}

} // namespace

QByteArray encodePng(const QImage &image)
{
    if (image.isNull())
        return QByteArray();
    // Qt's writer unpremultiplies the same way, so both give the same pixels.
    const QImage argb = image.format() == QImage::Format_ARGB32
        ? image
        : image.convertToFormat(QImage::Format_ARGB32);

    const qint64 rowSize = 1 + qint64(argb.width()) * bytesPerPixel;
    const qint64 filteredSize = rowSize * argb.height();
    // Deflate never grows data by more than its stored blocks' headers; the rest is
    // room for the zlib header and checksum.
    const qint64 deflateCapacity = filteredSize + filteredSize / 1024 + 1024;
    if (framingSize + deflateCapacity > std::numeric_limits<int>::max())
        return QByteArray();

    QByteArray filtered(int(filteredSize), Qt::Uninitialized);
    filterRows(argb, reinterpret_cast<uchar *>(filtered.data()));

    QByteArray png;
    png.reserve(int(framingSize + deflateCapacity));
    png.append(pngSignature, pngSignatureSize);

    int chunk = openChunk(png, "IHDR");
    appendUint32(png, quint32(argb.width()));
    appendUint32(png, quint32(argb.height()));
    png.append(char(bitDepth));
    png.append(char(colourTypeRgba));
    png.append(3, '\0'); // deflate, adaptive filtering, no interlace
    closeChunk(png, chunk);

    // Qt's writer adds the resolution whenever the picture has one.
    if (argb.dotsPerMeterX() > 0 || argb.dotsPerMeterY() > 0) {
        chunk = openChunk(png, "pHYs");
        appendUint32(png, quint32(argb.dotsPerMeterX()));
        appendUint32(png, quint32(argb.dotsPerMeterY()));
        png.append(char(unitMetre));
        closeChunk(png, chunk);
    }

    chunk = openChunk(png, "IDAT");
    const int dataStart = png.size();
    png.resize(int(dataStart + deflateCapacity));
    const qint64 deflated
        = deflateFast(reinterpret_cast<uchar *>(filtered.data()), filteredSize,
                      reinterpret_cast<uchar *>(png.data()) + dataStart, deflateCapacity);
    if (deflated < 0)
        return QByteArray();
    png.resize(int(dataStart + deflated));
    closeChunk(png, chunk);

    closeChunk(png, openChunk(png, "IEND"));
    return png;
}
