// The form "Updater": its widget tree, window settings, palettes, fonts, texts and
// style sheets, checked on a real DemoWindow.

#include "demowindow.h"
#include "formstyles.h"
#include "updaterform.h"

#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QWebView>
#include <QtTest>

// Each test gets a fresh window: init builds, shows and exposes it, and cleanup deletes it. Tests
// that need the form before polishing build their own local window instead. Most tests query
// m_ui's pointers directly, while the data-driven ones find widgets by object name.
class tst_UpdaterForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowSettings();
    void existingObjectNameIsKept();
    void children_data();
    void children();
    void stackingFollowsCreationOrder();
    void statusPalette();
    void browserPalette();
    void fonts_data();
    void fonts();
    void styleSheetsAndTexts_data();
    void styleSheetsAndTexts();
    void sheetTextColours_data();
    void sheetTextColours();
    void sheetPixels_data();
    void sheetPixels();
    void progressBars();
    void radioButtonsAreExclusive();
    void setupMakesNoConnection();

private:
    // Owned here and deleted in cleanup, which also deletes every widget m_ui points at. m_ui's
    // pointers are stale between cleanup and the next init.
    DemoWindow *m_window = nullptr;
    Ui_Updater m_ui;
};

// Resetting m_ui first means no pointer from the previous test survives a setupUi that fails
// midway. The wait for exposure makes visibility and grab() reflect a shown, polished window. A
// failed wait fails the test.
void tst_UpdaterForm::init()
{
    m_window = new DemoWindow;
    m_ui = Ui_Updater();
    m_ui.setupUi(m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// Deleting the window also deletes every child widget. Nulling the pointer keeps a later cleanup
// from deleting it twice.
void tst_UpdaterForm::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

// Checks the top-level settings setupUi applies. The window's own style sheet is empty, so every
// sheet checked later is set on a child widget.
void tst_UpdaterForm::windowSettings()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("Updater"));
    QCOMPARE(m_window->windowModality(), Qt::ApplicationModal);
    QCOMPARE(m_window->size(), QSize(960, 640));
    QCOMPARE(m_window->font().pointSize(), 6);
    QVERIFY(m_window->hasMouseTracking());
    QCOMPARE(m_window->contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(m_window->isAnimated());
    QCOMPARE(m_window->styleSheet(), QString());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Velkaris"));
    QCOMPARE(m_window->centralWidget(), m_ui.centralWidget);
    QCOMPARE(m_ui.centralWidget->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(m_ui.centralWidget->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(m_ui.centralWidget->objectName(), QStringLiteral("centralWidget"));

    // The icon is the theme's 256x256 picture, added with no size.
    const QIcon icon = m_window->windowIcon();
    QVERIFY(!icon.isNull());
    // Both images are converted to the same format, so the comparison is pixel for pixel against
    // the resource file.
    QCOMPARE(icon.pixmap(256, 256).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/theme/icon.png")).convertToFormat(QImage::Format_ARGB32));
}

// Together with windowSettings, this shows that setupUi names the window "Updater" only when it
// has no name yet. A name set beforehand, here "launcher", stays.
void tst_UpdaterForm::existingObjectNameIsKept()
{
    DemoWindow window;
    window.setObjectName(QStringLiteral("launcher"));
    Ui_Updater ui;
    ui.setupUi(&window);
    QCOMPARE(window.objectName(), QStringLiteral("launcher"));
}

// One row per direct child of centralWidget: its class, its geometry in parent coordinates, and
// whether it is shown. The 1-by-1 rows are the hidden children. The class column comes from the
// metaobject, so a row fails if the widget's class differs from the one listed, whatever its name
// suggests.
void tst_UpdaterForm::children_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");

    const QRect dot(0, 0, 1, 1);
    // The row tag doubles as the object name that children() looks up.
    auto row = [](const char *name, const char *className, const QRect &geometry, bool shown) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className)
                            << geometry << shown;
    };
    row("lblUpdateMsg2", "QLabel", QRect(439, 469, 428, 16), true);
    row("releaseNotes", "QTextBrowser", dot, false);
    row("streamedMessages", "QTextBrowser", dot, false);
    row("btnStartGame", "QPushButton", QRect(386, 511, 189, 53), true);
    row("lblUpdateMsg1", "QLabel", QRect(439, 453, 428, 16), true);
    row("btnStartStop", "QPushButton", QRect(755, 520, 128, 38), true);
    row("btnExit", "QPushButton", QRect(859, 89, 30, 30), true);
    row("webView", "QWebView", QRect(448, 233, 417, 135), true);
    row("btnHide", "QPushButton", QRect(821, 89, 30, 30), true);
    row("btnBatAuto", "QPushButton", QRect(235, 520, 132, 38), true);
    row("downloadProgress_Total", "QProgressBar", QRect(439, 435, 428, 16), true);
    row("downloadProgress_Current", "QProgressBar", QRect(140, 515, 310, 10), false);
    row("rbtnResolution1024", "QRadioButton", QRect(455, 392, 207, 30), true);
    row("rbtnResolution800", "QRadioButton", QRect(674, 392, 198, 30), true);
    row("btnOpenConfigDlg", "QPushButton", QRect(594, 520, 139, 38), true);
    row("toolButton_fan_1", "QLabel", dot, false);
    row("lblCurrentProcess", "QPushButton", QRect(72, 514, 62, 16), false);
    row("lblTotalProcess", "QPushButton", QRect(190, 490, 52, 12), false);
    row("label", "QLabel", dot, false);
    row("btnOpenAutoPK", "QPushButton", QRect(86, 520, 129, 38), true);
    row("tia2", "QLabel", dot, false);
    row("since", "QLabel", dot, false);
    row("tia1", "QLabel", dot, false);
    row("since_2", "QLabel", dot, false);
}

// FindDirectChildrenOnly makes sure a same-named widget deeper in the tree cannot satisfy a row.
// isVisible is true only because init showed the window. isHidden checks the widget's own flag, so
// both together pin an explicit hide().
void tst_UpdaterForm::children()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);

    auto *widget = m_ui.centralWidget->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->isVisible(), shown);
    QCOMPARE(widget->isHidden(), !shown);
}

