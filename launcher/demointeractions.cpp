/*
 * Turns the composed form into a working demonstration. styleDemoButtons and prepareNewsView set
 * the look and link handling. setupDemoInteractions then starts a repeating timer that calls
 * advanceDemoUpdate with a heap counter, which the step lambda and the restart button share. It
 * also wires each button and the news view's link signal to close, minimise, restart, game-start,
 * toast or dialog handlers. The counter is deleted when the timer is destroyed.
 */
#include "demointeractions.h"

#include "demostyles.h"
#include "demotexts.h"
#include "demotoasts.h"
#include "demoupdate.h"
#include "demowindow.h"
#include "newsview.h"
#include "updaterform.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {

void styleDemoButtons(DemoWindow *window, Ui_Updater *ui, const QString &accent)
{
    // %1 is the demo text colour and %2 the caller's accent, shown on hover; built once and shared
    // by every ordinary button.
    const QString buttonStyle
        = QString::fromLatin1(demoButtonStyle).arg(QLatin1String(demoButtonTextColour), accent);
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        // The two hidden link buttons keep their look: they are not part of the demo.
        if (button == ui->lblCurrentProcess || button == ui->lblTotalProcess)
            continue;
        button->setCursor(Qt::PointingHandCursor);
        // The start button gets its own fixed sheet; composeWindow later puts back any sheet the
        // form gave a button, while these cursors and tooltips stay.
        button->setStyleSheet(button == ui->btnStartGame ? QString::fromLatin1(demoStartButtonStyle)
                                                         : buttonStyle);
        button->setToolTip(demoText(demoButtonToolTip));
    }

    const QString radioStyle = QString::fromLatin1(demoRadioStyle).arg(accent);
    // Radio buttons get the accent and cursor but no tooltip.
    for (QRadioButton *radio : window->findChildren<QRadioButton *>()) {
        radio->setCursor(Qt::PointingHandCursor);
        radio->setStyleSheet(radioStyle);
    }
}

void prepareNewsView(QWebView *view)
{
    // This demo page is replaced by the news template when the window is composed.
    view->setHtml(demoText(demoNewsPage), QUrl());
    // Every link comes back to us as linkClicked; the web engine opens nothing.
    view->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    view->page()->mainFrame()->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    view->page()->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
}

} // namespace

void setupDemoInteractions(DemoWindow *window, Ui_Updater *ui, const QString &accent)
{
    window->setWindowTitle(demoText(interimWindowTitle));
    styleDemoButtons(window, ui, accent);
    prepareNewsView(ui->webView);

    auto *demoTimer = new QTimer(window);
    demoTimer->setProperty(demoProgressProperty, true);
    // The counter has no owner of its own: it lives exactly as long as the timer.
    auto *stepCounter = new int(0);

    // Timer ticks, the first direct call and the restart button all advance the same run through
    // the one shared counter.
    const auto step = [ui, stepCounter]() { advanceDemoUpdate(ui, stepCounter); };
    // A small copyable functor holding the window; each lambda below keeps its own copy.
    const DemoToast showDemoToast {window};

    // The timer is a child of window, so the counter is freed when the window is destroyed, and
    // never earlier.
    QObject::connect(demoTimer, &QObject::destroyed, [stepCounter]() { delete stepCounter; });
    // No context object here: the connection lasts as long as the timer, and the lambda reaches
    // the form through the captured ui pointer.
    QObject::connect(demoTimer, &QTimer::timeout, step);
    demoTimer->start(demoStepIntervalMs);
    // The first state is in place before the window is first shown.
    step();

    QObject::connect(ui->btnExit, &QAbstractButton::clicked, window, &QWidget::close);
    QObject::connect(ui->btnHide, &QAbstractButton::clicked, window, &QWidget::showMinimized);
    QObject::connect(ui->btnStartStop, &QAbstractButton::clicked, [stepCounter, demoTimer, step]() {
        restartDemoUpdate(stepCounter, demoTimer, step);
    });
    QObject::connect(ui->btnStartGame, &QAbstractButton::clicked, [ui, demoTimer, showDemoToast]() {
        simulateGameStart(ui, demoTimer, showDemoToast);
    });
    QObject::connect(ui->btnBatAuto, &QAbstractButton::clicked,
                     [ui, showDemoToast]() { showAutoTrainToast(ui, showDemoToast); });
    QObject::connect(ui->btnOpenAutoPK, &QAbstractButton::clicked,
                     [ui, showDemoToast]() { showAutoPkToast(ui, showDemoToast); });
    QObject::connect(ui->btnOpenConfigDlg, &QAbstractButton::clicked,
                     [window]() { showOptionsDialog(window); });
    // With every link delegated, any click in the news view lands here and only shows a toast; the
    // link target is ignored.
    QObject::connect(ui->webView, &QWebView::linkClicked,
                     [ui, showDemoToast]() { showNewsLinkToast(ui, showDemoToast); });
}
