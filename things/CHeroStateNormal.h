// The hero the normal state, in which a new hero starts.
#pragma once

#include "things/CHeroStateBase.h"

class CHeroStateNormal final : public CHeroStateBase
{
  public:
    CHeroStateNormal() : CHeroStateBase(s_Handlers) {}

    int GetID() override { return HEROSTATE_NORMAL; }

    // Clears the class's table, then sets its handlers; run once by the library's entry.
    static void InitHandlers();

  private:
    static HANDLER s_Handlers[HANDLER_COUNT];
};
