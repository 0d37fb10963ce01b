// The demo set-up: what it does to the buttons (and what the composition keeps of it),
// the step timer it leaves behind, its lifetime, and the close and minimise buttons.

#include "composition.h"
#include "demointeractions.h"
#include "demostyles.h"
#include "demowindow.h"
#include "formstyles.h"
#include "testsupport.h"
#include "updaterform.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {

// Passed to setupDemoInteractions; the tests look for it in hover borders, in checked radio
// indicators and as %2 of demoButtonStyle.
const QString accent = QStringLiteral("#deb15d");
// The tool tip composition gives each of the seven push buttons; the two resolution radios get
// none.
const QString demoToolTip = QStringLiteral("Nhấn để trải nghiệm mô phỏng giao diện");

// Gathers timers anywhere under window whose dynamic property tavrinDemoProgress equals true; a
// timer without the property yields an invalid QVariant, which does not compare equal, so it is
// skipped.
QList<QTimer *> markedTimers(const QWidget *window)
{
    QList<QTimer *> marked;
    for (QTimer *timer : window->findChildren<QTimer *>()) {
        if (timer->property("tavrinDemoProgress") == QVariant(true))
            marked << timer;
    }
    return marked;
}

QAbstractButton *button(const QWidget *window, const QString &name)
{
    // Returns null when no button has that name; callers dereference the result, so every name in
    // the data tables must exist in the form.
    return window->findChild<QAbstractButton *>(name);
}

} // namespace

// Tests the demo set-up in two ways: alone through setUpDemo, where its own styles show, and
// through composeWindow, after which the form's styles are back and the buttons carry
// pointing-hand cursors.
class tst_DemoInteractions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoStylesRightAfterSetUp_data();
    void demoStylesRightAfterSetUp();
    void accentReachesHoverBorderAndIndicator();
    void formStylesAfterComposition_data();
    void formStylesAfterComposition();
    void linkButtonsUntouched_data();
    void linkButtonsUntouched();
    void oneMarkedTimer();
    void firstStepBeforeAnyTick();
    void timerAndCounterEndWithWindow();
    void closeButtonClosesWindow();
    void minimiseButtonMinimises();

private:
    // Runs only the demo set-up with accent, with no composition, so what it leaves on the widgets
    // can be seen directly.
    void setUpDemo() { setupDemoInteractions(m_window, &m_ui, accent); }

    DemoWindow *m_window = nullptr;
    Ui_Updater m_ui;
};

void tst_DemoInteractions::init()
{
    m_window = new DemoWindow;
    m_ui = Ui_Updater();
    m_ui.setupUi(m_window);
}

void tst_DemoInteractions::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

// Nine rows, one per button: the start button's sheet takes no arguments, the six other push
// buttons get the light text colour and the accent, and the two radios get the accent alone.
void tst_DemoInteractions::demoStylesRightAfterSetUp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("styleSheet");

    const QString pushStyle
        = QString::fromLatin1(demoButtonStyle).arg(QStringLiteral("#f4dfb3"), accent);
    const QString radioStyle = QString::fromLatin1(demoRadioStyle).arg(accent);
    QTest::newRow("start button: the gold plate")
        << "btnStartGame" << QString::fromLatin1(demoStartButtonStyle);
    for (const char *name :
         {"btnStartStop", "btnExit", "btnHide", "btnBatAuto", "btnOpenConfigDlg", "btnOpenAutoPK"})
        QTest::addRow("%s: dark plate, light text", name) << QString::fromLatin1(name) << pushStyle;
    for (const char *name : {"rbtnResolution1024", "rbtnResolution800"})
        QTest::addRow("%s: accent indicator", name) << QString::fromLatin1(name) << radioStyle;
}

void tst_DemoInteractions::demoStylesRightAfterSetUp()
{
    QFETCH(QString, name);
    QFETCH(QString, styleSheet);

    setUpDemo();
    QCOMPARE(button(m_window, name)->styleSheet(), styleSheet);
    // The demo set-up's title; after composition the window reads Velkaris instead.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("AutoUpdate - Interactive Design Demo"));
}

void tst_DemoInteractions::accentReachesHoverBorderAndIndicator()
{
    setUpDemo();
    // Substring checks pin where the accent lands in the sheet without tying the test to the whole
    // text.
    QVERIFY(m_ui.btnExit->styleSheet().contains(
        QLatin1String("QPushButton:hover{background:#465044;border:1px solid #deb15d;")));
    QVERIFY(m_ui.btnExit->styleSheet().contains(QLatin1String("color:#f4dfb3;")));
    QVERIFY(m_ui.rbtnResolution800->styleSheet().contains(
        QLatin1String("QRadioButton::indicator:checked{background:#deb15d;}")));
}

void tst_DemoInteractions::formStylesAfterComposition_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<bool>("hasToolTip");

    const auto row = [](const char *name, const char *sheet, bool toolTip) {
        QTest::addRow("%s", name) << QString::fromLatin1(name) << QString::fromUtf8(sheet)
                                  << toolTip;
    };
    row("btnStartGame", startButtonStyle, true);
    row("btnStartStop", actionButtonStyle, true);
    row("btnExit", cornerButtonStyle, true);
    row("btnHide", cornerButtonStyle, true);
    row("btnBatAuto", actionButtonStyle, true);
    row("btnOpenConfigDlg", actionButtonStyle, true);
    row("btnOpenAutoPK", actionButtonStyle, true);
    row("rbtnResolution1024", resolutionRadioStyle, false);
    row("rbtnResolution800", resolutionRadioStyle, false);
}

