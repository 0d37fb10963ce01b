#pragma once

// Style sheets of the demonstration's own controls, beside the form's in formstyles.h:
// the demo look of the buttons (which the composition replaces wherever the form has a
// sheet of its own) and the options dialog. ASCII only, read with QString::fromLatin1.

inline constexpr char demoStartButtonStyle[]
    = "QPushButton{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #f5d88e,"
      "stop:.48 #d7a74f,stop:1 #9e6c25);color:#24180d;border:1px solid #f1d393;"
      "font:bold 16px Tahoma;padding:2px;} QPushButton:hover{background:#ffe6a3;"
      "border:2px solid #fff0c0;} QPushButton:pressed{background:#aa7432;padding-top:5px;} "
      "QPushButton:disabled{background:#635641;color:#a69a80;}";

// %1 the text colour, %2 the border colour on hover.
inline constexpr char demoButtonStyle[]
    = "QPushButton{background:#182323;color:%1;border:1px solid #9e8252;font:bold 11px Tahoma;} "
      "QPushButton:hover{background:#465044;border:1px solid %2;color:white;} "
      "QPushButton:pressed{background:#0b1417;padding-top:3px;}";

// %1 the fill of the checked indicator.
inline constexpr char demoRadioStyle[]
    = "QRadioButton{color:#e0d4b8;background:transparent;font:10px Tahoma;spacing:5px;} "
      "QRadioButton::indicator{width:11px;height:11px;border:1px solid #a88b52;"
      "border-radius:6px;background:#142020;} QRadioButton::indicator:checked{background:%1;} "
      "QRadioButton:hover{color:white;}";

inline constexpr char demoButtonTextColour[] = "#f4dfb3";

inline constexpr char optionsDialogStyle[]
    = "QDialog{background:#182426;} QLabel,QCheckBox{color:#ecdbb2;padding:8px;} "
      "QPushButton{padding:10px;background:#b98c42;color:#181a16;}";
