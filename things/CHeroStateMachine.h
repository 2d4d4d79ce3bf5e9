// The hero's five states and the one it is in. Constructed with the hero,
// started by CHero::Create, ended with it.
#pragma once

#include "things/CHeroStateDead.h"
#include "things/CHeroStateDismount.h"
#include "things/CHeroStateNormal.h"
#include "things/CHeroStatePosture.h"
#include "things/CHeroStateRide.h"

class CHeroStateMachine
{
  public:
    // Gives every state its owner and enters state 4; returns 1.
    BOOL Init(IActor* hero);
    // An id outside 2..6 returns 0 and keeps the state. Entering the state
    // the hero is in leaves and enters it again.
    BOOL ChangeState(int stateId, int a, int b);
    IHeroState* GetState() const { return m_pCurrent; }
    // Only while a state is current.
    int GetStateID() const { return m_pCurrent->GetID(); }

  private:
    CHeroStateBase* StateOf(int stateId);

    CHeroStatePosture m_Posture;
    CHeroStateNormal m_Normal;
    CHeroStateDead m_Dead;
    CHeroStateDismount m_Dismount;
    CHeroStateRide m_Ride;
    IActor* m_pOwner = nullptr;
    IHeroState* m_pCurrent = nullptr;
};
