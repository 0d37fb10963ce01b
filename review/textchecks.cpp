#include "textchecks.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace {

// Wide enough that a widget text never wraps by accident; longer texts still get
// every line laid out and checked.
static constexpr qreal layoutLineWidth = 10000.0;
static constexpr int mojibakeExcerptLength = 60;

constexpr bool inRange(ushort unit, ushort first, ushort last)
{
    return unit >= first && unit <= last;
}

// A lead byte 0xC3 read as "Ã" is followed by what its continuation byte became:
// a C1 control or Latin-1 character, or one of the letters and punctuation
// Windows-1252 puts at 0x80-0x9F.
constexpr bool followsMisreadC3(ushort unit)
{
    return inRange(unit, 0x0080, 0x00BF) || inRange(unit, 0x00E0, 0x00FF)
        || inRange(unit, 0x0152, 0x0192) || inRange(unit, 0x2018, 0x203A);
}

} // namespace

bool looksMojibake(const QString &text)
{
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const ushort c = text.at(i).unicode();
        if (c == 0xFFFD || inRange(c, 0x0080, 0x009F) || c == 0x00C4 || c == 0x00C6)
            return true;
        if (i + 1 >= length)
            continue;
        const ushort d = text.at(i + 1).unicode();
        if (c == 0x00E1 && (d == 0x00BA || d == 0x00BB))
            return true;
        if (c == 0x00C2 && inRange(d, 0x00A0, 0x00BF))
            return true;
        if (c == 0x00E2 && d == 0x20AC)
            return true;
        if (c == 0x00C3 && followsMisreadC3(d))
            return true;
        if (c == 0x00EF && d == 0x00BB && i + 2 < length && text.at(i + 2).unicode() == 0x00BF)
            return true;
    }
    return false;
}

void checkText(const QString &text, const QFont &font, const QString &name, QJsonArray &problems,
               QSet<QString> &families)
{
    if (text.simplified().isEmpty())
        return;

    if (text.contains(QChar(QChar::ReplacementCharacter)))
        problems.append(name + QLatin1String(": replacement character"));
    if (looksMojibake(text)) {
        problems.append(name + QLatin1String(": mojibake encoding (")
                        + text.left(mojibakeExcerptLength) + QLatin1Char(')'));
    }

    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(layoutLineWidth);
    layout.endLayout();

    // Glyph 0 is every font's "missing glyph" box: the font fallback found nothing.
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        families.insert(run.rawFont().familyName());
        if (run.glyphIndexes().contains(0))
            problems.append(name + QLatin1String(": missing glyph"));
    }
}
