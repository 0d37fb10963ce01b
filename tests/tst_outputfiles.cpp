// Every file the program writes is whole or absent, and never written through a link:
// the file writer on its own, then the built program end to end on full disks, symbolic
// links, read-only earlier files, concurrent snapshots, a deleted current folder, a
// killed review, an output name that cannot be represented and a system without fonts.
// Full disks are real (a small tmpfs, mounted only when the test runs as root) or
// simulated by a preloaded library that cuts one write short; another preloaded library
// takes away unnamed files, hard links and the no-replace rename, as some mounts do.
// Every failure is named on standard error; a run that succeeds prints nothing.
#include "outputfile.h"
#include "picturesave.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <memory>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// Registers WriteStatus with Qt's meta-type system, so it can be a column in the data tables,
// fetched with QFETCH and compared with QCOMPARE.
Q_DECLARE_METATYPE(WriteStatus)

using namespace testsupport;

namespace {

// The unit for the tmpfs size and for fillUp's arithmetic: 16 free pages are 65536 bytes, and a
// 64-page disk holds 262144 bytes.
static constexpr int pageSize = 4096;
// The review's pictures in the order they are written: frame-000.png, snapshot.png,
// frame-001.png ... frame-023.png, window-icon.png.
static constexpr int snapshotWrite = 2;
// The icon is the last picture written. frame-000 is write 1 and the snapshot is write 2. Frames
// 001 up to the last frame follow, so with reviewFrameCount frames the icon is write
// reviewFrameCount + 2, which is 26 for 24 frames.
static constexpr int iconWrite = reviewFrameCount + 2;
// Every picture except the window icon must decode to this size in verifyPicturesWhole. A
// truncated file decodes to a null image and fails that comparison.
static const QSize windowSize(960, 640);

// Writes with a plain QFile rather than the writer under test, to set up earlier files, spacers
// and configs. It is true only if the open, a full-length write and the flush all succeed. Opening
// WriteOnly truncates any earlier file.
bool writePlainFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size()
        && file.flush();
}

// Sorts by name so results compare directly with sorted expected lists. Includes hidden and system
// entries, so a leftover temporary file under a dot name still shows. A folder that does not exist
// gives an empty list.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// A tmpfs of the given number of pages, unmounted again when destroyed.
class Tmpfs
{
public:
    // The size is computed as qint64 before multiplying, so a large page count cannot overflow
    // int. mounted is true only when mount exits with status 0, which normally needs root.
    explicit Tmpfs(int pages)
    {
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                       QStringLiteral("-o"),
                                       QStringLiteral("size=%1").arg(qint64(pages) * pageSize),
                                       QStringLiteral("tmpfs"), m_dir.path()})
            == 0;
    }
    // Unmounts only what this object mounted. The QTemporaryDir member is destroyed after this
    // body runs, so it removes the mount point once it is empty again.
    ~Tmpfs()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
    }
    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }

    // Fills the disk up to freePages pages, with files of names starting "filler".
    bool fillUp(int freePages) const
    {
        // The spacer reserves the pages that must stay free. The filler then takes everything
        // else, and deleting the spacer hands back exactly its share.
        const QString spacer = m_dir.filePath(QStringLiteral("filler-spacer"));
        // With freePages 0 the spacer is empty: the write returns 0, which equals the size, so the
        // call succeeds and the disk ends up full.
        if (!writePlainFile(spacer, QByteArray(freePages * pageSize, 's')))
            return false;
        QFile filler(m_dir.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray page(pageSize, 'f');
        // Stops at the first write or flush that falls short, which is when the disk is full. Part
        // of the last page may remain in the filler.
        while (filler.write(page) == page.size() && filler.flush()) { }
        filler.close();
        // Deleting the spacer frees its pages, so the next writer starts with about freePages
        // pages of room and everything beyond that fails.
        return QFile::remove(spacer);
    }

private:
    // Declared before m_mounted and constructed before the constructor body, so the folder exists
    // when mount runs over it.
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// Declares the Tmpfs in the calling test's scope, so the disk stays mounted until that test
// returns. The test is skipped rather than failed when mounting is not allowed.
#define MOUNT_TMPFS(name, pages)                                                                   \
    Tmpfs name(pages);                                                                             \
    if (!name.mounted())                                                                           \
        QSKIP("mounting a tmpfs needs root");

// Every program run starts from this. The offscreen platform means no display is needed.
// TAVRIN_REVIEW_OUTPUT is dropped so an inherited value cannot redirect the review folder; tests
// that need it set it again themselves.
QProcessEnvironment programEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("TAVRIN_REVIEW_OUTPUT"));
    return env;
}

// The program's environment with a library of ours preloaded.
QProcessEnvironment preloading(const QString &library)
{
    QProcessEnvironment env = programEnvironment();
    // Replaces any inherited LD_PRELOAD, so only the given library is preloaded.
    env.insert(QStringLiteral("LD_PRELOAD"), library);
    // The sanitizer build insists on its runtime coming first; the library is harmless.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    // Appends to existing sanitizer options instead of overwriting them. For example,
    // "detect_leaks=0" becomes "detect_leaks=0:verify_asan_link_order=0", and an empty value gives
    // just the new option.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               asan + (asan.isEmpty() ? QString() : QStringLiteral(":"))
                   + QStringLiteral("verify_asan_link_order=0"));
    return env;
}

// A process environment that makes the program cut the nth write beginning with the
// bytes given in hexadecimal.
QProcessEnvironment failingWrite(const QByteArray &prefix, int nth)
{
    // The library's path is the one initTestCase checked. The prefix is hex text such as
    // pngSignature or jsonObject and is passed to the library unchanged.
    QProcessEnvironment env = preloading(QStringLiteral(VELKARIS_FAILWRITE));
    env.insert(QStringLiteral("VELKARIS_FAIL_WRITE_PREFIX"), QString::fromLatin1(prefix));
    // nth counts matching writes from 1. With the PNG prefix, 7 hits frame-005: frame-000 is 1,
    // the snapshot is 2, frame-001 is 3, and so on up to frame-005 at 7.
    env.insert(QStringLiteral("VELKARIS_FAIL_WRITE_NTH"), QString::number(nth));
    return env;
}

