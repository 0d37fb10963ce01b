// The two embedded faces: their names, their glyphs and every text the program shows.

#include "composition.h"
#include "demotoasts.h"
#include "demoupdate.h"
#include "demowindow.h"
#include "newsview.h"
#include "testsupport.h"
#include "updaterform.h"

#include <QAbstractButton>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QToolTip>
#include <QWebFrame>
#include <QWebPage>
#include <QtEndian>
#include <QtTest>

// The embedded faces are derived at build time from Debian's fonts: these checks catch a
// derivation that kept the source's names or style, picked the wrong source, or a face that
// cannot draw the launcher's Vietnamese texts.

namespace {

const QString tahomaPath = QStringLiteral(":/data/Res/UI_HALVENMOOR/TAHOMABD.TTF");
const QString titlePath = QStringLiteral(":/data/Res/UI_HALVENMOOR/FzTitleGameV2.ttf");
const QString philosopherPath = QStringLiteral(":/data/Res/UI_HALVENMOOR/Philosopher-Bold.otf");

// The size does not matter for names and character maps; QRawFont only needs one.
static constexpr qreal pixelSize = 16;

static constexpr int os2WeightClassOffset = 4;
static constexpr int headMacStyleOffset = 44;
static constexpr int macStyleBold = 0x1;

QByteArray fontData(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A big-endian 16-bit field of one of the font's tables, or -1 where the table is too short.
int tableWord(const QRawFont &font, const char *tag, int offset)
{
    const QByteArray table = font.fontTable(tag);
    if (table.size() < offset + 2)
        return -1;
    return qFromBigEndian<quint16>(table.constData() + offset);
}

// The characters of text that font has no glyph for, each once, in order of appearance.
// Works on code points, so that a character outside the BMP counts as one.
QString missingCharacters(const QRawFont &font, const QString &text)
{
    QString missing;
    for (const uint codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        // Line breaks and tabs are laid out, never drawn.
        if (QChar::category(codePoint) == QChar::Other_Control)
            continue;
        if (!font.supportsCharacter(codePoint) && !missing.contains(character))
            missing += character;
    }
    return missing;
}

// Every Vietnamese vowel with every tone, both cases, and đ: texts yet to be written will
// need letters that today's texts do not use.
QString vietnameseAlphabet()
{
    static constexpr char16_t tones[] = {0x0300, 0x0301, 0x0303, 0x0309, 0x0323};
    const QString vowels = QString::fromUtf8("aăâeêioôơuưy");
    QString alphabet = QString::fromUtf8("đĐ");
    for (const QString &letters : {vowels, vowels.toUpper()}) {
        for (const QChar vowel : letters) {
            alphabet += vowel;
            for (const char16_t tone : tones)
                alphabet
                    += QString(vowel).append(QChar(tone)).normalized(QString::NormalizationForm_C);
        }
    }
    return alphabet;
}

} // namespace

class tst_Fonts final : public QObject
{
    Q_OBJECT

private slots:
    void derivedFace_data();
    void derivedFace();
    void registersFamily_data();
    void registersFamily();
    void tahomaCoversText_data();
    void tahomaCoversText();
    void missingCharactersFindsGaps_data();
    void missingCharactersFindsGaps();
};

void tst_Fonts::derivedFace_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("weightClass");
    QTest::addColumn<QByteArray>("outlineTable");
    QTest::addColumn<QByteArray>("absentOutlineTable");

    const QByteArray glyf("glyf");
    const QByteArray cff("CFF ");
    QTest::newRow("Tahoma Bold: TrueType")
        << tahomaPath << QStringLiteral("Tahoma") << QStringLiteral("Bold") << int(QFont::Bold)
        << 700 << glyf << cff;
    QTest::newRow("Fz Title Game V2 Regular: TrueType")
        << titlePath << QStringLiteral("Fz Title Game V2") << QStringLiteral("Regular")
        << int(QFont::Normal) << 400 << glyf << cff;
    QTest::newRow("Philosopher Bold: CFF outlines")
        << philosopherPath << QStringLiteral("Philosopher") << QStringLiteral("Bold")
        << int(QFont::Bold) << 700 << cff << glyf;
}

void tst_Fonts::derivedFace()
{
    QFETCH(QString, path);
    QFETCH(QString, family);
    QFETCH(QString, style);
    QFETCH(int, weight);
    QFETCH(int, weightClass);
    QFETCH(QByteArray, outlineTable);
    QFETCH(QByteArray, absentOutlineTable);

    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QRawFont font(fontData(path), pixelSize);
    QVERIFY(font.isValid());
    QCOMPARE(font.familyName(), family);
    QCOMPARE(font.styleName(), style);
    // Qt takes the weight from the OS/2 bold bit alone, so the weight class and the bold bit
    // older systems read from the head table are checked in the tables themselves.
    QCOMPARE(font.weight(), weight);
    QCOMPARE(tableWord(font, "OS/2", os2WeightClassOffset), weightClass);
    QCOMPARE(bool(tableWord(font, "head", headMacStyleOffset) & macStyleBold),
             weight == QFont::Bold);
    QVERIFY(!font.fontTable(outlineTable.constData()).isEmpty());
    QVERIFY(font.fontTable(absentOutlineTable.constData()).isEmpty());
}

