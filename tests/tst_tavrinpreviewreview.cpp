// The review driver on small windows of its own: output folder, freeze, the visible-text
// report with its problems, the hash mask, its timings and the files of a run.

#include "tavrinpreviewreview.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <functional>

using namespace testsupport;

namespace {

// Each capture loop below runs exactly this many ticks, and the checks on frame files, on the
// "frames" field and on the unique-frame count all compare against it.
static constexpr int frameCount = reviewFrameCount;

// Builds the widget of one case inside the window and returns it, or builds several.
using WidgetMaker = std::function<QWidget *(QWidget *window)>;
using WindowSetUp = std::function<void(QWidget *window)>;

// A one-character string of U+FFFD; the problem rows expect it to produce both a
// replacement-character entry and a mojibake entry for the same widget.
const QString replacement = QString(QChar(QChar::ReplacementCharacter));
// Unassigned code points: no installed font has a glyph for them.
const QString unassigned = QString(QChar(0x0378)) + QChar(0x0379);

// A font with the blank, Vietnamese letters and U+FFFD, so that only the texts'
// own faults produce entries.
QFont reportFont()
{
    // The problem checks expect "DejaVu Sans" in the report's font families, so this family name
    // and that expectation must change together.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    return font;
}

// The object name becomes the prefix of each problem entry, as in "lblUpdateMsg1: replacement
// character". The font is set so the glyph check runs against reportFont.
void addLabel(QWidget *window, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, window);
    label->setObjectName(name);
    label->setFont(reportFont());
}

// The spy exists before setHtml so a loadFinished emitted during the call is still counted.
// Otherwise it waits up to 10 s. A failing QVERIFY here returns only from this helper, so callers
// check QTest::currentTestFailed afterwards.
void loadHtml(QWebView *view, const QString &html)
{
    QSignalSpy loaded(view, &QWebView::loadFinished);
    view->setHtml(html);
    QVERIFY(loaded.count() > 0 || loaded.wait(10000));
}

// Records when its watched object receives events of one type, on the given clock.
class EventTimes final : public QObject
{
public:
    // The clock and the list are only pointed to. Both must outlive this filter, which is why it
    // is built on the stack next to them.
    EventTimes(QObject *watched, QEvent::Type type, const QElapsedTimer *clock,
               QList<qint64> *times)
        : m_type(type)
        , m_clock(clock)
        , m_times(times)
    {
        watched->installEventFilter(this);
    }

protected:
    // Returns false so the watched object still gets every event. Only the time of each matching
    // event is appended.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_times->append(m_clock->elapsed());
        return false;
    }

private:
    QEvent::Type m_type;
    const QElapsedTimer *m_clock;
    QList<qint64> *m_times;
};

// Runs the frame ticks inside the application's event loop, like the program does,
// so that the exit code they ask for is what exec returns.
int captureAllFrames(TavrinPreviewReview *driver, const std::function<void(int)> &beforeTick)
{
    // The zero-delay timer fires only once exec below has started the loop. The by-reference
    // captures stay valid because exec blocks until the loop ends. All ticks run back to back in
    // one call, each preceded by beforeTick(i).
    QTimer::singleShot(0, driver, [&] {
        for (int i = 0; i < frameCount; ++i) {
            beforeTick(i);
            driver->captureFrame();
        }
    });
    // The tests compare this return value to 0, 3 or 4, depending on which save failed.
    return QCoreApplication::exec();
}

// A window with its review folder in a fresh temporary folder.
struct Fixture
{
    Fixture()
    {
        // Set before startDriver can run, so the driver's output folder is this temporary folder.
        // The variable is process-wide, and init() clears it before each test.
        qputenv("TAVRIN_REVIEW_OUTPUT", dir.path().toLocal8Bit());
        // A frame must come out at 300 by 200, the size captureWritesFolder compares frame-000.png
        // against.
        window.resize(300, 200);
    }

    // Parented to the window, so the driver is destroyed with the fixture.
    TavrinPreviewReview *startDriver() { return new TavrinPreviewReview(&window); }
    QString file(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    // Declared before window, so the window and its driver are destroyed before the temporary
    // folder is removed.
    QTemporaryDir dir;
    QWidget window;
};

} // namespace

// Needed so these std::function types can be used as QTest data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(WidgetMaker)
Q_DECLARE_METATYPE(WindowSetUp)