// The program on a filesystem without unnamed files, hard links or no-replace renames.
QProcessEnvironment withoutLinks(bool noLinks)
{
    // Lets one data column run the same test on an ordinary filesystem and on one without links.
    return noLinks ? preloading(QStringLiteral(VELKARIS_NOLINKS)) : programEnvironment();
}

const QStringList review {QStringLiteral("--tavrin-review")};
const QStringList snapshot {QStringLiteral("--snapshot")};
// Planted before a run. Rows that expect the earlier report to be kept compare it against these
// exact bytes.
const QByteArray earlierReport("{\n    \"frames\": 24\n}\n");
// Hex prefix for failingWrite that matches writes starting a PNG picture.
const QByteArray pngSignature("89504e47");
// Hex prefix for failingWrite that matches writes starting a JSON report.
const QByteArray jsonObject("7b");

// Every picture present is complete: it decodes at the window's size.
void verifyPicturesWhole(const QString &folder)
{
    // Only *.png files are checked. A folder that is absent, or holds no pictures, passes without
    // any check, which the killed-run test relies on.
    const QStringList pictures = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString &name : pictures) {
        const QImage picture(folder + QLatin1Char('/') + name);
        // The icon has a size of its own, so it only has to decode. Any other picture must decode
        // at the full window size.
        if (name == QLatin1String("window-icon.png"))
            QVERIFY2(!picture.isNull(), qPrintable(name));
        else
            QVERIFY2(picture.size() == windowSize, qPrintable(name));
    }
}

} // namespace

// Each slot with a _data function runs once per row of its table. The first group calls
// writeFileWhole, writeNewFile and encodePicture directly; the rest start the built program.
class tst_OutputFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writeFileWhole_data();
    void writeFileWhole();
    void writeNewFile_data();
    void writeNewFile();
    void newFilesFollowTheUmask_data();
    void newFilesFollowTheUmask();
    void linkRecreatedWhileWriting();
    void fullDisk_data();
    void fullDisk();
    void encodePicture_data();
    void encodePicture();
    void reviewWriteCutShort_data();
    void reviewWriteCutShort();
    void programOnFullDisk_data();
    void programOnFullDisk();
    void symlinksReplaced();
    void readOnlyEarlierFiles();
    void concurrentSnapshots_data();
    void concurrentSnapshots();
    void deletedCurrentFolder_data();
    void deletedCurrentFolder();
    void killedReview_data();
    void killedReview();
    void outputNameBytes_data();
    void outputNameBytes();
    void noSystemFonts_data();
    void noSystemFonts();
};

// Stops the whole run early if the program or either preloaded library is absent, before every
// later test fails for the same reason.
void tst_OutputFiles::initTestCase()
{
    QVERIFY(QFileInfo(QStringLiteral(VELKARIS_PROGRAM)).isExecutable());
    QVERIFY(QFileInfo::exists(QStringLiteral(VELKARIS_FAILWRITE)));
    QVERIFY(QFileInfo::exists(QStringLiteral(VELKARIS_NOLINKS)));
}

void tst_OutputFiles::writeFileWhole_data()
{
    QTest::addColumn<QString>("before");
    // Holds the errno that writeFileWhole must report. systemReason turns it into the expected
    // message.
    QTest::addColumn<int>("error"); // 0: written

    QTest::newRow("free name") << QStringLiteral("nothing") << 0;
    QTest::newRow("earlier file replaced") << QStringLiteral("file") << 0;
    QTest::newRow("read-only earlier file replaced") << QStringLiteral("read-only file") << 0;
    // The writer must put a regular file in place of the link and leave the earlier bytes in the
    // link's target.
    QTest::newRow("link to a file: the link replaced, its target kept")
        << QStringLiteral("link") << 0;
    QTest::newRow("dangling link: replaced, its target not created")
        << QStringLiteral("dangling link") << 0;
    // Each failure row expects its own errno: EISDIR when a folder holds the name, ENOENT when the
    // parent folder is missing, and ENOTDIR when a regular file stands where the parent folder
    // should be.
    QTest::newRow("a folder at the name: fails, folder kept") << QStringLiteral("folder") << EISDIR;
    QTest::newRow("missing folder: fails") << QStringLiteral("missing folder") << ENOENT;
    QTest::newRow("a file where the folder should be: fails")
        << QStringLiteral("file as folder") << ENOTDIR;
}

