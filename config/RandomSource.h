// The random source of the guardian tables' draws: values 0-32767, as their
// weighted draws expect, taken from the C runtime's one generator (which the
// program seeds at start) whatever the runtime's own range is. Tests replace
// it to make draws and reseeds visible.
#pragma once

#include "platform/include/windows.h"

struct SRANDOM_SOURCE
{
    int (*pfnNext)(); // 0-32767
    void (*pfnSeed)(unsigned seed);
    DWORD (*pfnTickCount)(); // the reseed value
};

const SRANDOM_SOURCE& GetRandomSource();
// Null puts the C runtime's source back.
void SetRandomSource(const SRANDOM_SOURCE* source);
