// A player's new upper limits. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CActorPart_NewLimit final : public CMinimalPart
{
  public:
    CActorPart_NewLimit() : CMinimalPart(THINGPART_TRAIN) {}
};
