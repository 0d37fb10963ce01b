// The built program end to end: every mode, its files and its exit code, each run in a
// fresh temporary folder as its current folder.
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

using namespace testsupport;

namespace {

// The sanitizer build starts much more slowly; these only bound a hung run.
static constexpr int aliveAfterMs = 1000;
// Stands for the report of an earlier run; the failure tests write it beforehand and compare it
// afterwards, to show that the failing run neither truncated nor replaced it.
const QByteArray earlierReport("{\n    \"frames\": 24\n}\n");

// A failed check here returns only from this helper, but QtTest has already recorded the failure,
// so the calling test is still reported as failed.
void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Comparing the byte count makes a short write fail the test, so no later step reads a
    // truncated file.
    QCOMPARE(file.write(contents), qint64(contents.size()));
}

// Counts a pixel as gold when red is above 120 and exceeds blue by more than 60. For example,
// (200, 150, 40) passes because 200 > 120 and 200 > 100, while a grey (130, 130, 130) fails
// because 130 is not above 190.
bool isGold(QRgb pixel)
{
    return qRed(pixel) > 120 && qRed(pixel) > qBlue(pixel) + 60;
}

} // namespace

// Each slot starts the built program as its own process in a fresh temporary folder, so no test
// depends on files left by another.
class tst_Program : public QObject
{
    Q_OBJECT

private slots:
    // Fails once, up front, when the path given as VELKARIS_PROGRAM is not an executable, rather
    // than letting every run below fail on its own.
    void initTestCase();
    void interactiveRun_data();
    void interactiveRun();
    void snapshot_data();
    void snapshot();
    void snapshotUnwritableFolder();
    void checkMotion_data();
    void checkMotion();
    void review_data();
    void review();
    void reviewFolderUnderAFile();
    void reviewFirstFrameNotSaved();
    void reviewReportNotOpened();
    void unreachableDisplayIsReported();

private:
    // Builds the program's environment: setOutput decides whether TAVRIN_REVIEW_OUTPUT exists at
    // all, and reviewOutput gives its value when it does.
    QProcessEnvironment environment(const QByteArray &reviewOutput, bool setOutput) const;
    ProgramResult run(const QStringList &arguments, const QString &folder,
                      const QProcessEnvironment &environment) const;
    void checkReviewFolder(const QString &folder) const;
};

void tst_Program::initTestCase()
{
    QVERIFY(QFileInfo(QStringLiteral(VELKARIS_PROGRAM)).isExecutable());
}

QProcessEnvironment tst_Program::environment(const QByteArray &reviewOutput, bool setOutput) const
{
    // The sanitizer settings of the test's own environment pass on to the program.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program create its window with no display server; only
    // unreachableDisplayIsReported builds its own environment to avoid this.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Removing the variable first keeps a value inherited from the shell out of runs that want it
    // absent. Setting it with an empty array then means present but empty, which review_data
    // expects to behave like unset.
    env.remove(QStringLiteral("TAVRIN_REVIEW_OUTPUT"));
    if (setOutput)
        env.insert(QStringLiteral("TAVRIN_REVIEW_OUTPUT"), QString::fromLocal8Bit(reviewOutput));
    return env;
}

// Forwards to runProgram, whose result carries whether the run finished, its exit code and its
// output, the three things each caller checks.
ProgramResult tst_Program::run(const QStringList &arguments, const QString &folder,
                               const QProcessEnvironment &environment) const
{
    return runProgram(arguments, folder, environment);
}

