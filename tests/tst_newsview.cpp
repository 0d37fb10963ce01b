// The news view: its user style sheet, its two pages, and the composed view as the
// user meets it (colours after the cascade, link clicks, no scroll bars).

#include "composition.h"
#include "demowindow.h"
#include "newsview.h"
#include "testsupport.h"
#include "updaterform.h"

#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWebElement>
#include <QWebFrame>
#include <QWebHistory>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>
#include <QtTest>

namespace {

// The four titles that both page texts and the rendered view must contain, in link order; they
// also name the link-click rows.
const QStringList newsTitles = {
    QStringLiteral("Khai mở tính năng Liên Đấu"),
    QStringLiteral("Lịch Công Thành Chiến tuần này"),
    QStringLiteral("Quà tặng tân thủ"),
    QStringLiteral("Hướng dẫn tải và cài đặt"),
};

} // namespace

class tst_NewsView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void userStyleSheet_data();
    void userStyleSheet();
    void pages_data();
    void pages();
    void styleNewsViewMakesPageTransparent();
    void finalPageIsShown();
    void coloursAfterCascade_data();
    void coloursAfterCascade();
    void linkClickShowsToastOnly_data();
    void linkClickShowsToastOnly();
    void noScrollBars();
    void noContextMenu_data();
    void noContextMenu();
    void dropIsRefused_data();
    void dropIsRefused();
    void historyKeysChangeNothing_data();
    void historyKeysChangeNothing();

private:
    QWebFrame *frame() const { return m_ui.webView->page()->mainFrame(); }
    // Writes a one-paragraph HTML file into the temporary folder and returns its path. It returns
    // an empty string if the file cannot be opened, and the later URL comparison then fails.
    QString writePage(const QString &name, const QString &text);
    void loadPage(const QUrl &url);

    DemoWindow *m_window = nullptr;
    Ui_Updater m_ui;
    // One folder for the whole run; files written by one test function remain for the next.
    QTemporaryDir m_pages;
};

QString tst_NewsView::writePage(const QString &name, const QString &text)
{
    const QString path = m_pages.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The text is written as UTF-8 bytes with no charset declared in the page.
    file.write("<html><body><p>" + text.toUtf8() + "</p></body></html>");
    return path;
}

void tst_NewsView::loadPage(const QUrl &url)
{
    // The spy is created before setUrl so a load that finishes quickly is still counted.
    QSignalSpy loaded(m_ui.webView, &QWebView::loadFinished);
    m_ui.webView->setUrl(url);
    QVERIFY(loaded.wait());
    // Confirms the frame really moved to the requested file rather than merely finishing some
    // load.
    QCOMPARE(frame()->url(), url);
}

void tst_NewsView::userStyleSheet_data()
{
    QTest::addColumn<bool>("darkBackground");
    QTest::addColumn<QByteArray>("sheet");

    // The two sheets differ only in the text and border colours. Both force transparent
    // backgrounds and the font with !important, so the page's own rules lose to them.
    QTest::newRow("dark background: light text")
        << true
        << QByteArray("html,body{background:transparent!important;color:#fff0d5!important;"
                      "font:14px Georgia!important;} a{background:transparent!important;"
                      "color:#fff0d5!important;border-color:#706055!important;} "
                      "a:hover{background:rgba(166,105,62,.18)!important;} "
                      "small,.date{color:#fff0d5!important;} li{border-color:#706055!important;}");
    QTest::newRow("light background: dark text")
        << false
        << QByteArray("html,body{background:transparent!important;color:#402319!important;"
                      "font:14px Georgia!important;} a{background:transparent!important;"
                      "color:#402319!important;border-color:#b79876!important;} "
                      "a:hover{background:rgba(166,105,62,.18)!important;} "
                      "small,.date{color:#402319!important;} li{border-color:#b79876!important;}");
}

void tst_NewsView::userStyleSheet()
{
    QFETCH(bool, darkBackground);
    QFETCH(QByteArray, sheet);

    QCOMPARE(newsUserStyleSheet(darkBackground), sheet);
    // The byte length is pinned so any change to the sheet shows up here.
    QCOMPARE(sheet.size(), 314);

    const QUrl url = newsUserStyleSheetUrl(darkBackground);
    QVERIFY(url.isValid());
    const QByteArray encoded = url.toEncoded();
    // 455 is the 35-character data prefix plus the base64 of 314 bytes, which is 105 groups of
    // four characters, or 420.
    QCOMPARE(encoded.size(), 455);
    const QByteArray prefix("data:text/css;charset=utf-8;base64,");
    QVERIFY(encoded.startsWith(prefix));
    // Decoding the payload after the prefix must give back the exact sheet.
    QCOMPARE(QByteArray::fromBase64(encoded.mid(prefix.size())), sheet);
}

