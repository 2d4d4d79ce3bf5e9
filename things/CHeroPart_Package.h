// The hero's package. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CHeroPart_Package final : public CMinimalPart
{
  public:
    CHeroPart_Package() : CMinimalPart(THINGPART_PACKAGE) {}
};
