// Another player's metasoul column. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CActorPart_Metasoul final : public CMinimalPart
{
  public:
    CActorPart_Metasoul() : CMinimalPart(THINGPART_METASOUL) {}
};
