// The decoding test and the per-text font checks of the review, on plain strings.

#include "textchecks.h"

#include <QFont>
#include <QJsonArray>
#include <QtTest>

namespace {

// Builds a QString one UTF-16 code unit at a time, so a row can hold exact code units such as C1
// controls, U+FFFD or unassigned code points that would be hard to read in a literal. An empty
// list gives an empty string.
QString units(std::initializer_list<ushort> codes)
{
    QString text;
    for (ushort code : codes)
        text.append(QChar(code));
    return text;
}

// Asks for the "DejaVu Sans" family at a pixel size, 14 by default. checkTextEntries expects this
// family in the recorded families, so these rows need it installed.
QFont testFont(int pixelSize = 14)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

// Unassigned code points: no installed font has a glyph for them.
const QString unassigned = units({0x0378, 0x0379, 0x0380});

} // namespace

// QtTest runs each slot with a _data companion once per row that the companion adds, and pairs the
// two by name.
class tst_TextChecks : public QObject
{
    Q_OBJECT

private slots:
    void looksMojibake_data();
    void looksMojibake();
    void checkTextIgnoresBlankTexts_data();
    void checkTextIgnoresBlankTexts();
    void checkTextEntries_data();
    void checkTextEntries();
};

// The rows set the edges of each rule looksMojibake is expected to keep: U+FFFD anywhere, any unit
// from U+0080 to U+009F, Ä or Æ alone, and a lead unit (Ã, á, Â, â) that counts only when a
// follower from its ranges comes next. Each bound has a row on both sides. For example, after Ã,
// U+0151 gives false and U+0152 gives true. A lead unit at the end of the text always gives false.
void tst_TextChecks::looksMojibake_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("empty text") << QString() << false;
    QTest::newRow("plain Vietnamese")
        << QStringLiteral("Cập nhật hoàn tất · Sẵn sàng vào game") << false;
    QTest::newRow("replacement character") << units({'a', 0xFFFD}) << true;
    QTest::newRow("U+007F before the C1 range") << units({'a', 0x007F}) << false;
    QTest::newRow("U+0080 first C1 control") << units({0x0080, 'a'}) << true;
    QTest::newRow("U+009F last C1 control, mid text") << units({'a', 0x009F, 'b'}) << true;
    QTest::newRow("U+00A0 after the C1 range") << units({'a', 0x00A0}) << false;
    QTest::newRow("Ä alone") << units({0x00C4}) << true;
    QTest::newRow("Æ alone") << units({0x00C6}) << true;
    QTest::newRow("Å between the two lead bytes") << units({0x00C5}) << false;
    QTest::newRow("Ã alone") << units({0x00C3}) << false;
    QTest::newRow("Ã last") << units({'a', 0x00C3}) << false;
    QTest::newRow("Ã then ©") << units({0x00C3, 0x00A9}) << true;
    QTest::newRow("Ã then U+0080") << units({0x00C3, 0x0080}) << true;
    QTest::newRow("Ã then ¿") << units({0x00C3, 0x00BF}) << true;
    QTest::newRow("Ã then À, outside the ranges") << units({0x00C3, 0x00C0}) << false;
    QTest::newRow("Ã then ß") << units({0x00C3, 0x00DF}) << false;
    QTest::newRow("Ã then à") << units({0x00C3, 0x00E0}) << true;
    QTest::newRow("Ã then ÿ") << units({0x00C3, 0x00FF}) << true;
    QTest::newRow("Ã then U+0100") << units({0x00C3, 0x0100}) << false;
    QTest::newRow("Ã then U+0151") << units({0x00C3, 0x0151}) << false;
    QTest::newRow("Ã then Œ U+0152") << units({0x00C3, 0x0152}) << true;
    QTest::newRow("Ã then ƒ U+0192") << units({0x00C3, 0x0192}) << true;
    QTest::newRow("Ã then U+0193") << units({0x00C3, 0x0193}) << false;
    QTest::newRow("Ã then U+2017") << units({0x00C3, 0x2017}) << false;
    QTest::newRow("Ã then ‘ U+2018") << units({0x00C3, 0x2018}) << true;
    QTest::newRow("Ã then › U+203A") << units({0x00C3, 0x203A}) << true;
    QTest::newRow("Ã then U+203B") << units({0x00C3, 0x203B}) << false;
    QTest::newRow("á then º") << units({0x00E1, 0x00BA}) << true;
    QTest::newRow("á then »") << units({0x00E1, 0x00BB}) << true;
    QTest::newRow("á then ¹") << units({0x00E1, 0x00B9}) << false;
    QTest::newRow("á then ¼") << units({0x00E1, 0x00BC}) << false;
    QTest::newRow("á last") << units({'a', 0x00E1}) << false;
    QTest::newRow("Â then U+00A0") << units({0x00C2, 0x00A0}) << true;
    QTest::newRow("Â then ¿") << units({0x00C2, 0x00BF}) << true;
    QTest::newRow("Â then À") << units({0x00C2, 0x00C0}) << false;
    QTest::newRow("Â then A") << units({0x00C2, 'A'}) << false;
    QTest::newRow("â then €") << units({0x00E2, 0x20AC}) << true;
    QTest::newRow("â then ‚ U+201A") << units({0x00E2, 0x201A}) << false;
    QTest::newRow("â last") << units({'a', 0x00E2}) << false;
    // The ï » ¿ sequence counts at the start or at the end of the text, but only when complete. A
    // wrong third unit, a missing middle unit or a cut-off tail all give false.
    QTest::newRow("byte-order mark") << units({0x00EF, 0x00BB, 0x00BF, 'a'}) << true;
    QTest::newRow("byte-order mark at the end") << units({'a', 0x00EF, 0x00BB, 0x00BF}) << true;
    QTest::newRow("byte-order mark cut short") << units({'a', 0x00EF, 0x00BB}) << false;
    QTest::newRow("ï » then ¾") << units({0x00EF, 0x00BB, 0x00BE}) << false;
    QTest::newRow("ï then ¿ without »") << units({0x00EF, 0x00BF}) << false;
}

