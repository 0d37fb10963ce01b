/*
 * Builds the launcher's Updater form in code, in the shape of generated UI code. setupUi creates
 * every child of the central widget at fixed pixel positions in a 960 × 640 window, sets palettes
 * and fonts, and stacks the children; it then calls retranslateUi and connects slots by name.
 * retranslateUi applies every style sheet as well as every text through
 * QCoreApplication::translate in the "Updater" context, so a translation can restyle the form too.
 * Several members are created hidden, some only 1 × 1 at the origin. The helpers in the anonymous
 * namespace build the repeated palettes, fonts and children.
 */
#include "updaterform.h"

#include "formstyles.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QWebView>

namespace {

// Every lookup here uses the context "Updater" and no disambiguation. With no translator loaded,
// or no entry for the text, translate returns the source text decoded as UTF-8, which is how the
// Vietnamese labels and the style sheets pass straight through.
QString tr(const char *sourceText)
{
    return QCoreApplication::translate("Updater", sourceText, nullptr);
}

// One warm colour for window, plain and button text in the Active, Inactive and Disabled groups,
// so the palette gives the status labels the same colour when the window loses focus or a label is
// disabled.
QPalette statusPalette()
{
    QPalette palette;
    QBrush brush(QColor(244, 207, 143, 255));
    brush.setStyle(Qt::SolidPattern);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::WindowText, brush);
        palette.setBrush(group, QPalette::Text, brush);
        palette.setBrush(group, QPalette::ButtonText, brush);
    }
    return palette;
}

// Base is a NoBrush in every group, so the browser's text area fills no background. Disabled text
// is dimmed to grey while BrightText stays light. Only the two hidden text browsers use this
// palette.
QPalette browserPalette()
{
    const QBrush light(QColor(202, 202, 202, 255), Qt::SolidPattern);
    const QBrush buttonText(QColor(200, 200, 200, 255), Qt::SolidPattern);
    const QBrush dimmed(QColor(120, 120, 120, 255), Qt::SolidPattern);
    const QBrush noBase(QColor(0, 0, 0, 255), Qt::NoBrush);

    QPalette palette;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setBrush(group, QPalette::WindowText, light);
        palette.setBrush(group, QPalette::Text, light);
        palette.setBrush(group, QPalette::BrightText, light);
        palette.setBrush(group, QPalette::ButtonText, buttonText);
        palette.setBrush(group, QPalette::Base, noBase);
    }
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, dimmed);
    palette.setBrush(QPalette::Disabled, QPalette::Text, dimmed);
    palette.setBrush(QPalette::Disabled, QPalette::BrightText, light);
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, dimmed);
    palette.setBrush(QPalette::Disabled, QPalette::Base, noBase);
    return palette;
}

QFont sizedFont(int pointSize)
{
    QFont font;
    font.setPointSize(pointSize);
    return font;
}

// Any size of zero or less, including the default -1, keeps the default font's size and only makes
// it bold.
QFont boldFont(int pointSize = -1)
{
    QFont font;
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(true);
    font.setWeight(QFont::Bold);
    return font;
}

QFont normalFont()
{
    QFont font;
    font.setBold(false);
    font.setWeight(QFont::Normal);
    return font;
}

// The hidden current-file bar keeps the thin face of the old skin: weight 9 sits below
// QFont::Normal on Qt's 0..99 scale and is set last, after bold was switched off.
QFont thinFont()
{
    QFont font;
    font.setFamily(QStringLiteral("MS Shell Dlg 2"));
    font.setPointSize(8);
    font.setBold(false);
    font.setItalic(false);
    font.setWeight(9);
    return font;
}

// sizePolicy is the caller's object and is modified: its height-for-width flag is overwritten with
// the browser's own before the policy is applied. Each browser ends up 1 × 1, frameless, without
// scroll bars and hidden.
void setupTextBrowser(QTextBrowser *browser, QSizePolicy &sizePolicy)
{
    sizePolicy.setHeightForWidth(browser->sizePolicy().hasHeightForWidth());
    browser->setSizePolicy(sizePolicy);
    browser->setPalette(browserPalette());
    browser->setFont(sizedFont(10));
    browser->setFrameShape(QFrame::NoFrame);
    browser->setLineWidth(0);
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setVisible(false);
}

