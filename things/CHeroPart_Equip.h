// The hero's equipment column. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CHeroPart_Equip final : public CMinimalPart
{
  public:
    CHeroPart_Equip() : CMinimalPart(THINGPART_EQUIP) {}
};
