/*
 * Builds Windows semaphores, waiting and critical sections on POSIX semaphores, file locks and C++
 * mutexes. CreateSemaphoreA checks the counts and picks one of two kinds by whether a name is
 * given; ReleaseSemaphore and WaitForSingleObject find the kind again from the type of the object
 * behind the handle. A named semaphore waits by polling in its own Wait, while a local one is
 * waited for in WaitForSingleObject. Critical sections stand apart: a heap-allocated mutex hangs
 * on the caller's structure from InitializeCriticalSection to DeleteCriticalSection, and entering
 * or leaving needs it to be there.
 */
#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"

#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <algorithm>
#include <mutex>
#include <vector>

namespace {
// Unnamed semaphores are process-local POSIX semaphores.
struct LocalSemaphore : platform::KernelObject
{
    sem_t sem;
    LONG maximum = 0;
    ~LocalSemaphore() override { sem_destroy(&sem); }
};

// Named semaphores are shared by every process through a small file in
// shared memory with one byte per count. A count is taken by locking a free
// byte with an open-file-description lock; the kernel drops such a lock when
// the handle is closed or its process dies, so the counts of a copy that was
// killed come back by themselves. A count therefore belongs to the handle
// that took it: ReleaseSemaphore gives back counts this handle holds, and
// more than that is refused like a release beyond the maximum. A semaphore
// created with fewer counts than its maximum has the rest held by the
// creating handle.
struct NamedSemaphore : platform::WaitableObject
{
    int fd = -1;
    LONG maximum = 0;
    std::vector<bool> held; // the bytes this handle has locked
    // Guards held. To the kernel all threads using this fd are one lock owner, so locking a byte
    // again through it would succeed; held, read and changed under this mutex, is what stops two
    // threads from taking the same count.
    std::mutex lock;

    ~NamedSemaphore() override
    {
        if (fd >= 0)
            close(fd); // drops every count this handle still holds
    }

    bool LockByte(LONG index, short type)
    {
        // Zeroed because open-file-description locks require l_pid to be 0.
        struct flock region = {};
        region.l_type = type;
        region.l_whence = SEEK_SET;
        region.l_start = index;
        region.l_len = 1;
        return fcntl(fd, F_OFD_SETLK, &region) == 0;
    }

    // Takes the lowest byte that can be locked, without blocking. With a maximum of 3, byte 0 held
    // here and byte 1 locked by another process, it takes byte 2.
    bool TryTake()
    {
        std::lock_guard<std::mutex> guard(lock);
        for (LONG i = 0; i < maximum; ++i)
            if (!held[static_cast<size_t>(i)] && LockByte(i, F_WRLCK))
            {
                held[static_cast<size_t>(i)] = true;
                return true;
            }
        return false;
    }

    // Counts nobody holds; called with the lock taken.
    LONG FreeCount()
    {
        LONG free = 0;
        for (LONG i = 0; i < maximum; ++i)
        {
            // A query through the same fd does not report its own locks as conflicts, so this
            // handle's bytes would be counted as free.
            if (held[static_cast<size_t>(i)])
                continue;
            struct flock region = {};
            region.l_type = F_WRLCK;
            region.l_whence = SEEK_SET;
            region.l_start = i;
            region.l_len = 1;
            if (fcntl(fd, F_OFD_GETLK, &region) == 0 && region.l_type == F_UNLCK)
                ++free;
        }
        return free;
    }

    // Compares the count with what this handle holds before unlocking anything, so a refused
    // release changes nothing. With a maximum of 5, 2 held here and 1 elsewhere, Give(1) reports a
    // previous count of 2.
    BOOL Give(LONG count, LONG* previous)
    {
        std::lock_guard<std::mutex> guard(lock);
        LONG holding = static_cast<LONG>(std::count(held.begin(), held.end(), true));
        if (count > holding)
        {
            SetLastError(ERROR_TOO_MANY_POSTS);
            return FALSE;
        }
        if (previous)
            *previous = FreeCount();
        for (LONG i = 0; i < maximum && count > 0; ++i)
            if (held[static_cast<size_t>(i)] && LockByte(i, F_UNLCK))
            {
                held[static_cast<size_t>(i)] = false;
                --count;
            }
        return TRUE;
    }

