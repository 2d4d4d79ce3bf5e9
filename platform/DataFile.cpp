// Data files are opened without blocking and taken only when they are regular
// files: a FIFO or a device in a data file's place would block the reader for ever.
#include "platform/include/PlatformControl.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FILE* PlatformOpenRegularFile(const std::string& posixPath, bool* notRegular)
{
    if (notRegular)
        *notRegular = false;
    int fd = open(posixPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        if (notRegular)
            *notRegular = true;
        close(fd);
        errno = EINVAL;
        return nullptr;
    }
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
