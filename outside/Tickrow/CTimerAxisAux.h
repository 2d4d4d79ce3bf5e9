// The auxiliary clock: the processor frequency, measured at creation and on Recalibrate.
#pragma once

#include "outside/Tickrow/ITimerAxisAux.h"

#include <atomic>

class CTimerAxisAux final : public ITimerAxisAux
{
  public:
    CTimerAxisAux();

    void Recalibrate() override;
    ULONGLONG GetCpuFrequency() override;

  private:
    std::atomic<ULONGLONG> m_frequency;
};