// children() order is also the painting order: a later sibling is drawn over an earlier one.
// Comparing the full list therefore pins which widget covers which where geometries overlap, such
// as the labels and buttons near y 510.
void tst_UpdaterForm::stackingFollowsCreationOrder()
{
    const QList<QWidget *> expected {m_ui.lblUpdateMsg2,
                                     m_ui.releaseNotes,
                                     m_ui.streamedMessages,
                                     m_ui.btnStartGame,
                                     m_ui.lblUpdateMsg1,
                                     m_ui.btnStartStop,
                                     m_ui.btnExit,
                                     m_ui.webView,
                                     m_ui.btnHide,
                                     m_ui.btnBatAuto,
                                     m_ui.downloadProgress_Total,
                                     m_ui.downloadProgress_Current,
                                     m_ui.rbtnResolution1024,
                                     m_ui.rbtnResolution800,
                                     m_ui.btnOpenConfigDlg,
                                     m_ui.toolButton_fan_1,
                                     m_ui.lblCurrentProcess,
                                     m_ui.lblTotalProcess,
                                     m_ui.label,
                                     m_ui.btnOpenAutoPK,
                                     m_ui.tia2,
                                     m_ui.since,
                                     m_ui.tia1,
                                     m_ui.since_2};

    QList<QWidget *> stacked; // children() lists siblings from the bottom up
    for (QObject *child : m_ui.centralWidget->children()) {
        // Only widgets take part in stacking, so other QObject children of centralWidget are left
        // out of the comparison.
        if (child->isWidgetType())
            stacked.append(static_cast<QWidget *>(child));
    }
    QCOMPARE(stacked, expected);
    // Every stacked widget needs an object name, because the data-driven tests find widgets by
    // name.
    for (QWidget *widget : expected)
        QCOMPARE(widget->objectName().isEmpty(), false);
}

