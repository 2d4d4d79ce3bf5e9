// The game application: start-up of the client modules, the frame step and
// the numbered commands.
#pragma once

#include "shell/IGameApp.h"

class CGameApp : public IGameApp
{
public:
    CGameApp();
    virtual ~CGameApp();

    BOOL InitGame(HINSTANCE instance, HWND window, ICanvas* canvas, ITrace* trace, int a, int b) override;
    BOOL RunFrame() override;
    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCommand(int command, intptr_t data, intptr_t out) override;
    void Release();

    const char* GetTitleText() const { return m_szTitle; }

    HWND m_hWnd = nullptr;
    char m_szTitle[512] = {};
};
