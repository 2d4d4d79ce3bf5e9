#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"

#include <fcntl.h>
#include <semaphore.h>

#include <cerrno>
#include <ctime>
#include <mutex>

namespace
{
// Named semaphores are POSIX named semaphores, so every copy of the program
// shares them by name. Unnamed ones are process-local.
struct Semaphore : platform::KernelObject
{
    sem_t* sem = nullptr;
    sem_t local;
    bool named = false;
    LONG maximum = 0;
    ~Semaphore() override
    {
        if (named)
            sem_close(sem);
        else if (sem == &local)
            sem_destroy(&local);
    }
};
} // namespace

std::string PlatformObjectName(const char* name)
{
    std::string result = "/" + platform::EnvSetting("PLATFORM_OBJECT_PREFIX");
    for (const char* p = name; *p; ++p)
        result += (*p == '/' || *p == '\\') ? '_' : *p;
    return result;
}

HANDLE WINAPI CreateSemaphoreA(LPSECURITY_ATTRIBUTES, LONG initialCount, LONG maximumCount, LPCSTR name)
{
    if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* semaphore = new Semaphore;
    semaphore->maximum = maximumCount;
    if (name && *name)
    {
        std::string systemName = PlatformObjectName(name);
        sem_t* existing = sem_open(systemName.c_str(), 0);
        semaphore->sem =
            existing ? existing
                     : sem_open(systemName.c_str(), O_CREAT, 0600, static_cast<unsigned>(initialCount));
        if (semaphore->sem == SEM_FAILED)
        {
            delete semaphore; // never opened: the destructor must not close it
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
        semaphore->named = true;
        SetLastError(existing ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    }
    else
    {
        sem_init(&semaphore->local, 0, static_cast<unsigned>(initialCount));
        semaphore->sem = &semaphore->local;
        SetLastError(ERROR_SUCCESS);
    }
    return platform::RegisterHandle(semaphore);
}

BOOL WINAPI ReleaseSemaphore(HANDLE handle, LONG releaseCount, LONG* previousCount)
{
    Semaphore* semaphore = platform::LookupHandleAs<Semaphore>(handle);
    if (!semaphore || releaseCount <= 0)
    {
        SetLastError(semaphore ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    int value = 0;
    sem_getvalue(semaphore->sem, &value);
    if (value + releaseCount > semaphore->maximum)
    {
        SetLastError(ERROR_TOO_MANY_POSTS);
        return FALSE;
    }
    if (previousCount)
        *previousCount = value;
    for (LONG i = 0; i < releaseCount; ++i)
        sem_post(semaphore->sem);
    return TRUE;
}

DWORD WINAPI WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    if (auto* waitable = platform::LookupHandleAs<platform::WaitableObject>(handle))
        return waitable->Wait(milliseconds);
    Semaphore* semaphore = platform::LookupHandleAs<Semaphore>(handle);
    if (!semaphore)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    int result;
    if (milliseconds == 0)
        result = sem_trywait(semaphore->sem);
    else if (milliseconds == INFINITE)
        while ((result = sem_wait(semaphore->sem)) != 0 && errno == EINTR)
        {
        }
    else
    {
        timespec until;
        clock_gettime(CLOCK_REALTIME, &until);
        until.tv_sec += milliseconds / 1000;
        until.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
        if (until.tv_nsec >= 1000000000L)
        {
            until.tv_sec += 1;
            until.tv_nsec -= 1000000000L;
        }
        while ((result = sem_timedwait(semaphore->sem, &until)) != 0 && errno == EINTR)
        {
        }
    }
    if (result == 0)
        return WAIT_OBJECT_0;
    return (errno == EAGAIN || errno == ETIMEDOUT) ? WAIT_TIMEOUT : WAIT_FAILED;
}

void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION section)
{
    section->impl = new std::recursive_mutex;
}

void WINAPI EnterCriticalSection(LPCRITICAL_SECTION section)
{
    static_cast<std::recursive_mutex*>(section->impl)->lock();
}

void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION section)
{
    static_cast<std::recursive_mutex*>(section->impl)->unlock();
}

void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION section)
{
    delete static_cast<std::recursive_mutex*>(section->impl);
    section->impl = nullptr;
}
