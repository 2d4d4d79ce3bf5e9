// The subscriptions of one server, indexed by kind, message and source, so
// that an event looks at the few lists that can hear it.
//
// Listeners change the table while it delivers (they unsubscribe when their
// thing is released, often deleting the sink): a removal during a delivery
// only marks the entry dead, and dead entries go when the outermost delivery
// ends. Entries appended during a delivery lie past the ends the delivery
// took at its start, so they are not called for it.
#pragma once

#include "outside/Bellvar/BellvarTestHooks.h"
#include "outside/Bellvar/IEventServer.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CSubscriptionTable
{
public:
    CSubscriptionTable() = default;
    CSubscriptionTable(const CSubscriptionTable&) = delete;
    CSubscriptionTable& operator=(const CSubscriptionTable&) = delete;

    // false for a null sink; an existing identical subscription counts as made.
    bool Add(int kind, void* sink, WORD message, BYTE srcType, void* source, const char* description);
    void Remove(int kind, void* sink, WORD message, BYTE srcType, void* source);
    // Removes every subscription, with the same care as Remove.
    void Clear();

    // Calls hear(sink) for every subscription that hears the event, in the
    // order they were made, until hear returns false.
    template <class Hear>
    void Deliver(int kind, WORD message, BYTE srcType, void* source, Hear hear);

    bool Delivering() const { return m_nDepth > 0; }
    std::vector<BellvarSubscription> List() const;

    // Whether a subscription of type listened hears an event of type fired.
    static bool Hears(BYTE listened, BYTE fired);

private:
    struct Entry
    {
        void* sink;
        BYTE srcType;
        bool alive;
        uint64_t order;
        std::string description;
    };
    struct Key
    {
        int kind;
        WORD message;
        void* source;
        bool operator==(const Key& other) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key& key) const
        {
            size_t value = reinterpret_cast<uintptr_t>(key.source);
            value ^= (static_cast<size_t>(key.kind) << 16 | key.message) * 0x9E3779B97F4A7C15ull;
            return value ^ (value >> 29);
        }
    };
    struct Bucket
    {
        std::vector<Entry> entries;
        bool dirty = false;
    };
    struct Cursor
    {
        Bucket* bucket;
        size_t next;
        size_t end;
        bool wildcard; // a message-0 list: only container votes hear from it
    };

    void AddCursor(Cursor* cursors, int& count, const Key& key, bool wildcard);
    void EndDelivery();

    std::unordered_map<Key, Bucket, KeyHash> m_buckets;
    std::vector<Key> m_dirty;
    int m_nDepth = 0;
    uint64_t m_nextOrder = 0;
};

template <class Hear>
void CSubscriptionTable::Deliver(int kind, WORD message, BYTE srcType, void* source, Hear hear)
{
    Cursor cursors[4];
    int count = 0;
    AddCursor(cursors, count, Key{kind, message, source}, false);
    if (source)
        AddCursor(cursors, count, Key{kind, message, nullptr}, false);
    if (kind == BELLVAR_VOTE && message != 0 && srcType == EVENT_SRC_CONTAINER)
    {
        AddCursor(cursors, count, Key{kind, 0, source}, true);
        if (source)
            AddCursor(cursors, count, Key{kind, 0, nullptr}, true);
    }
    if (count == 0)
        return;

    // Buckets are erased only when no delivery runs, so the cursors stay valid.
    ++m_nDepth;
    struct Guard
    {
        CSubscriptionTable* table;
        ~Guard() { table->EndDelivery(); }
    } guard{this};

    for (;;)
    {
        Cursor* first = nullptr;
        for (int i = 0; i < count; ++i)
        {
            Cursor& c = cursors[i];
            if (c.next < c.end && (!first || c.bucket->entries[c.next].order < first->bucket->entries[first->next].order))
                first = &c;
        }
        if (!first)
            return;
        // hear may append to this very vector: copy what is needed, keep no reference.
        const Entry& entry = first->bucket->entries[first->next++];
        if (!entry.alive || !Hears(entry.srcType, srcType))
            continue;
        if (first->wildcard && entry.srcType != EVENT_SRC_CONTAINER)
            continue;
        void* sink = entry.sink;
        if (!hear(sink))
            return;
    }
}
