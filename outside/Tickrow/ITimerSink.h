// A timer listener: the timer axis calls it when one of its timers is due.
#pragma once

#include "platform/include/windows.h"

struct ITimerSink
{
    virtual void OnTimer(DWORD timerId) = 0;
};
