// The hero in a posture (sitting, the special posture): a move stands the hero up into the normal state.
#pragma once

#include "things/CHeroStateBase.h"

class CHeroStatePosture final : public CHeroStateBase
{
  public:
    CHeroStatePosture() : CHeroStateBase(s_Handlers) {}

    int GetID() override { return HEROSTATE_POSTURE; }

    // Clears the class's table, then sets its handlers; run once by the library's entry.
    static void InitHandlers();

  private:
    static HANDLER s_Handlers[HANDLER_COUNT];
};
