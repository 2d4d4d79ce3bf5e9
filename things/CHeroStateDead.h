// The hero dead: the player's requests and a second death are refused.
#pragma once

#include "things/CHeroStateBase.h"

class CHeroStateDead final : public CHeroStateBase
{
  public:
    CHeroStateDead() : CHeroStateBase(s_Handlers) {}

    int GetID() override { return HEROSTATE_DEAD; }

    // Clears the class's table, then sets its handlers; run once by the library's entry.
    static void InitHandlers();

  private:
    static HANDLER s_Handlers[HANDLER_COUNT];
};
