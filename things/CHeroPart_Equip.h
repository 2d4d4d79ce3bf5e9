// The hero's equipment column: the equipment container named by the hero's
// property 1060 with its bind monitor, and the costume column as a member.
// It votes on what may be worn where and keeps the hero's look in step with
// the server's look messages.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "outside/Bellvar/IVoteSink.h"
#include "include/things/CThingPartOf.h"
#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"
#include "things/CAvatarEquipPart.h"
#include "things/CContainerBinder.h"

class CHeroPart_Equip final : public CThingPartOf<IContainerPart>,
                              public IActionSink,
                              public IVoteSink,
                              public IResponseSink
{
  public:
    CHeroPart_Equip() : CThingPartOf(THINGPART_EQUIP) {}

    // Both columns are made whatever becomes of the first; TRUE when both are.
    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    IContainer* GetContainer() override { return m_pContainer; }
    BOOL HasGoods(int, unsigned) override { return FALSE; }
    int GetGoodsNum(int) override { return 0; }
    BOOL HasGoodsEx(int, unsigned) override { return FALSE; }
    int GetGoodsNumEx(int) override { return 0; }
    IContainerBinder* GetContainerBinder() override { return &m_Binder; }
    // The costume container, asked by its id.
    IContainer* GetSubContainer(DWORD containerId) override;
    int GetCapacity() override { return 0; }

    void OnAction(IEvent* event) override;

    BOOL OnVote(IEvent* event) override;
    void OnResponse(IEvent* event) override;

  private:
    BOOL CreateEquipContainer(IThing* master);
    bool IsCostumeShown();

    IContainer* m_pContainer = nullptr;
    CContainerBinder m_Binder;
    CAvatarEquipPart m_Avatar;
};
