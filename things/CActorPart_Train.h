// A player's training. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CActorPart_Train final : public CMinimalPart
{
  public:
    CActorPart_Train() : CMinimalPart(THINGPART_TRAIN) {}
};
