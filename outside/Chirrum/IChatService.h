// The chat service. Slots the client does not call are placeholders; Draw's
// slot is not given by the client and was chosen.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ICanvas;

struct IChatService
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Release() = 0;
    // Slot 5 (chosen). Draws the chat panes into the frame.
    virtual void Draw(ICanvas* canvas) = 0;
};

// Writes the new service into *out; version must be 1.
typedef BOOL (*PFN_CreateChirrum)(DWORD version, IGlobal* hub, IChatService** out);
