/*
 * Looks up each message in the state's handler table and lets it through with TRUE when its slot
 * is empty. The move and death handlers put the message to a vote with the owner as source and act
 * on the owner only if it passes. SetOwner has to come first, because a vote without an owner
 * fails.
 */
#include "things/CHeroStateBase.h"
#include "outside/Bellvar/IEventServer.h"
#include "include/things/IActor.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

namespace {
// The vote with the hero as source; FALSE without an event server.
BOOL Vote(IActor* hero, WORD message, const void* data, int length)
{
    IEventServer* server = g_pThingFacade ? g_pThingFacade->GetEventServer() : nullptr;
    if (!server || !hero)
        return FALSE;
    return server->FireVote(data, length, message, EVENT_SRC_ACTOR, static_cast<IThing*>(hero));
}
} // namespace

BOOL CHeroStateBase::SetOwner(IActor* hero)
{
    // A null hero is refused and the earlier owner stays.
    if (!hero)
        return FALSE;
    m_pOwner = hero;
    return TRUE;
}

BOOL CHeroStateBase::OnMessage(DWORD message, const void* data, int length)
{
    // The table ends at 0xFFFF; a larger id would read past it.
    if (message > 0xFFFF)
        return FALSE;
    HANDLER handler = m_pHandlers[message];
    return handler ? handler(this, data, length) : TRUE;
}

BOOL CHeroStateBase::MoveWithStateChange(CHeroStateBase* state, const void* data, int length)
{
    IActor* hero = state->GetOwner();
    if (Vote(hero, THINGMSG_REQUEST_MOVE, data, length))
    {
        // The state changes first, so the hero is no longer in the old state when the move action
        // reaches it.
        hero->ChangeState(HEROSTATE_NORMAL, 0, 0);
        hero->OnMessage(THINGMSG_ACTION_MOVE, data, length);
    }
    return FALSE;
}

BOOL CHeroStateBase::MoveWithoutStateChange(CHeroStateBase* state, const void* data, int length)
{
    IActor* hero = state->GetOwner();
    if (Vote(hero, THINGMSG_REQUEST_MOVE, data, length))
        hero->OnMessage(THINGMSG_ACTION_MOVE, data, length);
    return FALSE;
}

BOOL CHeroStateBase::Death(CHeroStateBase* state, const void* data, int length)
{
    IActor* hero = state->GetOwner();
    if (Vote(hero, THINGMSG_CSC_DEATH, data, length))
    {
        hero->ChangeState(HEROSTATE_DEAD, 0, 0);
        hero->OnMessage(THINGMSG_ACTION_DEATH, data, length);
    }
    return FALSE;
}

BOOL CHeroStateBase::Refuse(CHeroStateBase*, const void*, int)
{
    return FALSE;
}

BOOL CHeroStateBase::LeaveByController()
{
    if (!m_pOwner)
        return FALSE;
    // TRUE says that the command was given; this method does not change the state itself.
    m_pOwner->Command(1, 0, 0);
    return TRUE;
}
