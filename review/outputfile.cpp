#include "outputfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

// open() takes the umask off this.
static constexpr mode_t newFileMode = 0666;
static constexpr mode_t newFolderMode = 0777;
// Enough for a name nobody else is guessing; past this something is wrong.
static constexpr int hiddenNameAttempts = 100;
// A hidden name adds a dot and a suffix; a long name is shortened first, so that the
// hidden name fits wherever the real one does.
static constexpr int hiddenNameKept = 200;
static constexpr int hiddenSuffixLength = 6;

// Only a reference to the folder is needed, not the right to list it: a drop folder
// that may be written but not read still takes files.
#ifdef O_PATH
static constexpr int folderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
static constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
static constexpr int newNameFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // Some network filesystems report a failed write only here.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

WriteResult failed(int error)
{
    return {WriteStatus::Failed, QString::fromLocal8Bit(std::strerror(error))};
}

const WriteResult written {WriteStatus::Written, QString()};
const WriteResult nameTaken {WriteStatus::NameTaken, QString()};

struct Target
{
    QByteArray folder;
    QByteArray name;
};

Target splitName(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return {QByteArrayLiteral("."), path};
    return {slash == 0 ? QByteArrayLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

bool writeAll(int fd, const QByteArray &contents)
{
    const char *data = contents.constData();
    size_t left = size_t(contents.size());
    while (left > 0) {
        const ssize_t done = ::write(fd, data, left);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            // A write that takes nothing of a regular file means no room is left.
            if (done == 0)
                errno = ENOSPC;
            return false;
        }
        data += done;
        left -= size_t(done);
    }
    return true;
}

QByteArray hiddenName(const QByteArray &name)
{
    static constexpr char letters[]
        = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray hidden = '.' + name.left(hiddenNameKept) + '.';
    for (int i = 0; i < hiddenSuffixLength; ++i)
        hidden += letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))];
    return hidden;
}

// Calls create with fresh hidden names until one is free. Sets hidden to the name used,
// or clears it when none could be (errno then says why).
template<typename Create>
bool withHiddenName(const QByteArray &name, QByteArray &hidden, Create create)
{
    for (int attempt = 0; attempt < hiddenNameAttempts; ++attempt) {
        hidden = hiddenName(name);
        if (create(hidden.constData()))
            return true;
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    hidden.clear();
    errno = error;
    return false;
}

// Removes what failed under a hidden name of ours and gives the reason it failed.
WriteResult discard(int folder, const QByteArray &hidden)
{
    const int error = errno;
    ::unlinkat(folder, hidden.constData(), 0);
    return failed(error);
}

#ifdef O_TMPFILE
// An unnamed file in the folder: nothing is left of it if the run dies before it is
// linked in. An invalid descriptor where the filesystem has no such files.
Descriptor openUnnamed(int folder)
{
    return Descriptor(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, newFileMode));
}

// Gives an unnamed file a name; fails with EEXIST when any entry has the name already.
bool linkUnnamed(const Descriptor &file, int folder, const char *name)
{
    char path[32];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", file.fd());
    return ::linkat(AT_FDCWD, path, folder, name, AT_SYMLINK_FOLLOW) == 0;
}
#endif

// The complete contents written into a file of our own under a hidden name, closed.
bool stageHidden(int folder, const QByteArray &name, const QByteArray &contents, QByteArray &hidden)
{
    Descriptor file;
    const auto create = [&](const char *candidate) {
        file = Descriptor(::openat(folder, candidate, newNameFlags, newFileMode));
        return file.isOpen();
    };
    if (!withHiddenName(name, hidden, create))
        return false;
    return writeAll(file.fd(), contents) && file.close();
}

bool linkRefused(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS
        || error == EMLINK;
}

// Where neither a no-replace rename nor a hard link exists, the name itself is
// created exclusively and written into: a run killed meanwhile leaves a cut file
// under its name, but no other entry is ever replaced.
WriteResult writeExclusively(int folder, const QByteArray &name, const QByteArray &contents)
{
    Descriptor file(::openat(folder, name.constData(), newNameFlags, newFileMode));
    if (!file.isOpen())
        return errno == EEXIST ? nameTaken : failed(errno);
    if (!writeAll(file.fd(), contents) || !file.close())
        return discard(folder, name);
    return written;
}