// Both status labels carry the gold colour as a solid brush in every group and text role. A shown
// form would have style sheets applied over this palette, so the check uses a local window that
// was never shown.
void tst_UpdaterForm::statusPalette()
{
    // Polishing applies the style sheets over the palette; check the form's own
    // settings on a form that was never shown.
    DemoWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    const QColor gold(244, 207, 143);
    for (QLabel *label : {ui.lblUpdateMsg1, ui.lblUpdateMsg2}) {
        const QPalette palette = label->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
                QCOMPARE(palette.brush(group, role).color(), gold);
                QCOMPARE(palette.brush(group, role).style(), Qt::SolidPattern);
            }
        }
    }
    QCOMPARE(ui.lblUpdateMsg2->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // lblUpdateMsg1 must keep the default alignment. Comparing against a fresh QLabel avoids
    // hard-coding it.
    QCOMPARE(ui.lblUpdateMsg1->alignment(), QLabel().alignment());
}

// The checks run on the shown window, so they hold after polishing. The Active and Inactive groups
// share one set of text colours. Disabled dims three roles but keeps BrightText light. The Base
// brush is NoBrush with a black colour in all three groups. Both browsers also lose their frame
// and scroll bars and keep a fixed size.
void tst_UpdaterForm::browserPalette()
{
    const QColor light(202, 202, 202);
    const QColor buttonText(200, 200, 200);
    const QColor dimmed(120, 120, 120);
    for (QTextBrowser *browser : {m_ui.releaseNotes, m_ui.streamedMessages}) {
        const QPalette palette = browser->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(palette.color(group, QPalette::WindowText), light);
            QCOMPARE(palette.color(group, QPalette::Text), light);
            QCOMPARE(palette.color(group, QPalette::BrightText), light);
            QCOMPARE(palette.color(group, QPalette::ButtonText), buttonText);
        }
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), dimmed);
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), dimmed);
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::ButtonText), dimmed);
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::BrightText), light);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(palette.brush(group, QPalette::Base).style(), Qt::NoBrush);
            QCOMPARE(palette.brush(group, QPalette::Base).color(), QColor(Qt::black));
        }
        QCOMPARE(browser->frameShape(), QFrame::NoFrame);
        QCOMPARE(browser->lineWidth(), 0);
        QCOMPARE(browser->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(browser->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(browser->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(browser->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
}

// Weights are stored as int, because QFont::weight() returns an int and the last row uses a plain
// value instead of a QFont constant.
void tst_UpdaterForm::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("weight");

    QTest::newRow("status line 1") << QStringLiteral("lblUpdateMsg1") << 8 << int(QFont::Bold);
    QTest::newRow("status line 2") << QStringLiteral("lblUpdateMsg2") << 8 << int(QFont::Bold);
    QTest::newRow("text browser") << QStringLiteral("releaseNotes") << 10 << int(QFont::Normal);
    QTest::newRow("start button") << QStringLiteral("btnStartGame") << 12 << int(QFont::Bold);
    QTest::newRow("restart button") << QStringLiteral("btnStartStop") << 6 << int(QFont::Bold);
    QTest::newRow("close button") << QStringLiteral("btnExit") << 6 << int(QFont::Bold);
    QTest::newRow("options button")
        << QStringLiteral("btnOpenConfigDlg") << 6 << int(QFont::Normal);
    QTest::newRow("hidden thin bar") << QStringLiteral("downloadProgress_Current") << 8 << 9;
}

// findChild searches the whole tree, so any object name from fonts_data is found wherever it sits.
// A local, never-shown window keeps the fonts the form set before polishing applies the sheets'
// fonts.
void tst_UpdaterForm::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pointSize);
    QFETCH(int, weight);

    // Polishing applies the style sheets' fonts; check the form's own settings on a
    // form that was never shown.
    DemoWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    auto *widget = window.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->font().pointSize(), pointSize);
    QCOMPARE(widget->font().weight(), weight);
    // Only the current-progress row also checks the family and italics.
    if (name == QLatin1String("downloadProgress_Current")) {
        QCOMPARE(widget->font().family(), QStringLiteral("MS Shell Dlg 2"));
        QVERIFY(!widget->font().italic());
    }
}

