#include "toolkitmessages.h"

#include <QtGlobal>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

void silenceToolkitMessages()
{
    qInstallMessageHandler(dropMessage);
}
