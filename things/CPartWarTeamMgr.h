// A player's war team. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CPartWarTeamMgr final : public CMinimalPart
{
  public:
    CPartWarTeamMgr() : CMinimalPart(THINGPART_WARTEAM) {}
};
