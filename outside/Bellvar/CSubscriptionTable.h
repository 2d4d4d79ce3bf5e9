// The subscriptions of one server in lists keyed by kind, message, source and
// source type, so that an event visits only the lists whose listeners hear it:
// for each type from the fired one up its tree, the lists of that very source
// and of any source. A list of many listeners keeps an index from sink to
// place, so a repeated subscription is found at once.
//
// Listeners change the table while it delivers (they unsubscribe when their
// thing is released, often deleting the sink): a removal only marks the entry
// dead, and dead entries are swept out of a list once they are many, never
// while a delivery runs. Entries appended during a delivery lie past the ends
// the delivery took at its start, so they are not called for it.
//
// Merging the lists of an event in subscription order is kept as a plan of
// the source's (or the any-source lists') for the fired type, and reused until
// a subscription is added or a list is swept; plans are made only while no
// delivery runs, so a running delivery's plan stays as it was.
#pragma once

#include "outside/Bellvar/BellvarTestHooks.h"
#include "outside/Bellvar/IEventServer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
    template <class Hear> void Deliver(int kind, WORD message, BYTE srcType, void* source, Hear hear);

    bool Delivering() const { return m_nDepth > 0; }
    std::vector<BellvarSubscription> List() const;

    // Whether a subscription of type listened hears an event of type fired.
    static bool Hears(BYTE listened, BYTE fired);

  private:
    struct Entry
    {
        void* sink;
        uint64_t order;
        const char* description; // interned: lives as long as the table
        bool alive;
    };
    // One list: the subscriptions of one kind, message, source and type.
    struct Listeners
    {
        int kind;
        WORD message;
        void* source;
        BYTE type;
        std::vector<Entry> entries;
        size_t dead = 0;
        bool dirty = false;
        std::unique_ptr<std::unordered_map<void*, uint32_t>> places; // alive sink -> entry, for long lists
    };
    // One entry to call, by place: hear may append to the list while it runs.
    struct Step
    {
        Listeners* list;
        size_t at;
    };
    struct Plan
    {
        BYTE type;
        uint64_t generation;
        std::vector<Step> steps;
    };
    // The lists of one source (or of any source), one per type.
    struct SourceLists
    {
        std::vector<std::unique_ptr<Listeners>> byType;
        std::vector<Plan> plans; // by fired type
    };
    struct MessageLists
    {
        SourceLists any;
        std::unordered_map<void*, SourceLists> bySource;
    };
    struct Cursor
    {
        Listeners* list;
        size_t next;
        size_t end;
        uint64_t order; // of the entry at next: entries are only appended while a delivery runs
    };
    static const int MAX_CURSORS = 8;
    using Page = std::array<std::unique_ptr<MessageLists>, 256>;

    MessageLists* Lookup(int kind, WORD message) const;
    Listeners* FindList(int kind, WORD message, BYTE type, void* source) const;
    Listeners& MakeList(int kind, WORD message, BYTE type, void* source);
    static void AddCursors(Cursor* cursors, int& count, const SourceLists& lists, const BYTE* types,
                           int typeCount);
    long FindEntry(const Listeners& list, void* sink) const;
    void MarkDead(Listeners& list, size_t at);
    // Sweeps the dead entries out of a list; an empty list is dropped.
    void Sweep(Listeners& list, bool always);
    void DropList(Listeners& list);
    void EndDelivery();
    const char* Intern(const char* description);
    // Visits the cursors' entries in subscription order until visit returns false.
    template <class Visit> static void Merge(Cursor* cursors, int count, Visit visit);

    std::array<std::array<std::unique_ptr<Page>, 256>, 4> m_pages; // kind, message high byte
    std::vector<Listeners*> m_dirty;
    std::unordered_set<std::string> m_descriptions;
    int m_nDepth = 0;
    uint64_t m_nextOrder = 0;
    uint64_t m_nGeneration = 0; // plans made before a change are stale
};