void tst_NewsView::pages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("withPlaceholders");

    // The unit counts are UTF-16 code units, since both pages come from fromUtf16.
    QTest::newRow("interim dark page") << QString::fromUtf16(demoNewsPage) << 776 << false;
    QTest::newRow("final page template") << QString::fromUtf16(newsPageTemplate) << 721 << true;
}

void tst_NewsView::pages()
{
    QFETCH(QString, page);
    QFETCH(int, units);
    QFETCH(bool, withPlaceholders);

    QCOMPARE(page.size(), units);
    // Precomposed, so the same text never comes out in two byte forms.
    QCOMPARE(page.normalized(QString::NormalizationForm_C), page);
    // Each page must be a single compact line with no spaces beside tags and no double quotes
    // anywhere.
    QVERIFY(!page.contains(QLatin1Char('\n')));
    QVERIFY(!page.contains(QLatin1String("> ")) && !page.contains(QLatin1String(" <")));
    QVERIFY(!page.contains(QLatin1Char('"')));
    for (const QString &title : newsTitles)
        QVERIFY2(page.contains(QStringLiteral("</b>") + title), qPrintable(title));
    // Exactly four markers, one per title.
    QCOMPARE(page.count(QStringLiteral("<b>◆</b>")), 4);
    // Only the template carries the %1 and %2 placeholders.
    QCOMPARE(page.contains(QLatin1String("%1")), withPlaceholders);
    QCOMPARE(page.contains(QLatin1String("%2")), withPlaceholders);

    // One two-argument substitution fills every placeholder.
    const QString filled = page.arg(QStringLiteral("#fff0d5"), QStringLiteral("#8b7565"));
    QVERIFY(!filled.contains(QLatin1String("%1")) && !filled.contains(QLatin1String("%2")));
}

void tst_NewsView::styleNewsViewMakesPageTransparent()
{
    QWebView view;
    // The attribute is set first so the test proves styleNewsView clears it.
    view.setAttribute(Qt::WA_OpaquePaintEvent, true);
    styleNewsView(&view, false);

    const QPalette palette = view.page()->palette();
    // Base must be transparent in every colour group, so the page stays see-through whether or not
    // the window is active.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(palette.brush(group, QPalette::Base).color().alpha(), 0);
    QVERIFY(!view.testAttribute(Qt::WA_OpaquePaintEvent));
    // Passing false selects the light-background sheet.
    QCOMPARE(view.settings()->userStyleSheetUrl(), newsUserStyleSheetUrl(false));
}

void tst_NewsView::init()
{
    // init runs before each test function and builds a fresh window. The UI struct is reset
    // because its pointers refer to the window that cleanup deleted.
    m_window = new DemoWindow;
    m_ui = Ui_Updater();
    m_ui.setupUi(m_window);
    QVERIFY(testsupport::showComposed(m_window, &m_ui));
    // The first title appearing in the plain text marks the final page as loaded.
    QTRY_VERIFY(frame()->toPlainText().contains(newsTitles.first()));
}

void tst_NewsView::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void tst_NewsView::finalPageIsShown()
{
    const QString plain = frame()->toPlainText();
    for (const QString &title : newsTitles)
        QVERIFY2(plain.contains(title), qPrintable(title));
    QVERIFY(!plain.contains(QLatin1String("Giftcode")));
    QVERIFY(!plain.contains(QLatin1String("DEMO GIAO")));
    QCOMPARE(frame()->findAllElements(QStringLiteral("li")).count(), 4);
    // The composed view is given the dark-background sheet.
    QCOMPARE(m_ui.webView->settings()->userStyleSheetUrl(), newsUserStyleSheetUrl(true));
}

void tst_NewsView::coloursAfterCascade_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");

    // Computed style reports colours in rgb() and rgba() form, so a transparent background reads
    // as rgba(0, 0, 0, 0).
    QTest::newRow("body: transparent") << "body"
                                       << "background-color"
                                       << "rgba(0, 0, 0, 0)";
    // #fff0d5 from the dark sheet is red 255, green 240 and blue 213.
    QTest::newRow("text colour") << "a"
                                 << "color"
                                 << "rgb(255, 240, 213)";
    QTest::newRow("date colour") << "small"
                                 << "color"
                                 << "rgb(255, 240, 213)";
    QTest::newRow("date floats right") << "small"
                                       << "float"
                                       << "right";
    // #706055 from the dark sheet is 112, 96 and 85, and it overrides whatever colour the page
    // gives the separator.
    QTest::newRow("separator: the user sheet beats the page's colour") << "li"
                                                                       << "border-bottom-color"
                                                                       << "rgb(112, 96, 85)";
    QTest::newRow("separator on the last item too") << "li:last-child"
                                                    << "border-bottom-style"
                                                    << "solid";
    // The user sheet has no rule for b, so the marker keeps the colour the page sets.
    QTest::newRow("marker keeps its own colour") << "b"
                                                 << "color"
                                                 << "rgb(178, 93, 48)";
    QTest::newRow("font") << "a"
                          << "font-family"
                          << "Georgia";
}

