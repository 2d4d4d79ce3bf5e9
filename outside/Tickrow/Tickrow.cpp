// Timer-axis library: its exports.
#include "outside/Tickrow/CTimerAxis.h"
#include "outside/Tickrow/CTimerAxisAux.h"

// Exports the timer library: CreateAxis makes a new axis per call for the caller to release,
// CreateAxisAux shares one static object, and both require version 1.
extern "C" ITimerAxis* CreateAxis(DWORD version)
{
    if (version != 1)
        return nullptr;
    return new CTimerAxis;
}

extern "C" ITimerAxisAux* CreateAxisAux(DWORD version)
{
    if (version != 1)
        return nullptr;
    static CTimerAxisAux aux;
    return &aux;
}

extern "C" void TickrowSetTestClock(ITimerAxis* axis, DWORD now)
{
    if (auto* own = dynamic_cast<CTimerAxis*>(axis))
        own->FreezeClock(now);
}
