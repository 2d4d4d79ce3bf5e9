// Private contexts: the player's own things.
#pragma once

#include "shell/CContextDataReceiver.h"

// The two protected overrides choose the private variant of each call; the rest of the receiving
// comes from CContextDataReceiver, which is shared with the public receiver.
class CPrivateContextDataReceiver : public CContextDataReceiver
{
  public:
    CPrivateContextDataReceiver() : CContextDataReceiver("CPrivateContextDataReceiver") {}

  protected:
    void SetContext(IThing* thing, const void* context, int length) override;
    IThing* CreateThing(IThingFactory* factory, DWORD classId, DWORD uidLow, DWORD uidHigh,
                        const void* context, int length) override;
};
