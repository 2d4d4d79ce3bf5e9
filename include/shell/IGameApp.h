// The game application as the hub publishes it (IGlobal::m_pGameApp): four
// operations in slot order, each with a default body.
#pragma once

#include "platform/include/windows.h"

struct ICanvas;
struct ITrace;

struct IGameApp
{
    virtual BOOL InitGame(HINSTANCE, HWND, ICanvas*, ITrace*, int, int) { return 0; }
    virtual BOOL RunFrame() { return 0; }
    // 1 when the input controller consumed the message.
    virtual BOOL OnMessage(const MSG*) { return 0; }
    // 0 when the input controller took the command, else -1.
    virtual int OnCommand(int, intptr_t, intptr_t) { return -1; }
};
