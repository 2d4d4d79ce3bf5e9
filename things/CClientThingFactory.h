// IThingFactory: dispatches by class id to the creator tables.
#pragma once

#include "include/things/IThingFactory.h"

// Holds no state of its own: results depend on the arguments and the global tables. It must be
// made with new, because Release deletes it.
class CClientThingFactory final : public IThingFactory
{
  public:
    IThing* CreateThingByPrivateContext(DWORD thingClassId, DWORD uidLow, DWORD uidHigh, const void* context,
                                        int length) override;
    IThing* CreateThingByPublicContext(DWORD thingClassId, DWORD uidLow, DWORD uidHigh, const void* context,
                                       int length) override;
    void Release() override;
};
