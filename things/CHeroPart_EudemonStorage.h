// The hero's guardian storage (part 34): the server names its container,
// type and capacity in message 0x1096 and widens it later; the part makes the
// container and lets guardian goods (subclass 24) into its open places.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IResponseSink.h"
#include "outside/Bellvar/IVoteSink.h"
#include "include/things/ThingPartIds.h"
#include "things/CContainerPart.h"

class CHeroPart_EudemonStorage final : public CContainerPart,
                                       public IActionSink,
                                       public IVoteSink,
                                       public IResponseSink
{
  public:
    CHeroPart_EudemonStorage() : CContainerPart(THINGPART_EUDEMONSTORAGE, TRUE) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    BOOL HasGoods(int goodsId, unsigned n) override;
    int GetGoodsNum(int goodsId) override;
    BOOL HasGoodsEx(int goodsId, unsigned n) override;
    int GetGoodsNumEx(int goodsId) override;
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

    int m_nCapacity = kFirstCapacity;
    int m_nContainerType = kFirstType;
};
