#include "outside/Tickrow/CTimerAxis.h"

#include "outside/Tickrow/ITimerSink.h"

#include <cstdint>

CTimerAxis::CTimerAxis() : m_startTick(GetTickCount())
{
}

DWORD CTimerAxis::GetTick()
{
    return m_frozen ? m_frozenAt : GetTickCount() - m_startTick;
}

void CTimerAxis::FreezeClock(DWORD now)
{
    m_frozen = true;
    m_frozenAt = now;
}

// Timers run on a 64-bit timeline fed by the 32-bit clock's forward steps, so
// the clock's wrap after 49 days disturbs nothing. A step back (only a test
// clock does that) is taken as no time passing.
ULONGLONG CTimerAxis::Advance()
{
    DWORD reading = GetTick();
    int32_t step = static_cast<int32_t>(reading - m_lastReading);
    if (step > 0)
        m_timeline += static_cast<ULONGLONG>(step);
    m_lastReading = reading;
    return m_timeline;
}

BOOL CTimerAxis::SetTimer(DWORD timerId, ITimerSink* sink, DWORD interval, const char*)
{
    if (!sink)
        return FALSE;
    ULONGLONG now = Advance();
    Key key(sink, timerId);
    auto found = m_timers.find(key);
    if (found == m_timers.end())
        found = m_timers.emplace(key, Timer{0, 0, 0, m_queue.end()}).first;
    Timer& timer = found->second;
    if (timer.place != m_queue.end())
        m_queue.erase(timer.place);
    timer.interval = interval;
    timer.due = now + interval;
    timer.arming = ++m_nextArming;
    timer.place = m_queue.emplace(timer.due, key);
    return TRUE;
}

void CTimerAxis::KillTimer(DWORD timerId, ITimerSink* sink)
{
    auto found = m_timers.find(Key(sink, timerId));
    if (found == m_timers.end())
        return;
    if (found->second.place != m_queue.end())
        m_queue.erase(found->second.place);
    m_timers.erase(found);
}

// The due timers are taken off the queue before the first callback, so that a
// timer set or restarted by a callback waits for a later check, and a timer
// killed by one is recognised as gone before its turn.
void CTimerAxis::OnCheck()
{
    if (m_checking)
        return; // a callback's own check would fire the batch twice
    ULONGLONG now = Advance();
    if (m_queue.empty() || m_queue.begin()->first > now)
        return;
    m_checking = true;
    m_firing.clear();
    while (!m_queue.empty() && m_queue.begin()->first <= now)
    {
        Timer& timer = m_timers.find(m_queue.begin()->second)->second;
        m_firing.push_back(Firing{m_queue.begin()->second, timer.arming});
        timer.place = m_queue.end();
        m_queue.erase(m_queue.begin());
    }
    for (const Firing& firing : m_firing)
        Fire(firing, now);
    m_firing.clear();
    m_checking = false;
}

void CTimerAxis::Fire(const Firing& firing, ULONGLONG now)
{
    auto found = m_timers.find(firing.key);
    if (found == m_timers.end() || found->second.arming != firing.arming)
        return; // killed or restarted by an earlier callback of this check
    firing.key.first->OnTimer(firing.key.second);

    found = m_timers.find(firing.key);
    if (found == m_timers.end() || found->second.arming != firing.arming)
        return; // killed or restarted by its own callback
    // Once per check however far behind: the missed beats are dropped and the
    // next one keeps the timer's phase.
    Timer& timer = found->second;
    if (timer.interval == 0)
        timer.due = now;
    else
        timer.due += (now - timer.due) / timer.interval * timer.interval + timer.interval;
    timer.place = m_queue.emplace(timer.due, firing.key);
}

void CTimerAxis::Release()
{
    delete this;
}