// Sheet constants come from formstyles.h. The inline sheets must match character for character,
// including tabs, newlines and spaces. An empty cell means the widget shows no text.
void tst_UpdaterForm::styleSheetsAndTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QString>("text");

    // Sheets are decoded as UTF-8, while texts arrive as QString literals that already hold
    // Unicode.
    auto row = [](const char *name, const char *sheet, const QString &text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(sheet) << text;
    };
    row("centralWidget", centralWidgetStyle, QString());
    row("lblUpdateMsg2", statusLabelStyle, QString());
    row("btnStartGame", startButtonStyle, QStringLiteral("Bắt Đầu"));
    row("lblUpdateMsg1", statusLabelStyle, QString());
    row("btnStartStop", actionButtonStyle, QStringLiteral("Chạy Lại"));
    // The two corner buttons' one-character texts are given by code point: U+00D7 here, and U+2212
    // for btnHide below.
    row("btnExit", cornerButtonStyle, QString(QChar(0x00D7)));
    row("webView", webViewStyle, QString());
    row("btnHide", cornerButtonStyle, QString(QChar(0x2212)));
    row("btnBatAuto", actionButtonStyle, QStringLiteral("Auto Train"));
    row("downloadProgress_Total", totalBarStyle, QString());
    row("downloadProgress_Current", currentBarStyle, QString());
    row("rbtnResolution1024", resolutionRadioStyle, QStringLiteral("CỬA SỔ GAME LỚN"));
    row("rbtnResolution800", resolutionRadioStyle, QStringLiteral("CỬA SỔ GAME NHỎ"));
    row("btnOpenConfigDlg", actionButtonStyle, QStringLiteral("Cấu Hình"));
    row("toolButton_fan_1", "", QString());
    row("lblCurrentProcess", linkButtonStyle, QStringLiteral("Hiện tại"));
    row("lblTotalProcess", linkButtonStyle, QStringLiteral("Toàn bộ"));
    row("label", "QLabel\n{\n\tmargin:0;\n\tborder :0;\n border-radius: 10px;\n}", QString());
    row("btnOpenAutoPK", actionButtonStyle, QStringLiteral("Auto PK"));
    row("tia2",
        "QLabel { \nbackground: url(:/data/Res/UI_HALVENMOOR/tia2.png);\n"
        "background-repeat: no-repeat;\ncolor: #f4cf8f;\n }",
        QString());
    row("since", "image:url(:/data/Res/UI_HALVENMOOR/banquyen.png)", QString());
    row("tia1",
        "QLabel { \nbackground: url(:/data/Res/UI_HALVENMOOR/tia1.png);\n"
        "background-repeat: no-repeat;\ncolor: #f4cf8f;\n }",
        QString());
    row("since_2", "image:url(:/data/Res/UI_HALVENMOOR/since.png)", QString());
}

// Only buttons and labels have their text checked. Other rows, such as the web view and progress
// bars, are checked on their style sheet alone.
void tst_UpdaterForm::styleSheetsAndTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, styleSheet);
    QFETCH(QString, text);

    QWidget *widget = name == QLatin1String("centralWidget") ? m_ui.centralWidget
                                                             : m_window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->styleSheet(), styleSheet);
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QCOMPARE(button->text(), text);
        // A button text must already be in NFC. For example, "ắ" in "Bắt" must be the single unit
        // U+1EAF, not a + breve + acute, or the normalised copy differs.
        QCOMPARE(button->text(), button->text().normalized(QString::NormalizationForm_C));
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->text(), text);
        // An empty label text must be null, not merely empty. A label set with "" fails here.
        QVERIFY(label->text().isNull()); // empty texts are set as null strings
    }
}

