// A player's VIP state. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CActorPartVip final : public CMinimalPart
{
  public:
    CActorPartVip() : CMinimalPart(THINGPART_VIP) {}
};
