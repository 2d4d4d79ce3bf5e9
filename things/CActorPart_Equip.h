// Another player's equipment column. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CActorPart_Equip final : public CMinimalPart
{
  public:
    CActorPart_Equip() : CMinimalPart(THINGPART_EQUIP) {}
};
