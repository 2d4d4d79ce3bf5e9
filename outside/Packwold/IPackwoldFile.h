// A file opened in the packed file system. The client only releases it
// (slot 17); the map view library reads it through the chosen slots 0-2.
// Other slots are placeholders.
#pragma once

#include "platform/include/windows.h"

struct IPackwoldFile
{
    // The name the file was opened by.
    virtual const char* GetName() = 0;
    // The file's length in bytes.
    virtual DWORD GetLength() = 0;
    // Copies at most length bytes from offset into buffer;
    // the number copied (0 at or past the end).
    virtual DWORD Read(DWORD offset, void* buffer, DWORD length) = 0;
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    virtual void Reserved11() {}
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}
    virtual void Reserved16() {}
    virtual void Release() = 0;
};
