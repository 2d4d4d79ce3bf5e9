/*
 * Keeps one last error code per thread and turns codes into English messages. A call that fails
 * stores its code with SetLastError, and the caller reads it back with GetLastError on the same
 * thread. Text that FormatMessageA allocates comes from malloc, so it is given back through
 * LocalFree.
 */
#include "platform/PlatformInternal.h"

#include <cstdio>
#include <cstring>

namespace {
thread_local DWORD t_lastError = 0;

const char* SystemText(DWORD code)
{
    switch (code)
    {
    case ERROR_SUCCESS:
        return "The operation completed successfully.";
    case ERROR_FILE_NOT_FOUND:
        return "The system cannot find the file specified.";
    case ERROR_PATH_NOT_FOUND:
        return "The system cannot find the path specified.";
    case ERROR_ACCESS_DENIED:
        return "Access is denied.";
    case ERROR_INVALID_HANDLE:
        return "The handle is invalid.";
    case ERROR_NOT_ENOUGH_MEMORY:
        return "Not enough memory resources are available to process this command.";
    case ERROR_INVALID_PARAMETER:
        return "The parameter is incorrect.";
    case ERROR_INSUFFICIENT_BUFFER:
        return "The data area passed to a system call is too small.";
    case ERROR_MOD_NOT_FOUND:
        return "The specified module could not be found.";
    case ERROR_PROC_NOT_FOUND:
        return "The specified procedure could not be found.";
    case ERROR_ALREADY_EXISTS:
        return "Cannot create a file when that file already exists.";
    default:
        // Null makes FormatMessageA build a text that holds the number instead.
        return nullptr;
    }
}
} // namespace

DWORD WINAPI GetLastError()
{
    return t_lastError;
}

void WINAPI SetLastError(DWORD code)
{
    t_lastError = code;
}

DWORD WINAPI FormatMessageA(DWORD flags, LPCVOID, DWORD messageId, DWORD, LPSTR buffer, DWORD size, void*)
{
    if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || !buffer)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    char unknown[64];
    const char* text = SystemText(messageId);
    if (!text)
    {
        snprintf(unknown, sizeof unknown, "Unknown error %u.", messageId);
        text = unknown;
    }
    std::string line = std::string(text) + "\r\n";
    // In this mode buffer is really the address of a char pointer that receives the new text, and
    // size is not looked at.
    if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER)
    {
        char* copy = static_cast<char*>(malloc(line.size() + 1));
        memcpy(copy, line.c_str(), line.size() + 1);
        *reinterpret_cast<char**>(buffer) = copy;
        return static_cast<DWORD>(line.size());
    }
    // The terminator needs room too: "Access is denied." with its line end is 19 characters, so a
    // size of 19 is refused and 20 is enough.
    if (size <= line.size())
    {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    memcpy(buffer, line.c_str(), line.size() + 1);
    return static_cast<DWORD>(line.size());
}

HANDLE WINAPI LocalFree(HANDLE mem)
{
    free(mem);
    return nullptr;
}
