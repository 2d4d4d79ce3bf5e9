// A player's family. Minimal form: it keeps its master and hears nothing yet.
#pragma once

#include "things/CMinimalPart.h"

class CPartFamilyMgr final : public CMinimalPart
{
  public:
    CPartFamilyMgr() : CMinimalPart(THINGPART_FAMILY) {}
};