// Each row is an argument that only resembles a mode option, whether by case, a value, one dash, a
// trailing blank, an extra letter or a prefix. The program must treat it as unknown and stay in
// its interactive window.
void tst_Program::interactiveRun_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no option") << QStringList();
    QTest::newRow("snapshot in capitals") << QStringList {QStringLiteral("--SNAPSHOT")};
    QTest::newRow("snapshot with a value") << QStringList {QStringLiteral("--snapshot=1")};
    QTest::newRow("snapshot with one dash") << QStringList {QStringLiteral("-snapshot")};
    QTest::newRow("check-motion with a trailing blank")
        << QStringList {QStringLiteral("--check-motion ")};
    QTest::newRow("check-motion in mixed case") << QStringList {QStringLiteral("--Check-Motion")};
    QTest::newRow("review in capitals") << QStringList {QStringLiteral("--TAVRIN-REVIEW")};
    QTest::newRow("review with an extra letter")
        << QStringList {QStringLiteral("--tavrin-reviews")};
    QTest::newRow("review option as part of another")
        << QStringList {QStringLiteral("x--tavrin-review")};
}

// An interactive run never ends by itself, so the test requires it to still be running after
// aliveAfterMs, then kills it.
void tst_Program::interactiveRun()
{
    QFETCH(QStringList, arguments);

    QTemporaryDir folder;
    QProcess process;
    // Merging the channels makes a message on either stream show up in the single readAll below.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(folder.path());
    process.setProcessEnvironment(environment(QByteArray(), false));
    process.start(QStringLiteral(VELKARIS_PROGRAM), arguments);
    QVERIFY(process.waitForStarted(programStartTimeoutMs));

    // waitForFinished returns false on timeout, so a true result here means the program exited
    // within the wait, which an interactive run must not do.
    QVERIFY2(!process.waitForFinished(aliveAfterMs), "the program ended on its own");
    QCOMPARE(process.state(), QProcess::Running);
    // Waiting after the kill reaps the process before the temporary folder is removed at the end
    // of scope.
    process.kill();
    process.waitForFinished();

    // Whatever the program printed before being killed is still buffered, and it must be nothing.
    QCOMPARE(process.readAll(), QByteArray());
    // Neither a picture nor a review folder: no mode ran.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// present lists the numbers of pictures that exist before the run, and expected the number the new
// one must get: the lowest free number from 1 upward. So {1, 3} gives 2, not 4, and 1 to 9 gives
// 10.
void tst_Program::snapshot_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("expected");

    const QStringList snapshot {QStringLiteral("--snapshot")};
    QTest::newRow("empty folder") << snapshot << QList<int> {} << 1;
    QTest::newRow("gap between 1 and 3") << snapshot << QList<int> {1, 3} << 2;
    QTest::newRow("1 to 9 present") << snapshot << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9} << 10;
    // The snapshot option is recognised wherever it stands in the arguments, next to an option the
    // program does not know.
    QTest::newRow("option after another argument")
        << QStringList {QStringLiteral("--verbose"), QStringLiteral("--snapshot")} << QList<int> {}
        << 1;
    // The review never reaches its first frame without an event loop, so it makes no
    // folder either.
    QTest::newRow("with the review option")
        << QStringList {QStringLiteral("--tavrin-review"), QStringLiteral("--snapshot")}
        << QList<int> {} << 1;
}

