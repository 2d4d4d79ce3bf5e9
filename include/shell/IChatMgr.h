// The chat window manager as the chat client library sees it: five
// operations in slot order, then the deleting destructor. The chat client
// shows and hides the independent chat window and switches its style through it.
#pragma once

struct IChatMgr
{
    virtual void Show(int show) = 0;
    virtual void SetIndependentStyle(bool on) = 0;
    virtual bool GetIndependentStyle() = 0;
    virtual void SetFullScreenLock(int on) = 0;
    virtual int GetFullScreenLock() = 0;
    virtual ~IChatMgr() = default;
};
