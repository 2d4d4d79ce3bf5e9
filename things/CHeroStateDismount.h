// The hero dismounted from a ride: moves keep the state; a position that reaches it returns the hero to the
// normal state.
#pragma once

#include "things/CHeroStateBase.h"

class CHeroStateDismount final : public CHeroStateBase
{
  public:
    CHeroStateDismount() : CHeroStateBase(s_Handlers) {}

    int GetID() override { return HEROSTATE_DISMOUNT; }
    BOOL OnPosition(IActor*, int, int) override { return LeaveByController(); }

    // Clears the class's table, then sets its handlers; run once by the library's entry.
    static void InitHandlers();

  private:
    static HANDLER s_Handlers[HANDLER_COUNT];
};