void tst_Program::snapshot()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, present);
    QFETCH(int, expected);

    QTemporaryDir folder;
    // The placeholders are not PNG data, so the program can only choose a name by which files
    // exist; after the run each must still hold these exact bytes.
    const QByteArray placeholder("not a picture");
    for (int n : qAsConst(present))
        writeFile(folder.filePath(QStringLiteral("VELKARIS_demo_ver_%1.png").arg(n)), placeholder);

    // A successful snapshot prints nothing.
    const ProgramResult result = run(arguments, folder.path(), environment(QByteArray(), false));
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.output, QByteArray());

    for (int n : qAsConst(present))
        QCOMPARE(fileContents(folder.filePath(QStringLiteral("VELKARIS_demo_ver_%1.png").arg(n))),
                 placeholder);
    const QStringList pictures
        = QDir(folder.path()).entryList({QStringLiteral("VELKARIS_demo_ver_*.png")}, QDir::Files);
    // Exactly one new picture appears, and the next comparison rules out any other entry, hidden
    // ones included.
    QCOMPARE(pictures.size(), present.size() + 1);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             pictures);

    // A file that fails to load gives a null image of size 0 x 0, so the size check below catches
    // a missing or broken picture too.
    const QImage picture(folder.filePath(QStringLiteral("VELKARIS_demo_ver_%1.png").arg(expected)));
    QCOMPARE(picture.size(), QSize(960, 640));

    // The total bar lies at (439, 435), 428 x 16, with a 1 px border and 2 px padding;
    // at 32 its gold chunk fills the first 32 % of the inner width, the trough the rest.
    static constexpr int innerLeft = 439 + 3;
    // The border and padding take 3 px on each side, leaving 428 - 6 = 422 px inside; middleY =
    // 443 is the middle row of the 16 px bar.
    static constexpr int innerWidth = 428 - 6;
    static constexpr int middleY = 435 + 8;
    for (int percent : {2, 10, 20, 29}) {
        // At 29 % the probe sits at 442 + 422 * 29 / 100 = 442 + 122 = 564, while the chunk ends
        // near 442 + 135 = 577. The probe points keep clear of that edge.
        const int x = innerLeft + innerWidth * percent / 100;
        QVERIFY2(isGold(picture.pixel(x, middleY)),
                 qPrintable(QStringLiteral("%1 %").arg(percent)));
    }
    // At 36 % the probe sits at 442 + 151 = 593, past the chunk, so the trough colour there must
    // not count as gold.
    for (int percent : {36, 50, 75, 97}) {
        const int x = innerLeft + innerWidth * percent / 100;
        QVERIFY2(!isGold(picture.pixel(x, middleY)),
                 qPrintable(QStringLiteral("%1 %").arg(percent)));
    }
}

// Running in /proc, no picture of that name exists yet, so the program picks number 1 and then
// fails to create it.
void tst_Program::snapshotUnwritableFolder()
{
    // Not even root can create a file in /proc.
    const ProgramResult result = run({QStringLiteral("--snapshot")}, QStringLiteral("/proc"),
                                     environment(QByteArray(), false));
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 1);
    // Only the start of the message is compared, because the system's reason text follows the
    // colon.
    QVERIFY2(result.output.startsWith("velkaris-demo: cannot write VELKARIS_demo_ver_1.png: "),
             result.output.constData());
}

// check-motion takes precedence over both other modes wherever it stands in the arguments.
void tst_Program::checkMotion_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("alone") << QStringList {QStringLiteral("--check-motion")};
    QTest::newRow("wins over the snapshot")
        << QStringList {QStringLiteral("--snapshot"), QStringLiteral("--check-motion")};
    QTest::newRow("ends before the review's first frame")
        << QStringList {QStringLiteral("--tavrin-review"), QStringLiteral("--check-motion")};
}

void tst_Program::checkMotion()
{
    QFETCH(QStringList, arguments);

    // Nothing at all is written, not even the review's folder or its parents.
    QTemporaryDir folder;
    // The output points to folders that do not exist yet, so creating them, even partly, would
    // show up in the listing below.
    const ProgramResult result = run(arguments, folder.path(), environment("nested/review", true));
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.output, QByteArray());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// expectedFolder is relative to the temporary folder the program runs in.
void tst_Program::review_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("setOutput");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("expectedFolder");

    const QStringList review {QStringLiteral("--tavrin-review")};
    QTest::newRow("output unset") << review << false << QByteArray()
                                  << QStringLiteral("tavrin-review");
    QTest::newRow("output empty: as if unset")
        << review << true << QByteArray() << QStringLiteral("tavrin-review");
    QTest::newRow("relative output with missing parents")
        << review << true << QByteArray("out/nested/review") << QStringLiteral("out/nested/review");
    // folder.filePath joins "out", and a path with a trailing separator names the same folder, so
    // "out/" is checked as "out".
    QTest::newRow("output with a trailing separator")
        << review << true << QByteArray("out/") << QStringLiteral("out");
    QTest::newRow("option after other arguments")
        << QStringList {QStringLiteral("--other"), QStringLiteral("--tavrin-review")} << false
        << QByteArray() << QStringLiteral("tavrin-review");
}