// The leading :: reaches the free function from textchecks.h. Without it, lookup inside the class
// finds this slot of the same name, which takes no argument.
void tst_TextChecks::looksMojibake()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(::looksMojibake(text), expected);
}

// Covers the three kinds of blank text: empty, spaces only, and other whitespace.
void tst_TextChecks::checkTextIgnoresBlankTexts_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("three blanks") << QStringLiteral("   ");
    QTest::newRow("tab and line feed") << QStringLiteral("\t\n");
}

// Blank texts must leave both containers untouched: no problem entry and no recorded family.
void tst_TextChecks::checkTextIgnoresBlankTexts()
{
    QFETCH(QString, text);
    QJsonArray problems;
    QSet<QString> families;
    // A font without a blank glyph must not matter: blank texts are not laid out at all.
    QFont font(QStringLiteral("No Such Family Anywhere"));
    // checkText reports by adding entries to problems and face families to families, so both start
    // empty and are checked afterwards.
    checkText(text, font, QStringLiteral("label"), problems, families);
    QVERIFY(problems.isEmpty());
    QVERIFY(families.isEmpty());
}

// Each row gives the text, the font's pixel size, the widget name, and the exact ordered list of
// entries expected. Each entry reads "name: kind". A mojibake entry also quotes the text in
// parentheses.
void tst_TextChecks::checkTextEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("problems");

    const QString mojibake = units({0x00C3, 0x00A9});
    QTest::newRow("mojibake: one entry with the text")
        << mojibake << 14 << QStringLiteral("lblUpdateMsg1")
        << QStringList {QStringLiteral("lblUpdateMsg1: mojibake encoding (") + mojibake
                        + QLatin1Char(')')};

    // Pads the two-unit mojibake with a, b, c and so on until it holds 80 units. The expected
    // entry quotes only long80.left(60), so the quote is cut at 60 units.
    QString long80 = mojibake;
    for (int i = 0; long80.size() < 80; ++i)
        long80.append(QChar(QLatin1Char(char('a' + i % 26))));
    QTest::newRow("mojibake of 80 units: the first 60 quoted")
        << long80 << 14 << QStringLiteral("w")
        << QStringList {QStringLiteral("w: mojibake encoding (") + long80.left(60)
                        + QLatin1Char(')')};

    // U+FFFD also makes looksMojibake true (see its rows), so this text gives two entries, the
    // replacement entry first.
    const QString replaced = QStringLiteral("News ") + QChar(QChar::ReplacementCharacter);
    QTest::newRow("replacement character: its entry before the mojibake one")
        << replaced << 14 << QStringLiteral("webView")
        << QStringList {QStringLiteral("webView: replacement character"),
                        QStringLiteral("webView: mojibake encoding (") + replaced
                            + QLatin1Char(')')};

    // With an empty name, nothing comes before the ": " separator.
    const QString unnamed = QStringLiteral("x") + QChar(QChar::ReplacementCharacter);
    QTest::newRow("empty name: entries begin with the separator")
        << unnamed << 14 << QString()
        << QStringList {QStringLiteral(": replacement character"),
                        QStringLiteral(": mojibake encoding (") + unnamed + QLatin1Char(')')};

    // The three unassigned units follow one another, and they must yield one "missing glyph"
    // entry, not one per unit.
    QTest::newRow("several missing glyphs in one run: one entry")
        << QStringLiteral("abc") + unassigned << 14 << QStringLiteral("btn")
        << QStringList {QStringLiteral("btn: missing glyph")};

    // At 100 px the words fill far more than 10000 px, so the missing glyphs at the end
    // can only be seen on a later line.
    QString wide = QStringLiteral("abc ").repeated(60);
    // A failed QVERIFY in a _data slot fails the test before any row runs. This check guards the
    // row's premise: the repeated text ("abc " 60 times, 240 units) must be wider than 10000 px in
    // the test font.
    QVERIFY(QFontMetricsF(testFont(100)).horizontalAdvance(wide) > 10000.0);
    QTest::newRow("text wider than a line: every line examined")
        << wide + unassigned << 100 << QStringLiteral("wide")
        << QStringList {QStringLiteral("wide: missing glyph")};
}

// Turns each JSON entry into a string and compares the whole ordered list. An extra, missing or
// reordered entry fails, and so does a non-string entry, since it becomes an empty string.
void tst_TextChecks::checkTextEntries()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(QString, name);
    QFETCH(QStringList, problems);

    QJsonArray entries;
    QSet<QString> families;
    checkText(text, testFont(pixelSize), name, entries, families);

    QStringList actual;
    for (const QJsonValue &entry : qAsConst(entries))
        actual.append(entry.toString());
    QCOMPARE(actual, problems);
    // The face that laid the text out is recorded, also for a run with missing glyphs.
    QVERIFY(families.contains(QStringLiteral("DejaVu Sans")));
}

QTEST_MAIN(tst_TextChecks)
#include "tst_textchecks.moc"
