#pragma once

#include <QString>

class QByteArray;

// Every file the verification modes write goes through here. The bytes go to a
// temporary file in the target's folder (unnamed where the filesystem has such files,
// otherwise under a hidden name beginning with a dot), every write is checked, and
// only the complete file is put in place, in one step. A name therefore shows the
// earlier entry or the whole new file, never a cut one, even on a full disk or when
// the run is killed. No call here follows a symbolic link at the file's name, whoever
// puts it there and whenever: the link is replaced like any other entry, or counts as
// a taken name. New files get the permissions the umask leaves of 0666, like any file
// created the ordinary way.
//
// These are the program's only direct system calls; names go in and reasons come out
// as Qt strings.

enum class WriteStatus { Written, NameTaken, Failed };

struct WriteResult
{
    WriteStatus status = WriteStatus::Failed;
    QString error; // the system's reason, when the status is Failed

    bool written() const { return status == WriteStatus::Written; }
};

// Writes contents as fileName, replacing whatever entry has that name (a file, a
// read-only file, a link, never the link's target). Fails, leaving the entry as it was,
// when the file cannot be written completely or the entry cannot be replaced (a folder).
WriteResult writeFileWhole(const QString &fileName, const QByteArray &contents);

// Writes contents as fileName only if no entry has that name. The name is claimed so
// that an entry that appears there meanwhile is never replaced: the result is then
// NameTaken. This is how concurrent runs pick distinct names.
WriteResult writeNewFile(const QString &fileName, const QByteArray &contents);

// Creates the folder and any missing parents; Written when the folder is there.
WriteResult makeFolder(const QString &path);

// One line on standard error: "<program>: cannot write <fileName>: <reason>".
void reportWriteFailure(const QString &fileName, const QString &reason);