void tst_Program::review()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, setOutput);
    QFETCH(QByteArray, output);
    QFETCH(QString, expectedFolder);

    QTemporaryDir folder;
    const ProgramResult result = run(arguments, folder.path(), environment(output, setOutput));
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.output, QByteArray());

    // The expected folder is resolved against the run's current folder, because relative outputs
    // are taken from there.
    checkReviewFolder(folder.filePath(expectedFolder));
}

void tst_Program::checkReviewFolder(const QString &folder) const
{
    // Sorted by name and compared as a whole list, so a missing or extra file fails, hidden ones
    // included.
    QCOMPARE(
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
        reviewFolderFiles());

    const QImage firstFrame(folder + QStringLiteral("/frame-000.png"));
    QCOMPARE(firstFrame.size(), QSize(960, 640));
    QVERIFY(firstFrame.hasAlphaChannel());
    // snapshot.png must decode to an image equal to the first frame.
    QCOMPARE(QImage(folder + QStringLiteral("/snapshot.png")), firstFrame);
    QCOMPARE(QImage(folder + QStringLiteral("/window-icon.png")).size(), QSize(64, 64));

    const QByteArray json = fileContents(folder + QStringLiteral("/runtime.json"));
    QJsonParseError error;
    // A failed parse yields an empty object here; the error code checked next tells a parse
    // failure apart from a report that lacks members.
    const QJsonObject report = QJsonDocument::fromJson(json, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    // The layout outside readers rely on: sorted members, four blanks per level.
    const QStringList keys {QStringLiteral("background_animated"),
                            QStringLiteral("background_unique_frames"),
                            QStringLiteral("font_families"),
                            QStringLiteral("font_missing"),
                            QStringLiteral("font_ok"),
                            QStringLiteral("frames"),
                            QStringLiteral("news_ok"),
                            QStringLiteral("news_snippet"),
                            QStringLiteral("visible_texts"),
                            QStringLiteral("window_icon")};
    // QJsonObject::keys() comes back sorted whatever the file holds, so this proves only which
    // members exist; the scan below checks their order and indent in the text itself.
    QCOMPARE(report.keys(), keys);
    QVERIFY(json.startsWith("{\n    \"background_animated\": "));
    QVERIFY(json.endsWith("\n}\n"));
    QStringList memberKeys;
    // A line with four blanks and a quote is a top-level member; every other non-empty line
    // besides the braces must be an array item at eight blanks or an array's closing bracket at
    // four.
    const QList<QByteArray> lines = json.split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("    \"")) {
            // For the line `    "frames": 24,` the closing quote is at index 11, so mid(5, 6)
            // yields "frames".
            memberKeys.append(QString::fromUtf8(line.mid(5, line.indexOf('"', 5) - 5)));
        } else if (!line.isEmpty() && line != "{" && line != "}") {
            QVERIFY2(line.startsWith("        ") || line == "    ]" || line == "    ],",
                     line.constData());
        }
    }
    QCOMPARE(memberKeys, keys);
    // visible_texts must be expanded one item per line, not written inline.
    QVERIFY(json.contains("\n    \"visible_texts\": [\n        \""));

    QVERIFY(report.value(QStringLiteral("background_animated")).isBool());
    QVERIFY(report.value(QStringLiteral("background_unique_frames")).isDouble());
    QVERIFY(report.value(QStringLiteral("font_families")).isArray());
    QVERIFY(report.value(QStringLiteral("font_missing")).isArray());
    QVERIFY(report.value(QStringLiteral("news_snippet")).isString());
    // Checked on the raw text: frames is written as the integer 24 and followed by a comma.
    QVERIFY(json.contains("\n    \"frames\": 24,\n"));

    QCOMPARE(report.value(QStringLiteral("background_animated")), QJsonValue(true));
    const int unique = report.value(QStringLiteral("background_unique_frames")).toInt();
    // More than one unique frame shows that the background changed during the recorded frames.
    QVERIFY2(unique > 1 && unique <= reviewFrameCount, qPrintable(QString::number(unique)));
    QCOMPARE(report.value(QStringLiteral("font_missing")), QJsonValue(QJsonArray()));
    QCOMPARE(report.value(QStringLiteral("font_ok")), QJsonValue(true));
    // Tahoma is no system font here: only the face the program registers at start-up
    // can render the status lines and link buttons in it.
    QVERIFY2(toStringList(report.value(QStringLiteral("font_families")))
                 .contains(QStringLiteral("Tahoma")),
             json.constData());
    QCOMPARE(report.value(QStringLiteral("frames")), QJsonValue(reviewFrameCount));
    QCOMPARE(report.value(QStringLiteral("news_ok")), QJsonValue(true));
    QCOMPARE(report.value(QStringLiteral("window_icon")), QJsonValue(true));

    const QString snippet = report.value(QStringLiteral("news_snippet")).toString();
    // size() counts UTF-16 units, so the limit is 120 of them.
    QVERIFY(snippet.size() <= 120);
    QVERIFY2(snippet.contains(QStringLiteral("Khai mở tính năng Liên Đấu")), qPrintable(snippet));
    QVERIFY2(snippet.contains(QStringLiteral("Lịch Công Thành Chiến tuần này")),
             qPrintable(snippet));

    // Walk order of the window: status line 2, start, status line 1, restart, close,
    // news, minimise, then the buttons and radio buttons of the bottom row.
    const QStringList texts = toStringList(report.value(QStringLiteral("visible_texts")));
    // Indexes 0 and 2 are the status lines and 5 is the news text, all of which vary; the other
    // nine hold fixed text.
    QCOMPARE(texts.size(), 12);
    const QStringList fixed {QStringLiteral("Bắt Đầu"),
                             QStringLiteral("Chạy Lại"),
                             QStringLiteral("×"),
                             QStringLiteral("−"),
                             QStringLiteral("Auto Train"),
                             QStringLiteral("CỬA SỔ GAME LỚN"),
                             QStringLiteral("CỬA SỔ GAME NHỎ"),
                             QStringLiteral("Cấu Hình"),
                             QStringLiteral("Auto PK")};
    // Items 1, 3 and 4, then 6 to 11, give nine strings that must equal the fixed list in order.
    QCOMPARE((QStringList {texts.at(1), texts.at(3), texts.at(4)} + texts.mid(6)), fixed);
    // The run is frozen early, while connecting or loading its first package.
    const QRegularExpression firstLine(
        QStringLiteral("^(Đang kết nối máy chủ cập nhật…|Đang tải: data/world\\.pak)$"));
    // The anchors make the whole line match one alternative; the second alternative is a progress
    // line such as "37%  ·  4.2 MB/s  ·  DEMO", with exactly one decimal digit.
    const QRegularExpression secondLine(
        QStringLiteral("^(Đang kiểm tra phiên bản client|\\d+%  ·  \\d+\\.\\d MB/s  ·  DEMO)$"));
    // Index 0 is the second status line and index 2 the first, following the walk order above.
    QVERIFY2(secondLine.match(texts.at(0)).hasMatch(), qPrintable(texts.at(0)));
    QVERIFY2(firstLine.match(texts.at(2)).hasMatch(), qPrintable(texts.at(2)));
    QVERIFY(texts.at(5).contains(QStringLiteral("Khai mở tính năng Liên Đấu")));
    QVERIFY(texts.at(5).contains(QStringLiteral("Hướng dẫn tải và cài đặt")));
}

