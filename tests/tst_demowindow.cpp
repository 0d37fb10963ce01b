// The window drag: driven with mouse events that travel through the application, as
// the platform would deliver them, so the application-wide filter sees them first.

#include "demowindow.h"
#include "updaterform.h"

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWebView>
#include <QtTest>

namespace {

// Counts the mouse events a widget actually receives.
class MouseSpy final : public QObject
{
public:
    // Qt removes an event filter when the filter object is destroyed, so a spy on the test's stack
    // stops counting when the test function returns.
    explicit MouseSpy(QObject *target) { target->installEventFilter(this); }

    // The counters only ever grow, and each starts at zero. They count only events that reach the
    // widget after every application-wide filter has run, because application filters run before
    // object filters.
    int presses = 0;
    int moves = 0;
    int releases = 0;
    int doubleClicks = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            ++presses;
            break;
        case QEvent::MouseMove:
            ++moves;
            break;
        case QEvent::MouseButtonRelease:
            ++releases;
            break;
        case QEvent::MouseButtonDblClick:
            ++doubleClicks;
            break;
        default:
            break;
        }
        // Returning false lets every event go on to the widget, so the spy observes delivery
        // without changing it.
        return false;
    }
};

// Sends one mouse event to a widget through QApplication::notify, which runs the
// application's event filters before the widget's own handling.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &globalPos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // The local point is computed from where the target is now. After the window has been dragged,
    // the same global point maps to a different local point.
    const QPoint local = target->mapFromGlobal(globalPos);
    // The local point is also passed as the window position; only the global position comes
    // straight from the caller.
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(globalPos), button, buttons,
                      Qt::NoModifier);
    // sendEvent delivers synchronously, so spy counters and the window position can be compared
    // right after each call.
    QApplication::sendEvent(target, &event);
}

// The result is in global coordinates, which is what sendMouse expects.
QPoint centreOf(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

} // namespace

class tst_DemoWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constructorSetsFramelessTranslucentWindow();

    void leftPress_data();
    void leftPress();
    void pressOnBackgroundPointStartsDrag();
    void dragFollowsPointerAndStopsOnRelease_data();
    void dragFollowsPointerAndStopsOnRelease();
    void moveWithoutLeftButtonEndsDragAndPasses();
    void otherButtonsAndDoubleClicksPass_data();
    void otherButtonsAndDoubleClicksPass();
    void otherTopLevelWindowsAreNeverTouched();

private:
    QWidget *widgetNamed(const QString &name) const;

    // A new window is created in init and deleted in cleanup, so every test and every data row
    // starts from an undragged window at (100, 80).
    DemoWindow *m_window = nullptr;
    // The pointers setupUi fills in refer to children of m_window. They dangle after cleanup until
    // the next init rebuilds them.
    Ui_Updater m_ui;
};

void tst_DemoWindow::init()
{
    m_window = new DemoWindow;
    m_ui.setupUi(m_window);
    m_window->move(100, 80);
    m_window->show();
    // Waiting for exposure ensures that mapToGlobal, pos() and windowHandle() reflect a window
    // that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_DemoWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

// The central widget is taken from the form's pointer. Every other name is searched among the
// window's descendants, and a name that matches nothing returns null, which the callers' QVERIFY
// rejects.
QWidget *tst_DemoWindow::widgetNamed(const QString &name) const
{
    if (name == QLatin1String("centralWidget"))
        return m_ui.centralWidget;
    return m_window->findChild<QWidget *>(name);
}

void tst_DemoWindow::constructorSetsFramelessTranslucentWindow()
{
    // The window is never shown, so only what the constructor set is checked.
    DemoWindow window;
    // Masking off the window-type bits leaves only the hint flags, so frameless must be the sole
    // hint.
    QCOMPARE(window.windowFlags() & ~Qt::WindowType_Mask, Qt::FramelessWindowHint);
    QVERIFY(window.isWindow());
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(window.windowOpacity(), 1.0);
    QVERIFY(!window.testAttribute(Qt::WA_ShowWithoutActivating));
}

// In each row, delivered false means the press must be kept from the widget and a left drag must
// start. Delivered true means the widget gets every event and the window stays put.
void tst_DemoWindow::leftPress_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("delivered");

    QTest::newRow("status label starts a drag") << QStringLiteral("lblUpdateMsg1") << false;
    QTest::newRow("progress bar starts a drag")
        << QStringLiteral("downloadProgress_Total") << false;
    QTest::newRow("bare central widget starts a drag") << QStringLiteral("centralWidget") << false;
    QTest::newRow("push button receives the press") << QStringLiteral("btnBatAuto") << true;
    QTest::newRow("radio button receives the press") << QStringLiteral("rbtnResolution800") << true;
    QTest::newRow("news view receives the press") << QStringLiteral("webView") << true;
    QTest::newRow("widget inside the news view receives the press")
        << QStringLiteral("insideNews") << true;
}

