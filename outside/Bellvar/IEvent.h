// The event a listener is handed. Valid only during the listener's call.
#pragma once

#include "platform/include/windows.h"

struct IEvent
{
    virtual void Reserved0() {}
    // The low 16 bits are the message; the stand-in puts the source type in
    // bits 16-23, so compare only the low 16 bits.
    virtual DWORD GetMsgID() = 0;
    virtual void Reserved2() {}
    // The source given to the fire call (may be null).
    virtual void* GetSource() = 0;
    // The payload and its length exactly as given to the fire call.
    virtual const void* GetData(int* length) = 0;
};
