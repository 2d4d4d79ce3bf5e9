// The trace library's object. Slots the client does not call are placeholders.
#pragma once

#include "platform/include/windows.h"

struct ITrace
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    // One line of text; the client always passes 9, 0, 1, 1 after the colour.
    virtual void Output(const char* text, int colour, int a, int b, int c, int d) = 0;
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Release() = 0;
};

// Writes the new object into *out (the first word of the caller's holder).
typedef BOOL (*PFN_CreateTraceObject)(DWORD version, int level, HWND window, int reserved,
                                      const char* fileName, HMODULE module, int reserved2, ITrace** out);
