// A player's VIP standing (hero and other players): the three bytes message
// 0x1075 last brought; level and flag go on the player's map-item view.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "include/things/CThingPartOf.h"
#include "include/things/IVipPart.h"
#include "include/things/ThingPartIds.h"

class CActorPartVip : public CThingPartOf<IVipPart, TRUE>, public IActionSink
{
  public:
    CActorPartVip() : CThingPartOf(THINGPART_VIP) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    // State 1, or any level above 0.
    BOOL IsVip() override;
    int GetVipLevel() override { return m_byLevel; }
    int GetVipFlag() override { return m_byFlag; }

    void OnAction(IEvent* event) override;

  private:
    BYTE m_byState = 0;
    BYTE m_byLevel = 0;
    BYTE m_byFlag = 0;
};