class tst_TavrinPreviewReview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void outputFolder_data();
    void outputFolder();
    void freezeStopsOnlyMarkedTimers();
    void reviewTimings();
    void textReportWidgets_data();
    void textReportWidgets();
    void textReportProblems_data();
    void textReportProblems();
    void textReportNews_data();
    void textReportNews();
    void textReportEmptyWindow();
    void blankedForHash_data();
    void blankedForHash();
    void captureHashes_data();
    void captureHashes();
    void captureWritesFolder();
    void captureFailures_data();
    void captureFailures();

private:
    // Captured when the test object is built, before any test changes the current folder.
    QString m_startFolder = QDir::currentPath();
};

// Runs before every test function. outputFolder leaves the current folder inside a temporary
// folder that is deleted on return, and may leave TAVRIN_REVIEW_OUTPUT set, so both are reset
// here.
void tst_TavrinPreviewReview::init()
{
    QDir::setCurrent(m_startFolder);
    qunsetenv("TAVRIN_REVIEW_OUTPUT");
}

// "expected" is what outputDir() reports, with "<cwd>" replaced by the current folder. "created"
// is the folder, relative to the current one, that must exist after the first frame.
void tst_TavrinPreviewReview::outputFolder_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("created");

    QTest::newRow("unset: tavrin-review in the current folder")
        << false << QString() << QStringLiteral("<cwd>/tavrin-review")
        << QStringLiteral("tavrin-review");
    // An empty value behaves like no variable and gives an absolute path. A set value is reported
    // exactly as given and is not made absolute.
    QTest::newRow("set but empty: as if unset")
        << true << QString() << QStringLiteral("<cwd>/tavrin-review")
        << QStringLiteral("tavrin-review");
    QTest::newRow("relative with missing parents")
        << true << QStringLiteral("out/deeper/review") << QStringLiteral("out/deeper/review")
        << QStringLiteral("out/deeper/review");
    // "out/" is reported with its separator, while the folder made on disk is "out".
    QTest::newRow("trailing separator kept")
        << true << QStringLiteral("out/") << QStringLiteral("out/") << QStringLiteral("out");
    QTest::newRow("blank kept as it stands")
        << true << QStringLiteral(" spaced ") << QStringLiteral(" spaced ")
        << QStringLiteral(" spaced ");
}