// Widget needs a constructor taking the parent, which then owns it. The object name set here is
// what connectSlotsByName later matches against on_<name>_<signal> slots. The geometry is absolute
// in the central widget's coordinates, and no layout moves it.
template<typename Widget>
Widget *createChild(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// The old skin's leftover labels: hidden for good, with sheets naming pictures that
// were never part of this skin.
QLabel *createLeftoverLabel(QWidget *parent, const char *name, const char *styleSheet)
{
    // A 1 × 1 widget at the origin, hidden from the start; nothing in this file shows it again.
    auto *label = createChild<QLabel>(parent, name, QRect(0, 0, 1, 1));
    label->setStyleSheet(QString::fromUtf8(styleSheet));
    label->setVisible(false);
    return label;
}

} // namespace

void Ui_Updater::setupUi(QMainWindow *Updater)
{
    // A name the caller already gave the window is kept.
    if (Updater->objectName().isEmpty())
        Updater->setObjectName(QStringLiteral("Updater"));
    // While this window is shown, input to every other window of the application is blocked.
    Updater->setWindowModality(Qt::ApplicationModal);
    Updater->resize(960, 640);
    // Point size 6 propagates to every child that gets neither its own font below nor a font from
    // its style sheet.
    Updater->setFont(sizedFont(6));
    Updater->setMouseTracking(true);
    Updater->setContextMenuPolicy(Qt::NoContextMenu);
    QIcon icon;
    icon.addFile(QStringLiteral(":/theme/icon.png"), QSize(), QIcon::Normal, QIcon::Off);
    Updater->setWindowIcon(icon);
    // An empty sheet clears any style sheet the window carried before setupUi.
    Updater->setStyleSheet(QString::fromUtf8(""));
    Updater->setAnimated(true);

    centralWidget = new QWidget(Updater);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    // A fixed policy: the central widget keeps its size hint rather than stretching. The same
    // object is reused for both text browsers below.
    QSizePolicy sizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    sizePolicy.setHorizontalStretch(0);
    sizePolicy.setVerticalStretch(0);
    sizePolicy.setHeightForWidth(centralWidget->sizePolicy().hasHeightForWidth());
    centralWidget->setSizePolicy(sizePolicy);

    // The status rows sit under the total bar, and all three span x 439–866: the bar at y 435–450,
    // lblUpdateMsg1 at 453–468 and this row at 469–484. Only this row is right-aligned.
    lblUpdateMsg2 = createChild<QLabel>(centralWidget, "lblUpdateMsg2", QRect(439, 469, 428, 16));
    lblUpdateMsg2->setPalette(statusPalette());
    lblUpdateMsg2->setFont(boldFont(8));
    lblUpdateMsg2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    releaseNotes = createChild<QTextBrowser>(centralWidget, "releaseNotes", QRect(0, 0, 1, 1));
    setupTextBrowser(releaseNotes, sizePolicy);
    streamedMessages
        = createChild<QTextBrowser>(centralWidget, "streamedMessages", QRect(0, 0, 1, 1));
    setupTextBrowser(streamedMessages, sizePolicy);

    // The start button is 189 × 53, and its box begins 9 pixels above the action buttons' row at y
    // 520.
    btnStartGame
        = createChild<QPushButton>(centralWidget, "btnStartGame", QRect(386, 511, 189, 53));
    btnStartGame->setFont(boldFont(12));
    btnStartGame->setCursor(QCursor(Qt::PointingHandCursor));

    lblUpdateMsg1 = createChild<QLabel>(centralWidget, "lblUpdateMsg1", QRect(439, 453, 428, 16));
    lblUpdateMsg1->setPalette(statusPalette());
    lblUpdateMsg1->setFont(boldFont(8));

    // The action buttons share one row at y 520, 38 high: Auto PK at x 86–214, Auto Train at
    // 235–366, Cấu Hình at 594–732 and this one at 755–882. The start button fills x 386–574
    // between them.
    btnStartStop
        = createChild<QPushButton>(centralWidget, "btnStartStop", QRect(755, 520, 128, 38));
    btnStartStop->setEnabled(true);
    btnStartStop->setFont(boldFont());
    btnStartStop->setCursor(QCursor(Qt::PointingHandCursor));

    // Both corner buttons are 30 × 30 at y 89. btnHide covers x 821–850, and this one starts 8
    // pixels to its right at 859.
    btnExit = createChild<QPushButton>(centralWidget, "btnExit", QRect(859, 89, 30, 30));
    btnExit->setEnabled(true);
    btnExit->setFont(boldFont());
    btnExit->setCursor(QCursor(Qt::PointingHandCursor));

    webView = createChild<QWebView>(centralWidget, "webView", QRect(448, 233, 417, 135));
    webView->setUrl(QUrl(QStringLiteral("about:blank")));

    btnHide = createChild<QPushButton>(centralWidget, "btnHide", QRect(821, 89, 30, 30));
    btnHide->setEnabled(true);
    btnHide->setFont(boldFont());
    btnHide->setCursor(QCursor(Qt::PointingHandCursor));

    btnBatAuto = createChild<QPushButton>(centralWidget, "btnBatAuto", QRect(235, 520, 132, 38));
    btnBatAuto->setCursor(QCursor(Qt::PointingHandCursor));

    // The range stays at the default 0–100, which matches the totals the demo writes. Its
    // percentage text is hidden, so only the chunk shows.
    downloadProgress_Total = createChild<QProgressBar>(centralWidget, "downloadProgress_Total",
                                                       QRect(439, 435, 428, 16));
    downloadProgress_Total->setFocusPolicy(Qt::NoFocus);
    downloadProgress_Total->setValue(0);
    downloadProgress_Total->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    downloadProgress_Total->setTextVisible(false);
    downloadProgress_Total->setOrientation(Qt::Horizontal);
    downloadProgress_Total->setInvertedAppearance(false);
    downloadProgress_Total->setTextDirection(QProgressBar::TopToBottom);

    // Hidden from the start. Its percentage text is enabled, but its style sheet colours that text
    // transparent.
    downloadProgress_Current = createChild<QProgressBar>(centralWidget, "downloadProgress_Current",
                                                         QRect(140, 515, 310, 10));
    downloadProgress_Current->setFont(thinFont());
    downloadProgress_Current->setFocusPolicy(Qt::NoFocus);
    downloadProgress_Current->setLayoutDirection(Qt::LeftToRight);
    downloadProgress_Current->setAutoFillBackground(false);
    downloadProgress_Current->setValue(0);
    downloadProgress_Current->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    downloadProgress_Current->setTextVisible(true);
    downloadProgress_Current->setOrientation(Qt::Horizontal);
    downloadProgress_Current->setInvertedAppearance(false);
    downloadProgress_Current->setVisible(false);

    // Both radio buttons have centralWidget as parent and are auto-exclusive, so checking the
    // small window unchecks this one. The large window is the initial choice.
    rbtnResolution1024
        = createChild<QRadioButton>(centralWidget, "rbtnResolution1024", QRect(455, 392, 207, 30));
    rbtnResolution1024->setChecked(true);
    rbtnResolution1024->setCursor(QCursor(Qt::PointingHandCursor));

    rbtnResolution800
        = createChild<QRadioButton>(centralWidget, "rbtnResolution800", QRect(674, 392, 198, 30));
    rbtnResolution800->setCursor(QCursor(Qt::PointingHandCursor));

    btnOpenConfigDlg
        = createChild<QPushButton>(centralWidget, "btnOpenConfigDlg", QRect(594, 520, 139, 38));
    btnOpenConfigDlg->setEnabled(true);
    btnOpenConfigDlg->setFont(normalFont());
    btnOpenConfigDlg->setCursor(QCursor(Qt::PointingHandCursor));

    toolButton_fan_1 = createChild<QLabel>(centralWidget, "toolButton_fan_1", QRect(0, 0, 1, 1));
    toolButton_fan_1->setVisible(false);

    // Both process captions are push buttons that are placed but hidden. retranslateUi still gives
    // them text and a link-like sheet.
    lblCurrentProcess
        = createChild<QPushButton>(centralWidget, "lblCurrentProcess", QRect(72, 514, 62, 16));
    lblCurrentProcess->setVisible(false);

    lblTotalProcess
        = createChild<QPushButton>(centralWidget, "lblTotalProcess", QRect(190, 490, 52, 12));
    lblTotalProcess->setVisible(false);

    label = createLeftoverLabel(centralWidget, "label",
                                "QLabel\n{\n\tmargin:0;\n\tborder :0;\n border-radius: 10px;\n}");

    btnOpenAutoPK
        = createChild<QPushButton>(centralWidget, "btnOpenAutoPK", QRect(86, 520, 129, 38));
    btnOpenAutoPK->setEnabled(true);
    btnOpenAutoPK->setFont(normalFont());
    btnOpenAutoPK->setCursor(QCursor(Qt::PointingHandCursor));

    tia2 = createLeftoverLabel(centralWidget, "tia2",
                               "QLabel { \nbackground: url(:/data/Res/UI_HALVENMOOR/tia2.png);\n"
                               "background-repeat: no-repeat;\ncolor: #f4cf8f;\n }");
    since = createLeftoverLabel(centralWidget, "since",
                                "image:url(:/data/Res/UI_HALVENMOOR/banquyen.png)");
    tia1 = createLeftoverLabel(centralWidget, "tia1",
                               "QLabel { \nbackground: url(:/data/Res/UI_HALVENMOOR/tia1.png);\n"
                               "background-repeat: no-repeat;\ncolor: #f4cf8f;\n }");
    since_2 = createLeftoverLabel(centralWidget, "since_2",
                                  "image:url(:/data/Res/UI_HALVENMOOR/since.png)");

    // The window takes ownership of centralWidget and, through it, of every child created above.
    Updater->setCentralWidget(centralWidget);

    // Stack the children in creation order, since_2 on top.
    QWidget *const creationOrder[] = {lblUpdateMsg2,
                                      releaseNotes,
                                      streamedMessages,
                                      btnStartGame,
                                      lblUpdateMsg1,
                                      btnStartStop,
                                      btnExit,
                                      webView,
                                      btnHide,
                                      btnBatAuto,
                                      downloadProgress_Total,
                                      downloadProgress_Current,
                                      rbtnResolution1024,
                                      rbtnResolution800,
                                      btnOpenConfigDlg,
                                      toolButton_fan_1,
                                      lblCurrentProcess,
                                      lblTotalProcess,
                                      label,
                                      btnOpenAutoPK,
                                      tia2,
                                      since,
                                      tia1,
                                      since_2};
    for (QWidget *widget : creationOrder)
        widget->raise();

    // This call must follow the creation of every member, since retranslateUi dereferences each of
    // them. It also supplies every style sheet, so the form is unstyled until it runs.
    retranslateUi(Updater);

    // This comes last, once every object name is set, so each on_<objectName>_<signal> slot of the
    // window finds its child.
    QMetaObject::connectSlotsByName(Updater);
}

