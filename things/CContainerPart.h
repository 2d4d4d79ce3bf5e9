// What the column parts share over the part base: the column's container
// (null until the column makes it, and for good in a column without one) and
// its goods counts, walked over every place, or none for a column that is
// never counted; no binder, sub-container or capacity unless the column
// answers for them.
#pragma once

#include "include/things/CThingPartOf.h"
#include "include/things/IContainerPart.h"

class CContainerPart : public CThingPartOf<IContainerPart>
{
  public:
    IContainer* GetContainer() override { return m_pContainer; }
    BOOL HasGoods(int goodsId, unsigned n) override;
    int GetGoodsNum(int goodsId) override;
    BOOL HasGoodsEx(int goodsId, unsigned n) override;
    int GetGoodsNumEx(int goodsId) override;
    IContainerBinder* GetContainerBinder() override { return nullptr; }
    IContainer* GetSubContainer(DWORD) override { return nullptr; }
    int GetCapacity() override { return 0; }

  protected:
    CContainerPart(DWORD partId, BOOL counted) : CThingPartOf(partId), m_bCounted(counted) {}

    IContainer* m_pContainer = nullptr;

  private:
    const BOOL m_bCounted;
};