void tst_Program::reviewFolderUnderAFile()
{
    // The folder cannot be created, so the first frame cannot be saved.
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("plain-file")), "x");
    // The path runs through a regular file, so no folder can be made there and the system reports
    // ENOTDIR.
    const QByteArray output = folder.filePath(QStringLiteral("plain-file/review")).toLocal8Bit();

    const ProgramResult result
        = run({QStringLiteral("--tavrin-review")}, folder.path(), environment(output, true));
    QVERIFY(result.finished);
    // Exit code 3 marks a first frame that was not saved; reviewFirstFrameNotSaved expects the
    // same code.
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(
        isWriteFailure(result.output, QStringLiteral("plain-file/review"), systemReason(ENOTDIR)),
        result.output.constData());

    // The blocking file keeps its content and nothing else appears beside it.
    QCOMPARE(fileContents(folder.filePath(QStringLiteral("plain-file"))), QByteArray("x"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral("plain-file")});
}

void tst_Program::reviewFirstFrameNotSaved()
{
    // A folder where the first frame should go; the report of an earlier run stays.
    QTemporaryDir folder;
    const QString review = folder.filePath(QStringLiteral("review"));
    // mkpath makes frame-000.png a directory, so opening it as a file for writing fails with
    // EISDIR.
    QVERIFY(QDir().mkpath(review + QStringLiteral("/frame-000.png")));
    writeFile(review + QStringLiteral("/runtime.json"), earlierReport);

    const ProgramResult result = run({QStringLiteral("--tavrin-review")}, folder.path(),
                                     environment(review.toLocal8Bit(), true));
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(isWriteFailure(result.output, QStringLiteral("/frame-000.png"), systemReason(EISDIR)),
             result.output.constData());

    // The run fails before writing any report, so the earlier one survives unchanged.
    QCOMPARE(fileContents(review + QStringLiteral("/runtime.json")), earlierReport);
    QCOMPARE(QDir(review).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList {QStringLiteral("frame-000.png"), QStringLiteral("runtime.json")}));
}

