// A creature's pets. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CCreaturePart_Pet final : public CMinimalPart
{
  public:
    CCreaturePart_Pet() : CMinimalPart(THINGPART_PET) {}
};
