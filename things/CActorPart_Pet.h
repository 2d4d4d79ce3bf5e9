// Another player's pets. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CActorPart_Pet final : public CMinimalPart
{
  public:
    CActorPart_Pet() : CMinimalPart(THINGPART_PET) {}
};
