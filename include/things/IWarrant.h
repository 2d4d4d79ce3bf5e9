// Warrants: IGoods and their effects.
#pragma once

#include "include/things/IGoods.h"

struct IEffect;

struct IWarrant : IGoods
{
    virtual IEffect* GetEffect(int index) = 0; // 0-9, null outside
};