void tst_OutputFiles::writeFileWhole()
{
    QFETCH(QString, before);
    QFETCH(int, error);

    QTemporaryDir dir;
    QTemporaryDir outside;
    // The target sits in a separate temporary folder, so a write through the link would change it
    // without showing up in dir's listing.
    const QString target = outside.filePath(QStringLiteral("target"));
    QString name = dir.filePath(QStringLiteral("runtime.json"));
    const QByteArray earlier("earlier contents");
    const QByteArray contents("new contents");
    // The "file as folder" row plants runtime.json as a regular file, so that writing
    // runtime.json/runtime.json below finds a file in place of a folder.
    if (before == QLatin1String("file") || before == QLatin1String("file as folder")) {
        QVERIFY(writePlainFile(name, earlier));
    } else if (before == QLatin1String("read-only file")) {
        QVERIFY(writePlainFile(name, earlier));
        // Nobody, the owner included, may write the file, yet the row expects the replacement to
        // succeed.
        QVERIFY(QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    } else if (before == QLatin1String("link")) {
        QVERIFY(writePlainFile(target, earlier));
        QVERIFY(QFile::link(target, name));
    } else if (before == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(target, name));
    } else if (before == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(name));
    }
    // written is the path handed to the writer. name is the path checked afterwards; the two
    // differ only in the missing-folder and file-as-folder rows.
    QString written = name;
    if (before == QLatin1String("missing folder"))
        written = dir.filePath(QStringLiteral("missing/runtime.json"));
    if (before == QLatin1String("file as folder"))
        written = name + QStringLiteral("/runtime.json");

    // The leading :: picks the global function under test, not this slot of the same name.
    const WriteResult result = ::writeFileWhole(written, contents);

    QCOMPARE(result.status, error ? WriteStatus::Failed : WriteStatus::Written);
    // A success must carry an empty error. A failure must carry exactly the system's text for the
    // expected errno.
    QCOMPARE(result.error, error ? systemReason(error) : QString());
    if (!error) {
        QCOMPARE(fileContents(name), contents);
        // After a successful write the name holds a regular file, even where a link stood before.
        QVERIFY(!QFileInfo(name).isSymLink());
    }
    if (before == QLatin1String("link"))
        QCOMPARE(fileContents(target), earlier);
    if (before == QLatin1String("dangling link"))
        QVERIFY(!QFileInfo::exists(target));
    if (before == QLatin1String("folder"))
        QVERIFY(QFileInfo(name).isDir());
    if (before == QLatin1String("file as folder"))
        QCOMPARE(fileContents(name), earlier);
    // No temporary file stays behind.
    const QStringList expected = before == QLatin1String("missing folder")
        ? QStringList()
        : QStringList {QStringLiteral("runtime.json")};
    // The folder must hold only runtime.json, or nothing in the missing-folder row. A temporary
    // file left under any name would be an extra entry.
    QCOMPARE(entries(dir.path()), expected);
}

void tst_OutputFiles::writeNewFile_data()
{
    QTest::addColumn<QString>("before");
    // NameTaken means an existing entry of any kind blocks the name, even a dangling link or a
    // folder. Failed is kept for real errors.
    QTest::addColumn<WriteStatus>("status");

    QTest::newRow("free name: written") << QStringLiteral("nothing") << WriteStatus::Written;
    QTest::newRow("taken by a file: left alone")
        << QStringLiteral("file") << WriteStatus::NameTaken;
    QTest::newRow("taken by a dangling link: not followed")
        << QStringLiteral("dangling link") << WriteStatus::NameTaken;
    QTest::newRow("taken by a folder: left alone")
        << QStringLiteral("folder") << WriteStatus::NameTaken;
    QTest::newRow("missing folder: fails")
        << QStringLiteral("missing folder") << WriteStatus::Failed;
}

void tst_OutputFiles::writeNewFile()
{
    QFETCH(QString, before);
    QFETCH(WriteStatus, status);

    QTemporaryDir dir;
    // A name in the snapshot's numbered form, as the program would claim it.
    QString name = dir.filePath(QStringLiteral("VELKARIS_demo_ver_1.png"));
    const QString target = dir.filePath(QStringLiteral("target"));
    const QByteArray earlier("another run's picture");
    if (before == QLatin1String("file"))
        QVERIFY(writePlainFile(name, earlier));
    else if (before == QLatin1String("dangling link"))
        QVERIFY(QFile::link(target, name));
    else if (before == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(name));
    else if (before == QLatin1String("missing folder"))
        name = dir.filePath(QStringLiteral("missing/VELKARIS_demo_ver_1.png"));

    // writeNewFile never replaces anything, so in the taken rows the earlier entry must come
    // through unchanged.
    const WriteResult result = ::writeNewFile(name, "mine");

    QCOMPARE(result.status, status);
    // Only the Failed row carries an error text, ENOENT for the missing folder. A taken name is a
    // status, not an error.
    QCOMPARE(result.error, status == WriteStatus::Failed ? systemReason(ENOENT) : QString());
    if (status == WriteStatus::Written)
        QCOMPARE(fileContents(name), QByteArray("mine"));
    if (before == QLatin1String("file"))
        QCOMPARE(fileContents(name), earlier);
    // Checked in every row: the dangling link must not have been followed to create its target.
    QVERIFY(!QFileInfo::exists(target));
    // Exactly one entry per row that has a folder: the new file, or the earlier file, link or
    // folder. There is no temporary file beside it.
    QCOMPARE(entries(dir.path()).size(), before == QLatin1String("missing folder") ? 0 : 1);
}

void tst_OutputFiles::newFilesFollowTheUmask_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<int>("mask");
    // Each expected mode is 0666 with the umask's bits cleared. Umask 077 gives 0600, 022 gives
    // 0644 and 002 gives 0664.
    QTest::addColumn<int>("mode");

    // The earlier file was made under the test's own umask. The replacement must take its mode
    // from the current umask, not from the earlier file.
    QTest::newRow("replacing, umask 077: owner only") << true << 077 << 0600;
    QTest::newRow("replacing, umask 022: readable by all") << true << 022 << 0644;
    QTest::newRow("new name, umask 077: owner only") << false << 077 << 0600;
    QTest::newRow("new name, umask 002: group may write") << false << 002 << 0664;
}

void tst_OutputFiles::newFilesFollowTheUmask()
{
    QFETCH(bool, replacing);
    QFETCH(int, mask);
    QFETCH(int, mode);

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("frame-000.png"));
    if (replacing)
        QVERIFY(writePlainFile(name, "earlier"));
    // The umask is process-wide, so it is changed only around the one call and restored before any
    // check can return early.
    const mode_t previous = ::umask(mode_t(mask));
    const WriteResult result
        = replacing ? ::writeFileWhole(name, "picture") : ::writeNewFile(name, "picture");
    ::umask(previous);
    QVERIFY(result.written());

    struct stat status;
    // lstat rather than stat, so a link at the name would report its own mode instead of its
    // target's.
    QCOMPARE(::lstat(QFile::encodeName(name).constData(), &status), 0);
    // Only the permission bits are compared; the file-type bits are masked off.
    QCOMPARE(int(status.st_mode & 0777), mode);
}

