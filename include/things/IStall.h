// Market stalls: slot 23 after IMapThing.
#pragma once

#include "include/things/IMapThing.h"

struct IStall : IMapThing
{
    virtual ULONGLONG GetOwnerUID() = 0;
};
