// The hero's guardian storage (part 34): the server names its container,
// type and capacity in message 0x1096 and widens it later; the part makes the
// container and lets guardian goods (subclass 24) into its open places.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "outside/Bellvar/IVoteSink.h"
#include "include/things/CThingPartOf.h"
#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"

class CHeroPart_EudemonStorage final : public CThingPartOf<IContainerPart>,
                                       public IActionSink,
                                       public IVoteSink,
                                       public IResponseSink
{
  public:
    CHeroPart_EudemonStorage() : CThingPartOf(THINGPART_EUDEMONSTORAGE) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    IContainer* GetContainer() override { return m_pContainer; }
    BOOL HasGoods(int goodsId, unsigned n) override;
    int GetGoodsNum(int goodsId) override;
    BOOL HasGoodsEx(int goodsId, unsigned n) override;
    int GetGoodsNumEx(int goodsId) override;
    IContainerBinder* GetContainerBinder() override { return nullptr; }
    IContainer* GetSubContainer(DWORD) override { return nullptr; }
    int GetCapacity() override { return m_nCapacity; }

    void OnAction(IEvent* event) override;
    BOOL OnVote(IEvent* event) override;
    void OnResponse(IEvent*) override {}

  private:
    // Six places until the server says more.
    static constexpr int kFirstCapacity = 6;
    static constexpr int kFirstType = 36;

    BOOL CreateStorage(DWORD containerId);
    // The places the walks cover: the capacity, never past the container's own count.
    int Places() const;

    IContainer* m_pContainer = nullptr;
    int m_nCapacity = kFirstCapacity;
    int m_nContainerType = kFirstType;
};
