// Another player's equipment column: no container, only the player's look
// kept in step with the server's look messages, and the look flag of the
// last one.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "include/things/ThingPartIds.h"
#include "things/CContainerPart.h"

class CActorPart_Equip final : public CContainerPart, public IActionSink, public IResponseSink
{
  public:
    CActorPart_Equip() : CContainerPart(THINGPART_EQUIP, FALSE) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    void OnAction(IEvent* event) override;
    // The robe response; the bind list (0x106E) is heard and ignored.
    void OnResponse(IEvent* event) override;
    int GetLookFlag() const { return m_nLookFlag; }

  private:
    bool IsCostumeShown();

    int m_nLookFlag = 0;
};
