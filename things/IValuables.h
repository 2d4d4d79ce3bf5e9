// Valuables add nothing to IGoods.
#pragma once

#include "things/IGoods.h"

struct IValuables : IGoods
{
};
