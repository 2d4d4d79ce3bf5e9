// Counts of the named semaphore that all copies of the program share.
#pragma once

#include "platform/include/windows.h"

class CInstanceLimiter
{
  public:
    static CInstanceLimiter& GetInstance();
    BOOL IsSlotTaken() const { return m_bSlotTaken; }

    CInstanceLimiter();
    ~CInstanceLimiter();
    CInstanceLimiter(const CInstanceLimiter&) = delete;
    CInstanceLimiter& operator=(const CInstanceLimiter&) = delete;

  private:
    BYTE m_bSlotTaken = 0;
    HANDLE m_hSemaphore = nullptr;
};
