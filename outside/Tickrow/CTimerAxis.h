// The timer axis. Runs on one thread (the client's main thread); no locking.
#pragma once

#include "outside/Tickrow/ITimerAxis.h"

#include <map>
#include <utility>
#include <vector>

class CTimerAxis final : public ITimerAxis
{
public:
    CTimerAxis();
    CTimerAxis(const CTimerAxis&) = delete;
    CTimerAxis& operator=(const CTimerAxis&) = delete;

    BOOL SetTimer(DWORD timerId, ITimerSink* sink, DWORD interval, const char* description) override;
    void KillTimer(DWORD timerId, ITimerSink* sink) override;
    void OnCheck() override;
    DWORD GetTick() override;
    void Release() override;

    // Tests: the clock reads `now` until frozen again.
    void FreezeClock(DWORD now);

private:
    using Key = std::pair<ITimerSink*, DWORD>;
    // Due time on the axis' own 64-bit timeline -> timer; equal due times keep
    // the order in which they were queued.
    using Queue = std::multimap<ULONGLONG, Key>;

    struct Timer
    {
        DWORD interval;
        ULONGLONG due;
        ULONGLONG arming; // changes with every SetTimer, so a stale firing is recognised
        Queue::iterator place; // m_queue.end() while it is being fired
    };
    struct Firing
    {
        Key key;
        ULONGLONG arming;
    };

    ULONGLONG Advance();
    void Fire(const Firing& firing, ULONGLONG now);

    std::map<Key, Timer> m_timers;
    Queue m_queue;
    std::vector<Firing> m_firing; // reused by every check
    ULONGLONG m_timeline = 0;
    ULONGLONG m_nextArming = 0;
    DWORD m_startTick;
    DWORD m_lastReading = 0;
    DWORD m_frozenAt = 0;
    bool m_frozen = false;
    bool m_checking = false;
};