void tst_DemoWindow::leftPress()
{
    QFETCH(QString, target);
    QFETCH(bool, delivered);

    // The extra child of the news view is recreated for every row and is deleted with the window
    // in cleanup.
    auto *inside = new QWidget(m_ui.webView);
    inside->setObjectName(QStringLiteral("insideNews"));
    inside->setGeometry(10, 10, 50, 30);
    inside->show();

    QWidget *widget = widgetNamed(target);
    QVERIFY(widget);
    MouseSpy spy(widget);
    const QPoint start = m_window->pos();
    // The central widget is pressed at (30, 30) of its own area rather than at its centre.
    const QPoint press = target == QLatin1String("centralWidget")
        ? m_ui.centralWidget->mapToGlobal(QPoint(30, 30))
        : centreOf(widget);

    sendMouse(widget, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(spy.presses, delivered ? 1 : 0);

    sendMouse(widget, QEvent::MouseMove, press + QPoint(25, 14), Qt::NoButton, Qt::LeftButton);
    // For a drag row the window moves by exactly the pointer's travel. For example, starting at
    // (100, 80) it must end at (125, 94).
    QCOMPARE(m_window->pos(), delivered ? start : start + QPoint(25, 14));
    QCOMPARE(spy.moves, delivered ? 1 : 0);

    sendMouse(widget, QEvent::MouseButtonRelease, press + QPoint(25, 14), Qt::LeftButton,
              Qt::NoButton);
    QCOMPARE(spy.releases, 1); // the release is never eaten
}

// Unlike sendMouse, QTest on the QWindow lets Qt pick the receiving widget from the
// window-relative point, as a platform press would.
void tst_DemoWindow::pressOnBackgroundPointStartsDrag()
{
    // A mouse-transparent picture over the central widget, as the background frame is:
    // the platform's press lands on the central widget below, which drags the window.
    auto *picture = new QLabel(m_ui.centralWidget);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setGeometry(m_ui.centralWidget->rect());
    picture->lower();
    picture->show();

    MouseSpy spy(m_ui.centralWidget);
    QWindow *handle = m_window->windowHandle();
    const QPoint start = m_window->pos();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(200, 30));
    QCOMPARE(spy.presses, 0);
    QTest::mouseMove(handle, QPoint(200 + 40, 30 + 9));
    // QTRY polls, because the window's position may be updated only after the move event has
    // returned.
    QTRY_COMPARE(m_window->pos(), start + QPoint(40, 9));
    // The release ends the drag before cleanup deletes the window.
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(200, 30));
}

void tst_DemoWindow::dragFollowsPointerAndStopsOnRelease_data()
{
    QTest::addColumn<int>("releasedButton");
    QTest::newRow("left button released") << int(Qt::LeftButton);
    // This row shows that any release ends the drag, even when the left button is still reported
    // as held afterwards.
    QTest::newRow("right button released while left is held") << int(Qt::RightButton);
}