void tst_TavrinPreviewReview::outputFolder()
{
    QFETCH(bool, set);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QFETCH(QString, created);

    QTemporaryDir cwd;
    // Changed before the driver is built, since the default folder is resolved against the current
    // one.
    QVERIFY(QDir::setCurrent(cwd.path()));
    if (set)
        qputenv("TAVRIN_REVIEW_OUTPUT", value.toLocal8Bit());

    QWidget window;
    auto *driver = new TavrinPreviewReview(&window);
    QCOMPARE(driver->parent(), &window);
    QCOMPARE(driver->outputDir(),
             QString(expected).replace(QLatin1String("<cwd>"), QDir::currentPath()));
    // Made with the first frame, not before: a run that ends earlier leaves nothing.
    QCOMPARE(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    // A single captureFrame, with no event loop running, is enough to create the folder and write
    // frame-000.png.
    driver->captureFrame();
    const QString folder = cwd.path() + QLatin1Char('/') + created;
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/frame-000.png")));
}

void tst_TavrinPreviewReview::freezeStopsOnlyMarkedTimers()
{
    // The timers sit on the window and on a nested child, so the freeze must search the whole
    // tree. The property's value must also be true, not merely present.
    Fixture fixture;
    auto *nested = new QWidget(&fixture.window);
    auto *marked = new QTimer(&fixture.window);
    auto *markedDeep = new QTimer(nested);
    auto *unmarked = new QTimer(&fixture.window);
    auto *markedFalse = new QTimer(nested);
    marked->setProperty("tavrinDemoProgress", true);
    markedDeep->setProperty("tavrinDemoProgress", true);
    markedFalse->setProperty("tavrinDemoProgress", false);
    // The interval of 1000000 ms keeps every timer from firing, so isActive reflects only what the
    // freeze stopped.
    for (QTimer *timer : {marked, markedDeep, unmarked, markedFalse})
        timer->start(1000000);

    TavrinPreviewReview *driver = fixture.startDriver();
    // After 500 ms the marked timer must still run: the freeze has not come yet.
    QTest::qWait(500);
    QVERIFY(marked->isActive());
    // Within 5 s it must stop, together with the nested marked timer, while the unmarked one and
    // the one set to false keep running.
    QTRY_VERIFY_WITH_TIMEOUT(!marked->isActive(), 5000);
    QVERIFY(!markedDeep->isActive());
    QVERIFY(unmarked->isActive());
    QVERIFY(markedFalse->isActive());
    // The text report is taken at the freeze.
    QVERIFY(driver->report().contains(QStringLiteral("visible_texts")));
}

void tst_TavrinPreviewReview::reviewTimings()
{
    // The window is never shown, so its probe is painted only by the frame grabs. Two
    // fast timers bracket the freeze: the marked one ticks until it is stopped, the
    // other notes when it first finds it stopped. Timers are late on a busy machine,
    // never early, so each bound below allows lateness on one side only.
    Fixture f;
    // A label to count paints on. Since the window is never shown, each paint of it comes from a
    // frame grab.
    auto *probe = new QLabel(QStringLiteral("probe"), &f.window);
    auto *marked = new QTimer(&f.window);
    marked->setProperty("tavrinDemoProgress", true);
    QTimer watcher;
    QElapsedTimer clock;
    qint64 lastMarkedTick = -1;
    qint64 seenStopped = -1;
    QObject::connect(marked, &QTimer::timeout, [&] { lastMarkedTick = clock.elapsed(); });
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (seenStopped < 0 && !marked->isActive())
            seenStopped = clock.elapsed();
    });
    QList<qint64> grabs;
    EventTimes paints(probe, QEvent::Paint, &clock, &grabs);

    // Both timers tick every 5 ms. The clock starts right before the driver is built, so every
    // time here is measured from the driver's creation.
    marked->start(5);
    watcher.start(5);
    clock.start();
    f.startDriver();
    // The loop returns 0 once the driver has finished its frames and ended it.
    QCOMPARE(QCoreApplication::exec(), 0);

    // The freeze lies between the two; 900 ms give or take what nobody would notice.
    QVERIFY2(lastMarkedTick >= 860, qPrintable(QString::number(lastMarkedTick)));
    // The watcher notices the stop within one 5 ms tick plus lateness. The upper bound of 990 ms
    // leaves 90 ms beyond the 900 ms freeze.
    QVERIFY2(seenStopped >= 0 && seenStopped <= 990, qPrintable(QString::number(seenStopped)));
    // Exactly one paint of the probe per captured frame.
    QCOMPARE(grabs.size(), frameCount);
    const qint64 firstDelay = grabs.first() - lastMarkedTick;
    // The first grab must follow the freeze by 100 to 300 ms.
    QVERIFY2(firstDelay >= 100 && firstDelay <= 300, qPrintable(QString::number(firstDelay)));
    // The frame timer is a precise one: late ticks do not add up, so the average
    // interval stays at 120 ms even on a busy machine (a coarse timer gives about 125).
    const double interval = double(grabs.last() - grabs.first()) / (frameCount - 1);
    // The average spacing over the frameCount - 1 gaps between grabs. For example, grabs from 1100
    // ms to 1100 + 120 * (frameCount - 1) ms give exactly 120.
    QVERIFY2(interval >= 117.0 && interval <= 125.0, qPrintable(QString::number(interval)));
}

