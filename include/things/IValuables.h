// Valuables add nothing to IGoods.
#pragma once

#include "include/things/IGoods.h"

struct IValuables : IGoods
{
};