// Can be run again, for instance on a language change. It rewrites every sheet and text, replacing
// any sheet other code put on these widgets. It also empties both status labels until something
// such as advanceDemoUpdate writes them again.
void Ui_Updater::retranslateUi(QMainWindow *Updater)
{
    Updater->setWindowTitle(tr("Velkaris"));
    centralWidget->setStyleSheet(tr(centralWidgetStyle));
    lblUpdateMsg2->setStyleSheet(tr(statusLabelStyle));
    lblUpdateMsg2->setText(QString());
    btnStartGame->setStyleSheet(tr(startButtonStyle));
    btnStartGame->setText(tr("Bắt Đầu"));
    lblUpdateMsg1->setStyleSheet(tr(statusLabelStyle));
    lblUpdateMsg1->setText(QString());
    btnStartStop->setStyleSheet(tr(actionButtonStyle));
    btnStartStop->setText(tr("Chạy Lại"));
    btnExit->setStyleSheet(tr(cornerButtonStyle));
    btnExit->setText(tr("×"));
    webView->setStyleSheet(tr(webViewStyle));
    btnHide->setStyleSheet(tr(cornerButtonStyle));
    btnHide->setText(tr("−"));
    btnBatAuto->setStyleSheet(tr(actionButtonStyle));
    btnBatAuto->setText(tr("Auto Train"));
    downloadProgress_Total->setStyleSheet(tr(totalBarStyle));
    // %p is the value as a percentage of the range; this bar hides its text, so the format does
    // not show.
    downloadProgress_Total->setFormat(tr("%p%"));
    downloadProgress_Current->setStyleSheet(tr(currentBarStyle));
    downloadProgress_Current->setFormat(tr("%p%"));
    rbtnResolution1024->setStyleSheet(tr(resolutionRadioStyle));
    rbtnResolution1024->setText(tr("CỬA SỔ GAME LỚN"));
    rbtnResolution800->setStyleSheet(tr(resolutionRadioStyle));
    rbtnResolution800->setText(tr("CỬA SỔ GAME NHỎ"));
    btnOpenConfigDlg->setStyleSheet(tr(actionButtonStyle));
    btnOpenConfigDlg->setText(tr("Cấu Hình"));
    toolButton_fan_1->setText(QString());
    lblCurrentProcess->setStyleSheet(tr(linkButtonStyle));
    lblCurrentProcess->setText(tr("Hiện tại"));
    lblTotalProcess->setStyleSheet(tr(linkButtonStyle));
    lblTotalProcess->setText(tr("Toàn bộ"));
    label->setText(QString());
    btnOpenAutoPK->setStyleSheet(tr(actionButtonStyle));
    btnOpenAutoPK->setText(tr("Auto PK"));
    tia2->setText(QString());
    since->setText(QString());
    tia1->setText(QString());
    since_2->setText(QString());
}
