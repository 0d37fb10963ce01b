#pragma once

// Helpers shared by the test suites: file and report reading, the review folder's
// expected contents, the simulated run's step timer and the composed launcher window.

#include "composition.h"
#include "demointeractions.h"
#include "demowindow.h"
#include "updaterform.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonValue>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QTimer>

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

} // namespace testsupport
