// The independent chat window manager, a function-local singleton.
//
// So far only the state the game application and the frame step use: there
// is no chat window yet, so creating it, its canvases, rendering and
// presenting do nothing, and the independent style stays off.
#pragma once

#include "platform/include/windows.h"
#include "shell/IChatMgr.h"

#include <atomic>

struct ITrace;

class CChatMgr : public IChatMgr
{
public:
    static CChatMgr& GetInstance();

    BOOL Create(HINSTANCE instance, HWND parent);
    void CreateCanvases(ITrace* trace);
    void ReleaseCanvases();
    void OnFrameRender();
    void Present();
    void SetInIndependentChat(bool in) { m_bInChat = in; }
    bool IsInIndependentChat() const { return m_bInChat; }
    // The chat window, or null while there is none.
    HWND GetHwnd() const { return nullptr; }

    void Show(int show) override;
    void SetIndependentStyle(bool on) override;
    bool GetIndependentStyle() override { return m_bIndependent; }
    void SetFullScreenLock(int on) override { m_nFullScreenLock = on; }
    int GetFullScreenLock() override { return m_nFullScreenLock; }

private:
    CChatMgr() = default;

    std::atomic<bool> m_bInChat{false}; // the cursor thread reads it
    bool m_bIndependent = false;
    int m_nFullScreenLock = 0;
};
