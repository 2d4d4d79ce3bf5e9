// The listeners of the server's creature messages, subscribed once by Create
// (and withdrawn with the library's other subscriptions when the factory ends).
#pragma once

#include "platform/include/windows.h"
#include "things/CreatureCSCListeners.h"

class CreatureActionCSCManager
{
  public:
    // FALSE without an event server; else every listener is subscribed.
    BOOL Create();

  private:
    Creature_1003_CSC m_1003;
    Creature_1004_CSC m_1004;
    Creature_1018_CSC m_1018;
    Creature_102C_CSC m_102C;
    Creature_100F_CSC m_100F;
    Creature_100D_CSC m_100D;
    Creature_100E_CSC m_100E;
    Creature_1010_CSC m_1010;
    Creature_1012_CSC m_1012;
    Creature_1014_CSC m_1014;
    Creature_102D_CSC m_102D;
    Creature_1030_CSC m_1030;
    Creature_BrushProData_CSC m_BrushProData;
    Thing_103B_CSC m_103B;
    Creature_1040_CSC m_1040;
    Creature_1033_CSC m_1033;
    Goods_107F_CSC m_107F;
    Creature_108C_CSC m_108C;
};

extern CreatureActionCSCManager g_CreatureActionCSCManager;
