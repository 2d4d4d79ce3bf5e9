// The auxiliary clock of the timer library: one object for the whole library,
// never released by its callers. Recalibrate's slot was chosen here (0).
#pragma once

#include "platform/include/windows.h"

struct ITimerAxisAux
{
    // Measures the processor frequency again.
    virtual void Recalibrate() = 0;
    virtual void Reserved1() {}
    // Slot 2. Processor frequency in Hz, never 0.
    virtual ULONGLONG GetCpuFrequency() = 0;
};

typedef ITimerAxisAux* (*PFN_CreateAxisAux)(DWORD version);
