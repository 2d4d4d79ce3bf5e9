// Another player's guardian. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CActorPart_Edumon final : public CMinimalPart
{
  public:
    CActorPart_Edumon() : CMinimalPart(THINGPART_EDUMON) {}
};
