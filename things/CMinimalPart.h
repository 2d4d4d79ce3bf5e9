// The least part a creator can attach: it keeps its master and id, hears
// nothing and holds nothing. The parts that are not built yet derive from it.
#pragma once

#include "include/things/CThingPartOf.h"
#include "include/things/ThingPartIds.h"

class CMinimalPart : public CThingPartOf<IThingPart>
{
  public:
    explicit CMinimalPart(DWORD partId) : CThingPartOf(partId) {}

    BOOL Create(IThing* master, const char*, int) override { return KeepMaster(master); }
    void Release() override { delete this; }
};
