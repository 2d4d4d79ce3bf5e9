// The hero's guardian storage. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CHeroPart_EudemonStorage final : public CMinimalPart
{
  public:
    CHeroPart_EudemonStorage() : CMinimalPart(THINGPART_EUDEMONSTORAGE) {}
};
