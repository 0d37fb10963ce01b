// The window under review: with "--tavrin-review" among the application's arguments it
// is shown at opacity 0 without taking the focus, and gets its review driver.

#include "demowindow.h"
#include "tavrinpreviewreview.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <vector>

class tst_ReviewMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowIsInvisibleAndNeverActivated();
    void driverArrivesOnceEventsRun();

private:
    QTemporaryDir m_folder;
    QString m_startFolder;
};

void tst_ReviewMode::initTestCase()
{
    QVERIFY(QCoreApplication::arguments().contains(QStringLiteral("--tavrin-review")));
    // The driver creates its folder in the current one.
    qunsetenv("TAVRIN_REVIEW_OUTPUT");
    m_startFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_folder.path()));
}

void tst_ReviewMode::cleanupTestCase()
{
    QDir::setCurrent(m_startFolder);
}

void tst_ReviewMode::windowIsInvisibleAndNeverActivated()
{
    DemoWindow window;
    // In effect before the first show, so not even one frame is seen.
    QCOMPARE(window.windowOpacity(), 0.0);
    QVERIFY(window.testAttribute(Qt::WA_ShowWithoutActivating));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // What the platform window is given: the compositor and the window manager act on it.
    QWindow *handle = window.windowHandle();
    QVERIFY(handle);
    QCOMPARE(handle->opacity(), 0.0);
    QCOMPARE(handle->property("_q_showWithoutActivating"), QVariant(true));
}

void tst_ReviewMode::driverArrivesOnceEventsRun()
{
    auto countDrivers = [](const QObject *window) {
        int drivers = 0;
        for (QObject *child : window->children())
            drivers += dynamic_cast<TavrinPreviewReview *>(child) != nullptr;
        return drivers;
    };

    DemoWindow window;
    QCOMPARE(countDrivers(&window), 0);
    QTRY_COMPARE(countDrivers(&window), 1);
    // Its folder waits for the first frame.
    QVERIFY(!QFileInfo::exists(m_folder.filePath(QStringLiteral("tavrin-review"))));
    // The window goes long before the driver's first step at 900 ms, taking it along.
}

// The hook reads the application's own arguments, so the option goes to the
// application object; the test runner gets the command line as it was.
int main(int argc, char **argv)
{
    std::vector<char *> arguments(argv, argv + argc);
    char reviewOption[] = "--tavrin-review";
    arguments.push_back(reviewOption);
    int applicationArgc = int(arguments.size());
    arguments.push_back(nullptr);
    QApplication application(applicationArgc, arguments.data());
    tst_ReviewMode test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reviewmode.moc"
