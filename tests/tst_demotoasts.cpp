// The demonstration's toasts and its options dialog, on the composed window.

#include "demotoasts.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWebView>
#include <QtTest>

#include <functional>

namespace {

QWidget *visibleTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// A pointer move over widget, without a button held, as the platform would send it.
void sendMouseMove(QWidget *widget, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A tip still on screen would be reused with the widget it was first made for.
void dropTips()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label"))
            delete widget;
    }
}

// What the dialog looked like while it was open.
struct DialogSeen
{
    QString title;
    QWidget *parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    bool frameless = true;
    QString styleSheet;
    QStringList widgets; // "class: text [checked]" in layout order
    int ticksWhileOpen = 0;
    bool currentBarMoved = false;
};

QString describe(QWidget *widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(": ");
    if (auto *label = qobject_cast<QLabel *>(widget))
        return text + label->text();
    auto *button = qobject_cast<QAbstractButton *>(widget);
    text += button->text();
    if (button->isCheckable())
        text += button->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
    return text;
}

// Runs act on the dialog once it is up, from inside its own modal loop.
void whenDialogOpens(const std::function<void(QDialog *)> &act, int triesLeft = 200)
{
    QTimer::singleShot(10, [act, triesLeft]() {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            act(dialog);
        else if (triesLeft > 0)
            whenDialogOpens(act, triesLeft - 1);
    });
}

QAbstractButton *dialogButton(QDialog *dialog, const QString &text)
{
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

class tst_DemoToasts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void toastPointAboveAnchor_data();
    void toastPointAboveAnchor();
    void buttonToasts_data();
    void buttonToasts();
    void optionsDialog();
    void optionsDialogReopensFresh();

private:
    void openAndInspectDialog(DialogSeen &seen, const std::function<void(QDialog *)> &close);

    DemoWindow *m_window = nullptr;
    Ui_Updater m_ui;
};

void tst_DemoToasts::init()
{
    dropTips();
    m_window = new DemoWindow;
    m_ui = Ui_Updater();
    m_ui.setupUi(m_window);
    QVERIFY(testsupport::showComposed(m_window, &m_ui));
}

void tst_DemoToasts::cleanup()
{
    dropTips();
    delete m_window;
    m_window = nullptr;
}

void tst_DemoToasts::toastPointAboveAnchor_data()
{
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("Auto Train, even width") << "btnBatAuto" << QPoint(66, -12);
    QTest::newRow("Auto PK, odd width rounds down") << "btnOpenAutoPK" << QPoint(64, -12);
    QTest::newRow("news view") << "webView" << QPoint(208, -12);
    QTest::newRow("start button") << "btnStartGame" << QPoint(94, -12);
}

void tst_DemoToasts::toastPointAboveAnchor()
{
    QFETCH(QString, anchor);
    QFETCH(QPoint, point);
    QCOMPARE(toastPoint(m_window->findChild<QWidget *>(anchor)), point);
}

void tst_DemoToasts::buttonToasts_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("text");
    QTest::newRow("Auto Train") << "btnBatAuto"
                                << QStringLiteral("DEMO · Auto luyện công đã sẵn sàng");
    QTest::newRow("Auto PK") << "btnOpenAutoPK" << QStringLiteral("DEMO · Auto PK đã sẵn sàng");
    QTest::newRow("start button") << "btnStartGame"
                                  << QStringLiteral(
                                         "Trình diễn vào game — nhấn CẬP NHẬT để chạy lại");
}

void tst_DemoToasts::buttonToasts()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, text);

    // Away from the screen's origin, so window and screen coordinates differ.
    m_window->move(40, 30);
    auto *anchor = m_window->findChild<QPushButton *>(buttonName);
    QElapsedTimer shown;
    QTest::mouseClick(anchor, Qt::LeftButton);
    shown.start();
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
    // The tip belongs to the main window, not to the button that placed it.
    QWidget *tip = visibleTip();
    QVERIFY(tip);
    QCOMPARE(tip->parentWidget(), m_window);

    // Where the toolkit puts a tip asked for 12 pixels above the anchor's middle.
    const QPoint placed = tip->pos();
    dropTips();
    QToolTip::showText(anchor->mapToGlobal(QPoint(anchor->width() / 2, -12)), text, m_window,
                       m_window->rect());
    QVERIFY(visibleTip());
    QCOMPARE(placed, visibleTip()->pos());
    dropTips();

    QTest::mouseClick(anchor, Qt::LeftButton);
    shown.start();
    // The pointer may roam the whole window: the tip stays while it is anywhere inside,
    // far from the anchor too, and goes once it leaves the window.
    sendMouseMove(m_window, QPoint(3, 3));
    sendMouseMove(m_window, QPoint(m_window->width() - 3, m_window->height() - 3));
    QTest::qWait(400);
    QVERIFY(QToolTip::isVisible());
    // Left alone, it goes after two and a half seconds (the toolkit's timer may end it a
    // few per cent early); the window carries on.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 6000);
    const qint64 displayed = shown.elapsed();
    QVERIFY2(displayed >= 2300 && displayed <= 2900, qPrintable(QString::number(displayed)));
    QVERIFY(m_window->isVisible());

    QTest::mouseClick(anchor, Qt::LeftButton);
    QVERIFY(QToolTip::isVisible());
    sendMouseMove(m_window, QPoint(m_window->width() + 5, 10));
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 1000);
}