    // Tries once before looking at the timeout, so a wait of 0 can still succeed. The mutex is
    // held only inside TryTake, which lets another thread give counts back through this handle
    // between polls.
    DWORD Wait(DWORD milliseconds) override
    {
        timespec start;
        clock_gettime(CLOCK_MONOTONIC, &start);
        for (;;)
        {
            if (TryTake())
                return WAIT_OBJECT_0;
            if (milliseconds == 0)
                return WAIT_TIMEOUT;
            if (milliseconds != INFINITE)
            {
                timespec now;
                clock_gettime(CLOCK_MONOTONIC, &now);
                // The nanosecond part may be negative and then corrects the seconds: from 10.9 s
                // to 12.1 s is 2000 - 800 = 1200 ms.
                long long elapsed =
                    (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000LL;
                if (elapsed >= static_cast<long long>(milliseconds))
                    return WAIT_TIMEOUT;
            }
            usleep(1000);
        }
    }
};

// The file's size is the semaphore's maximum, which is how later openers learn it; their own
// counts are not used.
HANDLE OpenNamedSemaphore(LONG initialCount, LONG maximumCount, const char* name)
{
    std::string systemName = PlatformObjectName(name);
    bool created = true;
    // O_EXCL makes exactly one opener the creator, who alone sizes the file and sets the initial
    // count.
    int fd = shm_open(systemName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0 && errno == EEXIST)
    {
        created = false;
        fd = shm_open(systemName.c_str(), O_RDWR, 0600);
    }
    if (fd < 0)
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    LONG maximum = maximumCount;
    if (created)
    {
        if (ftruncate(fd, maximumCount) != 0)
        {
            close(fd);
            shm_unlink(systemName.c_str());
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
    }
    else
    {
        // An existing semaphore keeps its own maximum; its creator may still
        // be sizing the file.
        struct stat info = {};
        // Allows the creator about 100 ms; a file that is still empty then has no maximum to read
        // and is refused below.
        for (int attempt = 0; attempt < 100 && fstat(fd, &info) == 0 && info.st_size == 0; ++attempt)
            usleep(1000);
        if (info.st_size <= 0 || info.st_size > 0x7FFFFFFF)
        {
            close(fd);
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
        maximum = static_cast<LONG>(info.st_size);
    }
    auto* semaphore = new NamedSemaphore;
    semaphore->fd = fd;
    semaphore->maximum = maximum;
    semaphore->held.assign(static_cast<size_t>(maximum), false);
    // Holds back the counts that are not free at the start: with 1 of 3, two bytes are taken and
    // one is left.
    if (created)
        for (LONG i = initialCount; i < maximumCount; ++i)
            semaphore->TryTake();
    SetLastError(created ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
    return platform::RegisterHandle(semaphore);
}
} // namespace

// Shared-memory names should have no slash after the leading one, so both kinds become '_': with
// the prefix "p_", "Global\X" gives "/p_Global_X". Names that differ only in these characters
// therefore mean the same object. The name must not be null.
std::string PlatformObjectName(const char* name)
{
    std::string result = "/" + platform::EnvSetting("PLATFORM_OBJECT_PREFIX");
    for (const char* p = name; *p; ++p)
        result += (*p == '/' || *p == '\\') ? '_' : *p;
    return result;
}

// Removes only the name. Handles already open go on sharing the old file, while a later create
// under this name starts a new one.
void PlatformRemoveObject(const char* name)
{
    shm_unlink(PlatformObjectName(name).c_str());
}

HANDLE WINAPI CreateSemaphoreA(LPSECURITY_ATTRIBUTES, LONG initialCount, LONG maximumCount, LPCSTR name)
{
    if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (name && *name)
        return OpenNamedSemaphore(initialCount, maximumCount, name);
    auto* semaphore = new LocalSemaphore;
    semaphore->maximum = maximumCount;
    sem_init(&semaphore->sem, 0, static_cast<unsigned>(initialCount));
    SetLastError(ERROR_SUCCESS);
    return platform::RegisterHandle(semaphore);
}

BOOL WINAPI ReleaseSemaphore(HANDLE handle, LONG releaseCount, LONG* previousCount)
{
    platform::KernelObject* object = platform::LookupHandle(handle);
    auto* named = dynamic_cast<NamedSemaphore*>(object);
    auto* local = dynamic_cast<LocalSemaphore*>(object);
    if ((!named && !local) || releaseCount <= 0)
    {
        SetLastError(named || local ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (named)
        return named->Give(releaseCount, previousCount);
    int value = 0;
    sem_getvalue(&local->sem, &value);
    if (value + releaseCount > local->maximum)
    {
        SetLastError(ERROR_TOO_MANY_POSTS);
        return FALSE;
    }
    if (previousCount)
        *previousCount = value;
    for (LONG i = 0; i < releaseCount; ++i)
        sem_post(&local->sem);
    return TRUE;
}

// Waitable objects, such as named semaphores and threads, bring their own Wait; a LocalSemaphore
// is a plain KernelObject and is handled here.
DWORD WINAPI WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    if (auto* waitable = platform::LookupHandleAs<platform::WaitableObject>(handle))
        return waitable->Wait(milliseconds);
    LocalSemaphore* semaphore = platform::LookupHandleAs<LocalSemaphore>(handle);
    if (!semaphore)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    int result;
    if (milliseconds == 0)
        result = sem_trywait(&semaphore->sem);
    else if (milliseconds == INFINITE)
        while ((result = sem_wait(&semaphore->sem)) != 0 && errno == EINTR)
        {
        }
    else
    {
        // sem_timedwait takes an absolute CLOCK_REALTIME deadline, so retrying after a signal does
        // not lengthen the wait.
        timespec until;
        clock_gettime(CLOCK_REALTIME, &until);
        until.tv_sec += milliseconds / 1000;
        until.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
        // Keeps tv_nsec below one second, as the call demands: 1500 ms from x.7 s gives 1200000000
        // ns, which becomes 200000000 and one more second.
        if (until.tv_nsec >= 1000000000L)
        {
            until.tv_sec += 1;
            until.tv_nsec -= 1000000000L;
        }
        while ((result = sem_timedwait(&semaphore->sem, &until)) != 0 && errno == EINTR)
        {
        }
    }
    if (result == 0)
        return WAIT_OBJECT_0;
    return (errno == EAGAIN || errno == ETIMEDOUT) ? WAIT_TIMEOUT : WAIT_FAILED;
}

void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION section)
{
    // Recursive because the owning thread may enter a critical section again; it must leave as
    // often as it entered.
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
