// What the controller calls with a server message of the class and sub-id a
// receiver registered for. The buffer is lent for the call only.
#pragma once

#include "platform/include/windows.h"

struct IDataReceiver
{
    virtual BOOL OnReceived(const void* data, DWORD length) = 0;
};
