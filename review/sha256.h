#pragma once

#include <QByteArray>
#include <QtGlobal>

// The SHA-256 digest (32 bytes) of size bytes at data, the same as
// QCryptographicHash::Sha256 gives, computed with libcrypto, which uses the processor's
// SHA instructions where there are any (about ten times faster on a whole frame).
QByteArray sha256(const uchar *data, qsizetype size);
