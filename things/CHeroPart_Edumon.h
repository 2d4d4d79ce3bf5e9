// The hero's guardian column (part 33): the server names its container in
// message 0x1095; the part makes it and lets in guardian goods only: subclass
// 25 at place 0, subclass 24 at places 1-7, while the hero has a guardian.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "outside/Bellvar/IVoteSink.h"
#include "include/things/CThingPartOf.h"
#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"

class CHeroPart_Edumon final : public CThingPartOf<IContainerPart>,
                               public IActionSink,
                               public IVoteSink,
                               public IResponseSink
{
  public:
    CHeroPart_Edumon() : CThingPartOf(THINGPART_EDUMON) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    IContainer* GetContainer() override { return m_pContainer; }
    BOOL HasGoods(int goodsId, unsigned n) override;
    int GetGoodsNum(int goodsId) override;
    BOOL HasGoodsEx(int goodsId, unsigned n) override;
    int GetGoodsNumEx(int goodsId) override;
    IContainerBinder* GetContainerBinder() override { return nullptr; }
    IContainer* GetSubContainer(DWORD) override { return nullptr; }
    int GetCapacity() override { return 0; }

    void OnAction(IEvent* event) override;
    BOOL OnVote(IEvent* event) override;
    void OnResponse(IEvent*) override {}

  private:
    BOOL CreateColumn(DWORD containerId);

    IContainer* m_pContainer = nullptr;
};
