// Server main action 0x1002 without payload ends the thing it names.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "platform/include/windows.h"

class CThingActionCSCManager final : public IActionSink
{
  public:
    // 0 without an event server.
    BOOL Build();
    void OnAction(IEvent* event) override;
};

extern CThingActionCSCManager g_ThingActionCSCManager;
