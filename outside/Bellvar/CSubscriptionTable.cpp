/*
 * Keeps subscriptions in a tree of nodes made on demand: kind, high and low byte of the message,
 * source, source type. Add and Remove both reach their list through FindList, and only Add creates
 * one, through MakeList. Deliver, in the header, collects the lists with AddCursors and finishes
 * with EndDelivery. Cursors and plans hold raw list pointers and entry places, so while m_nDepth
 * is above zero Remove and Clear only mark entries and queue lists in m_dirty.
 */
#include "outside/Bellvar/CSubscriptionTable.h"

#include <algorithm>
#include <utility>

namespace {
// A list longer than this keeps an index from sink to place.
const size_t kIndexedFrom = 16;

// The type directly above a source type; 0 for the roots.
BYTE ParentType(BYTE type)
{
    // Deliver walks this same tree with a switch of its own, so a change here has to be made there
    // too. The longest chain, actor to creature to thing, has to fit its array of four types.
    switch (type)
    {
    case EVENT_SRC_ACTOR:
    case EVENT_SRC_MONSTER:
        return EVENT_SRC_CREATURE;
    case EVENT_SRC_CREATURE:
    case EVENT_SRC_GOODS:
    case EVENT_SRC_CHUNNEL:
    case EVENT_SRC_BOX:
    case EVENT_SRC_STALL:
        return EVENT_SRC_THING;
    default:
        return 0;
    }
}
} // namespace

bool CSubscriptionTable::Hears(BYTE listened, BYTE fired)
{
    if (listened == fired)
        return true;
    // An actor event climbs to creature and thing, so a thing listener hears it; a thing event has
    // no parent, so an actor listener does not.
    for (BYTE type = ParentType(fired); type != 0; type = ParentType(type))
        if (type == listened)
            return true;
    return false;
}

CSubscriptionTable::MessageLists* CSubscriptionTable::Lookup(int kind, WORD message) const
{
    if (kind < 0 || kind >= static_cast<int>(m_pages.size()))
        return nullptr;
    // Message 0x1234 is slot 0x34 of page 0x12. A null page means that none of its 256 messages
    // has a list.
    const std::unique_ptr<Page>& page = m_pages[kind][message >> 8];
    return page ? (*page)[message & 0xFF].get() : nullptr;
}

CSubscriptionTable::Listeners* CSubscriptionTable::FindList(int kind, WORD message, BYTE type,
                                                            void* source) const
{
    MessageLists* lists = Lookup(kind, message);
    if (!lists)
        return nullptr;
    const SourceLists* own = &lists->any;
    if (source)
    {
        // There is no fallback to the any-source lists: Remove must touch only the subscription
        // that all four values name.
        auto found = lists->bySource.find(source);
        if (found == lists->bySource.end())
            return nullptr;
        own = &found->second;
    }
    for (const auto& list : own->byType)
        if (list->type == type)
            return list.get();
    return nullptr;
}

CSubscriptionTable::Listeners& CSubscriptionTable::MakeList(int kind, WORD message, BYTE type, void* source)
{
    if (Listeners* list = FindList(kind, message, type, source))
        return *list;
    // kind is not tested here; Add has done that before the call.
    std::unique_ptr<Page>& page = m_pages[kind][message >> 8];
    if (!page)
        page = std::make_unique<Page>();
    std::unique_ptr<MessageLists>& lists = (*page)[message & 0xFF];
    if (!lists)
        lists = std::make_unique<MessageLists>();
    SourceLists& own = source ? lists->bySource[source] : lists->any;
    // Each list has its own heap block, so when byType grows, the pointers held by cursors, plans
    // and m_dirty stay good. A listener may therefore subscribe during a delivery.
    auto list = std::make_unique<Listeners>();
    list->kind = kind;
    list->message = message;
    list->source = source;
    list->type = type;
    own.byType.push_back(std::move(list));
    return *own.byType.back();
}

