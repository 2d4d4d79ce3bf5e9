// The listeners of the local creature actions, subscribed once by Create.
#pragma once

#include "platform/include/windows.h"

class CCreatureActionManager
{
  public:
    // FALSE without an event server; else every listener is subscribed.
    BOOL Create();
};

extern CCreatureActionManager g_CreatureActionManager;
