#pragma once

#include <QJsonArray>
#include <QSet>
#include <QString>

class QFont;

// Looks at one widget text the way a reader would notice trouble: a replacement
// character, UTF-8 bytes decoded as Latin-1 or Windows-1252, or a glyph no font could
// supply. Each problem is appended to problems as "<name>: <what>"; every font family
// that renders part of the text is inserted into families.
void checkText(const QString &text, const QFont &font, const QString &name, QJsonArray &problems,
               QSet<QString> &families);

// True when the text holds a character sequence that typically results from decoding
// UTF-8 as a single-byte code page (or from a decoding that already failed).
bool looksMojibake(const QString &text);
