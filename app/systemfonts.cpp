#include "systemfonts.h"

#include <QApplication>
#include <QFont>

namespace {

// The family of the embedded ":/data/Res/UI_HALVENMOOR/TAHOMABD.TTF", which the
// window's own style sheets name too.
static constexpr char embeddedFamily[] = "Tahoma";

} // namespace

void useEmbeddedFontWithoutSystemFonts()
{
    QFont font = QApplication::font();
    if (!font.family().isEmpty())
        return;
    font.setFamily(QString::fromLatin1(embeddedFamily));
    QApplication::setFont(font);
}
