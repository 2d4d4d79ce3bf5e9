/*
 * Produces random values in blocks of 4096 from a 32-bit shift register. Each value takes 32
 * steps, enough to replace every bit of the one before. Next refills the pool when the cursor
 * passes its end.
 */
#include "things/CRandomPool.h"

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace {
// Taps of x^32 + x^22 + x^2 + x + 1, a full-period register.
const DWORD kTapMask = 0x80200003u;
const DWORD kSeedConstant = 0x2545F491u;

DWORD Parity(DWORD value)
{
    return static_cast<DWORD>(__builtin_parity(value));
}
} // namespace

DWORD CRandomPool::ReadTimeStampCounter()
{
#if defined(__x86_64__) || defined(__i386__)
    return static_cast<DWORD>(__rdtsc());
#else
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return static_cast<DWORD>(count.QuadPart);
#endif
}

// The cursor starts past the end, so the first Next fills the pool.
CRandomPool::CRandomPool(Counter counter) : m_values(), m_nCursor(2 * kCount), m_counter(counter)
{
    m_dwState = m_counter();
}

void CRandomPool::Refill()
{
    for (DWORD& value : m_values)
    {
        // State 1 has one tap bit set, parity 1, and becomes 3; state 3 has two, parity 0, and
        // becomes 6.
        for (int step = 0; step < 32; ++step)
            m_dwState = (m_dwState << 1) | Parity(m_dwState & kTapMask);
        value = m_dwState;
    }
}

DWORD CRandomPool::Next()
{
    // Cursor 8190 draws the last value, index 4095; 8192 refills.
    if (m_nCursor > 2 * kCount - 2)
    {
        Refill();
        m_nCursor = 0;
    }
    DWORD value = m_values[m_nCursor / 2];
    m_nCursor += 2;
    return value;
}

void CRandomPool::Seed(DWORD value)
{
    m_dwState = value ^ kSeedConstant;
    Refill();
}