void tst_TavrinPreviewReview::textReportWidgets_data()
{
    QTest::addColumn<WidgetMaker>("make");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QRegion>("mask");
    QTest::addColumn<bool>("familiesEmpty");

    // The widget geometry (10, 20, 100, 30) set in textReportWidgets, grown by 8 on every side: 10
    // - 8 = 2, 20 - 8 = 12, 100 + 16 = 116 and 30 + 16 = 46.
    const QRegion grown(2, 12, 116, 46);
    QTest::newRow("hidden button") << WidgetMaker([](QWidget *window) -> QWidget * {
        auto *button = new QPushButton(QStringLiteral("Ẩn"), window);
        button->hide();
        return button;
    }) << QStringList() << QRegion()
                                   << true;
    // Visibility is judged through the ancestors, so a visible button under a hidden parent is
    // neither listed nor masked.
    QTest::newRow("button under a hidden parent") << WidgetMaker([](QWidget *window) -> QWidget * {
        auto *parent = new QWidget(window);
        parent->hide();
        return new QPushButton(QStringLiteral("Ẩn"), parent);
    }) << QStringList() << QRegion() << true;
    QTest::newRow("button without text: masked, not listed")
        << WidgetMaker([](QWidget *window) -> QWidget * { return new QPushButton(window); })
        << QStringList() << grown << true;
    QTest::newRow("radio button: listed and masked")
        << WidgetMaker([](QWidget *window) -> QWidget * {
               return new QRadioButton(QStringLiteral("Lớn"), window);
           })
        << QStringList {QStringLiteral("Lớn")} << grown << false;
    QTest::newRow("picture-only label: neither") << WidgetMaker([](QWidget *window) -> QWidget * {
        auto *label = new QLabel(window);
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        label->setPixmap(picture);
        return label;
    }) << QStringList() << QRegion() << true;
    // Blank text is still listed and masked, but adds no font family.
    QTest::newRow("label of three blanks: listed and masked, no family")
        << WidgetMaker([](QWidget *window) -> QWidget * {
               return new QLabel(QStringLiteral("   "), window);
           })
        << QStringList {QStringLiteral("   ")} << grown << true;
    // The text is reported as set, with its tags, not as rendered.
    QTest::newRow("label with rich text kept as set")
        << WidgetMaker([](QWidget *window) -> QWidget * {
               return new QLabel(QStringLiteral("<b>Tin</b>"), window);
           })
        << QStringList {QStringLiteral("<b>Tin</b>")} << grown << false;
    QTest::newRow("progress bar: masked, text not read")
        << WidgetMaker([](QWidget *window) -> QWidget * {
               auto *bar = new QProgressBar(window);
               bar->setValue(40);
               bar->setTextVisible(true);
               return bar;
           })
        << QStringList() << grown << true;
    QTest::newRow("text browser: neither") << WidgetMaker([](QWidget *window) -> QWidget * {
        auto *browser = new QTextBrowser(window);
        browser->setPlainText(QStringLiteral("ghi chú"));
        return browser;
    }) << QStringList() << QRegion() << true;
    // The label sits at (10, 20) inside a parent at (50, 60), so (60, 80) in the window. Grown by
    // 8, that gives (52, 72, 116, 46).
    QTest::newRow("label in a moved parent: window coordinates")
        << WidgetMaker([](QWidget *window) -> QWidget * {
               auto *parent = new QWidget(window);
               parent->setGeometry(50, 60, 200, 120);
               return new QLabel(QStringLiteral("x"), parent);
           })
        << QStringList {QStringLiteral("x")} << QRegion(52, 72, 116, 46) << false;
}

void tst_TavrinPreviewReview::textReportWidgets()
{
    QFETCH(WidgetMaker, make);
    QFETCH(QStringList, texts);
    QFETCH(QRegion, mask);
    QFETCH(bool, familiesEmpty);

    Fixture f;
    // The geometry goes on the returned widget. For the hidden-parent row that is the button, and
    // for the moved-parent row the label, placed relative to its parent.
    make(&f.window)->setGeometry(10, 20, 100, 30);

    TavrinPreviewReview *driver = f.startDriver();
    // Called directly, without an event loop or freeze, so the report and the mask reflect the
    // widgets exactly as built.
    driver->writeTextReport();

    const QJsonObject &report = driver->report();
    QCOMPARE(toStringList(report.value(QStringLiteral("visible_texts"))), texts);
    QCOMPARE(driver->hashMask(), mask);
    QCOMPARE(report.value(QStringLiteral("font_families")).toArray().isEmpty(), familiesEmpty);
    // None of these rows holds a faulty text or a web view, so there are no problems, font_ok
    // stays true and there is no news.
    QCOMPARE(report.value(QStringLiteral("font_missing")).toArray(), QJsonArray());
    QCOMPARE(report.value(QStringLiteral("font_ok")), QJsonValue(true));
    QCOMPARE(report.value(QStringLiteral("news_ok")), QJsonValue(false));
    QCOMPARE(report.value(QStringLiteral("news_snippet")), QJsonValue(QStringLiteral("")));
}

