// One entry of a container: the goods at one place, as IContainer::GetGoods
// hands it out. Slots 1, 2, 3 and 11 are the ones the client calls by place;
// the others are placeholders. The entry belongs to its container.
#pragma once

#include "platform/include/windows.h"

struct IContainerGoods
{
    virtual void Reserved0() {}
    // The goods thing's uid, low half in the low 32 bits.
    virtual ULONGLONG GetUID() = 0;
    virtual int GetNumber() = 0;
    virtual int GetGoodsID() = 0;
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    // What IContainer::CheckGoods is asked with for this entry.
    virtual int GetFilterValue() = 0;
    // The goods' name, never null.
    virtual const char* GetName() = 0;

  protected:
    ~IContainerGoods() = default;
};
