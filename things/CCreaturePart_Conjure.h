// A creature's summons. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CCreaturePart_Conjure final : public CMinimalPart
{
  public:
    CCreaturePart_Conjure() : CMinimalPart(THINGPART_CONJURE) {}
};
