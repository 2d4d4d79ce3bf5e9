// A part that holds goods in a container of the container library: slots
// 11-18 after IThingPart.
#pragma once

#include "include/things/IThingPart.h"

struct IContainer;
struct IContainerBinder;

struct IContainerPart : IThingPart
{
    virtual IContainer* GetContainer() = 0;
    // The counts of the container's goods of that id add up to at least n.
    virtual BOOL HasGoods(int goodsId, unsigned n) = 0;
    virtual int GetGoodsNum(int goodsId) = 0;
    // As HasGoods and GetGoodsNum, over the goods the container's filter accepts.
    virtual BOOL HasGoodsEx(int goodsId, unsigned n) = 0;
    virtual int GetGoodsNumEx(int goodsId) = 0;
    virtual IContainerBinder* GetContainerBinder() = 0;
    virtual IContainer* GetSubContainer(DWORD containerId) = 0;
    virtual int GetCapacity() = 0;

  protected:
    ~IContainerPart() = default;
};
