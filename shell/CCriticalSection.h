// The one lock of the program: drawing on the window and the canvas swap.
// Lockable in the standard way, so that every hold is a scoped guard.
#pragma once

#include "platform/include/windows.h"

class CCriticalSection
{
  public:
    CCriticalSection() { InitializeCriticalSection(&m_section); }
    virtual ~CCriticalSection() { DeleteCriticalSection(&m_section); }
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    void lock() { EnterCriticalSection(&m_section); }
    void unlock() { LeaveCriticalSection(&m_section); }

  private:
    CRITICAL_SECTION m_section;
};