void tst_NewsView::coloursAfterCascade()
{
    QFETCH(QString, selector);
    QFETCH(QString, property);
    QFETCH(QString, value);

    const QWebElement element = frame()->findFirstElement(selector);
    QVERIFY(!element.isNull());
    // ComputedStyle is the value after the whole cascade, user sheet included.
    QCOMPARE(element.styleProperty(property, QWebElement::ComputedStyle), value);
}

void tst_NewsView::linkClickShowsToastOnly_data()
{
    QTest::addColumn<int>("item");
    // One row per title, numbered from 1 in the row name.
    for (int item = 0; item < newsTitles.size(); ++item)
        QTest::addRow("item %d: %s", item + 1, qPrintable(newsTitles.at(item))) << item;
}

void tst_NewsView::linkClickShowsToastOnly()
{
    QFETCH(int, item);

    // This assumes the links appear in the same order as the titles.
    const QWebElement link = frame()->findAllElements(QStringLiteral("a")).at(item);
    // Element geometry is in document coordinates; subtracting the scroll offset turns it into
    // view coordinates for the click.
    const QPoint centre = link.geometry().center() - frame()->scrollPosition();
    QVERIFY(m_ui.webView->rect().contains(centre));
    const QString html = frame()->toHtml();
    const QUrl url = frame()->url();
    const QPoint scroll = frame()->scrollPosition();
    // linkClicked reports each click the view hands back instead of following.
    QSignalSpy clicked(m_ui.webView, &QWebView::linkClicked);

    // Twice: the same answer every time.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(m_ui.webView, Qt::LeftButton, Qt::NoModifier, centre);
        // The count is cumulative, so the second round expects 2.
        QTRY_COMPARE(clicked.count(), round + 1);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("Tin tức minh họa — không mở trình duyệt bên ngoài"));
    }
    // The link's address encodes its position from 1: item 0 gives demo:news1.
    QCOMPARE(clicked.at(0).at(0).toUrl(), QUrl(QStringLiteral("demo:news%1").arg(item + 1)));

    // Nothing was loaded: give a navigation the time it would need, then compare.
    QTest::qWait(200);
    // The HTML, address and scroll offset are all unchanged, so the click neither navigated nor
    // scrolled.
    QCOMPARE(frame()->toHtml(), html);
    QCOMPARE(frame()->url(), url);
    QCOMPARE(frame()->scrollPosition(), scroll);
}

void tst_NewsView::noScrollBars()
{
    QCOMPARE(frame()->scrollBarPolicy(Qt::Vertical), Qt::ScrollBarAlwaysOff);
    QCOMPARE(frame()->scrollBarPolicy(Qt::Horizontal), Qt::ScrollBarAlwaysOff);

    // Even when the content does not fit.
    QString longPage = QStringLiteral("<html><body>");
    for (int line = 0; line < 40; ++line)
        longPage += QStringLiteral("<p style='white-space:nowrap'>%1</p>")
                        .arg(QString(300, QLatin1Char('x')));
    m_ui.webView->setHtml(longPage + QStringLiteral("</body></html>"), QUrl());
    // Layout after setHtml happens later, so the test retries until the content height exceeds the
    // view.
    QTRY_VERIFY(frame()->contentsSize().height() > m_ui.webView->height());
    QVERIFY(frame()->contentsSize().width() > m_ui.webView->width());
    // An empty geometry means no bar is laid out even though the content overflows.
    QVERIFY(frame()->scrollBarGeometry(Qt::Vertical).isEmpty());
    QVERIFY(frame()->scrollBarGeometry(Qt::Horizontal).isEmpty());
}

void tst_NewsView::noContextMenu_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("onLink");

    // The list is four lines of about 27 pixels; the view is 135 high.
    QTest::newRow("on a link") << QPoint(100, 12) << true;
    QTest::newRow("on empty space below the list") << QPoint(100, 128) << false;
}

