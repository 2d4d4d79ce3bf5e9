// The hero's bag: a container of the container library named by the hero's
// property 1061, released with every goods thing in it when the hero goes.
// What may enter it is the container library's and the server's business, so
// it hears nothing.
#pragma once

#include "include/things/CThingPartOf.h"
#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"

class CHeroPart_Package final : public CThingPartOf<IContainerPart>
{
  public:
    CHeroPart_Package() : CThingPartOf(THINGPART_PACKAGE) {}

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

  private:
    IContainer* m_pContainer = nullptr;
};