void tst_OutputFiles::linkRecreatedWhileWriting()
{
    // Another process keeps putting a link to a file outside back at the output name
    // while a picture-sized file is written again and again; whatever the timing, the
    // file outside is never written.
    static constexpr int writes = 200;
    // 256 KiB, a picture's size, so each write spans many of the other thread's symlink attempts.
    static constexpr int size = 256 * 1024;
    QTemporaryDir dir;
    QTemporaryDir outside;
    // Encoded to bytes once up front, so the thread's loop calls symlink without touching Qt
    // strings.
    const QByteArray victim = QFile::encodeName(outside.filePath(QStringLiteral("keep.txt")));
    const QByteArray kept("not to be touched");
    QVERIFY(writePlainFile(QFile::decodeName(victim), kept));
    const QString name = dir.filePath(QStringLiteral("runtime.json"));
    const QByteArray linkName = QFile::encodeName(name);

    std::atomic<bool> done {false};
    // symlink fails with EEXIST while anything stands at the name. It succeeds only at moments
    // when the name is free, and those are the moments the writer has to survive.
    std::thread planter([&] {
        while (!done)
            ::symlink(victim.constData(), linkName.constData());
    });
    // Counts the writes that report success; each bool result adds 0 or 1.
    int written = 0;
    for (int i = 0; i < writes; ++i)
        written += ::writeFileWhole(name, QByteArray(size, char('a' + i % 26))).written();
    // Once the last write has put runtime.json in place, the planter's attempts fail with EEXIST,
    // so stopping it here cannot leave a new link behind.
    done = true;
    planter.join();

    QCOMPARE(written, writes);
    QVERIFY2(fileContents(QFile::decodeName(victim)) == kept, "written through the link");
    // The outside folder still holds only keep.txt, so nothing was created beside the victim
    // either.
    QCOMPARE(entries(outside.path()), QStringList {QStringLiteral("keep.txt")});
    // Only runtime.json remains: no temporary file survives from any of the 200 writes.
    QCOMPARE(entries(dir.path()), QStringList {QStringLiteral("runtime.json")});
}

void tst_OutputFiles::fullDisk_data()
{
    QTest::addColumn<int>("freePages");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("earlier");

    // Four pages are 16384 bytes, far less than 100000, so the write fails partway through.
    QTest::newRow("a picture cut short while writing") << 4 << 100000 << false;
    // A few bytes wait in the file's buffer: only the final flush meets the full disk.
    QTest::newRow("a small file failing only at the flush") << 0 << 100 << false;
    // With zero free pages and an earlier report in place, the failed replacement must leave the
    // earlier report as it was.
    QTest::newRow("a report over an earlier one: the earlier kept") << 0 << 100 << true;
}

void tst_OutputFiles::fullDisk()
{
    QFETCH(int, freePages);
    QFETCH(int, size);
    QFETCH(bool, earlier);

    // 64 pages of 4096 bytes give a 262144-byte disk, which fillUp then leaves with freePages
    // free.
    MOUNT_TMPFS(disk, 64);
    const QString name = disk.path() + QStringLiteral("/runtime.json");
    if (earlier)
        QVERIFY(writePlainFile(name, earlierReport));
    QVERIFY(disk.fillUp(freePages));

    const WriteResult result = ::writeFileWhole(name, QByteArray(size, 'x'));
    // Every row must end in Failed with ENOSPC's text, whether the disk ran out during the writes
    // or only at the flush.
    QCOMPARE(result.status, WriteStatus::Failed);
    QCOMPARE(result.error, systemReason(ENOSPC));

    // Besides the filler, only the kept earlier report may remain. Neither a partial runtime.json
    // nor a temporary file may be left.
    QStringList expected {QStringLiteral("filler")};
    if (earlier) {
        QCOMPARE(fileContents(name), earlierReport);
        expected.append(QStringLiteral("runtime.json"));
    }
    QCOMPARE(entries(disk.path()), expected);
}

void tst_OutputFiles::encodePicture_data()
{
    QTest::addColumn<QString>("name");
    // Whether encodePicture returns any bytes. The format follows the name's suffix, in any letter
    // case; an unknown suffix or no suffix gives empty bytes.
    QTest::addColumn<bool>("encoded");

    QTest::newRow("png") << QStringLiteral("out/frame-000.png") << true;
    QTest::newRow("suffix in capitals") << QStringLiteral("FRAME.PNG") << true;
    QTest::newRow("bmp follows its own suffix") << QStringLiteral("frame.bmp") << true;
    QTest::newRow("unknown suffix: nothing") << QStringLiteral("frame.unknown") << false;
    QTest::newRow("no suffix: nothing") << QStringLiteral("frame") << false;
}

void tst_OutputFiles::encodePicture()
{
    QFETCH(QString, name);
    QFETCH(bool, encoded);

    // A 7×5 picture with one differently coloured pixel at (3, 2), so a decode with rows and
    // columns swapped or shifted cannot compare equal.
    QImage picture(7, 5, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 120, 40, 255));
    picture.setPixel(3, 2, qRgba(10, 20, 30, 255));

    const QByteArray bytes = ::encodePicture(picture, name);
    // Empty bytes are the only sign that nothing was encoded.
    QCOMPARE(!bytes.isEmpty(), encoded);
    if (encoded) {
        // Decodes with the name's own suffix as the format, so the bytes must be in the format the
        // name asks for, for example PNG for FRAME.PNG.
        const QImage decoded = QImage::fromData(bytes, QFileInfo(name).suffix().toLatin1());
        // Converted to ARGB32 first, because a decoder may return another pixel format. Every
        // pixel must then come back unchanged.
        QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32), picture);
    }
}

