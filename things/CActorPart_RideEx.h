// A player's ride. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CActorPart_RideEx final : public CMinimalPart
{
  public:
    CActorPart_RideEx() : CMinimalPart(THINGPART_RIDE) {}
};
