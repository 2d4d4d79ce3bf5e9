// The listeners of the server's creature messages, subscribed once by Create.
#pragma once

#include "platform/include/windows.h"

class CreatureActionCSCManager
{
  public:
    // FALSE without an event server; else every listener is subscribed.
    BOOL Create();
};

extern CreatureActionCSCManager g_CreatureActionCSCManager;