template <class Hear>
void CSubscriptionTable::Deliver(int kind, WORD message, BYTE srcType, void* source, Hear hear)
{
    BYTE types[4];
    int typeCount = 0;
    for (BYTE type = srcType;;)
    {
        types[typeCount++] = type;
        BYTE parent = 0;
        switch (type)
        {
        case EVENT_SRC_ACTOR:
        case EVENT_SRC_MONSTER:
            parent = EVENT_SRC_CREATURE;
            break;
        case EVENT_SRC_CREATURE:
        case EVENT_SRC_GOODS:
        case EVENT_SRC_CHUNNEL:
        case EVENT_SRC_BOX:
        case EVENT_SRC_STALL:
            parent = EVENT_SRC_THING;
            break;
        default:
            break;
        }
        if (parent == 0)
            break;
        type = parent;
    }

    MessageLists* lists = Lookup(kind, message);
    SourceLists* own = nullptr;
    if (lists && source)
    {
        auto found = lists->bySource.find(source);
        if (found != lists->bySource.end())
            own = &found->second;
    }
    // A container vote is also heard by the container votes of message 0.
    const bool container = kind == BELLVAR_VOTE && message != 0 && srcType == EVENT_SRC_CONTAINER;
    SourceLists* planner = lists && !container ? (own ? own : &lists->any) : nullptr;
    Plan* plan = nullptr;
    if (planner)
        for (Plan& p : planner->plans)
            if (p.type == srcType)
            {
                plan = &p;
                break;
            }

    Cursor cursors[MAX_CURSORS];
    int count = 0;
    if (!plan || plan->generation != m_nGeneration)
    {
        if (own)
            AddCursors(cursors, count, *own, types, typeCount);
        if (lists)
            AddCursors(cursors, count, lists->any, types, typeCount);
        if (container)
        {
            if (const MessageLists* zero = Lookup(kind, 0))
            {
                static const BYTE containerType[1] = {EVENT_SRC_CONTAINER};
                if (source)
                {
                    auto found = zero->bySource.find(source);
                    if (found != zero->bySource.end())
                        AddCursors(cursors, count, found->second, containerType, 1);
                }
                AddCursors(cursors, count, zero->any, containerType, 1);
            }
        }
        if (count == 0)
            return;
        if (planner && m_nDepth == 0)
        {
            if (!plan)
            {
                planner->plans.push_back(Plan{srcType, 0, {}});
                plan = &planner->plans.back();
            }
            plan->steps.clear();
            Merge(cursors, count, [&](Listeners* list, size_t at) {
                plan->steps.push_back(Step{list, at});
                return true;
            });
            plan->generation = m_nGeneration;
        }
        else
            plan = nullptr; // stale, and a running delivery may be walking it
    }

    // Lists are dropped only when no delivery runs, so the cursors stay valid.
    ++m_nDepth;
    struct Guard
    {
        CSubscriptionTable* table;
        ~Guard() { table->EndDelivery(); }
    } guard{this};

    // hear may append to the very vector walked: copy what is needed, keep no reference.
    if (plan)
    {
        for (const Step& step : plan->steps)
        {
            const Entry& entry = step.list->entries[step.at];
            if (entry.alive && !hear(entry.sink))
                return;
        }
        return;
    }
    Merge(cursors, count, [&](Listeners* list, size_t at) {
        const Entry& entry = list->entries[at];
        return !entry.alive || hear(entry.sink);
    });
}

template <class Visit> void CSubscriptionTable::Merge(Cursor* cursors, int count, Visit visit)
{
    while (count > 1)
    {
        int first = 0;
        for (int i = 1; i < count; ++i)
            if (cursors[i].order < cursors[first].order)
                first = i;
        Cursor& c = cursors[first];
        Listeners* list = c.list;
        size_t at = c.next;
        if (++c.next == c.end)
            c = cursors[--count];
        else
            c.order = c.list->entries[c.next].order;
        if (!visit(list, at))
            return;
    }
    if (count == 1)
    {
        for (Cursor c = cursors[0]; c.next < c.end; ++c.next)
            if (!visit(c.list, c.next))
                return;
    }
}
