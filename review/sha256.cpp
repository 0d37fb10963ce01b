/*
 * Hashes a byte range with OpenSSL's one-shot call, returning the digest as a QByteArray.
 */
#include "sha256.h"

#include <openssl/sha.h>

QByteArray sha256(const uchar *data, qsizetype size)
{
    // Left uninitialized because SHA256 below overwrites every byte.
    QByteArray digest(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    SHA256(data, static_cast<size_t>(size), reinterpret_cast<unsigned char *>(digest.data()));
    return digest;
}
