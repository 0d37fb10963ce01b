#pragma once

#include <QByteArray>
#include <QUrl>

class QWebView;

// The news list is an HTML page in a transparent web view that lies over the news
// panel painted in the background. A user style sheet with !important declarations
// forces the skin's colours and font onto whatever page is shown; links never
// navigate, the program answers them itself.

// The page shown while the window is composed; the final page replaces it before the
// window is first shown.
inline constexpr char16_t demoNewsPage[]
    = u"<html><head><meta charset='utf-8'><style>"
      u"body{margin:0;background:#101a1b;color:#ead9b8;font:12px Tahoma;}"
      u"a{display:block;padding:9px 8px;color:#e4d5b5;text-decoration:none;"
      u"border-bottom:1px solid #38433c;}"
      u"a:hover{background:#36483e;color:#fff0c0;}"
      u"small{float:right;color:#9ca99d;font-size:10px;}"
      u"b{color:#d5b879;margin-right:6px;}"
      u"p{margin:7px 8px;color:#8c9c91;font-size:10px;}"
      u"</style></head><body>"
      u"<a href='demo:news1'><small>08/11</small><b>◆</b>Khai mở tính năng Liên Đấu</a>"
      u"<a href='demo:news2'><small>08/11</small><b>◆</b>Lịch Công Thành Chiến tuần này</a>"
      u"<a href='demo:news3'><small>07/11</small><b>◆</b>Quà tặng tân thủ · Giftcode</a>"
      u"<a href='demo:news4'><small>06/11</small><b>◆</b>Hướng dẫn tải và cài đặt</a>"
      u"<p>DEMO GIAO DIỆN · Không kết nối máy chủ</p></body></html>";

// The final page: %1 is the text colour, %2 the separator colour. The user style sheet
// overrides the separators, so %2 does not show.
inline constexpr char16_t newsPageTemplate[]
    = u"<html><head><meta charset='utf-8'><style>"
      u"body{margin:0;background:transparent;color:%1;font:14px Georgia;}"
      u"ul{margin:0;padding:0;list-style:none;}li{border-bottom:1px solid %2;}"
      u"a{display:block;padding:5px 6px;color:%1;text-decoration:none;}"
      u"a:hover{background:rgba(166,105,62,.18);}small{float:right;}"
      u"b{color:#b25d30;margin-right:8px;}"
      u"</style></head><body><ul>"
      u"<li><a href='demo:news1'><small>08/11</small><b>◆</b>Khai mở tính năng Liên Đấu</a></li>"
      u"<li><a href='demo:news2'><small>08/11</small><b>◆</b>Lịch Công Thành Chiến tuần này</a>"
      u"</li>"
      u"<li><a href='demo:news3'><small>07/11</small><b>◆</b>Quà tặng tân thủ</a></li>"
      u"<li><a href='demo:news4'><small>06/11</small><b>◆</b>Hướng dẫn tải và cài đặt</a></li>"
      u"</ul></body></html>";

// The skin's colours for the news, as a CSS text (ASCII): light text on the dark panel
// when darkBackground is set, dark text on a light one otherwise.
QByteArray newsUserStyleSheet(bool darkBackground);

// newsUserStyleSheet as a base64 data URL, the form QWebSettings accepts for a sheet
// that lives in memory.
QUrl newsUserStyleSheetUrl(bool darkBackground);

// Makes the view and its page transparent and installs the user style sheet.
void styleNewsView(QWebView *view, bool darkBackground);

// Leaves the view nothing to navigate by on its own: no context menu (its entries would
// open links and reload), no drops (a dropped address or file would be loaded) and no
// history for keys such as Back or Backspace to walk. Links stay delegated.
void lockNewsView(QWebView *view);
