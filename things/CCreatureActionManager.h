// The listeners of the local creature actions, subscribed once by Create
// (and withdrawn with the library's other subscriptions when the factory ends).
#pragma once

#include "platform/include/windows.h"
#include "things/CreatureActionListeners.h"

class CCreatureActionManager
{
  public:
    // FALSE without an event server; else every listener is subscribed.
    BOOL Create();

  private:
    Actor_4003_Action m_4003;
    Actor_400D_Action m_400D;
    Actor_400E_Action m_400E;
    Actor_400F_Action m_400F;
    Actor_4010_Action m_4010;
    Actor_402C_Action m_402C;
    Actor_402D_Action m_402D;
    Monster_402D_Action m_Monster402D;
    Creature_4037_Action m_4037;
    Actor_403E_Action m_403E;
};

extern CCreatureActionManager g_CreatureActionManager;
