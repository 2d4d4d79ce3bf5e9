/*
 * Carries out the Windows directory and file attribute calls with their POSIX counterparts. A path
 * from the caller goes through PlatformResolvePath before the system sees it, and the errno of a
 * failed call becomes a Windows code through ErrorFromErrno.
 */
#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
DWORD ErrorFromErrno(int error)
{
    switch (error)
    {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    default:
        return ERROR_INVALID_PARAMETER;
    }
}
} // namespace

DWORD WINAPI GetCurrentDirectoryA(DWORD size, LPSTR buffer)
{
    char path[4096];
    if (!getcwd(path, sizeof path))
    {
        SetLastError(ErrorFromErrno(errno));
        return 0;
    }
    DWORD length = static_cast<DWORD>(strlen(path));
    // With "/tmp" as the folder the length is 4: a size of 4 returns 5 and writes nothing, a size
    // of 5 copies the text and returns 4.
    if (!buffer || size <= length)
        return length + 1; // the size needed, terminator included
    memcpy(buffer, path, length + 1);
    return length;
}

BOOL WINAPI SetCurrentDirectoryA(LPCSTR path)
{
    if (!path || chdir(PlatformResolvePath(path).c_str()) != 0)
    {
        // For a null path no system call was made, so errno would hold something unrelated.
        SetLastError(path ? ErrorFromErrno(errno) : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    PlatformForgetPathCache(); // relative folders mean others now
    return TRUE;
}

BOOL WINAPI CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES)
{
    PlatformForgetPathCache();
    if (!path || mkdir(PlatformResolvePath(path).c_str(), 0777) != 0)
    {
        SetLastError(path ? ErrorFromErrno(errno) : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

DWORD WINAPI GetFileAttributesA(LPCSTR path)
{
    struct stat st;
    if (!path || stat(PlatformResolvePath(path).c_str(), &st) != 0)
    {
        SetLastError(path ? ErrorFromErrno(errno) : ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : 0;
    // Only the owner's write bit decides, whoever is asking.
    if (!(st.st_mode & S_IWUSR))
        attributes |= FILE_ATTRIBUTE_READONLY;
    // FILE_ATTRIBUTE_NORMAL means that no other attribute is set, so it is returned only alone.
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

// Only the read-only attribute has a POSIX meaning: it takes away the write bits.
BOOL WINAPI SetFileAttributesA(LPCSTR path, DWORD attributes)
{
    struct stat st;
    std::string resolved = PlatformResolvePath(path);
    if (!path || stat(resolved.c_str(), &st) != 0)
    {
        SetLastError(path ? ErrorFromErrno(errno) : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    mode_t mode = st.st_mode & 07777;
    // Setting read-only takes the write bit from everyone, clearing it gives it back to the owner
    // alone: 0664 becomes 0444, then 0644.
    mode = (attributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~0222) : (mode | S_IWUSR);
    if (mode != (st.st_mode & 07777) && chmod(resolved.c_str(), mode) != 0)
    {
        SetLastError(ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}