void tst_TavrinPreviewReview::textReportProblems_data()
{
    QTest::addColumn<WindowSetUp>("setUp");
    QTest::addColumn<QStringList>("problems");

    // A replacement character produces two entries for the same widget. The mojibake entry carries
    // the whole text in parentheses.
    QTest::newRow("label with a replacement character")
        << WindowSetUp([](QWidget *window) {
               addLabel(window, QStringLiteral("lblUpdateMsg1"),
                        QStringLiteral("Tin ") + replacement);
           })
        << QStringList {QStringLiteral("lblUpdateMsg1: replacement character"),
                        QStringLiteral("lblUpdateMsg1: mojibake encoding (Tin ") + replacement
                            + QLatin1Char(')')};
    QTest::newRow("button text with a glyph no font has") << WindowSetUp([](QWidget *window) {
        auto *button = new QPushButton(QStringLiteral("Auto ") + unassigned, window);
        button->setObjectName(QStringLiteral("btnBatAuto"));
        button->setFont(reportFont());
    }) << QStringList {QStringLiteral("btnBatAuto: missing glyph")};
    QTest::newRow("label with UTF-8 read as Latin-1") << WindowSetUp([](QWidget *window) {
        addLabel(window, QStringLiteral("lblUpdateMsg2"), QStringLiteral("Táº£i game"));
    }) << QStringList {QStringLiteral("lblUpdateMsg2: mojibake encoding (Táº£i game)")};
    QTest::newRow("news view with a replacement character: two entries")
        << WindowSetUp([](QWidget *window) {
               auto *view = new QWebView(window);
               view->setObjectName(QStringLiteral("webView"));
               view->setFont(reportFont());
               view->setGeometry(0, 0, 290, 90);
               loadHtml(view,
                        QStringLiteral("<p>Tin tức mới ") + replacement + QStringLiteral("</p>"));
           })
        << QStringList {QStringLiteral("webView: replacement character"),
                        QStringLiteral("webView: mojibake encoding (Tin tức mới ") + replacement
                            + QLatin1Char(')')};
    // Entries follow the order in which the labels were created, and the sound label in between
    // adds nothing.
    QTest::newRow("entries in widget order, a sound label between")
        << WindowSetUp([](QWidget *window) {
               addLabel(window, QStringLiteral("first"), QStringLiteral("Táº£i"));
               addLabel(window, QStringLiteral("sound"), QStringLiteral("Tải"));
               addLabel(window, QStringLiteral("last"), unassigned);
           })
        << QStringList {QStringLiteral("first: mojibake encoding (Táº£i)"),
                        QStringLiteral("last: missing glyph")};
}

void tst_TavrinPreviewReview::textReportProblems()
{
    QFETCH(WindowSetUp, setUp);
    QFETCH(QStringList, problems);

    Fixture f;
    setUp(&f.window);
    // loadHtml's QVERIFY returned only from that helper, so a failed page load ends the test here.
    if (QTest::currentTestFailed())
        return;

    TavrinPreviewReview *driver = f.startDriver();
    driver->writeTextReport();

    const QJsonObject &report = driver->report();
    QCOMPARE(toStringList(report.value(QStringLiteral("font_missing"))), problems);
    QCOMPARE(report.value(QStringLiteral("font_ok")), QJsonValue(false));
    // Present because every widget in these rows uses reportFont.
    QVERIFY(report.value(QStringLiteral("font_families"))
                .toArray()
                .contains(QStringLiteral("DejaVu Sans")));
    // Even the web view row is not news: its text holds a replacement character.
    QCOMPARE(report.value(QStringLiteral("news_ok")), QJsonValue(false));
}