void tst_OutputFiles::reviewWriteCutShort_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<int>("nth");
    QTest::addColumn<bool>("linkedReport"); // the earlier report is a link to one outside
    // code is the program's expected exit status. failed is the path ending the failure message
    // must name. expected is what the review folder must hold afterwards.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("failed");
    QTest::addColumn<QStringList>("expected");

    // reviewFolderFiles is what a complete run leaves. When the snapshot or the icon fails, the
    // run goes on and leaves everything but that one file.
    QStringList withoutSnapshot = reviewFolderFiles();
    withoutSnapshot.removeOne(QStringLiteral("snapshot.png"));
    QStringList withoutIcon = reviewFolderFiles();
    withoutIcon.removeOne(QStringLiteral("window-icon.png"));
    // frame-005 is write 7, so frame-000 to frame-004 and the snapshot are already whole when the
    // run stops. Later frames and the icon are never written, and runtime.json in the list is the
    // kept earlier report.
    QStringList firstFrames = reviewFrameNames().mid(0, 5);
    firstFrames << QStringLiteral("snapshot.png");
    firstFrames.sort();

    // The earlier report stays in the list where the run must keep it.
    QTest::newRow("report cut at its flush: exit 4, earlier report whole")
        << jsonObject << 1 << false << 4 << QStringLiteral("/runtime.json") << reviewFolderFiles();
    QTest::newRow("report cut, the earlier one a link: exit 4, the link kept")
        << jsonObject << 1 << true << 4 << QStringLiteral("/runtime.json") << reviewFolderFiles();
    // Exit 3 for a failed frame. The list is built from firstFrames, which is sorted before
    // runtime.json is appended, so it is sorted again in the test.
    QTest::newRow("frame-005 cut short: exit 3, earlier report whole")
        << pngSignature << 7 << false << 3 << QStringLiteral("/frame-005.png")
        << (firstFrames << QStringLiteral("runtime.json"));
    // The snapshot is PNG write 2. Its failure is reported but the run finishes with status 0 and
    // writes the new report.
    QTest::newRow("snapshot cut short: the run goes on without it")
        << pngSignature << snapshotWrite << false << 0 << QStringLiteral("/snapshot.png")
        << withoutSnapshot;
    QTest::newRow("window icon cut short: the run goes on without it")
        << pngSignature << iconWrite << false << 0 << QStringLiteral("/window-icon.png")
        << withoutIcon;
}

void tst_OutputFiles::reviewWriteCutShort()
{
    QFETCH(QByteArray, prefix);
    QFETCH(int, nth);
    QFETCH(bool, linkedReport);
    QFETCH(int, code);
    QFETCH(QString, failed);
    QFETCH(QStringList, expected);
    // entries() returns names sorted, and the lists built in the data function are not all sorted.
    expected.sort();

    // cwd is the program's working folder. The review folder is created inside it, with the
    // earlier report planted as a file or as a link to one outside.
    QTemporaryDir cwd;
    QTemporaryDir outside;
    const QString folder = cwd.filePath(QStringLiteral("tavrin-review"));
    const QString report = folder + QStringLiteral("/runtime.json");
    const QString linkTarget = outside.filePath(QStringLiteral("runtime.json"));
    QVERIFY(QDir().mkdir(folder));
    if (linkedReport) {
        QVERIFY(writePlainFile(linkTarget, earlierReport));
        QVERIFY(QFile::link(linkTarget, report));
    } else {
        QVERIFY(writePlainFile(report, earlierReport));
    }

    // The preloaded library cuts the chosen write short, and the program has to report it and
    // clean up as on a real full disk.
    const ProgramResult result = runProgram(review, cwd.path(), failingWrite(prefix, nth));
    QVERIFY2(result.finished, result.output.constData());
    QCOMPARE(result.exitCode, code);
    // The message must name the failed file, with ENOSPC's text as the reason.
    QVERIFY2(isWriteFailure(result.output, failed, systemReason(ENOSPC)),
             result.output.constData());

    QCOMPARE(entries(folder), expected);
    verifyPicturesWhole(folder);
    // After a successful run the report is a new one counting reviewFrameCount frames. After a
    // failed run it must still be the earlier bytes, read through the link in the linked row.
    if (code == 0)
        QCOMPARE(QJsonDocument::fromJson(fileContents(report))
                     .object()
                     .value(QStringLiteral("frames"))
                     .toInt(),
                 reviewFrameCount);
    else
        QCOMPARE(fileContents(report), earlierReport);
    // In the linked row the report is still the same link to the same target; the failed run did
    // not replace it.
    if (linkedReport)
        QCOMPARE(QFileInfo(report).symLinkTarget(), linkTarget);
}

void tst_OutputFiles::programOnFullDisk_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("freePages");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("failed");

    const QString snapshotName = QStringLiteral("VELKARIS_demo_ver_1.png");
    const QString firstFrame = QStringLiteral("/tavrin-review/frame-000.png");
    // On a full disk the snapshot fails with exit 1 and names its file. The review fails with exit
    // 3 at its first frame, so every row names the first file the run writes.
    QTest::newRow("snapshot on a full disk: exit 1, no file") << snapshot << 0 << 1 << snapshotName;
    // 16 pages are 65536 bytes: enough room to begin the picture but not to finish it.
    QTest::newRow("snapshot with room for part of it: exit 1, no file")
        << snapshot << 16 << 1 << snapshotName;
    QTest::newRow("review on a full disk: exit 3, earlier report whole")
        << review << 0 << 3 << firstFrame;
    QTest::newRow("review with room for part of a frame: exit 3")
        << review << 16 << 3 << firstFrame;
}