void CSubscriptionTable::AddCursors(Cursor* cursors, int& count, const SourceLists& lists, const BYTE* types,
                                    int typeCount)
{
    for (const auto& list : lists.byType)
    {
        // An empty list has no first entry to read the order from. The limit is not reached: a
        // type chain gives at most three lists for the source and three for any source, a
        // container vote four in all.
        if (list->entries.empty() || count == MAX_CURSORS)
            continue;
        for (int t = 0; t < typeCount; ++t)
            if (list->type == types[t])
            {
                // The first entry may be dead; it keeps its place in the order and is skipped when
                // its turn comes.
                cursors[count++] = Cursor{list.get(), 0, list->entries.size(), list->entries[0].order};
                break;
            }
    }
}

long CSubscriptionTable::FindEntry(const Listeners& list, void* sink) const
{
    if (list.places)
    {
        auto found = list.places->find(sink);
        return found == list.places->end() ? -1 : static_cast<long>(found->second);
    }
    for (size_t i = 0; i < list.entries.size(); ++i)
        if (list.entries[i].alive && list.entries[i].sink == sink)
            return static_cast<long>(i);
    return -1;
}

const char* CSubscriptionTable::Intern(const char* description)
{
    // Elements of an unordered_set do not move on a rehash, and nothing erases them, not even
    // Clear, so entries can keep the pointer. Null is replaced because a std::string cannot be
    // built from it.
    return m_descriptions.emplace(description ? description : "").first->c_str();
}

bool CSubscriptionTable::Add(int kind, void* sink, WORD message, BYTE srcType, void* source,
                             const char* description)
{
    if (!sink || kind < 0 || kind >= static_cast<int>(m_pages.size()))
        return false;
    Listeners& list = MakeList(kind, message, srcType, source);
    if (FindEntry(list, sink) >= 0)
        return true;
    list.entries.push_back(Entry{sink, m_nextOrder++, Intern(description), true});
    ++m_nGeneration;
    // With no dead entries the 17th subscription builds the index; 19 entries with 3 dead count as
    // 16, so the scan goes on. Once built, the index stays until the list is dropped.
    if (list.places)
        list.places->emplace(sink, static_cast<uint32_t>(list.entries.size() - 1));
    else if (list.entries.size() - list.dead > kIndexedFrom)
    {
        list.places = std::make_unique<std::unordered_map<void*, uint32_t>>();
        for (size_t i = 0; i < list.entries.size(); ++i)
            if (list.entries[i].alive)
                list.places->emplace(list.entries[i].sink, static_cast<uint32_t>(i));
    }
    return true;
}

void CSubscriptionTable::MarkDead(Listeners& list, size_t at)
{
    // The entry stays where it is, so places held by cursors and plans still fit. They test alive
    // before each call, which is why m_nGeneration need not rise here.
    Entry& entry = list.entries[at];
    entry.alive = false;
    ++list.dead;
    if (list.places)
        list.places->erase(entry.sink);
}

void CSubscriptionTable::Remove(int kind, void* sink, WORD message, BYTE srcType, void* source)
{
    Listeners* list = FindList(kind, message, srcType, source);
    if (!list)
        return;
    long at = FindEntry(*list, sink);
    if (at < 0)
        return;
    MarkDead(*list, static_cast<size_t>(at));
    if (m_nDepth > 0)
    {
        // A delivery may be walking this list: it is swept when the delivery ends.
        if (!list->dirty)
        {
            // The flag keeps a list from being queued twice: the first sweep may free it, and the
            // second would then use a dangling pointer.
            list->dirty = true;
            m_dirty.push_back(list);
        }
        return;
    }
    Sweep(*list, false);
}

