/*
 * Shares four slots among the running copies through a named semaphore: the constructor takes one
 * without waiting, so a fifth copy gets none, and the destructor returns only a slot it took.
 */
#include "shell/CInstanceLimiter.h"

CInstanceLimiter& CInstanceLimiter::GetInstance()
{
    static CInstanceLimiter limiter;
    return limiter;
}

CInstanceLimiter::CInstanceLimiter()
{
    m_hSemaphore = CreateSemaphoreA(nullptr, 4, 4, "3cd5483b-a99a-4f5f-a74b-d941ea95a577");
    if (m_hSemaphore)
        m_bSlotTaken = WaitForSingleObject(m_hSemaphore, 0) == WAIT_OBJECT_0;
}

CInstanceLimiter::~CInstanceLimiter()
{
    if (m_bSlotTaken)
        ReleaseSemaphore(m_hSemaphore, 1, nullptr);
    if (m_hSemaphore)
        CloseHandle(m_hSemaphore);
}
