// The build that CreateClientThingFactory runs, in its order. A failing step
// returns 0 and leaves the earlier ones in place; *out keeps the factory
// once it is made.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct IThingFactory;

BOOL BuildClientThingFactory(DWORD version, IGlobal* global, IThingFactory** out);
