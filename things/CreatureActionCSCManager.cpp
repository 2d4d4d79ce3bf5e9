/*
 * Ties each listener member to the server message it handles, using one table and one
 * SubscribeActions call. Create has to run once the facade can supply an event server. After that
 * the manager takes no part in delivery: events go to the listeners themselves.
 */
#include "things/CreatureActionCSCManager.h"
#include "outside/Bellvar/IEventServer.h"
#include "things/CBox.h"
#include "things/CLibrarySubscriptions.h"
#include "things/CThingFacade.h"
#include "things/CreatureMessages.h"
#include "things/ThingGlobals.h"

#include <iterator>

// The subscriptions refer to listeners inside this object, so it has to stay in place for as long
// as they last.
CreatureActionCSCManager g_CreatureActionCSCManager;

BOOL CreatureActionCSCManager::Create()
{
    // A row gives the listener, the message id and the source type. Most rows listen to creatures,
    // but m_103B takes any thing source and m_107F goods, so check the source type when copying a
    // row. The count comes from the array, so a new row needs no other change here.
    const CLibrarySubscriptions::SActionListener listeners[] = {
        {&m_1003, THINGMSG_CSC_PATH, EVENT_SRC_CREATURE},
        {&m_1004, THINGMSG_CSC_PLACE, EVENT_SRC_CREATURE},
        {&m_1018, THINGMSG_CSC_1018, EVENT_SRC_CREATURE},
        {&m_102C, THINGMSG_CSC_POSTURE, EVENT_SRC_CREATURE},
        {&m_100F, THINGMSG_CSC_SKILL_EX_END, EVENT_SRC_CREATURE},
        {&m_100D, THINGMSG_CSC_SKILL, EVENT_SRC_CREATURE},
        {&m_100E, THINGMSG_CSC_SKILL_EX, EVENT_SRC_CREATURE},
        {&m_1010, THINGMSG_CSC_SKILL_END, EVENT_SRC_CREATURE},
        {&m_1012, THINGMSG_CSC_VALUE, EVENT_SRC_CREATURE},
        {&m_1014, THINGMSG_CSC_VALUE2, EVENT_SRC_CREATURE},
        {&m_102D, THINGMSG_CSC_DIE, EVENT_SRC_CREATURE},
        {&m_1030, THINGMSG_CSC_1030, EVENT_SRC_CREATURE},
        {&m_BrushProData, THINGMSG_CSC_PROPERTY, EVENT_SRC_CREATURE},
        {&m_103B, THINGMSG_CSC_BOX, EVENT_SRC_THING},
        {&m_1040, THINGMSG_CSC_1040, EVENT_SRC_CREATURE},
        {&m_1033, THINGMSG_CSC_REVIVE, EVENT_SRC_CREATURE},
        {&m_107F, THINGMSG_CSC_METASOUL, EVENT_SRC_GOODS},
        {&m_108C, THINGMSG_CSC_108C, EVENT_SRC_CREATURE},
    };
    return CLibrarySubscriptions::SubscribeActions(listeners, static_cast<int>(std::size(listeners)),
                                                   "CreatureActionCSCManager::Create");
}
