#pragma once

// Style sheets of the form "Updater". They are source texts for
// QCoreApplication::translate (UTF-8, context "Updater"), hence plain char arrays.
// Most of the form stays transparent: the painted background carries the plates,
// the news panel, the bar's trough and the corner marks; these sheets add the
// texts, the hover and focus glows, the bar chunks and the radio indicators.

inline constexpr char centralWidgetStyle[]
    = "QWidget#centralWidget{background:transparent;border:0;} QLabel{color:#dfd7bf;}";

inline constexpr char statusLabelStyle[]
    = "QLabel{color:#ffedc8;background:rgba(22,15,10,170);font:11px Tahoma;padding-left:4px;}";

inline constexpr char startButtonStyle[]
    = "QPushButton{color:#361b08;background:transparent;border:1px solid transparent;"
      "border-radius:5px;font:bold 25px \"Times New Roman\";padding:0;} "
      "QPushButton:hover,QPushButton:focus{background:rgba(255,230,154,48);"
      "border-color:#deb15d;} QPushButton:pressed{background:rgba(30,13,3,64);} "
      "QPushButton:disabled{color:#361b08;background:rgba(24,18,14,34);}";

inline constexpr char actionButtonStyle[]
    = "QPushButton{color:#ffedc8;background:transparent;border:1px solid transparent;"
      "border-radius:5px;font:bold 17px \"Times New Roman\";padding:0;} "
      "QPushButton:hover,QPushButton:focus{background:rgba(255,230,154,48);"
      "border-color:#deb15d;} QPushButton:pressed{background:rgba(30,13,3,64);} "
      "QPushButton:disabled{color:#ffedc8;background:rgba(24,18,14,34);}";

// The close and minimise buttons draw their marks in a transparent colour: the marks
// the user sees are painted into the background picture.
inline constexpr char cornerButtonStyle[]
    = "QPushButton{background:transparent;color:transparent;border:1px solid transparent;"
      "border-radius:9px;} QPushButton:hover,QPushButton:focus{"
      "background:rgba(255,221,145,62);border-color:#deb15d;}";

inline constexpr char webViewStyle[] = "background:transparent;";

inline constexpr char totalBarStyle[]
    = "QProgressBar{background:#222932;border:1px solid #deb15d;border-radius:7px;padding:2px;} "
      "QProgressBar::chunk{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #fff0b7,"
      "stop:.45 #deb15d,stop:1 #8d480d);border-radius:4px;}";

inline constexpr char currentBarStyle[]
    = "QProgressBar{border:1px solid #7e795c;background:#071b21;color:transparent;} "
      "QProgressBar::chunk{background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #8c753c,"
      "stop:1 #ebd49a);}";

inline constexpr char resolutionRadioStyle[]
    = "QRadioButton{color:#ffedc8;background:transparent;font:bold 13px \"Times New Roman\";"
      "spacing:7px;} QRadioButton::indicator{width:15px;height:15px;border-radius:8px;"
      "border:1px solid #deb15d;background:#222932;} QRadioButton::indicator:checked{"
      "background:qradialgradient(cx:.5,cy:.5,radius:.59,stop:0 #fff2a9,stop:.53 #deb15d,"
      "stop:.65 #222932);} QRadioButton:hover,QRadioButton:focus{color:white;}";

inline constexpr char linkButtonStyle[]
    = "QPushButton{color:#dfc78f;border:0;background:transparent;text-align:left;"
      "font:12px Tahoma;}";
