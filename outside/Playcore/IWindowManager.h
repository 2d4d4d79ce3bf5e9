// The user interface's window manager, which the user-interface module
// publishes in the hub (m_pWindowManager). Slots the client does not call are
// placeholders; FilterMessage's slot is not given by the client and was chosen.
#pragma once

#include "platform/include/windows.h"

struct IWindowManager
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    // A window message for the user interface; 0 means it
    // consumed the message. WM_PAINT makes it paint itself.
    virtual int FilterMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // Slot 3. A command to one of the user interface's windows.
    virtual int WindowCommand(int window, int command, intptr_t a, intptr_t b) = 0;
};
