// A container part made only of the framework's pieces, as the equipment
// column makes itself: a master of class 1, a container named by a master
// property, its votes, and a bind monitor. It stands for the container parts
// in the life-cycle and container tests.
#pragma once

#include "outside/Bellvar/IVoteSink.h"
#include "things/CContainerBinder.h"
#include "include/things/CThingPartOf.h"
#include "include/things/IContainerPart.h"
#include "include/things/SCONTAINER_VOTE.h"
#include "include/things/ThingPartIds.h"

#include <vector>

namespace part_test {
class CSamplePart final : public CThingPartOf<IContainerPart>, public IVoteSink
{
  public:
    static constexpr int kContainerProp = 1060;
    static constexpr DWORD kContainerType = 16;
    static constexpr int kPlaces = 16;

    explicit CSamplePart(DWORD partId = THINGPART_EQUIP) : CThingPartOf(partId) { ++s_live; }
    virtual ~CSamplePart() { --s_live; }

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    IContainer* GetContainer() override { return m_pContainer; }
    BOOL HasGoods(int goodsId, unsigned n) override;
    int GetGoodsNum(int goodsId) override;
    BOOL HasGoodsEx(int goodsId, unsigned n) override;
    int GetGoodsNumEx(int goodsId) override;
    IContainerBinder* GetContainerBinder() override { return &m_Binder; }
    IContainer* GetSubContainer(DWORD) override { return nullptr; }
    int GetCapacity() override { return 0; }

    // Goods may enter the places 0..kPlaces-1.
    BOOL OnVote(IEvent* event) override;

    std::vector<SCONTAINER_VOTE> votes; // every vote read, in order
    static int s_live;

  private:
    IContainer* m_pContainer = nullptr;
    CContainerBinder m_Binder;
};
} // namespace part_test
