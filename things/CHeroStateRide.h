// The hero riding: moves keep the state; a position that reaches it returns the hero to the normal state.
#pragma once

#include "things/CHeroStateBase.h"

class CHeroStateRide final : public CHeroStateBase
{
  public:
    CHeroStateRide() : CHeroStateBase(s_Handlers) {}

    int GetID() override { return HEROSTATE_RIDE; }
    BOOL OnPosition(IActor*, int, int) override { return LeaveByController(); }

    // Clears the class's table, then sets its handlers; run once by the library's entry.
    static void InitHandlers();

  private:
    static HANDLER s_Handlers[HANDLER_COUNT];
};
