// 32-bit random values from a shift register, drawn from a pool of 4096 that
// is refilled when used up. The counter that seeds it is injectable, so a
// test can make it repeat.
#pragma once

#include "platform/include/windows.h"

class CRandomPool
{
  public:
    typedef DWORD (*Counter)();
    // The low 32 bits of the processor's time-stamp counter.
    static DWORD ReadTimeStampCounter();

    explicit CRandomPool(Counter counter = ReadTimeStampCounter);

    DWORD Next();
    // State := value XOR a fixed constant, then a refill; the cursor keeps its place.
    void Seed(DWORD value);
    // Seed with the counter's value now.
    void SeedFromCounter() { Seed(m_counter()); }

  private:
    static const int kCount = 4096;
    void Refill();

    DWORD m_values[kCount];
    DWORD m_dwState;
    int m_nCursor; // advances by 2 per draw: value index = cursor / 2
    Counter m_counter;
};