void tst_NewsView::noContextMenu()
{
    QFETCH(QPoint, position);
    QFETCH(bool, onLink);

    // A precondition: the chosen point is on a link exactly when the row says so.
    QCOMPARE(!frame()->hitTestContent(position).linkUrl().isEmpty(), onLink);
    const QString text = frame()->toPlainText();
    const QUrl url = frame()->url();

    // A menu would run its own event loop inside sendEvent: look for it from there.
    bool probed = false;
    QByteArray popup;
    // A zero-delay timer runs in whichever event loop spins next: a menu's own loop if one opens
    // inside sendEvent, otherwise the retry loop below. Closing the popup keeps the test from
    // hanging.
    QTimer::singleShot(0, this, [&] {
        probed = true;
        if (QWidget *shown = QApplication::activePopupWidget()) {
            popup = shown->metaObject()->className();
            shown->close();
        }
    });
    // The event carries the local position plus the same point mapped to screen coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, position,
                            m_ui.webView->mapToGlobal(position));
    QApplication::sendEvent(m_ui.webView, &event);
    QTRY_VERIFY(probed);

    // Any popup's class name becomes the failure message.
    QVERIFY2(popup.isEmpty(), popup.constData());
    QCOMPARE(frame()->toPlainText(), text);
    QCOMPARE(frame()->url(), url);
}

void tst_NewsView::dropIsRefused_data()
{
    QTest::addColumn<bool>("asText");

    QTest::newRow("address as a URL list") << false;
    QTest::newRow("address as plain text") << true;
}

void tst_NewsView::dropIsRefused()
{
    QFETCH(bool, asText);

    // A real file on disk, so an accepted drop would have a page it could load.
    const QUrl dropped = QUrl::fromLocalFile(
        writePage(QStringLiteral("dropped.html"), QStringLiteral("dropped page")));
    QMimeData mime;
    // The same address is offered either as plain text or as a URL list, one form per row.
    if (asText)
        mime.setText(dropped.toString());
    else
        mime.setUrls({dropped});
    const QString text = frame()->toPlainText();
    const QUrl url = frame()->url();
    QSignalSpy loadStarted(m_ui.webView, &QWebView::loadStarted);

    const QPoint position(100, 60);
    // All three drop actions are offered, so a refusal cannot come from a mismatch of actions.
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(position, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_ui.webView, &enter);
    // The view must refuse the drag at every stage: enter, move and drop.
    QVERIFY(!enter.isAccepted());
    QDragMoveEvent move(position, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_ui.webView, &move);
    QVERIFY(!move.isAccepted());
    QDropEvent drop(position, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_ui.webView, &drop);
    QVERIFY(!drop.isAccepted());

    // wait returns false if no load starts within 300 ms.
    QVERIFY(!loadStarted.wait(300));
    QCOMPARE(frame()->toPlainText(), text);
    QCOMPARE(frame()->url(), url);
}

void tst_NewsView::historyKeysChangeNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    // Keys are stored as int and cast back to Qt::Key when they are sent.
    QTest::newRow("Backspace: back") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Backspace: forward")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Alt+Left: back") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Alt+Right: forward")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("browser Back key") << int(Qt::Key_Back) << Qt::KeyboardModifiers();
    QTest::newRow("browser Forward key") << int(Qt::Key_Forward) << Qt::KeyboardModifiers();
}

void tst_NewsView::historyKeysChangeNothing()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    // Give the view a past and a future, as earlier navigation would: three pages, then
    // one step back to the middle one.
    for (const char *name : {"first", "second", "third"}) {
        const QString file = QString::fromLatin1(name) + QStringLiteral(".html");
        loadPage(QUrl::fromLocalFile(writePage(file, QString::fromLatin1(name))));
    }
    QWebHistory *history = m_ui.webView->page()->history();
    // Stepping back from the third page to the middle one leaves both a back and a forward entry
    // in the history.
    if (history->canGoBack()) {
        QSignalSpy loaded(m_ui.webView, &QWebView::loadFinished);
        history->back();
        QVERIFY(loaded.wait());
    }
    const QString text = frame()->toPlainText();
    const QUrl url = frame()->url();
    QSignalSpy loadStarted(m_ui.webView, &QWebView::loadStarted);

    // Key clicks reach the view only once its window is active and the view has focus.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_ui.webView->setFocus();
    QTRY_VERIFY(m_ui.webView->hasFocus());
    QTest::keyClick(m_ui.webView, Qt::Key(key), modifiers);

    // No load starts and the text and address stay the same, so the key moved neither back nor
    // forward.
    QVERIFY(!loadStarted.wait(300));
    QCOMPARE(frame()->toPlainText(), text);
    QCOMPARE(frame()->url(), url);
}

QTEST_MAIN(tst_NewsView)
#include "tst_newsview.moc"
