// Threads behind handles: waitable until the routine returns; closing the
// handle leaves a running thread alone, as on Windows.
#include "platform/PlatformInternal.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {
// Shared with the running routine, which may outlive the handle.
struct ThreadState
{
    std::mutex lock;
    std::condition_variable done;
    // Guarded by CreateThread's local idLock, unlike finished, which is guarded by the lock above.
    bool started = false;
    bool finished = false;
    DWORD exitCode = 0;
};

struct Thread : platform::WaitableObject
{
    std::shared_ptr<ThreadState> state = std::make_shared<ThreadState>();
    std::thread thread;
    // Lets one of several waiters join; the others then find the thread no longer joinable.
    std::mutex joinLock;
    int priority = THREAD_PRIORITY_NORMAL;

    // Destroying a std::thread that is still joinable ends the whole program, so it is detached
    // first. The routine keeps its own share of the ThreadState and can still record its end
    // there.
    ~Thread() override
    {
        std::lock_guard<std::mutex> guard(joinLock);
        if (thread.joinable())
            thread.detach();
    }

    // Waits for the finished flag first, because join has no timeout. The join after it is short,
    // since the routine has already returned, and later waits skip it and succeed at once.
    DWORD Wait(DWORD milliseconds) override
    {
        {
            std::unique_lock<std::mutex> guard(state->lock);
            auto finished = [this] { return state->finished; };
            if (milliseconds == INFINITE)
                state->done.wait(guard, finished);
            else if (!state->done.wait_for(guard, std::chrono::milliseconds(milliseconds), finished))
                return WAIT_TIMEOUT;
        }
        std::lock_guard<std::mutex> guard(joinLock);
        if (thread.joinable())
            thread.join();
        return WAIT_OBJECT_0;
    }
};
} // namespace

// Returns only after the new thread has published its id. A suspended start is refused, as the
// routine runs as soon as the thread does.
HANDLE WINAPI CreateThread(LPSECURITY_ATTRIBUTES, size_t, LPTHREAD_START_ROUTINE start, LPVOID parameter,
                           DWORD flags, LPDWORD threadId)
{
    if (!start || (flags & CREATE_SUSPENDED))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* object = new Thread;
    std::shared_ptr<ThreadState> state = object->state;
    std::mutex idLock;
    std::condition_variable idReady;
    DWORD id = 0;
    try
    {
        // The state is captured by value because the thread may outlive this call; the id
        // variables can be references because the call does not return before started is set.
        object->thread = std::thread([state, start, parameter, &idLock, &idReady, &id] {
            {
                std::lock_guard<std::mutex> guard(idLock);
                id = GetCurrentThreadId();
                state->started = true;
                // Notified with idLock held, so the creator cannot wake, return and destroy
                // idReady while it is still being used.
                idReady.notify_all();
            }
            DWORD code = start(parameter);
            std::lock_guard<std::mutex> guard(state->lock);
            state->exitCode = code;
            state->finished = true;
            state->done.notify_all();
        });
    }
    catch (...)
    {
        delete object;
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    {
        // The id is the thread's own, so wait until it has one.
        std::unique_lock<std::mutex> guard(idLock);
        idReady.wait(guard, [&state] { return state->started; });
    }
    if (threadId)
        *threadId = id;
    return platform::RegisterHandle(object);
}

BOOL WINAPI SetThreadPriority(HANDLE handle, int priority)
{
    Thread* thread = platform::LookupHandleAs<Thread>(handle);
    if (!thread)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Kept for GetThreadPriority; the scheduler is not asked.
    thread->priority = priority;
    return TRUE;
}

// Gives the value last set through SetThreadPriority, or THREAD_PRIORITY_NORMAL if none was.
int WINAPI GetThreadPriority(HANDLE handle)
{
    Thread* thread = platform::LookupHandleAs<Thread>(handle);
    if (!thread)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0x7FFFFFFF;
    }
    return thread->priority;
}
