#include "toolkitmessages.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

namespace {

// Enough to hold what leads up to a failure; older warnings are forgotten.
static constexpr int keptWarnings = 16;

struct KeptWarning
{
    QByteArray file;
    QByteArray function;
    QByteArray category;
    int line = 0;
    QString text;
};

// Messages may come from any thread, and until the very end of the process: the state
// lives on the heap and is never destroyed, so a late message never meets a destroyed
// object.
struct MessageState
{
    QMutex mutex;
    QList<KeptWarning> kept;
    QtMessageHandler toolkitHandler = nullptr;
};

MessageState *state = nullptr;

void passOn(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QList<KeptWarning> earlier;
    {
        QMutexLocker locker(&state->mutex);
        earlier.swap(state->kept);
    }
    for (const KeptWarning &warning : earlier) {
        const QMessageLogContext keptContext(warning.file.constData(), warning.line,
                                             warning.function.constData(),
                                             warning.category.constData());
        state->toolkitHandler(QtWarningMsg, keptContext, warning.text);
    }
    state->toolkitHandler(type, context, text);
}

void keepBack(const QMessageLogContext &context, const QString &text)
{
    QMutexLocker locker(&state->mutex);
    state->kept.append({context.file, context.function, context.category, context.line, text});
    if (state->kept.size() > keptWarnings)
        state->kept.removeFirst();
}

void filterMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    switch (type) {
    case QtCriticalMsg:
    case QtFatalMsg:
        passOn(type, context, text);
        break;
    case QtWarningMsg:
        keepBack(context, text);
        break;
    case QtDebugMsg:
    case QtInfoMsg:
        break;
    }
}

} // namespace

void silenceToolkitMessages()
{
    if (state)
        return;
    state = new MessageState;
    state->toolkitHandler = qInstallMessageHandler(filterMessage);
}
