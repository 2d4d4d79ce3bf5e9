// The packed file system over one folder. Slots the client does not call
// are placeholders.
#pragma once

#include "outside/Packwold/IPackwoldFile.h"
#include "platform/include/windows.h"

struct ITrace;

struct IPackwold
{
    virtual void Reserved0() {}
    // Opens a file of the folder by its bare name; null when there is none.
    // The caller releases the file before the file system.
    virtual IPackwoldFile* OpenFile(const char* name) = 0;
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual void Release() = 0;
};

// Writes a new file system over folder into *out; version must be 1. The
// client passes 0 for both reserved arguments; the trace object may be null.
typedef BOOL (*PFN_CreatePackwold)(DWORD version, const char* folder, int reserved, ITrace* trace,
                                   IPackwold** out, int reserved2);
