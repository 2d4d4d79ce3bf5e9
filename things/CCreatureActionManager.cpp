/*
 * Ties the local creature action messages to the listener objects held in one global manager, by
 * handing a single table of listener, message and source to CLibrarySubscriptions.
 */
#include "things/CCreatureActionManager.h"
#include "outside/Bellvar/IEventServer.h"
#include "things/CLibrarySubscriptions.h"
#include "things/CThingFacade.h"
#include "things/CreatureMessages.h"
#include "things/ThingGlobals.h"
#include "include/things/ThingMessages.h"

#include <iterator>

CCreatureActionManager g_CreatureActionManager;

BOOL CCreatureActionManager::Create()
{
    // The table itself may go when Create returns, but the listeners it points at are members, so
    // the manager has to outlive their subscriptions. THINGMSG_ACTION_DIE stands twice because
    // actors and monsters have separate listeners.
    const CLibrarySubscriptions::SActionListener listeners[] = {
        {&m_4003, THINGMSG_ACTION_MOVE, EVENT_SRC_ACTOR},
        {&m_400D, THINGMSG_ACTION_SKILL, EVENT_SRC_ACTOR},
        {&m_400E, THINGMSG_ACTION_SKILL_EX, EVENT_SRC_ACTOR},
        {&m_400F, THINGMSG_ACTION_SKILL_EX_END, EVENT_SRC_ACTOR},
        {&m_4010, THINGMSG_ACTION_SKILL_END, EVENT_SRC_ACTOR},
        {&m_402C, THINGMSG_ACTION_POSTURE, EVENT_SRC_ACTOR},
        {&m_402D, THINGMSG_ACTION_DIE, EVENT_SRC_ACTOR},
        {&m_Monster402D, THINGMSG_ACTION_DIE, EVENT_SRC_MONSTER},
        {&m_4037, THINGMSG_ACTION_CREATED, EVENT_SRC_CREATURE},
        {&m_403E, THINGMSG_ACTION_TIP, EVENT_SRC_ACTOR},
    };
    return CLibrarySubscriptions::SubscribeActions(listeners, static_cast<int>(std::size(listeners)),
                                                   "CCreatureActionManager::Create");
}
