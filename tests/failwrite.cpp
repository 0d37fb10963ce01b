// Preloaded into the program by tst_outputfiles: makes one chosen write() of the program
// behave as on a disk that fills up in the middle of it. The write chosen is the
// VELKARIS_FAIL_WRITE_NTH-th (from 1) to a regular file whose bytes begin with those
// given in hexadecimal by VELKARIS_FAIL_WRITE_PREFIX: half of it is written, and the
// next write to the same descriptor fails with ENOSPC.
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using WriteFunction = ssize_t (*)(int, const void *, size_t);

int matchingWrites = 0;
int fullDescriptor = -1;

WriteFunction realWrite()
{
    static const auto function = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
    return function;
}

bool startsWithHex(const void *buffer, size_t size, const char *hex)
{
    const auto *bytes = static_cast<const unsigned char *>(buffer);
    const size_t length = strlen(hex) / 2;
    if (size < length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        const char pair[3] = {hex[2 * i], hex[2 * i + 1], 0};
        if (bytes[i] != strtoul(pair, nullptr, 16))
            return false;
    }
    return true;
}

bool isChosenWrite(int descriptor, const void *buffer, size_t size)
{
    const char *prefix = getenv("VELKARIS_FAIL_WRITE_PREFIX");
    const char *nth = getenv("VELKARIS_FAIL_WRITE_NTH");
    struct stat status;
    if (!prefix || !nth || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    return startsWithHex(buffer, size, prefix) && ++matchingWrites == atoi(nth);
}

} // namespace

extern "C" ssize_t write(int descriptor, const void *buffer, size_t size)
{
    if (descriptor == fullDescriptor) {
        fullDescriptor = -1;
        errno = ENOSPC;
        return -1;
    }
    if (isChosenWrite(descriptor, buffer, size)) {
        fullDescriptor = descriptor;
        return realWrite()(descriptor, buffer, size / 2);
    }
    return realWrite()(descriptor, buffer, size);
}
