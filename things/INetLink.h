// The network link to the game server, published in IGlobal::m_pNetLink by an
// outside library. Entrava only sends; the other slots are not called here.
#pragma once

#include "platform/include/windows.h"

struct INetLink
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    // One client message: its head and payload in one buffer.
    virtual BOOL Send(const void* data, int length) = 0;
};