void tst_Program::reviewReportNotOpened()
{
    // A folder named runtime.json: every picture is written, the report cannot be.
    QTemporaryDir folder;
    const QString review = folder.filePath(QStringLiteral("review"));
    QVERIFY(QDir().mkpath(review + QStringLiteral("/runtime.json")));
    writeFile(review + QStringLiteral("/runtime.json/earlier.json"), earlierReport);

    const ProgramResult result = run({QStringLiteral("--tavrin-review")}, folder.path(),
                                     environment(review.toLocal8Bit(), true));
    QVERIFY(result.finished);
    // Exit code 4, distinct from 3, marks a run whose pictures were saved but whose report could
    // not be opened.
    QCOMPARE(result.exitCode, 4);
    QVERIFY2(isWriteFailure(result.output, QStringLiteral("/runtime.json"), systemReason(EISDIR)),
             result.output.constData());

    // Every expected name is present, runtime.json among them as the blocking directory.
    QCOMPARE(
        QDir(review).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
        reviewFolderFiles());
    QVERIFY(QFileInfo(review + QStringLiteral("/runtime.json")).isDir());
    QCOMPARE(QDir(review + QStringLiteral("/runtime.json"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList {QStringLiteral("earlier.json")});
    // The directory's own content stays untouched as well.
    QCOMPARE(fileContents(review + QStringLiteral("/runtime.json/earlier.json")), earlierReport);
}

void tst_Program::unreachableDisplayIsReported()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Forcing xcb with both display variables removed leaves the platform plugin no display to
    // connect to.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));

    QTemporaryDir folder;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessEnvironment(env);
    // With no arguments the program goes straight to its interactive window, which needs that
    // display.
    process.start(QStringLiteral(VELKARIS_PROGRAM), QStringList());
    QVERIFY(process.waitForStarted(programStartTimeoutMs));
    // A run that hangs instead of aborting fails here once programRunTimeoutMs runs out.
    QVERIFY(process.waitForFinished(programRunTimeoutMs));

    // The toolkit aborts: a crash exit, or a non-zero code where the abort is caught.
    QVERIFY(process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // Only a case-insensitive substring is required, so the wording around it may vary.
    QVERIFY2(errors.contains(QLatin1String("connect to display"), Qt::CaseInsensitive),
             qPrintable(errors));
}

QTEST_MAIN(tst_Program)
#include "tst_program.moc"