void tst_DemoInteractions::formStylesAfterComposition()
{
    QFETCH(QString, name);
    QFETCH(QString, styleSheet);
    QFETCH(bool, hasToolTip);

    QVERIFY(composeWindow(m_window, &m_ui));
    QAbstractButton *composed = button(m_window, name);
    QCOMPARE(composed->styleSheet(), styleSheet);
    // WA_SetCursor is only set by an explicit setCursor, so this tells a cursor given to the
    // button apart from one inherited from its parent.
    QVERIFY(composed->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(composed->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(composed->toolTip(), hasToolTip ? demoToolTip : QString());
}

void tst_DemoInteractions::linkButtonsUntouched_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("current-file link") << "lblCurrentProcess";
    QTest::newRow("total link") << "lblTotalProcess";
}

// Link buttons are left as the form made them: link sheet, no cursor of their own, no tool tip.
void tst_DemoInteractions::linkButtonsUntouched()
{
    QFETCH(QString, name);

    setUpDemo();
    QAbstractButton *link = button(m_window, name);
    QCOMPARE(link->styleSheet(), QString::fromUtf8(linkButtonStyle));
    QVERIFY(!link->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(link->toolTip(), QString());

    // Clicking one does nothing to the run.
    const QString status = m_ui.lblUpdateMsg1->text();
    // The spy shows the click really went out, so an unchanged status line and a still-running
    // step timer mean the click left the run alone.
    QSignalSpy clicked(link, &QAbstractButton::clicked);
    link->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(m_ui.lblUpdateMsg1->text(), status);
    QCOMPARE(testsupport::stepTimer(m_window)->isActive(), true);
}

void tst_DemoInteractions::oneMarkedTimer()
{
    QVERIFY(composeWindow(m_window, &m_ui));
    const QList<QTimer *> marked = markedTimers(m_window);
    // Exactly one marked timer, owned directly by the window: a repeating 90 ms coarse timer
    // already running when composeWindow returns.
    QCOMPARE(marked.size(), 1);
    QTimer *timer = marked.first();
    QCOMPARE(timer->parent(), m_window);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(timer->interval(), 90);
    QCOMPARE(timer->timerType(), Qt::CoarseTimer);
}

void tst_DemoInteractions::firstStepBeforeAnyTick()
{
    // A leftover value of 55 shows that the set-up writes phase 0's values itself instead of
    // keeping the form's.
    m_ui.downloadProgress_Current->setValue(55);
    setUpDemo();
    QCOMPARE(m_ui.downloadProgress_Total->value(), 0);
    QCOMPARE(m_ui.downloadProgress_Current->value(), 0);
    QCOMPARE(m_ui.lblUpdateMsg1->text(), QStringLiteral("Đang kết nối máy chủ cập nhật…"));
    QCOMPARE(m_ui.lblUpdateMsg2->text(), QStringLiteral("Đang kiểm tra phiên bản client"));

    // The counter already stands at 1: the first tick shows phase 1.
    QTimer *timer = testsupport::stepTimer(m_window);
    QVERIFY(timer);
    // Emitting timeout through the meta-object runs the connected step at once without waiting 90
    // ms; 7 on the current bar is the value phase 1 shows.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QCOMPARE(m_ui.downloadProgress_Current->value(), 7);
}

void tst_DemoInteractions::timerAndCounterEndWithWindow()
{
    // The form object outlives the window, as in the program. A step counter that
    // outlived its timer would leak: the sanitizer build's leak check fails this test then.
    QVERIFY(testsupport::showComposed(m_window, &m_ui));
    // QPointer clears itself when the timer is destroyed, so the null check below needs no access
    // to freed memory.
    QPointer<QTimer> timer = testsupport::stepTimer(m_window);
    QVERIFY(timer);
    QSignalSpy destroyed(timer.data(), &QObject::destroyed);

    // The timer is a child of the window, so deleting the window must destroy it, exactly once.
    delete m_window;
    m_window = nullptr;

    QVERIFY(timer.isNull());
    QCOMPARE(destroyed.count(), 1);
}

void tst_DemoInteractions::closeButtonClosesWindow()
{
    QVERIFY(testsupport::showComposed(m_window, &m_ui));
    QTest::mouseClick(m_ui.btnExit, Qt::LeftButton);
    QVERIFY(!m_window->isVisible());
}

void tst_DemoInteractions::minimiseButtonMinimises()
{
    QVERIFY(testsupport::showComposed(m_window, &m_ui));
    QTest::mouseClick(m_ui.btnHide, Qt::LeftButton);
    // Minimising goes through the window system, so the state is polled; the step timer keeps
    // running while the window is minimised.
    QTRY_VERIFY(m_window->isMinimized());
    QVERIFY(testsupport::stepTimer(m_window)->isActive());
}

QTEST_MAIN(tst_DemoInteractions)
#include "tst_demointeractions.moc"