void tst_OutputFiles::programOnFullDisk()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, freePages);
    QFETCH(int, code);
    QFETCH(QString, failed);

    // 256 pages make a 1 MiB disk. The review folder and its earlier report are created before
    // fillUp, so they take space that stays in use.
    MOUNT_TMPFS(disk, 256);
    const QString folder = disk.path() + QStringLiteral("/tavrin-review");
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(writePlainFile(folder + QStringLiteral("/runtime.json"), earlierReport));
    QVERIFY(disk.fillUp(freePages));

    // Twice: a retry must not add a file either.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The disk itself is the working folder, so the snapshot and the review folder both land
        // on the full filesystem.
        const ProgramResult result = runProgram(arguments, disk.path(), programEnvironment());
        QVERIFY(result.finished);
        QCOMPARE(result.exitCode, code);
        QVERIFY2(isWriteFailure(result.output, failed, systemReason(ENOSPC)),
                 result.output.constData());
    }

    // After both attempts the disk holds only the filler and the review folder. No partial
    // snapshot, frame or temporary file may remain.
    QCOMPARE(entries(disk.path()),
             (QStringList {QStringLiteral("filler"), QStringLiteral("tavrin-review")}));
    QCOMPARE(entries(folder), QStringList {QStringLiteral("runtime.json")});
    QCOMPARE(fileContents(folder + QStringLiteral("/runtime.json")), earlierReport);
}

void tst_OutputFiles::symlinksReplaced()
{
    QTemporaryDir cwd;
    QTemporaryDir outside;
    const QString folder = cwd.filePath(QStringLiteral("tavrin-review"));
    QVERIFY(QDir().mkdir(folder));
    // Each outside file's contents are its own name, so a write through any link would change them
    // and be caught below.
    const QStringList linked {QStringLiteral("runtime.json"), QStringLiteral("frame-000.png"),
                              QStringLiteral("window-icon.png")};
    for (const QString &name : linked) {
        QVERIFY(writePlainFile(outside.filePath(name), name.toLatin1()));
        QVERIFY(QFile::link(outside.filePath(name), folder + QLatin1Char('/') + name));
    }
    const QString dangling = outside.filePath(QStringLiteral("nowhere"));
    // snapshot.png is a dangling link. The run must replace it without creating the file it points
    // to.
    QVERIFY(QFile::link(dangling, folder + QStringLiteral("/snapshot.png")));

    const ProgramResult result = runProgram(review, cwd.path(), programEnvironment());
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    // A successful run prints nothing at all.
    QCOMPARE(result.output, QByteArray());

    for (const QString &name : linked)
        QCOMPARE(fileContents(outside.filePath(name)), name.toLatin1());
    QVERIFY(!QFileInfo::exists(dangling));
    QCOMPARE(entries(folder), reviewFolderFiles());
    for (const QString &name : reviewFolderFiles())
        QVERIFY2(!QFileInfo(folder + QLatin1Char('/') + name).isSymLink(), qPrintable(name));
    verifyPicturesWhole(folder);
}

void tst_OutputFiles::readOnlyEarlierFiles()
{
    // An ordinary user reruns the review in a folder of that user's own, where the
    // earlier snapshot and icon were made read-only: both are replaced all the same.
    // As root the run is made as "nobody", from a copy of the program it can reach.
    static constexpr uid_t nobody = 65534;
    // As root, the run is switched to the user nobody through setpriv, so that read-only
    // permissions are actually enforced.
    const bool asRoot = ::geteuid() == 0;
    QTemporaryDir base;
    // QTemporaryDir makes its folder owner-only. Adding read and search for others lets nobody
    // reach the program copy and home, while still not letting nobody write in base itself.
    QVERIFY(QFile::setPermissions(base.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther));
    const QString program = base.filePath(QStringLiteral("velkaris-demo"));
    // A copy inside base, which nobody is able to reach, rather than the built program's own path.
    QVERIFY(QFile::copy(QStringLiteral(VELKARIS_PROGRAM), program));
    const QString home = base.filePath(QStringLiteral("home"));
    const QString folder = home + QStringLiteral("/tavrin-review");
    QVERIFY(QDir().mkpath(folder));
    const QStringList earlier {QStringLiteral("snapshot.png"), QStringLiteral("window-icon.png")};
    for (const QString &name : earlier) {
        const QString path = folder + QLatin1Char('/') + name;
        QVERIFY(writePlainFile(path, "earlier"));
        // Read-only for everyone, the owner included, yet the run must still replace both files.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    }
    if (asRoot) {
        // nobody owns home, the folder and both earlier files, as a user owns a folder of their
        // own. base stays root's.
        for (const QString &path : {home, folder, folder + QStringLiteral("/snapshot.png"),
                                    folder + QStringLiteral("/window-icon.png")})
            QCOMPARE(::chown(QFile::encodeName(path).constData(), nobody, nobody), 0);
    }

    QProcessEnvironment environment = programEnvironment();
    // The program's home is the run's home folder, matching its working folder.
    environment.insert(QStringLiteral("HOME"), home);
    // The leak check's suppressions lie where nobody may not reach them.
    environment.remove(QStringLiteral("LSAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(home);
    process.setProcessEnvironment(environment);
    // setpriv sets the real and effective user and group to nobody and clears supplementary groups
    // before running the copy. Only the review option is passed, since that list holds just one
    // argument.
    if (asRoot)
        process.start(QStringLiteral("setpriv"),
                      {QStringLiteral("--reuid=%1").arg(nobody),
                       QStringLiteral("--regid=%1").arg(nobody), QStringLiteral("--clear-groups"),
                       program, review.first()});
    else
        process.start(program, review);
    QVERIFY(process.waitForStarted(programStartTimeoutMs));
    const ProgramResult result = finishProgram(process);
    QVERIFY2(result.finished, result.output.constData());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.output, QByteArray());

    // The snapshot must now equal frame-000 byte for byte and the icon must decode at 64×64, which
    // shows that both read-only files were replaced.
    QCOMPARE(fileContents(folder + QStringLiteral("/snapshot.png")),
             fileContents(folder + QStringLiteral("/frame-000.png")));
    QCOMPARE(QImage(folder + QStringLiteral("/window-icon.png")).size(), QSize(64, 64));
}

void tst_OutputFiles::concurrentSnapshots_data()
{
    QTest::addColumn<bool>("noLinks");

    // The first row runs on an ordinary filesystem. The second runs with the preloaded library
    // that takes away unnamed files, hard links and the no-replace rename.
    QTest::newRow("claimed by linking an unnamed file") << false;
    QTest::newRow("without links: claimed by an exclusive create") << true;
}

void tst_OutputFiles::concurrentSnapshots()
{
    QFETCH(bool, noLinks);
    // Eight runs start before any of them is waited for, so they compete for snapshot names in one
    // folder.
    static constexpr int runs = 8;
    QTemporaryDir cwd;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < runs; ++i) {
        processes.push_back(std::make_unique<QProcess>());
        startProgram(*processes.back(), snapshot, cwd.path(), withoutLinks(noLinks));
    }
    for (auto &process : processes) {
        QVERIFY(process->waitForStarted(programStartTimeoutMs));
        const ProgramResult result = finishProgram(*process);
        QVERIFY(result.finished);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.output, QByteArray());
    }

    // Each run must claim a different number, 1 through 8, with no gap, duplicate or leftover
    // file. For example, VELKARIS_demo_ver_1.png to VELKARIS_demo_ver_8.png.
    QStringList expected;
    for (int n = 1; n <= runs; ++n)
        expected.append(QStringLiteral("VELKARIS_demo_ver_%1.png").arg(n));
    expected.sort();
    QCOMPARE(entries(cwd.path()), expected);
    // Every claimed snapshot must also be complete.
    verifyPicturesWhole(cwd.path());
}

