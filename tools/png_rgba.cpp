// Re-saves a PNG as 8-bit RGBA. librsvg writes a picture without any transparent
// pixel as plain RGB, but the embedded pictures are RGBA whatever their content.

#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_rgba INPUT.png OUTPUT.png\n");
        return 2;
    }
    QImage image;
    if (!image.load(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "png_rgba: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!image.convertToFormat(QImage::Format_ARGB32)
             .save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "png_rgba: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
