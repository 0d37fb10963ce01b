#include "pngwriter.h"

#include <QImage>
#include <QtEndian>

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <limits>
#include <memory>

namespace {

static constexpr char pngSignature[] = "\x89PNG\r\n\x1a\n";
static constexpr int pngSignatureSize = 8;
static constexpr uchar bitDepth = 8;
static constexpr uchar colourTypeRgba = 6;
static constexpr uchar filterSub = 1;
static constexpr uchar unitMetre = 1;
static constexpr int bytesPerPixel = 4;
// Length and type before a chunk's data.
static constexpr int chunkHeaderSize = 8;
// Rows are converted, filtered and deflated a band at a time. A band of a 960-pixel
// frame (123 kB) stays below the allocator's limit for mapping fresh memory, so every
// picture reuses the same few blocks instead of faulting in megabytes of new pages,
// which cost more than the compression itself on a cold start.
static constexpr int bandRows = 32;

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

// The rows of an ARGB32 band as PNG stores them: each row a filter byte, then its
// pixels as R, G, B, A bytes, each byte minus the same byte of the pixel to its left.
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

// The zlib stream of the filtered rows, appended to png as it grows.
class Deflater
{
public:
    Deflater(QByteArray &png, qint64 expectedSize)
        : m_png(png)
        , m_start(png.size())
        , m_levelBuffer(new uchar[ISAL_DEF_LVL1_SMALL])
        , m_stream(std::make_unique<isal_zstream>())
    {
        isal_deflate_init(m_stream.get());
        m_stream->level = 1;
        m_stream->level_buf = m_levelBuffer.get();
        m_stream->level_buf_size = ISAL_DEF_LVL1_SMALL;
        m_stream->gzip_flag = IGZIP_ZLIB;
        // Pages of the room that are never written to are never faulted in either.
        m_png.resize(int(qMin<qint64>(m_start + expectedSize + initialRoom, maxSize)));
    }

    // Compresses size bytes at in; after the last ones, png ends with the whole stream.
    // False when the stream would not fit into a byte array.
    bool add(uchar *in, int size, bool last)
    {
        m_stream->next_in = in;
        m_stream->avail_in = uint32_t(size);
        m_stream->end_of_stream = last;
        for (;;) {
            if (m_png.size() - m_start - qint64(m_stream->total_out) == 0) {
                // Out of room: only data that does not compress gets here.
                const qint64 grown = qMin<qint64>(qint64(m_png.size()) * 2, maxSize);
                if (grown == m_png.size())
                    return false;
                m_png.resize(int(grown));
            }
            m_stream->next_out
                = reinterpret_cast<uchar *>(m_png.data()) + m_start + m_stream->total_out;
            m_stream->avail_out = uint32_t(m_png.size() - m_start - m_stream->total_out);
            if (isal_deflate(m_stream.get()) != COMP_OK)
                return false;
            if (!last && m_stream->avail_in == 0)
                return true;
            if (last && m_stream->internal_state.state == ZSTATE_END) {
                m_png.resize(int(m_start + m_stream->total_out));
                return true;
            }
        }
    }

private:
    // Room left for the CRC and the closing chunk.
    static constexpr qint64 maxSize = std::numeric_limits<int>::max() - 64;
    // Enough for the zlib header and a stored block even when nothing is expected.
    static constexpr qint64 initialRoom = 4096;

    QByteArray &m_png;
    const int m_start;
    std::unique_ptr<uchar[]> m_levelBuffer;
    std::unique_ptr<isal_zstream> m_stream;
};

} // namespace

QByteArray encodePng(const QImage &image)
{
    if (image.isNull())
        return QByteArray();

    QByteArray png;
    png.append(pngSignature, pngSignatureSize);

    int chunk = openChunk(png, "IHDR");
    appendUint32(png, quint32(image.width()));
    appendUint32(png, quint32(image.height()));
    png.append(char(bitDepth));
    png.append(char(colourTypeRgba));
    png.append(3, '\0'); // deflate, adaptive filtering, no interlace
    closeChunk(png, chunk);

    // Qt's writer adds the resolution whenever the picture has one.
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        chunk = openChunk(png, "pHYs");
        appendUint32(png, quint32(image.dotsPerMeterX()));
        appendUint32(png, quint32(image.dotsPerMeterY()));
        png.append(char(unitMetre));
        closeChunk(png, chunk);
    }

    const qint64 rowSize = 1 + qint64(image.width()) * bytesPerPixel;
    const int bandHeight = qMin(bandRows, image.height());
    if (rowSize * bandHeight > std::numeric_limits<int>::max())
        return QByteArray();
    chunk = openChunk(png, "IDAT");
    {
        // Painted frames shrink to about a quarter; more room is made when needed.
        Deflater deflater(png, rowSize * image.height() / 2);
        const std::unique_ptr<uchar[]> band(new uchar[size_t(rowSize * bandHeight)]);
        for (int top = 0; top < image.height(); top += bandHeight) {
            const int rows = qMin(bandHeight, image.height() - top);
            // Qt's writer unpremultiplies the same way, so both give the same pixels.
            filterRows(
                image.copy(0, top, image.width(), rows).convertToFormat(QImage::Format_ARGB32),
                band.get());
            if (!deflater.add(band.get(), int(rows * rowSize), top + rows == image.height()))
                return QByteArray();
        }
    }
    closeChunk(png, chunk);

    closeChunk(png, openChunk(png, "IEND"));
    return png;
}
