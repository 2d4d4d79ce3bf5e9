// The login proxy object that Hollin.dll hands out through Invoke (1382, &proxy).
#pragma once

#include "platform/include/windows.h"

struct ILoginProxy
{
    virtual void Reserved0() {}
    virtual BOOL Initialize() = 0;
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Release() = 0;
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    // Items: 2 account number, 6 signature time.
    virtual BOOL GetValue(int item, uint32_t* value) = 0;
    // *size holds the buffer's capacity on entry and the bytes written on return.
    // Items: 3 signature length (1 byte), 4 game signature, 7 internet-cafe signature, 5 login text.
    virtual BOOL GetData(int item, void* buffer, uint32_t* size) = 0;
};

typedef int (*PFN_Invoke)(int id, ILoginProxy** out);