void tst_DemoWindow::dragFollowsPointerAndStopsOnRelease()
{
    QFETCH(int, releasedButton);
    const auto released = Qt::MouseButton(releasedButton);

    QWidget *label = m_ui.lblUpdateMsg1;
    const QPoint press = centreOf(label);
    // pos() and the frame's top-left coincide for this frameless window, so the window must stay
    // at pointer minus this offset.
    const QPoint offset = press - m_window->frameGeometry().topLeft();

    sendMouse(label, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    QPoint last;
    // Each travel is measured from the press, not from the previous move, so only the last one
    // counts. The window should end up (61, 12) from where it started, not at the sum of the four.
    for (const QPoint travel : {QPoint(5, 0), QPoint(17, -8), QPoint(-30, 44), QPoint(61, 12)}) {
        last = press + travel;
        sendMouse(label, QEvent::MouseMove, last, Qt::NoButton, Qt::LeftButton);
    }
    QCOMPARE(m_window->pos(), last - offset);

    // In the right-button row, the left button is still held after the release.
    const Qt::MouseButtons stillHeld = released == Qt::LeftButton ? Qt::NoButton : Qt::LeftButton;
    sendMouse(label, QEvent::MouseButtonRelease, last, released, stillHeld);
    const QPoint parked = m_window->pos();
    // Plain moves reach only widgets that track the mouse.
    label->setMouseTracking(true);
    MouseSpy spy(label);
    // This move still reports stillHeld. In the right-button row it would move the window if the
    // release had not ended the drag.
    sendMouse(label, QEvent::MouseMove, last + QPoint(50, 50), Qt::NoButton, stillHeld);
    QCOMPARE(m_window->pos(), parked);
    // One delivered move shows the event was passed on rather than eaten.
    QCOMPARE(spy.moves, 1);
}

void tst_DemoWindow::moveWithoutLeftButtonEndsDragAndPasses()
{
    QWidget *label = m_ui.lblUpdateMsg2;
    const QPoint press = centreOf(label);
    sendMouse(label, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    // The start is taken after the press, because a press alone must not move the window.
    const QPoint start = m_window->pos();

    label->setMouseTracking(true); // plain moves reach only widgets that track the mouse
    MouseSpy spy(label);
    // The release was lost (for example outside the window): the next plain move ends
    // the drag and is passed on.
    sendMouse(label, QEvent::MouseMove, press + QPoint(9, 9), Qt::NoButton, Qt::NoButton);
    QCOMPARE(spy.moves, 1);
    // The left button is reported held again, but no new press came, so the window must not follow
    // and the move reaches the label.
    sendMouse(label, QEvent::MouseMove, press + QPoint(20, 20), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(spy.moves, 2);
    QCOMPARE(m_window->pos(), start);
}

void tst_DemoWindow::otherButtonsAndDoubleClicksPass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("buttonValue");
    QTest::newRow("right press") << int(QEvent::MouseButtonPress) << int(Qt::RightButton);
    QTest::newRow("middle press") << int(QEvent::MouseButtonPress) << int(Qt::MiddleButton);
    QTest::newRow("left double-click") << int(QEvent::MouseButtonDblClick) << int(Qt::LeftButton);
}

void tst_DemoWindow::otherButtonsAndDoubleClicksPass()
{
    QFETCH(int, type);
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);

    QWidget *label = m_ui.lblUpdateMsg1;
    MouseSpy spy(label);
    const QPoint press = centreOf(label);
    const QPoint start = m_window->pos();

    // The same button is used as the event's button and as its whole button state.
    sendMouse(label, QEvent::Type(type), press, button, button);
    // Press rows count in presses and the double-click row counts in doubleClicks, so their sum
    // must be exactly one.
    QCOMPARE(spy.presses + spy.doubleClicks, 1);
    // The left button is added to the held state, so a drag begun by any of these events would
    // move the window here.
    sendMouse(label, QEvent::MouseMove, press + QPoint(30, 30), Qt::NoButton,
              button | Qt::LeftButton);
    QCOMPARE(m_window->pos(), start);
}

void tst_DemoWindow::otherTopLevelWindowsAreNeverTouched()
{
    // The dialog is a child of the demo window but a separate top-level window, so a press in it
    // must not drag the demo window.
    QDialog dialog(m_window);
    auto *text = new QLabel(QStringLiteral("dialog text"), &dialog);
    text->resize(120, 30);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    MouseSpy spy(text);
    const QPoint start = m_window->pos();
    const QPoint press = centreOf(text);
    sendMouse(text, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    sendMouse(text, QEvent::MouseMove, press + QPoint(15, 15), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(spy.presses, 1);
    QCOMPARE(spy.moves, 1);
    QCOMPARE(m_window->pos(), start);

    // No drag was started behind the dialog's back either.
    sendMouse(m_ui.lblUpdateMsg1, QEvent::MouseMove, press + QPoint(40, 40), Qt::NoButton,
              Qt::LeftButton);
    QCOMPARE(m_window->pos(), start);
}

// QTEST_MAIN provides main and the QApplication that sendMouse, the application-wide filtering and
// the widgets need.
QTEST_MAIN(tst_DemoWindow)
#include "tst_demowindow.moc"
