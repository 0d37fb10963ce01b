// Composing the launcher window: the overlay on the background label, the button
// styles kept across the demo set-up, the final news page, resolution and title.

#include "backgroundframe.h"
#include "composition.h"
#include "demostyles.h"
#include "demowindow.h"
#include "formstyles.h"
#include "launcherpreviewmotion.h"
#include "updaterform.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

// Each test function gets a new DemoWindow with the form set up on it by init, and cleanup deletes
// it, so nothing composed in one test reaches the next.
class tst_Composition : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void overlayOnBackgroundLabel();
    void buttonWithoutFormSheetKeepsDemoSheet();
    void finalTitleResolutionAndNewsPage();
    void windowShapeIsTheVisiblePicture();
    void windowKeepsItsSize();

private:
    DemoWindow *m_window = nullptr;
    Ui_Updater m_ui;
};

void tst_Composition::init()
{
    m_window = new DemoWindow;
    // Assigning a fresh form object first leaves no member pointing into the window the previous
    // cleanup deleted; setupUi then points the members at the new window's widgets.
    m_ui = Ui_Updater();
    m_ui.setupUi(m_window);
}

void tst_Composition::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

// composeWindow returns the background label, named backgroundFrameName; findChildren searches
// recursively, so a count of one also means the LauncherPreviewMotion overlay carries no child
// widgets of its own.
void tst_Composition::overlayOnBackgroundLabel()
{
    QLabel *frame = composeWindow(m_window, &m_ui);
    QVERIFY(frame);
    QCOMPARE(frame->objectName(), QString::fromLatin1(backgroundFrameName));

    const QList<QWidget *> children = frame->findChildren<QWidget *>();
    QCOMPARE(children.size(), 1);
    QVERIFY(dynamic_cast<LauncherPreviewMotion *>(children.first()));
}

void tst_Composition::buttonWithoutFormSheetKeepsDemoSheet()
{
    // With this one button's sheet cleared before composing, composition has no form sheet to put
    // back for it, so the demo set-up's sheet remains: demoButtonStyle with %1 and %2 filled by
    // the text colour and the accent.
    m_ui.btnOpenAutoPK->setStyleSheet(QString());
    QVERIFY(composeWindow(m_window, &m_ui));

    QCOMPARE(m_ui.btnOpenAutoPK->styleSheet(),
             QString::fromLatin1(demoButtonStyle)
                 .arg(QStringLiteral("#f4dfb3"), QStringLiteral("#deb15d")));
    // Its neighbours with a form sheet show the form's look again.
    QCOMPARE(m_ui.btnBatAuto->styleSheet(), QString::fromUtf8(actionButtonStyle));
    QCOMPARE(m_ui.btnStartGame->styleSheet(), QString::fromUtf8(startButtonStyle));
}

void tst_Composition::finalTitleResolutionAndNewsPage()
{
    // Checking 800 first proves that composition picks 1024 itself rather than keeping the form's
    // choice; the final title replaces the demo set-up's own.
    m_ui.rbtnResolution800->setChecked(true);
    QVERIFY(composeWindow(m_window, &m_ui));

    QCOMPARE(m_window->windowTitle(), QStringLiteral("Velkaris"));
    QVERIFY(m_ui.rbtnResolution1024->isChecked());
    QVERIFY(!m_ui.rbtnResolution800->isChecked());

    QWebFrame *news = m_ui.webView->page()->mainFrame();
    // The news list may fill in after composeWindow returns, so the count is polled until it
    // reaches four items or the QTRY timeout ends.
    QTRY_COMPARE(news->findAllElements(QStringLiteral("li")).count(), 4);
    QCOMPARE(news->findFirstElement(QStringLiteral("style")).toPlainText(),
             QStringLiteral("body{margin:0;background:transparent;color:#fff0d5;font:14px Georgia;}"
                            "ul{margin:0;padding:0;list-style:none;}"
                            "li{border-bottom:1px solid #8b7565;}"
                            "a{display:block;padding:5px 6px;color:#fff0d5;text-decoration:none;}"
                            "a:hover{background:rgba(166,105,62,.18);}small{float:right;}"
                            "b{color:#b25d30;margin-right:8px;}"));
    QVERIFY(!news->toPlainText().contains(QLatin1String("Giftcode")));
}

void tst_Composition::windowShapeIsTheVisiblePicture()
{
    // The rule: a pixel is inside the window's mask exactly when its alpha in the label's picture
    // is above zero, so even an alpha of 1 on a soft edge must be inside.
    QLabel *frame = composeWindow(m_window, &m_ui);
    QVERIFY(frame);
    const QImage picture
        = frame->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), m_window->size());

    // Paint the shape to compare it pixel by pixel; QRegion::contains per pixel is slow.
    QImage shape(picture.size(), QImage::Format_ARGB32);
    // Outside the clip the image stays transparent and inside it becomes opaque black, so a
    // nonzero alpha in shape marks a mask pixel.
    shape.fill(Qt::transparent);
    {
        QPainter painter(&shape);
        painter.setClipRegion(m_window->mask());
        painter.fillRect(shape.rect(), Qt::black);
    }

    int softEdge = 0;
    int transparent = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            const bool inShape = qAlpha(shape.pixel(x, y)) != 0;
            if (inShape != (alpha > 0))
                QFAIL(qPrintable(
                    QStringLiteral("pixel %1,%2 with alpha %3 is %4 the shape")
                        .arg(x)
                        .arg(y)
                        .arg(alpha)
                        .arg(inShape ? QStringLiteral("inside") : QStringLiteral("outside"))));
            // Alpha 1..127 is where a mask built at half opacity would differ from this rule, so
            // the check below requires some such pixels to exist.
            softEdge += alpha > 0 && alpha < 128;
            transparent += alpha == 0;
        }
    }
    // Both kinds of pixel the shape must get right are really there.
    QVERIFY(softEdge > 0);
    // More than a tenth see-through: for 960x640 that is over 61 440 pixels.
    QVERIFY(transparent > picture.width() * picture.height() / 10);
}

void tst_Composition::windowKeepsItsSize()
{
    QVERIFY(composeWindow(m_window, &m_ui));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    // What a window manager's resize would ask for; equal limits tell it not to offer one.
    m_window->resize(710, 490);
    // resize is held within minimumSize and maximumSize, so with both equal the 710x490 request
    // leaves 960x640.
    QCOMPARE(m_window->size(), QSize(960, 640));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
}

QTEST_MAIN(tst_Composition)
#include "tst_composition.moc"