void tst_TavrinPreviewReview::textReportNews_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("secondVisible");
    QTest::addColumn<bool>("newsOk");
    QTest::addColumn<QString>("snippet");

    // The double blank, newline and leading blank collapse under simplified() to 14 units. The
    // plain text in the list must still be the raw one.
    const QString fourteen = QStringLiteral("Tin  tức\n mới 12");
    const QString fifteen = QStringLiteral("Tin tức mới 123");
    // These guard the data itself, so the 14 and 15 in the row names stay true if the strings are
    // edited.
    QCOMPARE(fourteen.simplified().size(), 14);
    QCOMPARE(fifteen.size(), 15);

    QTest::newRow("14 units: not readable")
        << fourteen << QString() << false << false << fourteen.simplified();
    QTest::newRow("15 units: readable") << fifteen << QString() << false << true << fifteen;
    // news_ok is true if any visible view is readable, while the snippet comes from the later
    // visible view even when only the earlier one is readable.
    QTest::newRow("earlier readable, snippet from the later one")
        << fifteen << fourteen << true << true << fourteen.simplified();
    QTest::newRow("later readable") << fourteen << fifteen << true << true << fifteen;
    QTest::newRow("hidden later view does not count")
        << fourteen << fifteen << false << false << fourteen.simplified();
    // Long enough to pass the length check, but its mojibake still makes it unreadable.
    QTest::newRow("mojibake is not readable")
        << QStringLiteral("Tin tá»©c má»›i hôm nay") << QString() << false << false
        << QStringLiteral("Tin tá»©c má»›i hôm nay");
    // "Tin tức " is 8 units, so 20 copies give 160. simplified() drops the final blank, leaving
    // 159, and left(120) keeps the first 120.
    QTest::newRow("snippet cut at 120 units")
        << QStringLiteral("Tin tức ").repeated(20) << QString() << false << true
        << QStringLiteral("Tin tức ").repeated(20).simplified().left(120);
}

void tst_TavrinPreviewReview::textReportNews()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, secondVisible);
    QFETCH(bool, newsOk);
    QFETCH(QString, snippet);

    Fixture f;
    auto *firstView = new QWebView(&f.window);
    firstView->setGeometry(0, 0, 290, 90);
    // <pre> keeps blanks and newlines, so the view's plain text equals "first" exactly. The second
    // view is loaded even when its text is empty.
    loadHtml(firstView, QStringLiteral("<pre>%1</pre>").arg(first.toHtmlEscaped()));
    auto *secondView = new QWebView(&f.window);
    secondView->setGeometry(0, 100, 290, 90);
    loadHtml(secondView, QStringLiteral("<pre>%1</pre>").arg(second.toHtmlEscaped()));
    secondView->setVisible(secondVisible);

    TavrinPreviewReview *driver = f.startDriver();
    driver->writeTextReport();

    const QJsonObject &report = driver->report();
    QCOMPARE(report.value(QStringLiteral("news_ok")).toBool(), newsOk);
    QCOMPARE(report.value(QStringLiteral("news_snippet")).toString(), snippet);
    // The whole plain text is listed, not the simplified one.
    QVERIFY(toStringList(report.value(QStringLiteral("visible_texts"))).contains(first));
    // The view at (0, 0, 290, 90) grown by 8 gives (-8, -8, 306, 106), and the second view at y =
    // 100 gives y = 92. The mask is not clipped to the window.
    QRegion expectedMask(-8, -8, 306, 106);
    if (secondVisible)
        expectedMask += QRect(-8, 92, 306, 106);
    QCOMPARE(driver->hashMask(), expectedMask);
}

void tst_TavrinPreviewReview::textReportEmptyWindow()
{
    Fixture f;
    TavrinPreviewReview *driver = f.startDriver();
    driver->writeTextReport();

    const QJsonObject &report = driver->report();
    // Before any frame, the report holds exactly these six keys, in QJsonObject's sorted order.
    QCOMPARE(report.keys(),
             (QStringList {QStringLiteral("font_families"), QStringLiteral("font_missing"),
                           QStringLiteral("font_ok"), QStringLiteral("news_ok"),
                           QStringLiteral("news_snippet"), QStringLiteral("visible_texts")}));
    QCOMPARE(report.value(QStringLiteral("font_ok")), QJsonValue(true));
    QCOMPARE(report.value(QStringLiteral("news_ok")), QJsonValue(false));
    QCOMPARE(report.value(QStringLiteral("news_snippet")), QJsonValue(QStringLiteral("")));
    QVERIFY(driver->hashMask().isEmpty());
}

void tst_TavrinPreviewReview::blankedForHash_data()
{
    QTest::addColumn<QRegion>("mask");

    QTest::newRow("empty mask blanks nothing") << QRegion();
    QTest::newRow("one rectangle") << QRegion(3, 4, 10, 6);
    // Both rectangles reach outside the 40 by 30 frame. Only the pixels inside the frame can be
    // checked.
    QTest::newRow("two rectangles reaching past the edge")
        << (QRegion(-8, -8, 20, 20) + QRegion(30, 10, 50, 50));
}

