// Pieces the main-window suites share. Every case runs in a child process of
// its own: the window procedure's flags, the caption buttons and the
// game application are process-wide.
#pragma once

#include "outside/Playcore/IWindowManager.h"
#include "platform/include/PlatformControl.h"
#include "shell/Globals.h"
#include "shell/MainWindow.h"
#include "tests/common/TestSupport.h"
#include "include/things/INetLink.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace window {
// The main window as RunClient makes it, with the program's own resources.
inline HWND MakeMainWindow(int clientType = 1)
{
    g.m_nClientType = clientType;
    g_hInstance = GetModuleHandleA(nullptr);
    g.m_hWnd = clientType == 1 ? CreateMainWindow800(g_hInstance) : CreateMainWindow1024(g_hInstance);
    return g.m_hWnd;
}

// Shown, active and with input allowed, as after start-up.
inline HWND MakeActiveMainWindow(int clientType = 1)
{
    HWND window = MakeMainWindow(clientType);
    ShowWindow(window, SW_SHOW);
    g_bWindowActive = TRUE;
    return window;
}

// Sends the queue's messages to their windows, as the main loop does.
inline void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT)
        DispatchMessageA(&msg);
}

inline bool DebugOutputHas(const std::string& line)
{
    std::vector<std::string> journal = PlatformDebugOutputJournal();
    return std::find(journal.begin(), journal.end(), line) != journal.end();
}

inline bool DebugOutputContains(const std::string& part)
{
    for (const std::string& line : PlatformDebugOutputJournal())
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

// The user interface: sees every message the game application is handed
// (but paints) and records the window commands.
class RecordingWindowManager : public IWindowManager
{
  public:
    int FilterMessage(UINT message, WPARAM, LPARAM) override
    {
        seen.push_back(message);
        return 1;
    }
    int WindowCommand(int window, int command, intptr_t a, intptr_t b) override
    {
        commands.push_back({window, command, static_cast<int>(a), static_cast<int>(b)});
        return 0;
    }
    bool Saw(UINT message) const { return std::find(seen.begin(), seen.end(), message) != seen.end(); }

    std::vector<UINT> seen;
    std::vector<std::vector<int>> commands;
};

class StateNetLink : public INetLink
{
  public:
    explicit StateNetLink(int state) : m_state(state) {}
    int GetState() override { return m_state; }
    BOOL Send(const void*, int) override { return TRUE; }

  private:
    int m_state;
};

// The window-relative point (x, y) as lParam of a client-area mouse message.
inline LPARAM ClientPointOf(HWND window, int x, int y)
{
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    RECT rect;
    GetWindowRect(window, &rect);
    return MAKELPARAM(x - (origin.x - rect.left), y - (origin.y - rect.top));
}

// The window-relative point (x, y) in screen coordinates, as lParam.
inline LPARAM ScreenPointOf(HWND window, int x, int y)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return MAKELPARAM(rect.left + x, rect.top + y);
}
} // namespace window
