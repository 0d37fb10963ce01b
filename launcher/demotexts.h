#pragma once

#include <QString>

// The texts the demonstration itself shows (the form's own texts live with the form).
// They are UTF-16 literals, precomposed Vietnamese, so that neither the source
// encoding nor a normalisation step can change what reaches the screen. Every answer
// of the demonstration says "DEMO" or otherwise tells that nothing real happens.

inline QString demoText(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// Shown only while the window is being composed; the final title replaces it.
inline constexpr char16_t interimWindowTitle[] = u"AutoUpdate - Interactive Design Demo";
inline constexpr char16_t demoButtonToolTip[] = u"Nhấn để trải nghiệm mô phỏng giao diện";

// Status lines of the simulated update run, in the order the run shows them.
inline constexpr char16_t connectingMessage[] = u"Đang kết nối máy chủ cập nhật…";
inline constexpr char16_t checkingVersionMessage[] = u"Đang kiểm tra phiên bản client";
inline constexpr char16_t downloadingMessage[] = u"Đang tải: %1";
// Two blanks either side of each dot: the line is right-aligned and reads as columns.
inline constexpr char16_t downloadStatsMessage[] = u"%1%  ·  %2 MB/s  ·  DEMO";
inline constexpr char16_t verifyingMessage[] = u"Đang kiểm tra dữ liệu…";
inline constexpr char16_t verifiedMessage[] = u"Xác minh tập tin hoàn tất";
inline constexpr char16_t finishedMessage[] = u"Cập nhật hoàn tất · Sẵn sàng vào game";
inline constexpr char16_t demoNoticeMessage[] = u"Bản trình diễn · Kéo nền để di chuyển";

// The start button's answer.
inline constexpr char16_t welcomeMessage[] = u"Chào mừng anh hùng bước vào giang hồ!";
inline constexpr char16_t noRealGameMessage[] = u"DEMO · Không khởi chạy game thật";
inline constexpr char16_t gameStartToast[] = u"Trình diễn vào game — nhấn CẬP NHẬT để chạy lại";

// Answers of the buttons and links that stand for missing features.
inline constexpr char16_t autoTrainToast[] = u"DEMO · Auto luyện công đã sẵn sàng";
inline constexpr char16_t autoPkToast[] = u"DEMO · Auto PK đã sẵn sàng";
inline constexpr char16_t newsLinkToast[] = u"Tin tức minh họa — không mở trình duyệt bên ngoài";

// The options dialog, which stores nothing.
inline constexpr char16_t optionsDialogTitle[] = u"Tùy chọn · Demo";
inline constexpr char16_t optionsHeading[] = u"THIẾT LẬP TRÌNH DIỄN";
inline constexpr char16_t optionsInterfaceSound[] = u"Âm thanh giao diện";
inline constexpr char16_t optionsAutoEnterGame[] = u"Tự động vào game sau cập nhật";
inline constexpr char16_t optionsNothingSaved[]
    = u"Các tùy chọn chỉ minh họa, không ghi cấu hình game.";
inline constexpr char16_t optionsAccept[] = u"Đồng ý";