void tst_Fonts::registersFamily_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("family");

    QTest::newRow("TAHOMABD.TTF") << tahomaPath << QStringLiteral("Tahoma");
    QTest::newRow("FzTitleGameV2.ttf") << titlePath << QStringLiteral("Fz Title Game V2");
}

void tst_Fonts::registersFamily()
{
    QFETCH(QString, path);
    QFETCH(QString, family);

    const int id = QFontDatabase::addApplicationFont(path);
    QVERIFY2(id != -1, qPrintable(path));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QFontDatabase::removeApplicationFont(id);
    QCOMPARE(families, QStringList {family});
}

// Every text the running program can show, gathered from the program itself rather
// than listed here, so that a text added later is checked too: the composed window's
// widgets and tooltips, every step of the update run, the toasts, the options dialog
// and both news pages.
QStringList shownTexts()
{
    QStringList texts;
    auto add = [&texts](const QString &text) {
        if (!text.trimmed().isEmpty() && !texts.contains(text))
            texts.append(text);
    };

    testsupport::ComposedWindow composed;
    if (!composed.frame)
        return {};
    DemoWindow &window = composed.window;
    Ui_Updater &ui = composed.ui;
    add(window.windowTitle());
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        add(widget->toolTip());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button->text());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label->text());
    }
    // The run's lines differ only in their figures: one entry for the whole cycle.
    QString runLines;
    for (int step = 0; step < demoCycleSteps; ++step) {
        const DemoStep shown = demoStepAt(step);
        runLines += shown.message1 + QLatin1Char('\n') + shown.message2 + QLatin1Char('\n');
    }
    add(runLines);

    window.show();
    for (QAbstractButton *button :
         QList<QAbstractButton *> {ui.btnStartGame, ui.btnBatAuto, ui.btnOpenAutoPK}) {
        button->click();
        add(QToolTip::text());
    }
    add(ui.lblUpdateMsg1->text());
    add(ui.lblUpdateMsg2->text());
    showNewsLinkToast(&ui, DemoToast {&window});
    add(QToolTip::text());

    QTimer::singleShot(0, &window, [&add] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        add(dialog->windowTitle());
        for (QWidget *widget : dialog->findChildren<QWidget *>()) {
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                add(button->text());
            if (auto *label = qobject_cast<QLabel *>(widget))
                add(label->text());
        }
        dialog->close();
    });
    ui.btnOpenConfigDlg->click();

    for (const QString &page :
         {QString::fromUtf16(demoNewsPage), QString::fromUtf16(newsPageTemplate)}) {
        QWebPage web;
        QSignalSpy loaded(&web, &QWebPage::loadFinished);
        web.mainFrame()->setHtml(page);
        if (loaded.isEmpty())
            loaded.wait();
        add(web.mainFrame()->toPlainText());
    }
    return texts;
}

void tst_Fonts::tahomaCoversText_data()
{
    QTest::addColumn<QString>("text");

    const QStringList texts = shownTexts();
    // A sanity floor: the window, the run, the toasts, the dialog and the news.
    QVERIFY(texts.size() > 20);
    for (int i = 0; i < texts.size(); ++i) {
        const QString name = texts.at(i).left(50).replace(QLatin1Char('\n'), QLatin1Char('|'));
        QTest::addRow("text %d: %s", i + 1, qPrintable(name)) << texts.at(i);
    }
    QTest::newRow("Vietnamese alphabet, every tone, both cases") << vietnameseAlphabet();
}

void tst_Fonts::tahomaCoversText()
{
    QFETCH(QString, text);

    const QRawFont tahoma(fontData(tahomaPath), pixelSize);
    QVERIFY(tahoma.isValid());
    QCOMPARE(missingCharacters(tahoma, text), QString());
}

void tst_Fonts::missingCharactersFindsGaps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("missing");

    QTest::newRow("CJK ideograph among Latin letters")
        << QString::fromUtf8("A漢B漢") << QString::fromUtf8("漢");
    QTest::newRow("character outside the BMP")
        << QString::fromUtf8("đ\U00010348") << QString::fromUtf8("\U00010348");
}

// Without this, a helper that found every character would let any face pass.
void tst_Fonts::missingCharactersFindsGaps()
{
    QFETCH(QString, text);
    QFETCH(QString, missing);

    const QRawFont tahoma(fontData(tahomaPath), pixelSize);
    QVERIFY(tahoma.isValid());
    QCOMPARE(missingCharacters(tahoma, text), missing);
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
