#pragma once

class QLabel;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QWebView;
class QWidget;

// The form "Updater": the launcher's widget tree at fixed pixel positions on a
// 960x640 window. The members are non-owning; the widgets belong to the window.
// Some names do not tell the class (lblCurrentProcess is a push button,
// toolButton_fan_1 a label): they follow the skin the form was drawn for.
class Ui_Updater
{
public:
    QWidget *centralWidget = nullptr;
    QLabel *lblUpdateMsg2 = nullptr;
    QTextBrowser *releaseNotes = nullptr;
    QTextBrowser *streamedMessages = nullptr;
    QPushButton *btnStartGame = nullptr;
    QLabel *lblUpdateMsg1 = nullptr;
    QPushButton *btnStartStop = nullptr;
    QPushButton *btnExit = nullptr;
    QWebView *webView = nullptr;
    QPushButton *btnHide = nullptr;
    QPushButton *btnBatAuto = nullptr;
    QProgressBar *downloadProgress_Total = nullptr;
    QProgressBar *downloadProgress_Current = nullptr;
    QRadioButton *rbtnResolution1024 = nullptr;
    QRadioButton *rbtnResolution800 = nullptr;
    QPushButton *btnOpenConfigDlg = nullptr;
    QLabel *toolButton_fan_1 = nullptr;
    QPushButton *lblCurrentProcess = nullptr;
    QPushButton *lblTotalProcess = nullptr;
    QLabel *label = nullptr;
    QPushButton *btnOpenAutoPK = nullptr;
    QLabel *tia2 = nullptr;
    QLabel *since = nullptr;
    QLabel *tia1 = nullptr;
    QLabel *since_2 = nullptr;

    void setupUi(QMainWindow *Updater);
    void retranslateUi(QMainWindow *Updater);
};