// The expected text colour from each button style: start, action and link buttons.
void tst_UpdaterForm::sheetTextColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("start button: dark brown on the gold plate")
        << QStringLiteral("btnStartGame") << QColor(0x36, 0x1b, 0x08);
    QTest::newRow("action button: cream")
        << QStringLiteral("btnBatAuto") << QColor(0xff, 0xed, 0xc8);
    QTest::newRow("link button: pale gold")
        << QStringLiteral("lblTotalProcess") << QColor(0xdf, 0xc7, 0x8f);
}

// The test grabs the button at rest and counts the fully opaque pixels by colour. The most common
// one must be the text colour, because glyph interiors are the only opaque pixels left. On a tie
// the first key met in hash order is kept, since the comparison is strict. The failure message
// names the colour found and its pixel count.
void tst_UpdaterForm::sheetTextColours()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);

    // The glyphs' fully covered pixels are the text colour itself; nothing else of these
    // buttons is opaque when they are neither hovered nor focused.
    auto *widget = m_window->findChild<QWidget *>(name);
    // The window is activated and focus cleared so that focus or hover rules in the sheet paint
    // nothing.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    widget->clearFocus();
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> opaque;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255)
                ++opaque[image.pixel(x, y)];
        }
    }
    // A grab with no opaque pixel, such as a button without text, fails here instead of reading an
    // arbitrary key.
    QVERIFY(!opaque.isEmpty());
    QRgb mostCommon = opaque.constBegin().key();
    for (auto it = opaque.constBegin(); it != opaque.constEnd(); ++it) {
        if (it.value() > opaque.value(mostCommon))
            mostCommon = it.key();
    }
    QVERIFY2(QColor(mostCommon) == colour,
             qPrintable(QStringLiteral("%1 (%2 pixels)")
                            .arg(QColor(mostCommon).name())
                            .arg(opaque.value(mostCommon))));
}

// Each row gives a widget, whether it has focus, a place and the colour expected there. A
// transparent colour means only the alpha is checked. The focused rows expect the gold border at
// the top edge and a semi-transparent glow inside.
void tst_UpdaterForm::sheetPixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<QColor>("colour");

    // Places are fractions of the widget's width and height.
    const QPointF topMiddle(0.5, 0.0);
    const QPointF nearLeftEdge(0.03, 0.5);
    const QPointF centre(0.5, 0.5);
    const QColor gold(0xde, 0xb1, 0x5d);
    QTest::newRow("start button at rest: clear plate")
        << QStringLiteral("btnStartGame") << false << nearLeftEdge << QColor(Qt::transparent);
    QTest::newRow("start button focused: gold border")
        << QStringLiteral("btnStartGame") << true << topMiddle << gold;
    QTest::newRow("start button focused: faint warm glow")
        << QStringLiteral("btnStartGame") << true << nearLeftEdge << QColor(255, 230, 154, 48);
    QTest::newRow("action button focused: faint warm glow")
        << QStringLiteral("btnBatAuto") << true << nearLeftEdge << QColor(255, 230, 154, 48);
    QTest::newRow("close button at rest: its mark drawn clear")
        << QStringLiteral("btnExit") << false << centre << QColor(Qt::transparent);
    QTest::newRow("close button focused: gold border")
        << QStringLiteral("btnExit") << true << topMiddle << gold;
    QTest::newRow("close button focused: stronger glow, mark still clear")
        << QStringLiteral("btnExit") << true << centre << QColor(255, 221, 145, 62);
    QTest::newRow("total bar: gold border")
        << QStringLiteral("downloadProgress_Total") << false << topMiddle << gold;
    QTest::newRow("total bar: dark trough")
        << QStringLiteral("downloadProgress_Total") << false << centre << QColor(0x22, 0x29, 0x32);
    QTest::newRow("current bar: olive border") << QStringLiteral("downloadProgress_Current")
                                               << false << topMiddle << QColor(0x7e, 0x79, 0x5c);
    QTest::newRow("current bar: dark teal trough, percentage drawn clear")
        << QStringLiteral("downloadProgress_Current") << false << centre
        << QColor(0x07, 0x1b, 0x21);
}

