// Preloaded into the program by tst_outputfiles: the program sees a filesystem like some
// network and FUSE mounts, without unnamed temporary files, hard links or a rename that
// refuses to replace. Opening with O_TMPFILE fails with EOPNOTSUPP, link and linkat with
// EPERM, and renameat2 with any flag with EINVAL; everything else passes through.

// The interposed open functions must be plain ones, not the checking inline wrappers.
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/stat.h>

namespace {

using OpenFunction = int (*)(const char *, int, ...);
using OpenAtFunction = int (*)(int, const char *, int, ...);

template<typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool unnamed(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE;
}

// The mode argument is there only when the file may be created.
mode_t modeArgument(int flags, va_list arguments)
{
    return (flags & O_CREAT) || unnamed(flags) ? va_arg(arguments, mode_t) : 0;
}

} // namespace

// Defines an open function that refuses O_TMPFILE and passes every other call on.
#define REFUSE_UNNAMED(name, Function, parameters, arguments)                                      \
    extern "C" int name parameters                                                                 \
    {                                                                                              \
        va_list variadic;                                                                          \
        va_start(variadic, flags);                                                                 \
        const mode_t mode = modeArgument(flags, variadic);                                         \
        va_end(variadic);                                                                          \
        if (unnamed(flags)) {                                                                      \
            errno = EOPNOTSUPP;                                                                    \
            return -1;                                                                             \
        }                                                                                          \
        static const auto real = next<Function>(#name);                                            \
        return real arguments;                                                                     \
    }

REFUSE_UNNAMED(open, OpenFunction, (const char *path, int flags, ...), (path, flags, mode))
REFUSE_UNNAMED(open64, OpenFunction, (const char *path, int flags, ...), (path, flags, mode))
REFUSE_UNNAMED(openat, OpenAtFunction, (int folder, const char *path, int flags, ...),
               (folder, path, flags, mode))
REFUSE_UNNAMED(openat64, OpenAtFunction, (int folder, const char *path, int flags, ...),
               (folder, path, flags, mode))

extern "C" int link(const char *, const char *)
{
    errno = EPERM;
    return -1;
}

extern "C" int linkat(int, const char *, int, const char *, int)
{
    errno = EPERM;
    return -1;
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to,
                         unsigned int flags)
{
    if (flags != 0) {
        errno = EINVAL;
        return -1;
    }
    return renameat(fromFolder, from, toFolder, to);
}