void tst_TavrinPreviewReview::blankedForHash()
{
    QFETCH(QRegion, mask);

    // Each pixel gets its own colour and an alpha of 128 + x, so a blank in the wrong place, or a
    // lost alpha, shows up as a mismatch.
    QImage frame(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, qRgba(x * 6, y * 8, 200, 128 + x));
    }
    const QImage original = frame.copy();

    // The global scope operator is needed because this test slot has the same name as the
    // function.
    const QImage blanked = ::blankedForHash(frame, mask);
    // The input frame must come back unchanged; only the returned copy is blanked.
    QCOMPARE(frame, original);
    QCOMPARE(blanked.size(), frame.size());
    QCOMPARE(blanked.format(), QImage::Format_ARGB32);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Masked pixels must be 0, fully transparent black. All others keep their exact value,
            // alpha included.
            const QRgb expected = mask.contains(QPoint(x, y)) ? 0u : frame.pixel(x, y);
            if (blanked.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void tst_TavrinPreviewReview::captureHashes_data()
{
    QTest::addColumn<bool>("changeMasked");
    QTest::addColumn<bool>("changeUnmasked");
    QTest::addColumn<int>("uniqueFrames");

    QTest::newRow("nothing changes") << false << false << 1;
    // Changes only inside the mask are blanked before hashing, so every frame hashes the same.
    QTest::newRow("only masked widgets change") << true << false << 1;
    QTest::newRow("unmasked area changes every tick") << false << true << frameCount;
}

void tst_TavrinPreviewReview::captureHashes()
{
    QFETCH(bool, changeMasked);
    QFETCH(bool, changeUnmasked);
    QFETCH(int, uniqueFrames);

    Fixture f;
    // Without auto-filled backgrounds the palette change of the backdrop would not be painted, and
    // the frames would not differ.
    f.window.setAutoFillBackground(true);
    auto *label = new QLabel(QStringLiteral("0%"), &f.window);
    label->setGeometry(20, 20, 80, 20);
    auto *bar = new QProgressBar(&f.window);
    bar->setGeometry(20, 60, 120, 16);
    auto *backdrop = new QWidget(&f.window);
    backdrop->setGeometry(160, 100, 100, 60);
    backdrop->setAutoFillBackground(true);

    TavrinPreviewReview *driver = f.startDriver();
    // The mask comes from this report, so it must be written before the frames. The label and the
    // bar are masked; the plain backdrop widget is not.
    driver->writeTextReport();
    const int code = captureAllFrames(driver, [&](int tick) {
        if (changeMasked) {
            label->setText(QStringLiteral("%1%").arg(tick * 4));
            bar->setValue(tick * 4);
        }
        if (changeUnmasked) {
            QPalette palette = backdrop->palette();
            palette.setColor(QPalette::Window, QColor(tick * 10, 40, 90));
            backdrop->setPalette(palette);
        }
    });

    QCOMPARE(code, 0);
    const QJsonObject &report = driver->report();
    // Counts distinct hashes of the blanked frames. With the backdrop recoloured each tick, all
    // frameCount frames differ.
    QCOMPARE(report.value(QStringLiteral("background_unique_frames")).toInt(), uniqueFrames);
    QCOMPARE(report.value(QStringLiteral("background_animated")).toBool(), uniqueFrames > 1);
    QCOMPARE(report.value(QStringLiteral("frames")).toInt(), frameCount);
}

void tst_TavrinPreviewReview::captureWritesFolder()
{
    Fixture f;
    new QLabel(QStringLiteral("Velkaris"), &f.window);
    QPixmap icon(128, 128);
    icon.fill(Qt::yellow);
    f.window.setWindowIcon(QIcon(icon));
    // A report of an earlier run is replaced.
    QFile earlier(f.file(QStringLiteral("runtime.json")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    // A 5000-byte earlier report, so the check on runtime.json below depends on the driver
    // replacing it.
    earlier.write(QByteArray(5000, ' '));
    earlier.close();

    TavrinPreviewReview *driver = f.startDriver();
    driver->writeTextReport();
    QCOMPARE(captureAllFrames(driver, [](int) {}), 0);

    QCOMPARE(
        QDir(f.dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
        reviewFolderFiles());

    const QImage frame0(f.file(QStringLiteral("frame-000.png")));
    // The same size as the window, 300 by 200, with alpha kept.
    QCOMPARE(frame0.size(), f.window.size());
    QVERIFY(frame0.hasAlphaChannel());
    QCOMPARE(QImage(f.file(QStringLiteral("snapshot.png"))), frame0);
    // The 128 by 128 window icon is saved at 64 by 64.
    QCOMPARE(QImage(f.file(QStringLiteral("window-icon.png"))).size(), QSize(64, 64));

    QJsonParseError error;
    const QJsonDocument document
        = QJsonDocument::fromJson(fileContents(f.file(QStringLiteral("runtime.json"))), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject report = document.object();
    QCOMPARE(report, driver->report());
    // The six text-report keys plus the four added by the capture: frames, window_icon,
    // background_unique_frames and background_animated.
    QCOMPARE(report.size(), 10);
    QCOMPARE(report.value(QStringLiteral("frames")), QJsonValue(frameCount));
    QCOMPARE(report.value(QStringLiteral("window_icon")), QJsonValue(true));
    QCOMPARE(toStringList(report.value(QStringLiteral("visible_texts"))),
             QStringList {QStringLiteral("Velkaris")});
}

void tst_TavrinPreviewReview::captureFailures_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("framesWritten");
    QTest::addColumn<bool>("snapshot");

    // Exit code 3 when a frame cannot be saved. Nothing written for frame 0 also means no
    // snapshot.
    QTest::newRow("first frame cannot be saved")
        << QStringLiteral("frame-000.png") << 3 << 0 << false;
    // Frames 000 to 004 are saved before the run stops, and the snapshot already exists.
    QTest::newRow("sixth frame cannot be saved")
        << QStringLiteral("frame-005.png") << 3 << 5 << true;
    QTest::newRow("snapshot cannot be saved: run goes on")
        << QStringLiteral("snapshot.png") << 0 << frameCount << false;
    // Exit code 4 when the report cannot be opened, after all frames have been written.
    QTest::newRow("report cannot be opened")
        << QStringLiteral("runtime.json") << 4 << frameCount << true;
}

void tst_TavrinPreviewReview::captureFailures()
{
    QFETCH(QString, blocked);
    QFETCH(int, code);
    QFETCH(int, framesWritten);
    QFETCH(bool, snapshot);

    Fixture f;
    // A folder where a file should go makes that one save fail.
    QVERIFY(QDir(f.dir.path()).mkdir(blocked));
    const bool reportBlocked = blocked == QLatin1String("runtime.json");
    // A known earlier report, so the test can tell whether the run replaced it.
    const QByteArray earlierReport("{\n    \"frames\": 24\n}\n");
    if (!reportBlocked) {
        QFile earlier(f.file(QStringLiteral("runtime.json")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(earlierReport);
    }

    TavrinPreviewReview *driver = f.startDriver();
    driver->writeTextReport();
    QCOMPARE(captureAllFrames(driver, [](int) {}), code);

    const QStringList frames
        = QDir(f.dir.path()).entryList({QStringLiteral("frame-*.png")}, QDir::Files);
    QCOMPARE(frames.size(), framesWritten);
    QCOMPARE(QFileInfo(f.file(QStringLiteral("snapshot.png"))).isFile(), snapshot);
    if (reportBlocked) {
        QVERIFY(QFileInfo(f.file(QStringLiteral("runtime.json"))).isDir());
        // The icon is still saved if the window has one. The fixture's window has none here.
        QVERIFY(QFileInfo(f.file(QStringLiteral("window-icon.png"))).isFile()
                == !f.window.windowIcon().isNull());
    } else if (code == 3) {
        // A run stopped by a failed frame leaves the earlier report untouched.
        QCOMPARE(fileContents(f.file(QStringLiteral("runtime.json"))), earlierReport);
    } else {
        QVERIFY(fileContents(f.file(QStringLiteral("runtime.json"))) != earlierReport);
    }
    // Nothing but the expected files: no temporary report left behind.
    const QStringList all
        = QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Hidden entries are listed too, so any temporary report left behind fails here.
    for (const QString &name : all) {
        QVERIFY2(name.startsWith(QLatin1String("frame-")) || name == QLatin1String("snapshot.png")
                     || name == QLatin1String("runtime.json")
                     || name == QLatin1String("window-icon.png"),
                 qPrintable(name));
    }
}

// Creates the application object and runs every test slot in order.
QTEST_MAIN(tst_TavrinPreviewReview)
#include "tst_tavrinpreviewreview.moc"