// Focus may arrive through an event, so QTRY_VERIFY polls until the widget has it. The grab is
// converted to non-premultiplied ARGB32 so the channels can be compared directly.
void tst_UpdaterForm::sheetPixels()
{
    QFETCH(QString, name);
    QFETCH(bool, focused);
    QFETCH(QPointF, place);
    QFETCH(QColor, colour);

    auto *widget = m_window->findChild<QWidget *>(name);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    if (focused) {
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
    } else {
        widget->clearFocus();
    }
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Fractions scale to the last pixel index. For a 189-by-53 grab, topMiddle maps to (qRound(0.5
    // × 188), 0) = (94, 0), and nearLeftEdge to (qRound(0.03 × 188), 26) = (6, 26).
    const QPoint at(qRound(place.x() * (image.width() - 1)),
                    qRound(place.y() * (image.height() - 1)));
    const QColor actual = image.pixelColor(at);
    // Alpha rounding of the premultiplied buffer moves a faint colour by a few steps.
    const int tolerance = 4;
    // Alpha may differ by 1 and each channel by 4. The channels are ignored when the expected
    // alpha is 0, since a fully clear pixel's colour has no meaning. For example, expected (255,
    // 230, 154, 48) accepts (252, 233, 151, 47) but rejects alpha 50.
    const bool same = qAbs(actual.alpha() - colour.alpha()) <= 1
        && (colour.alpha() == 0
            || (qAbs(actual.red() - colour.red()) <= tolerance
                && qAbs(actual.green() - colour.green()) <= tolerance
                && qAbs(actual.blue() - colour.blue()) <= tolerance));
    QVERIFY2(same,
             qPrintable(QStringLiteral("%1 at (%2, %3)")
                            .arg(actual.name(QColor::HexArgb))
                            .arg(at.x())
                            .arg(at.y())));
}

// The form sets both bars' values to 0 and hides the total bar's text. It also gives each bar a
// left alignment, with AlignTop on the total bar and AlignVCenter on the current one. The web view
// starts on about:blank.
void tst_UpdaterForm::progressBars()
{
    // Only what the form changes: a fresh bar has no value (-1), shows its text and
    // aligns it left without a vertical alignment.
    QProgressBar *total = m_ui.downloadProgress_Total;
    QCOMPARE(total->value(), 0);
    QVERIFY(!total->isTextVisible());
    QCOMPARE(total->alignment(), Qt::AlignLeft | Qt::AlignTop);

    QProgressBar *current = m_ui.downloadProgress_Current;
    QCOMPARE(current->value(), 0);
    QCOMPARE(current->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

    QCOMPARE(m_ui.webView->url(), QUrl(QStringLiteral("about:blank")));
}

// Both radio buttons are direct children of centralWidget and QRadioButton is auto-exclusive by
// default, so checking 800 unchecks 1024.
void tst_UpdaterForm::radioButtonsAreExclusive()
{
    QVERIFY(m_ui.rbtnResolution1024->isChecked());
    QVERIFY(!m_ui.rbtnResolution800->isChecked());
    m_ui.rbtnResolution800->setChecked(true);
    QVERIFY(!m_ui.rbtnResolution1024->isChecked());
}

// With a null receiver and null slot, disconnect() cuts every connection from clicked and returns
// true only if one existed. Any true result means setupUi wired that button, and the button's name
// is printed. The connections it cuts go with the window at cleanup. No timer may exist anywhere
// under the window either.
void tst_UpdaterForm::setupMakesNoConnection()
{
    // disconnect() reports whether there was anything to cut.
    for (QAbstractButton *button : m_window->findChildren<QAbstractButton *>()) {
        QVERIFY2(!QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr),
                 qPrintable(button->objectName()));
    }
    QCOMPARE(m_window->findChildren<QTimer *>().size(), 0);
}

QTEST_MAIN(tst_UpdaterForm)
#include "tst_updaterform.moc"
