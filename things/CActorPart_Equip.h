// Another player's equipment column: no container, only the player's look
// kept in step with the server's look messages, and the look flag of the
// last one.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "include/things/CThingPartOf.h"
#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"

class CActorPart_Equip final : public CThingPartOf<IContainerPart>, public IActionSink, public IResponseSink
{
  public:
    CActorPart_Equip() : CThingPartOf(THINGPART_EQUIP) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    IContainer* GetContainer() override { return nullptr; }
    BOOL HasGoods(int, unsigned) override { return FALSE; }
    int GetGoodsNum(int) override { return 0; }
    BOOL HasGoodsEx(int, unsigned) override { return FALSE; }
    int GetGoodsNumEx(int) override { return 0; }
    IContainerBinder* GetContainerBinder() override { return nullptr; }
    IContainer* GetSubContainer(DWORD) override { return nullptr; }
    int GetCapacity() override { return 0; }

    void OnAction(IEvent* event) override;
    // The robe response; the bind list (0x106E) is heard and ignored.
    void OnResponse(IEvent* event) override;
    int GetLookFlag() const { return m_nLookFlag; }

  private:
    bool IsCostumeShown();

    int m_nLookFlag = 0;
};
