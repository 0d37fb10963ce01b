#include "textchecks.h"

#include <QFont>
#include <QJsonArray>
#include <QtTest>

namespace {

QString units(std::initializer_list<ushort> codes)
{
    QString text;
    for (ushort code : codes)
        text.append(QChar(code));
    return text;
}

QFont testFont(int pixelSize = 14)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

// Unassigned code points: no installed font has a glyph for them.
const QString unassigned = units({0x0378, 0x0379, 0x0380});

} // namespace

class TestTextChecks : public QObject
{
    Q_OBJECT

private slots:
    void looksMojibake_data();
    void looksMojibake();
    void checkTextIgnoresBlankTexts_data();
    void checkTextIgnoresBlankTexts();
    void checkTextMojibakeEntry();
    void checkTextCutsMojibakeExcerptAt60();
    void checkTextReplacementCharacterOrder();
    void checkTextEmptyName();
    void checkTextOneEntryPerRunWithMissingGlyphs();
    void checkTextExaminesEveryLine();
};

void TestTextChecks::looksMojibake_data()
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
    QTest::newRow("byte-order mark") << units({0x00EF, 0x00BB, 0x00BF, 'a'}) << true;
    QTest::newRow("byte-order mark at the end") << units({'a', 0x00EF, 0x00BB, 0x00BF}) << true;
    QTest::newRow("byte-order mark cut short") << units({'a', 0x00EF, 0x00BB}) << false;
    QTest::newRow("ï » then ¾") << units({0x00EF, 0x00BB, 0x00BE}) << false;
    QTest::newRow("ï then ¿ without »") << units({0x00EF, 0x00BF}) << false;
}

void TestTextChecks::looksMojibake()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(::looksMojibake(text), expected);
}

void TestTextChecks::checkTextIgnoresBlankTexts_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("three blanks") << QStringLiteral("   ");
    QTest::newRow("tab and line feed") << QStringLiteral("\t\n");
}

void TestTextChecks::checkTextIgnoresBlankTexts()
{
    QFETCH(QString, text);
    QJsonArray problems;
    QSet<QString> families;
    // A font without a blank glyph must not matter: blank texts are not laid out at all.
    QFont font(QStringLiteral("No Such Family Anywhere"));
    checkText(text, font, QStringLiteral("label"), problems, families);
    QVERIFY(problems.isEmpty());
    QVERIFY(families.isEmpty());
}

void TestTextChecks::checkTextMojibakeEntry()
{
    const QString text = units({0x00C3, 0x00A9});
    QJsonArray problems;
    QSet<QString> families;
    checkText(text, testFont(), QStringLiteral("lblUpdateMsg1"), problems, families);
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.at(0).toString(),
             QStringLiteral("lblUpdateMsg1: mojibake encoding (") + text + QLatin1Char(')'));
    QCOMPARE(families, QSet<QString> {QStringLiteral("DejaVu Sans")});
}

void TestTextChecks::checkTextCutsMojibakeExcerptAt60()
{
    QString text = units({0x00C3, 0x00A9});
    for (int i = 0; text.size() < 80; ++i)
        text.append(QChar(QLatin1Char(char('a' + i % 26))));
    QCOMPARE(text.size(), 80);

    QJsonArray problems;
    QSet<QString> families;
    checkText(text, testFont(), QStringLiteral("w"), problems, families);
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.at(0).toString(),
             QStringLiteral("w: mojibake encoding (") + text.left(60) + QLatin1Char(')'));
}

void TestTextChecks::checkTextReplacementCharacterOrder()
{
    const QString text = QStringLiteral("News ") + QChar(QChar::ReplacementCharacter);
    QJsonArray problems;
    QSet<QString> families;
    checkText(text, testFont(), QStringLiteral("webView"), problems, families);
    QVERIFY(problems.size() >= 2);
    QCOMPARE(problems.at(0).toString(), QStringLiteral("webView: replacement character"));
    QCOMPARE(problems.at(1).toString(),
             QStringLiteral("webView: mojibake encoding (") + text + QLatin1Char(')'));
    // Any further entry can only come from a font drawing U+FFFD as its missing glyph.
    for (int i = 2; i < problems.size(); ++i)
        QCOMPARE(problems.at(i).toString(), QStringLiteral("webView: missing glyph"));
}

void TestTextChecks::checkTextEmptyName()
{
    QJsonArray problems;
    QSet<QString> families;
    checkText(QStringLiteral("x") + QChar(QChar::ReplacementCharacter), testFont(), QString(),
              problems, families);
    QVERIFY(!problems.isEmpty());
    for (const QJsonValue &entry : qAsConst(problems))
        QVERIFY2(entry.toString().startsWith(QLatin1String(": ")), qPrintable(entry.toString()));
}

void TestTextChecks::checkTextOneEntryPerRunWithMissingGlyphs()
{
    QJsonArray problems;
    QSet<QString> families;
    checkText(QStringLiteral("abc") + unassigned, testFont(), QStringLiteral("btn"), problems,
              families);
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.at(0).toString(), QStringLiteral("btn: missing glyph"));
    QVERIFY(families.contains(QStringLiteral("DejaVu Sans")));
}

void TestTextChecks::checkTextExaminesEveryLine()
{
    // At 100 px the words fill far more than 10000 px, so the missing glyphs at the end
    // can only be seen on a later line.
    const QFont font = testFont(100);
    QString text = QStringLiteral("abc ").repeated(60);
    QVERIFY(QFontMetricsF(font).horizontalAdvance(text) > 10000.0);
    text += unassigned;

    QJsonArray problems;
    QSet<QString> families;
    checkText(text, font, QStringLiteral("wide"), problems, families);
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.at(0).toString(), QStringLiteral("wide: missing glyph"));
}

QTEST_MAIN(TestTextChecks)
#include "tst_textchecks.moc"
