// Public contexts: things as everybody sees them.
#pragma once

#include "shell/CContextDataReceiver.h"

// Differs from the private receiver only in the name given to the base class and in the public
// variant of the two calls that its overrides make.
class CPublicContextDataReceiver : public CContextDataReceiver
{
  public:
    CPublicContextDataReceiver() : CContextDataReceiver("CPublicContextDataReceiver") {}

  protected:
    void SetContext(IThing* thing, const void* context, int length) override;
    IThing* CreateThing(IThingFactory* factory, DWORD classId, DWORD uidLow, DWORD uidHigh,
                        const void* context, int length) override;
};
