// The timer axis. Runs on one thread (the client's main thread); no locking.
//
// Queued timers hang in a wheel of one-millisecond slots by their due time, so
// a check visits only the slots of the milliseconds since the last one, and a
// timer far ahead waits in its slot for the turn it is due. A timer is a node
// of a pool: once found by (id, sink) it is addressed by its place, and the
// firing of a check needs no lookup and no allocation.
#pragma once

#include "outside/Tickrow/ITimerAxis.h"

#include <cstdint>
#include <unordered_map>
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
    static constexpr uint32_t NONE = UINT32_MAX;

    struct Key
    {
        ITimerSink* sink;
        DWORD id;
        bool operator==(const Key& other) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key& key) const
        {
            uint64_t value =
                reinterpret_cast<uintptr_t>(key.sink) ^ (static_cast<uint64_t>(key.id) << 40 | key.id);
            value *= 0x9E3779B97F4A7C15ull;
            return static_cast<size_t>(value ^ (value >> 31));
        }
    };
    struct Timer
    {
        Key key;
        DWORD interval;
        ULONGLONG due;
        ULONGLONG order;     // when it was queued: equal due times fire in this order
        ULONGLONG arming;    // changes with every SetTimer, so a stale firing is recognised
        uint32_t prev, next; // in its slot while queued; next links the free nodes
        bool queued;
        bool live;
    };
    struct Firing
    {
        uint32_t node;
        ULONGLONG arming;
        ULONGLONG due;
        ULONGLONG order;
    };

    ULONGLONG Advance();
    void Queue(uint32_t node, ULONGLONG due);
    void Unqueue(uint32_t node);
    void Collect(size_t slot, ULONGLONG now);
    void Fire(const Firing& firing, ULONGLONG now);

    std::unordered_map<Key, uint32_t, KeyHash> m_byKey;
    std::vector<Timer> m_nodes;
    uint32_t m_nFree = NONE;
    std::vector<uint32_t> m_wheel; // slot -> first queued node
    size_t m_nQueued = 0;
    ULONGLONG m_checked = 0;      // every timer due before this has fired
    std::vector<Firing> m_firing; // reused by every check
    ULONGLONG m_timeline = 0;
    ULONGLONG m_nextArming = 0;
    ULONGLONG m_nextOrder = 0;
    DWORD m_startTick;
    DWORD m_lastReading = 0;
    DWORD m_frozenAt = 0;
    bool m_frozen = false;
    bool m_checking = false;
};
