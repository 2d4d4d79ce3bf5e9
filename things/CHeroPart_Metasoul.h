// The hero's metasoul column. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CHeroPart_Metasoul final : public CMinimalPart
{
  public:
    CHeroPart_Metasoul() : CMinimalPart(THINGPART_METASOUL) {}
};
