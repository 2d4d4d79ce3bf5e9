#include "outside/Tickrow/CTimerAxis.h"

#include "outside/Tickrow/ITimerSink.h"

#include <algorithm>

namespace {
const size_t kSlots = size_t(1) << 16; // milliseconds of one turn of the wheel
const size_t kSlotMask = kSlots - 1;
} // namespace

CTimerAxis::CTimerAxis() : m_wheel(kSlots, NONE), m_startTick(GetTickCount()) {}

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

void CTimerAxis::Queue(uint32_t node, ULONGLONG due)
{
    Timer& timer = m_nodes[node];
    timer.due = due;
    timer.order = m_nextOrder++;
    timer.queued = true;
    uint32_t& head = m_wheel[due & kSlotMask];
    timer.prev = NONE;
    timer.next = head;
    if (head != NONE)
        m_nodes[head].prev = node;
    head = node;
    ++m_nQueued;
}

void CTimerAxis::Unqueue(uint32_t node)
{
    Timer& timer = m_nodes[node];
    if (timer.prev != NONE)
        m_nodes[timer.prev].next = timer.next;
    else
        m_wheel[timer.due & kSlotMask] = timer.next;
    if (timer.next != NONE)
        m_nodes[timer.next].prev = timer.prev;
    timer.queued = false;
    --m_nQueued;
}

BOOL CTimerAxis::SetTimer(DWORD timerId, ITimerSink* sink, DWORD interval, const char*)
{
    if (!sink)
        return FALSE;
    ULONGLONG now = Advance();
    Key key{sink, timerId};
    auto found = m_byKey.find(key);
    uint32_t node;
    if (found != m_byKey.end())
    {
        node = found->second;
        if (m_nodes[node].queued)
            Unqueue(node);
    }
    else
    {
        if (m_nFree != NONE)
        {
            node = m_nFree;
            m_nFree = m_nodes[node].next;
        }
        else
        {
            node = static_cast<uint32_t>(m_nodes.size());
            m_nodes.emplace_back();
        }
        m_byKey.emplace(key, node);
        m_nodes[node].key = key;
        m_nodes[node].live = true;
        m_nodes[node].queued = false;
    }
    m_nodes[node].interval = interval;
    m_nodes[node].arming = ++m_nextArming;
    Queue(node, now + interval);
    return TRUE;
}

void CTimerAxis::KillTimer(DWORD timerId, ITimerSink* sink)
{
    auto found = m_byKey.find(Key{sink, timerId});
    if (found == m_byKey.end())
        return;
    uint32_t node = found->second;
    m_byKey.erase(found);
    if (m_nodes[node].queued)
        Unqueue(node);
    m_nodes[node].live = false;
    m_nodes[node].next = m_nFree;
    m_nFree = node;
}

// Takes the timers of one slot that are due by now; the others wait for a
// later turn of the wheel.
void CTimerAxis::Collect(size_t slot, ULONGLONG now)
{
    for (uint32_t node = m_wheel[slot]; node != NONE;)
    {
        Timer& timer = m_nodes[node];
        uint32_t next = timer.next;
        if (timer.due <= now)
        {
            m_firing.push_back(Firing{node, timer.arming, timer.due, timer.order});
            Unqueue(node);
        }
        node = next;
    }
}

// The due timers are taken off the wheel before the first callback, so that a
// timer set or restarted by a callback waits for a later check, and a timer
// killed by one is recognised as gone before its turn.
void CTimerAxis::OnCheck()
{
    if (m_checking)
        return; // a callback's own check would fire the batch twice
    ULONGLONG now = Advance();
    // Nothing is queued before m_checked; a timer set since may be due at it.
    ULONGLONG from = m_checked;
    m_checked = now;
    if (m_nQueued == 0)
        return;
    m_firing.clear();
    if (now - from + 1 >= kSlots)
        for (size_t slot = 0; slot < kSlots; ++slot)
            Collect(slot, now);
    else
        for (ULONGLONG t = from; t <= now; ++t)
            Collect(t & kSlotMask, now);
    if (m_firing.empty())
        return;
    if (m_firing.size() > 1)
        std::sort(m_firing.begin(), m_firing.end(), [](const Firing& a, const Firing& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
    m_checking = true;
    // A callback may set further timers; they wait for the next check and
    // never touch m_firing, but the pool may move: only indices are kept.
    for (size_t i = 0; i < m_firing.size(); ++i)
        Fire(m_firing[i], now);
    m_firing.clear();
    m_checking = false;
}

void CTimerAxis::Fire(const Firing& firing, ULONGLONG now)
{
    {
        const Timer& timer = m_nodes[firing.node];
        if (!timer.live || timer.arming != firing.arming)
            return; // killed or restarted by an earlier callback of this check
        timer.key.sink->OnTimer(timer.key.id);
    }
    Timer& timer = m_nodes[firing.node];
    if (!timer.live || timer.arming != firing.arming || timer.queued)
        return; // killed or restarted by its own callback
    // Once per check however far behind: the missed beats are dropped and the
    // next one keeps the timer's phase.
    ULONGLONG due = firing.due;
    if (timer.interval == 0)
        due = now;
    else
        due += (now - due) / timer.interval * timer.interval + timer.interval;
    Queue(firing.node, due);
}

void CTimerAxis::Release()
{
    delete this;
}
