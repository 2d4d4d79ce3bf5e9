// The goods creators: the goods record of the context's goods id picks the
// class by goods class and subclass.
#pragma once

#include "platform/include/windows.h"

struct IThing;

IThing* CreateGoods(bool privateContext, DWORD uidLow, DWORD uidHigh, const void* context, int length);