// Puts a staged file under name unless an entry has that name already.
WriteResult claimName(int folder, const QByteArray &hidden, const QByteArray &name,
                      const QByteArray &contents)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(folder, hidden.constData(), folder, name.constData(), RENAME_NOREPLACE) == 0)
        return written;
    if (errno != EINVAL && !linkRefused(errno)) {
        if (errno != EEXIST)
            return discard(folder, hidden);
        ::unlinkat(folder, hidden.constData(), 0);
        return nameTaken;
    }
#endif
    const bool linked = ::linkat(folder, hidden.constData(), folder, name.constData(), 0) == 0;
    const int error = errno;
    ::unlinkat(folder, hidden.constData(), 0);
    if (linked)
        return written;
    if (error == EEXIST)
        return nameTaken;
    if (linkRefused(error))
        return writeExclusively(folder, name, contents);
    return failed(error);
}

} // namespace

WriteResult writeFileWhole(const QString &fileName, const QByteArray &contents)
{
    const Target target = splitName(fileName);
    const Descriptor folder(::open(target.folder.constData(), folderFlags));
    if (!folder.isOpen())
        return failed(errno);

    QByteArray hidden;
#ifdef O_TMPFILE
    Descriptor unnamed = openUnnamed(folder.fd());
    if (unnamed.isOpen()) {
        if (!writeAll(unnamed.fd(), contents))
            return failed(errno);
        const auto link
            = [&](const char *candidate) { return linkUnnamed(unnamed, folder.fd(), candidate); };
        // Without links the unnamed file is dropped and written again under a name.
        if (withHiddenName(target.name, hidden, link) && !unnamed.close())
            return discard(folder.fd(), hidden);
    }
#endif
    if (hidden.isEmpty() && !stageHidden(folder.fd(), target.name, contents, hidden))
        return hidden.isEmpty() ? failed(errno) : discard(folder.fd(), hidden);

    // A rename replaces whatever entry has the name, in one step, and never follows a
    // link; until it happens, the earlier entry stays as it was.
    if (::renameat(folder.fd(), hidden.constData(), folder.fd(), target.name.constData()) != 0)
        return discard(folder.fd(), hidden);
    return written;
}

WriteResult writeNewFile(const QString &fileName, const QByteArray &contents)
{
    const Target target = splitName(fileName);
    const Descriptor folder(::open(target.folder.constData(), folderFlags));
    if (!folder.isOpen())
        return failed(errno);

#ifdef O_TMPFILE
    Descriptor unnamed = openUnnamed(folder.fd());
    if (unnamed.isOpen()) {
        if (!writeAll(unnamed.fd(), contents))
            return failed(errno);
        // A link never replaces an entry: it fails when the name is taken.
        if (linkUnnamed(unnamed, folder.fd(), target.name.constData()))
            return unnamed.close() ? written : discard(folder.fd(), target.name);
        if (errno == EEXIST)
            return nameTaken;
    }
#endif
    QByteArray hidden;
    if (!stageHidden(folder.fd(), target.name, contents, hidden))
        return hidden.isEmpty() ? failed(errno) : discard(folder.fd(), hidden);
    return claimName(folder.fd(), hidden, target.name, contents);
}

WriteResult makeFolder(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.isEmpty())
        return failed(ENOENT);
    // Each ancestor in turn, from the top; one that exists already is fine.
    for (int end = 1; end <= bytes.size(); ++end) {
        if (end < bytes.size() && bytes.at(end) != '/')
            continue;
        if (bytes.at(end - 1) == '/')
            continue;
        if (::mkdir(bytes.left(end).constData(), newFolderMode) != 0 && errno != EEXIST)
            return failed(errno);
    }
    return written;
}

void reportWriteFailure(const QString &fileName, const QString &reason)
{
    const QString line = QStringLiteral("%1: cannot write %2: %3\n")
                             .arg(QCoreApplication::applicationName(), fileName, reason);
    std::fputs(line.toLocal8Bit().constData(), stderr);
}
