// Data files are opened without blocking and taken only when they are regular
// files: a FIFO or a device in a data file's place would block the reader for ever.
#include "platform/include/PlatformControl.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int PlatformOpenRegularFd(const std::string& posixPath, long long* size, bool* notRegular)
{
    if (notRegular)
        *notRegular = false;
    // Reads of a regular file do not heed O_NONBLOCK: it stays set.
    int fd = open(posixPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        if (notRegular)
            *notRegular = true;
        close(fd);
        errno = EINVAL;
        return -1;
    }
    if (size)
        *size = static_cast<long long>(info.st_size);
    return fd;
}

int PlatformOpenDataFile(const char* path, long long* size, bool* notRegular)
{
    if (notRegular)
        *notRegular = false;
    if (!path)
        return -1;
    // Kept folders hold the name as written where it is there: one open for a
    // file below a folder written in another case.
    std::string cached;
    if (PlatformCachedPath(path, cached))
    {
        int fd = PlatformOpenRegularFd(cached, size, notRegular);
        if (fd >= 0)
            return fd;
    }
    // Where the name as written is there, resolving gives that same file: one
    // lookup of the path instead of a check of it before the open.
    std::string direct(path);
    std::replace(direct.begin(), direct.end(), '\\', '/');
    int fd = PlatformOpenRegularFd(direct, size, notRegular);
    if (fd >= 0 || (errno != ENOENT && errno != ENOTDIR))
        return fd;
    std::string resolved = PlatformResolvePath(path);
    return resolved == direct ? -1 : PlatformOpenRegularFd(resolved, size, notRegular);
}

FILE* PlatformOpenRegularFile(const std::string& posixPath, bool* notRegular)
{
    int fd = PlatformOpenRegularFd(posixPath, nullptr, notRegular);
    if (fd < 0)
        return nullptr;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* file = fdopen(fd, "rb");
    if (!file)
        close(fd);
    return file;
}

bool PlatformReadRegularFile(const std::string& posixPath, std::string& bytes, size_t limit, bool* notRegular)
{
    bytes.clear();
    FILE* file = PlatformOpenRegularFile(posixPath, notRegular);
    if (!file)
        return false;
    char block[65536];
    bool ok = true;
    while (size_t got = fread(block, 1, sizeof block, file))
    {
        if (bytes.size() + got > limit)
        {
            ok = false;
            break;
        }
        bytes.append(block, got);
    }
    ok = ok && !ferror(file);
    fclose(file);
    if (!ok)
        bytes.clear();
    return ok;
}
