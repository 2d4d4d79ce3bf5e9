// The chat window manager as the chat client library sees it: five
// operations in slot order, then the deleting destructor.
#pragma once

#include "platform/include/windows.h"

// Posted to the chat window when the main window moves: it follows.
constexpr UINT kChatFollowMainWindow = 2036;

struct IChatMgr
{
    virtual void Show(int show) = 0;
    virtual void SetIndependentStyle(bool on) = 0;
    virtual bool GetIndependentStyle() = 0;
    virtual void SetFullScreenLock(int on) = 0;
    virtual int GetFullScreenLock() = 0;
    virtual ~IChatMgr() = default;
};
