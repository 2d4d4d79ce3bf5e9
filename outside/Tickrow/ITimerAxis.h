// The timer axis: a millisecond clock and timers fired from the per-frame check.
// The client names SetTimer, KillTimer and OnCheck but not their places; slots
// 0-2 were chosen for them here.
#pragma once

#include "platform/include/windows.h"

struct ITimerSink;

struct ITimerAxis
{
    // Starts timer (timerId, sink), due every interval ms from
    // now; one already set is restarted. FALSE (nothing set) for a null sink.
    // The description is accepted for the caller's sake and not kept.
    virtual BOOL SetTimer(DWORD timerId, ITimerSink* sink, DWORD interval, const char* description) = 0;
    // Takes effect at once, also inside a callback.
    virtual void KillTimer(DWORD timerId, ITimerSink* sink) = 0;
    // The per-frame check: fires the due timers in order of due time.
    virtual void OnCheck() = 0;
    // Slot 3. Milliseconds of the axis' clock.
    virtual DWORD GetTick() = 0;
    // Slot 4. Deletes the axis; never from inside one of its callbacks.
    virtual void Release() = 0;
};

typedef ITimerAxis* (*PFN_CreateAxis)(DWORD version);
