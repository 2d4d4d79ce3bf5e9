/*
 * Owns the five state objects and points m_pCurrent at one of them. Init must run before
 * GetStateID, since it makes the first state current.
 */
#include "things/CHeroStateMachine.h"

BOOL CHeroStateMachine::Init(IActor* hero)
{
    m_pOwner = hero;
    m_Posture.SetOwner(hero);
    m_Normal.SetOwner(hero);
    m_Dead.SetOwner(hero);
    m_Dismount.SetOwner(hero);
    m_Ride.SetOwner(hero);
    ChangeState(HEROSTATE_NORMAL, 0, 0);
    return TRUE;
}

CHeroStateBase* CHeroStateMachine::StateOf(int stateId)
{
    switch (stateId)
    {
    case HEROSTATE_DISMOUNT:
        return &m_Dismount;
    case HEROSTATE_POSTURE:
        return &m_Posture;
    case HEROSTATE_NORMAL:
        return &m_Normal;
    case HEROSTATE_DEAD:
        return &m_Dead;
    case HEROSTATE_RIDE:
        return &m_Ride;
    default:
        return nullptr;
    }
}

BOOL CHeroStateMachine::ChangeState(int stateId, int a, int b)
{
    CHeroStateBase* next = StateOf(stateId);
    if (!next)
        return FALSE;
    IHeroState* old = m_pCurrent;
    // The pointer moves before OnLeave runs, so GetState already gives the new state there. The
    // old state is null on the first change.
    m_pCurrent = next;
    if (old)
        old->OnLeave(0, 0);
    next->OnEnter(a, b);
    return TRUE;
}