void tst_OutputFiles::deletedCurrentFolder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("failed");
    QTest::addColumn<QString>("reason");

    // ENOENT's system text is the reason for the relative folder and for the snapshot. The default
    // review folder has a message of its own.
    const QString gone = systemReason(ENOENT);
    QTest::newRow("review into the default folder: exit 3")
        << review << QString() << 3 << QStringLiteral("the review folder")
        << QStringLiteral("the current folder no longer exists");
    // With TAVRIN_REVIEW_OUTPUT set to "out", the message names that folder rather than the
    // default one.
    QTest::newRow("review into a relative folder: exit 3")
        << review << QStringLiteral("out") << 3 << QStringLiteral("out") << gone;
    QTest::newRow("snapshot: exit 1")
        << snapshot << QString() << 1 << QStringLiteral("VELKARIS_demo_ver_1.png") << gone;
}

void tst_OutputFiles::deletedCurrentFolder()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(int, code);
    QFETCH(QString, failed);
    QFETCH(QString, reason);

    // The old fault wrote to the root folder; anything found there afterwards is ours.
    const QStringList elsewhere {QStringLiteral("/tavrin-review"),
                                 QStringLiteral("/VELKARIS_demo_ver_1.png")};
    // Skips rather than mistake an earlier file in the root folder for one this run wrote, and
    // then delete it below.
    for (const QString &path : elsewhere) {
        if (QFileInfo::exists(path))
            QSKIP("the root folder already holds a file of the program's");
    }

    QTemporaryDir parent;
    // The working folder is a subfolder, so it can be removed while parent stays and can be
    // checked afterwards.
    const QString cwd = parent.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkdir(cwd));
    QProcessEnvironment environment = programEnvironment();
    if (!output.isEmpty())
        environment.insert(QStringLiteral("TAVRIN_REVIEW_OUTPUT"), output);
    QProcess process;
    startProgram(process, arguments, cwd, environment);
    QVERIFY(process.waitForStarted(programStartTimeoutMs));
    // Start-up takes far longer than this; the program finds its folder gone.
    QVERIFY(QDir().rmdir(cwd));
    // Waits for the run to end after its working folder has been removed.
    const ProgramResult result = finishProgram(process);

    bool wroteElsewhere = false;
    // Anything found in the root folder is removed before the assertions, so a failing run does
    // not leave it behind for later runs.
    for (const QString &path : elsewhere) {
        if (QFileInfo::exists(path)) {
            wroteElsewhere = true;
            QDir(path).removeRecursively();
            QFile::remove(path);
        }
    }
    QVERIFY(!wroteElsewhere);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, code);
    QVERIFY2(isWriteFailure(result.output, failed, reason), result.output.constData());
    // parent must be empty: the removed folder was not recreated and nothing was written beside
    // it.
    QCOMPARE(entries(parent.path()), QStringList());
}

void tst_OutputFiles::killedReview_data()
{
    // terminate selects SIGTERM; otherwise SIGKILL, which the program cannot catch.
    QTest::addColumn<bool>("terminate");
    QTest::addColumn<bool>("noLinks");

    QTest::newRow("SIGTERM") << true << false;
    QTest::newRow("SIGKILL") << false << false;
    // Only the run without links may leave a hidden leftover after SIGKILL. On an ordinary
    // filesystem, nothing outside the expected names may remain.
    QTest::newRow("SIGKILL, without links: only hidden leftovers") << false << true;
}

