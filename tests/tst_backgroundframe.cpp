// The composed background: the frame label, its picture and its place in the window,
// and the start-up check that refuses a window without it.

#include "backgroundframe.h"
#include "composition.h"
#include "demowindow.h"
#include "updaterform.h"

#include <QBitmap>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QtTest>

class tst_BackgroundFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void labelSitsUnderEveryWidget();
    void pixmapCarriesThePictureAlpha();
    void pressOnUncoveredPictureDragsWindow();
    void compositionSetsIconTitleAndResolution();
    void compositionRefusesWindowWithoutPicture();

private:
    QLabel *frame() const;

    DemoWindow *m_window = nullptr;
    Ui_Updater m_ui;
};

void tst_BackgroundFrame::init()
{
    m_window = new DemoWindow;
    m_ui = Ui_Updater();
    m_ui.setupUi(m_window);
}

void tst_BackgroundFrame::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

QLabel *tst_BackgroundFrame::frame() const
{
    return m_ui.centralWidget->findChild<QLabel *>(QString::fromLatin1(backgroundFrameName));
}

void tst_BackgroundFrame::labelSitsUnderEveryWidget()
{
    installBackgroundFrame(m_ui.centralWidget);
    QLabel *label = frame();
    QVERIFY(label);
    QCOMPARE(label->objectName(), QStringLiteral("velkarisFrame"));
    QCOMPARE(label->parentWidget(), m_ui.centralWidget);
    QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(m_ui.centralWidget->size(), QSize(960, 640));
    QCOMPARE(label->geometry(), QRect(0, 0, 960, 640));
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(960, 640));

    QObject *lowest = nullptr;
    for (QObject *child : m_ui.centralWidget->children()) {
        if (child->isWidgetType()) {
            lowest = child;
            break;
        }
    }
    QCOMPARE(lowest, label);
}

void tst_BackgroundFrame::pixmapCarriesThePictureAlpha()
{
    installBackgroundFrame(m_ui.centralWidget);
    const QImage composed
        = frame()->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(composed.hasAlphaChannel());

    // Outside the picture's outline (columns 19..1519, rows 11..983 of the 1536x1024
    // picture, so about x 12..949 and y 7..614 here) the window stays see-through.
    for (const QPoint corner : {QPoint(0, 0), QPoint(959, 0), QPoint(0, 639), QPoint(959, 639),
                                QPoint(5, 320), QPoint(955, 320), QPoint(480, 2), QPoint(480, 630)})
        QCOMPARE(qAlpha(composed.pixel(corner)), 0);
    // Under the news view and the start button it is solid.
    for (const QPoint inside : {QPoint(650, 300), QPoint(480, 537), QPoint(200, 250)})
        QCOMPARE(qAlpha(composed.pixel(inside)), 255);

    // The mask the overlay is clipped to is the opaque area.
    const QRegion clip(frame()->pixmap(Qt::ReturnByValue).mask());
    QVERIFY(clip.contains(QPoint(650, 300)));
    QVERIFY(!clip.contains(QPoint(0, 0)));
}

void tst_BackgroundFrame::pressOnUncoveredPictureDragsWindow()
{
    installBackgroundFrame(m_ui.centralWidget);
    m_window->move(50, 40);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    // (200, 420) lies on the painted illustration, covered by no form widget; the
    // press travels through the platform window to whatever widget is under it.
    const QPoint point(200, 420);
    QCOMPARE(m_window->childAt(point), m_ui.centralWidget);
    const QPoint start = m_window->pos();
    QWindow *handle = m_window->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseMove(handle, point + QPoint(33, -21));
    QTRY_COMPARE(m_window->pos(), start + QPoint(33, -21));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, point);
}

void tst_BackgroundFrame::compositionSetsIconTitleAndResolution()
{
    m_ui.rbtnResolution800->setChecked(true);
    QLabel *label = composeWindow(m_window, &m_ui);
    QCOMPARE(label, frame());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Velkaris"));
    QVERIFY(m_ui.rbtnResolution1024->isChecked());
    QVERIFY(!m_window->windowIcon().isNull());
}

void tst_BackgroundFrame::compositionRefusesWindowWithoutPicture()
{
    // A window of no size gives the frame a null pixmap: nothing may be shown.
    m_window->resize(0, 0);
    QCOMPARE(composeWindow(m_window, &m_ui), nullptr);
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_window->findChildren<QTimer *>().isEmpty());
}

QTEST_MAIN(tst_BackgroundFrame)
#include "tst_backgroundframe.moc"
