// The network link to the game server, published in IGlobal::m_pNetLink by an
// outside library. Entrava only sends; the main window asks for the state.
#pragma once

#include "platform/include/windows.h"

struct INetLink
{
    // The link's state; 4 while the user interface handles
    // a request to close the game. A link that says nothing is in state 0.
    virtual int GetState() { return 0; }
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    // One client message: its head and payload in one buffer.
    virtual BOOL Send(const void* data, int length) = 0;
};