void tst_OutputFiles::killedReview()
{
    QFETCH(bool, terminate);
    QFETCH(bool, noLinks);
    static constexpr int kills = 3;
    // The frames after the first are written over 23 × 120 ms; a kill that comes
    // after the run has ended finds nothing to cut and is harmless.
    static constexpr int captureMs = 2900;

    // Three rounds, each in a fresh folder and killed at a different random moment.
    for (int kill = 0; kill < kills; ++kill) {
        QTemporaryDir cwd;
        const QString folder = cwd.filePath(QStringLiteral("tavrin-review"));
        QProcess process;
        startProgram(process, review, cwd.path(), withoutLinks(noLinks));
        QVERIFY(process.waitForStarted(programStartTimeoutMs));
        // Waits until the first frame exists, or the run has ended, so that the kill usually lands
        // while frames are still being captured.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder + QStringLiteral("/frame-000.png"))
                                     || process.state() != QProcess::Running,
                                 programRunTimeoutMs);
        // A random delay of 0 to 2899 ms, which covers the capture period described above.
        QTest::qWait(QRandomGenerator::global()->bounded(captureMs));
        if (terminate)
            process.terminate();
        else
            process.kill();
        // waitForFinished says false for a process that has ended already.
        QVERIFY(process.state() == QProcess::NotRunning
                || process.waitForFinished(programRunTimeoutMs));
        // Even on SIGTERM the program prints nothing.
        QCOMPARE(process.readAll(), QByteArray());

        // A file being written when the run died is left, if at all, under a hidden name.
        const QStringList names = entries(folder);
        // Every name must be one a complete run leaves. The only exception is a dot-named file in
        // the row without links.
        for (const QString &name : names)
            QVERIFY2(reviewFolderFiles().contains(name)
                         || (noLinks && name.startsWith(QLatin1Char('.'))),
                     qPrintable(name));
        verifyPicturesWhole(folder);
        // A report that exists at all must parse as JSON, so a report cut off midway fails here.
        if (names.contains(QStringLiteral("runtime.json"))) {
            QJsonParseError error;
            QJsonDocument::fromJson(fileContents(folder + QStringLiteral("/runtime.json")), &error);
            QCOMPARE(error.error, QJsonParseError::NoError);
        }
    }
}

void tst_OutputFiles::outputNameBytes_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("code");

    QTest::newRow("bytes that are not UTF-8: exit 3, nothing written")
        << QByteArray("review-\xff\xfe") << 3;
    // The name is passed as its UTF-8 bytes. The folder must be created under exactly those bytes
    // and the run must exit 0.
    QTest::newRow("a Vietnamese name: written under exactly its bytes")
        << QStringLiteral("đầu-ra").toUtf8() << 0;
}

void tst_OutputFiles::outputNameBytes()
{
    QFETCH(QByteArray, output);
    QFETCH(int, code);

    // QProcessEnvironment holds text, so the raw bytes reach the program only through
    // this process's own environment, which a QProcess without one inherits.
    QTemporaryDir cwd;
    qputenv("TAVRIN_REVIEW_OUTPUT", output);
    // The program starts in a UTF-8 locale, so the valid name can be represented as a file name
    // and the other cannot.
    qputenv("LC_ALL", "C.UTF-8");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(cwd.path());
    process.start(QStringLiteral(VELKARIS_PROGRAM), review);
    const bool started = process.waitForStarted(programStartTimeoutMs);
    // Unset straight after the start, before QVERIFY can return, so no later test inherits either
    // variable.
    qunsetenv("TAVRIN_REVIEW_OUTPUT");
    qunsetenv("LC_ALL");
    QVERIFY(started);
    const ProgramResult result = finishProgram(process);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, code);
    if (code == 0)
        QCOMPARE(result.output, QByteArray());
    else
        QVERIFY2(isWriteFailure(result.output, QStringLiteral("the review folder"),
                                QStringLiteral("TAVRIN_REVIEW_OUTPUT is not a valid file name "
                                               "in this system's encoding")),
                 result.output.constData());

    const QStringList names = entries(cwd.path());
    if (code != 0) {
        // An invalid name must leave the working folder empty; no fallback folder is created.
        QCOMPARE(names, QStringList());
        return;
    }
    QCOMPARE(names.size(), 1);
    // The one folder's name must encode back to exactly the bytes given, and hold a complete
    // review.
    QCOMPARE(QFile::encodeName(names.first()), output);
    QCOMPARE(entries(cwd.filePath(names.first())), reviewFolderFiles());
}

void tst_OutputFiles::noSystemFonts_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("snapshot") << snapshot;
    // Runs with --check-motion, a mode beside the snapshot and the review.
    QTest::newRow("motion check") << QStringList {QStringLiteral("--check-motion")};
    QTest::newRow("review") << review;
}

void tst_OutputFiles::noSystemFonts()
{
    QFETCH(QStringList, arguments);

    // A fontconfig set-up that knows no font folder at all, only a cache of its own.
    QTemporaryDir cwd;
    // The configuration names only a cache folder and no font folder, so fontconfig finds no
    // fonts. Its cache goes into the test's own folder.
    const QString config = cwd.filePath(QStringLiteral("fonts.conf"));
    QVERIFY(writePlainFile(config,
                           QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>%1</"
                                          "cachedir></fontconfig>\n")
                               .arg(cwd.filePath(QStringLiteral("cache")))
                               .toUtf8()));
    QProcessEnvironment environment = programEnvironment();
    // The FONTCONFIG_FILE variable makes fontconfig read this file instead of the system's
    // configuration.
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);

    const ProgramResult result = runProgram(arguments, cwd.path(), environment);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.output, QByteArray());
    // Both the working folder (the snapshot) and the review folder are checked. A mode that writes
    // neither passes both checks without any picture.
    verifyPicturesWhole(cwd.path());
    verifyPicturesWhole(cwd.filePath(QStringLiteral("tavrin-review")));
}

// Runs the tests under a core application, with no GUI application object. The program itself runs
// with the offscreen platform.
QTEST_GUILESS_MAIN(tst_OutputFiles)
#include "tst_outputfiles.moc"
