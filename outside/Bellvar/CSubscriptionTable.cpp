#include "outside/Bellvar/CSubscriptionTable.h"

#include <algorithm>
#include <utility>

namespace
{
// The type directly above a source type; 0 for the roots.
BYTE ParentType(BYTE type)
{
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
    for (BYTE type = ParentType(fired); type != 0; type = ParentType(type))
        if (type == listened)
            return true;
    return false;
}

bool CSubscriptionTable::Add(int kind, void* sink, WORD message, BYTE srcType, void* source, const char* description)
{
    if (!sink)
        return false;
    Bucket& bucket = m_buckets[Key{kind, message, source}];
    for (const Entry& entry : bucket.entries)
        if (entry.alive && entry.sink == sink && entry.srcType == srcType)
            return true;
    bucket.entries.push_back(Entry{sink, srcType, true, m_nextOrder++, description ? description : ""});
    return true;
}

void CSubscriptionTable::Remove(int kind, void* sink, WORD message, BYTE srcType, void* source)
{
    Key key{kind, message, source};
    auto found = m_buckets.find(key);
    if (found == m_buckets.end())
        return;
    Bucket& bucket = found->second;
    auto entry = std::find_if(bucket.entries.begin(), bucket.entries.end(), [&](const Entry& e) {
        return e.alive && e.sink == sink && e.srcType == srcType;
    });
    if (entry == bucket.entries.end())
        return;
    if (m_nDepth > 0)
    {
        // A delivery may be walking this list: leave the entry in place, dead.
        entry->alive = false;
        if (!bucket.dirty)
        {
            bucket.dirty = true;
            m_dirty.push_back(key);
        }
        return;
    }
    bucket.entries.erase(entry);
    if (bucket.entries.empty())
        m_buckets.erase(found);
}

void CSubscriptionTable::Clear()
{
    if (m_nDepth == 0)
    {
        m_buckets.clear();
        return;
    }
    for (auto& [key, bucket] : m_buckets)
    {
        for (Entry& entry : bucket.entries)
            entry.alive = false;
        if (!bucket.dirty)
        {
            bucket.dirty = true;
            m_dirty.push_back(key);
        }
    }
}

void CSubscriptionTable::AddCursor(Cursor* cursors, int& count, const Key& key, bool wildcard)
{
    auto found = m_buckets.find(key);
    if (found == m_buckets.end() || found->second.entries.empty())
        return;
    cursors[count++] = Cursor{&found->second, 0, found->second.entries.size(), wildcard};
}

void CSubscriptionTable::EndDelivery()
{
    if (--m_nDepth > 0)
        return;
    std::vector<Key> dirty;
    dirty.swap(m_dirty);
    for (const Key& key : dirty)
    {
        auto found = m_buckets.find(key);
        if (found == m_buckets.end())
            continue;
        Bucket& bucket = found->second;
        std::erase_if(bucket.entries, [](const Entry& e) { return !e.alive; });
        bucket.dirty = false;
        if (bucket.entries.empty())
            m_buckets.erase(found);
    }
}

std::vector<BellvarSubscription> CSubscriptionTable::List() const
{
    std::vector<std::pair<uint64_t, BellvarSubscription>> live;
    for (const auto& [key, bucket] : m_buckets)
        for (const Entry& entry : bucket.entries)
            if (entry.alive)
                live.push_back({entry.order, BellvarSubscription{key.kind, entry.sink, key.message, entry.srcType,
                                                                 key.source, entry.description.c_str()}});
    std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BellvarSubscription> result;
    result.reserve(live.size());
    for (const auto& item : live)
        result.push_back(item.second);
    return result;
}
