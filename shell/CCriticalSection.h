// The one lock of the program: drawing on the window and the canvas swap.
#pragma once

#include "platform/include/windows.h"

class CCriticalSection
{
  public:
    CCriticalSection() { InitializeCriticalSection(&m_section); }
    virtual ~CCriticalSection() { DeleteCriticalSection(&m_section); }
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    void Lock() { EnterCriticalSection(&m_section); }
    void Unlock() { LeaveCriticalSection(&m_section); }

  private:
    CRITICAL_SECTION m_section;
};
