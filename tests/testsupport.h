#pragma once

// Helpers shared by the test suites: file and report reading, the review folder's
// expected contents, the simulated run's step timer, the composed launcher window and
// runs of the built program.

#include "composition.h"
#include "demointeractions.h"
#include "demowindow.h"
#include "updaterform.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonValue>
#include <QLabel>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace testsupport {

inline constexpr int reviewFrameCount = 24;

// The whole file, or an empty array when it cannot be read.
inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList toStringList(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &entry : array)
        list.append(entry.toString());
    return list;
}

inline QStringList reviewFrameNames()
{
    QStringList names;
    for (int i = 0; i < reviewFrameCount; ++i)
        names.append(QStringLiteral("frame-%1.png").arg(i, 3, 10, QLatin1Char('0')));
    return names;
}

// Every file a complete review run writes into its folder, sorted by name.
inline QStringList reviewFolderFiles()
{
    QStringList names = reviewFrameNames();
    names << QStringLiteral("runtime.json") << QStringLiteral("snapshot.png")
          << QStringLiteral("window-icon.png");
    names.sort();
    return names;
}

// The simulated run's step timer, found the way the review finds it.
inline QTimer *stepTimer(const QObject *window)
{
    const QList<QTimer *> timers = window->findChildren<QTimer *>();
    for (QTimer *timer : timers) {
        if (timer->property(demoProgressProperty).toBool())
            return timer;
    }
    return nullptr;
}

// Composes a window whose form is built, as the program does, and shows it.
inline bool showComposed(DemoWindow *window, Ui_Updater *ui)
{
    if (!composeWindow(window, ui))
        return false;
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// The launcher window as the program puts it together, on the stack.
struct ComposedWindow
{
    ComposedWindow()
    {
        ui.setupUi(&window);
        frame = composeWindow(&window, &ui);
    }

    bool show()
    {
        window.show();
        return frame && QTest::qWaitForWindowExposed(&window);
    }

    DemoWindow window;
    Ui_Updater ui;
    QLabel *frame = nullptr;
};

// The system's reason for an error number, as the program words it.
inline QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The program's output is the one line that says it cannot write a file whose name
// ends with nameEnd, for the given reason.
inline bool isWriteFailure(const QByteArray &output, const QString &nameEnd, const QString &reason)
{
    const QString text = QString::fromLocal8Bit(output);
    return text.startsWith(QLatin1String("velkaris-demo: cannot write "))
        && text.endsWith(nameEnd + QLatin1String(": ") + reason + QLatin1Char('\n'))
        && text.count(QLatin1Char('\n')) == 1;
}

inline constexpr int programStartTimeoutMs = 60000;
// Generous: a review under the sanitizers on a busy machine takes many times its 4 s.
inline constexpr int programRunTimeoutMs = 180000;

struct ProgramResult
{
    int exitCode = -1;
    bool finished = false; // ended by itself, without crashing, within the time allowed
    QByteArray output; // standard output and standard error together
};

inline void startProgram(QProcess &process, const QStringList &arguments, const QString &folder,
                         const QProcessEnvironment &environment)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELKARIS_PROGRAM), arguments);
}

// Waits for a started program to end; one that does not is killed.
inline ProgramResult finishProgram(QProcess &process)
{
    ProgramResult result;
    result.finished = process.waitForFinished(programRunTimeoutMs)
        && process.exitStatus() == QProcess::NormalExit;
    if (!result.finished)
        process.kill();
    process.waitForFinished();
    result.exitCode = process.exitCode();
    result.output = process.readAll();
    return result;
}

// The built program run to its end in folder.
inline ProgramResult runProgram(const QStringList &arguments, const QString &folder,
                                const QProcessEnvironment &environment)
{
    QProcess process;
    startProgram(process, arguments, folder, environment);
    if (!process.waitForStarted(programStartTimeoutMs))
        return ProgramResult();
    return finishProgram(process);
}

} // namespace testsupport
