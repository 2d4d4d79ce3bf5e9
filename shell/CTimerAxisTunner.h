// Re-measures the timer axis's clock when one of its 3000 ms timers took 3300
// ms or more of system time. Started by command 2528; fires once.
#pragma once

#include "outside/Tickrow/ITimerSink.h"

class CTimerAxisTunner : public ITimerSink
{
  public:
    constexpr CTimerAxisTunner() = default;

    void Start();
    void OnTimer(DWORD timerId) override;

    DWORD m_dwStart = 0;
};

// Constant-initialised, so its place among the static objects does not matter.
extern CTimerAxisTunner g_TimerAxisTunner;