// Dead entries go once they are half the list (so a removal costs constant
// time on average), or all at once when asked.
void CSubscriptionTable::Sweep(Listeners& list, bool always)
{
    list.dirty = false;
    if (list.dead == list.entries.size())
    {
        DropList(list);
        return;
    }
    // Of 10 entries, 4 dead ones stay (8 < 10); the fifth starts the sweep.
    if (list.dead == 0 || (!always && list.dead * 2 < list.entries.size()))
        return;
    std::erase_if(list.entries, [](const Entry& e) { return !e.alive; });
    list.dead = 0;
    // The entries left have moved up, so plan steps and indexed places no longer match them.
    ++m_nGeneration;
    if (list.places)
    {
        list.places->clear();
        for (size_t i = 0; i < list.entries.size(); ++i)
            list.places->emplace(list.entries[i].sink, static_cast<uint32_t>(i));
    }
}

void CSubscriptionTable::DropList(Listeners& list)
{
    ++m_nGeneration;
    MessageLists* lists = Lookup(list.kind, list.message);
    if (!lists)
        return;
    void* source = list.source; // the list goes below
    auto owner = source ? lists->bySource.find(source) : lists->bySource.end();
    if (source && owner == lists->bySource.end())
        return;
    SourceLists& own = source ? owner->second : lists->any;
    std::erase_if(own.byType, [&](const std::unique_ptr<Listeners>& l) { return l.get() == &list; });
    // A source's record goes with its last list, plans included; the any-source record is part of
    // MessageLists and stays.
    if (source && own.byType.empty())
        lists->bySource.erase(owner);
}

void CSubscriptionTable::Clear()
{
    ++m_nGeneration;
    // Outside a delivery m_dirty is empty and no cursor is in use, so the lists can be freed at
    // once.
    if (m_nDepth == 0)
    {
        for (auto& pages : m_pages)
            for (auto& page : pages)
                page.reset();
        return;
    }
    for (auto& pages : m_pages)
        for (auto& page : pages)
        {
            if (!page)
                continue;
            for (auto& lists : *page)
            {
                if (!lists)
                    continue;
                auto mark = [&](SourceLists& own) {
                    for (auto& list : own.byType)
                    {
                        for (size_t i = 0; i < list->entries.size(); ++i)
                            if (list->entries[i].alive)
                                MarkDead(*list, i);
                        if (!list->dirty)
                        {
                            list->dirty = true;
                            m_dirty.push_back(list.get());
                        }
                    }
                };
                mark(lists->any);
                for (auto& [source, own] : lists->bySource)
                    mark(own);
            }
        }
}

void CSubscriptionTable::EndDelivery()
{
    // Only the outermost delivery sweeps, since an outer one may still be walking the lists.
    // Deliver calls this from a guard's destructor, so it also runs when a listener stops the
    // delivery early.
    if (--m_nDepth > 0 || m_dirty.empty())
        return;
    std::vector<Listeners*> dirty;
    dirty.swap(m_dirty);
    for (Listeners* list : dirty)
        Sweep(*list, false);
}

std::vector<BellvarSubscription> CSubscriptionTable::List() const
{
    std::vector<std::pair<uint64_t, BellvarSubscription>> live;
    auto collect = [&](const SourceLists& own) {
        for (const auto& list : own.byType)
            for (const Entry& entry : list->entries)
                if (entry.alive)
                    live.push_back(
                        {entry.order, BellvarSubscription{list->kind, entry.sink, list->message, list->type,
                                                          list->source, entry.description}});
    };
    for (const auto& pages : m_pages)
        for (const auto& page : pages)
        {
            if (!page)
                continue;
            for (const auto& lists : *page)
            {
                if (!lists)
                    continue;
                collect(lists->any);
                for (const auto& [source, own] : lists->bySource)
                    collect(own);
            }
        }
    // The walk above yields storage order; the order numbers, unique across all lists, restore the
    // order of subscribing.
    std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BellvarSubscription> result;
    result.reserve(live.size());
    for (const auto& item : live)
        result.push_back(item.second);
    return result;
}
