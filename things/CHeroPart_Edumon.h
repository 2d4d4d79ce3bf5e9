// The hero's guardian. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CHeroPart_Edumon final : public CMinimalPart
{
  public:
    CHeroPart_Edumon() : CMinimalPart(THINGPART_EDUMON) {}
};
