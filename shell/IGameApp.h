// The game application as the hub publishes it (IGlobal::m_pGameApp).
#pragma once

#include "platform/include/windows.h"

struct ICanvas;
struct ITrace;

struct IGameApp
{
    virtual BOOL InitGame(HINSTANCE instance, HWND window, ICanvas* canvas, ITrace* trace, int a, int b) = 0;
    virtual BOOL RunFrame() = 0;
    virtual LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual int OnCommand(int command, intptr_t data, intptr_t out) = 0;
};
