// The chat service. Slots the client does not call are placeholders; Draw's
// slot is not given by the client and was chosen.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ICanvas;
struct IChatMgr;

struct IChatService
{
    // A line for the chat panes on a channel (2: the system's).
    virtual void AddMessage(int channel, const char* text) = 0;
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Release() = 0;
    // Draws the chat panes into the frame.
    virtual void Draw(ICanvas* canvas) = 0;
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    virtual void Reserved11() {}
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}
    virtual void Reserved16() {}
    // Slot 17. The program's chat window manager, through which the chat
    // panes switch their style, show and hide the chat window (not owned).
    virtual void SetChatMgr(IChatMgr* manager) = 0;
};

// Writes the new service into *out; version must be 1.
typedef BOOL (*PFN_CreateChirrum)(DWORD version, IGlobal* hub, IChatService** out);