void tst_DemoToasts::openAndInspectDialog(DialogSeen &seen,
                                          const std::function<void(QDialog *)> &close)
{
    QPointer<QDialog> opened;
    QTimer *timer = testsupport::stepTimer(m_window);
    whenDialogOpens([&](QDialog *dialog) {
        opened = dialog;
        seen.title = dialog->windowTitle();
        seen.parent = dialog->parentWidget();
        seen.modality = dialog->windowModality();
        seen.frameless = dialog->windowFlags().testFlag(Qt::FramelessWindowHint);
        seen.styleSheet = dialog->styleSheet();
        for (int i = 0; i < dialog->layout()->count(); ++i)
            seen.widgets << describe(dialog->layout()->itemAt(i)->widget());

        // The run goes on behind the dialog.
        const int currentAtOpen = m_ui.downloadProgress_Current->value();
        QSignalSpy ticks(timer, &QTimer::timeout);
        QTest::qWait(400);
        seen.ticksWhileOpen = ticks.count();
        seen.currentBarMoved = m_ui.downloadProgress_Current->value() != currentAtOpen;
        close(dialog);
    });
    QTest::mouseClick(m_ui.btnOpenConfigDlg, Qt::LeftButton);
    // The click returns only once the dialog is closed, and nothing of it is left.
    QVERIFY(!seen.title.isEmpty());
    QVERIFY(opened.isNull());
}

void tst_DemoToasts::optionsDialog()
{
    DialogSeen seen;
    openAndInspectDialog(seen, [](QDialog *dialog) {
        QTest::mouseClick(dialogButton(dialog, QStringLiteral("Đồng ý")), Qt::LeftButton);
    });
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(seen.title, QStringLiteral("Tùy chọn · Demo"));
    QCOMPARE(seen.parent, m_window);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(!seen.frameless);
    QCOMPARE(seen.styleSheet,
             QStringLiteral("QDialog{background:#182426;} QLabel,QCheckBox{color:#ecdbb2;"
                            "padding:8px;} QPushButton{padding:10px;background:#b98c42;"
                            "color:#181a16;}"));
    const QStringList widgets = {
        QStringLiteral("QLabel: THIẾT LẬP TRÌNH DIỄN"),
        QStringLiteral("QCheckBox: Âm thanh giao diện [x]"),
        QStringLiteral("QCheckBox: Tự động vào game sau cập nhật [ ]"),
        QStringLiteral("QLabel: Các tùy chọn chỉ minh họa, không ghi cấu hình game."),
        QStringLiteral("QPushButton: Đồng ý"),
    };
    QCOMPARE(seen.widgets, widgets);
    QVERIFY2(seen.ticksWhileOpen >= 2, qPrintable(QString::number(seen.ticksWhileOpen)));
    QVERIFY(seen.currentBarMoved);
    QVERIFY(testsupport::stepTimer(m_window)->isActive());
}

void tst_DemoToasts::optionsDialogReopensFresh()
{
    // First opening: flip both boxes, then accept.
    DialogSeen first;
    openAndInspectDialog(first, [](QDialog *dialog) {
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            box->toggle();
        QTest::mouseClick(dialogButton(dialog, QStringLiteral("Đồng ý")), Qt::LeftButton);
    });
    if (QTest::currentTestFailed())
        return;
    // Second opening starts as the first did; closing it another way ends it as well.
    DialogSeen seen;
    openAndInspectDialog(seen, [](QDialog *dialog) { dialog->close(); });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(seen.widgets.value(1), QStringLiteral("QCheckBox: Âm thanh giao diện [x]"));
    QCOMPARE(seen.widgets.value(2), QStringLiteral("QCheckBox: Tự động vào game sau cập nhật [ ]"));
    QVERIFY(m_window->isVisible());
}

QTEST_MAIN(tst_DemoToasts)
#include "tst_demotoasts.moc"
