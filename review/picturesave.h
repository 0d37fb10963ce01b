#pragma once

#include <QByteArray>

class QImage;
class QString;

// Every file the verification modes write goes through here, so that each one is whole
// or absent: the bytes go to a temporary file in the target's folder, every write and
// the final flush are checked, and only a complete file takes the real name. A killed
// run or a full disk therefore never leaves a cut file under a real name, and an
// earlier file of that name stays as it was until the new one is complete.

// The picture encoded in the format the file name's suffix asks for; empty when the
// format is unknown or encoding fails. PNG goes through the program's own writer
// (encodePng), several times faster than Qt's; any other format through Qt's.
QByteArray encodePicture(const QImage &picture, const QString &fileName);

// Writes contents as fileName, replacing an earlier file of that name. A symbolic link
// at the name is replaced by the file, never followed. False when the file could not
// be written completely; an earlier file is then left as it was.
bool writeFileWhole(const QString &fileName, const QByteArray &contents);

enum class NewFileResult { Written, NameTaken, Failed };

// Writes contents as fileName only if nothing has that name, claiming it atomically:
// a file or link that appears at the name before the write ends is never overwritten
// (NameTaken). This is how concurrent runs pick distinct names.
NewFileResult writeNewFile(const QString &fileName, const QByteArray &contents);

// encodePicture, then writeFileWhole.
bool savePicture(const QImage &picture, const QString &fileName);
