// The VIP part of a player (part 27). Slots 11-13 after IThingPart.
#pragma once

#include "include/things/IThingPart.h"

struct IVipPart : IThingPart
{
    virtual BOOL IsVip() = 0;
    virtual int GetVipLevel() = 0;
    virtual int GetVipFlag() = 0;

  protected:
    ~IVipPart() = default;
};
