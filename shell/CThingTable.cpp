#include "shell/CThingTable.h"
#include "include/things/IThing.h"

namespace {
const unsigned long long kPrimes[] = {
    53ull,        97ull,        193ull,       389ull,       769ull,        1543ull,       3079ull,
    6151ull,      12289ull,     24593ull,     49157ull,     98317ull,      196613ull,     393241ull,
    786433ull,    1572869ull,   3145739ull,   6291469ull,   12582917ull,   25165843ull,   50331653ull,
    100663319ull, 201326611ull, 402653189ull, 805306457ull, 1610612741ull, 3221225473ull, 4294967291ull,
};

size_t PrimeNotBelow(size_t wanted)
{
    for (unsigned long long prime : kPrimes)
        if (prime >= wanted)
            return static_cast<size_t>(prime);
    return static_cast<size_t>(kPrimes[sizeof kPrimes / sizeof kPrimes[0] - 1]);
}

size_t Hash(DWORD uidLow)
{
    return uidLow & 0x3FF;
}
} // namespace

CThingTable::CThingTable() : m_buckets(PrimeNotBelow(1024), nullptr) {}

CThingTable::~CThingTable()
{
    Clear();
}

void CThingTable::Grow(size_t wanted)
{
    std::vector<Node*> buckets(PrimeNotBelow(wanted), nullptr);
    // Re-link every entry, bucket by bucket and each chain from its head.
    for (Node* head : m_buckets)
    {
        while (head)
        {
            Node* next = head->next;
            THING_UID uid = head->thing->GetUID();
            Node*& bucket = buckets[Hash(uid.dwLow) % buckets.size()];
            head->next = bucket;
            bucket = head;
            head = next;
        }
    }
    m_buckets.swap(buckets);
}

IThing* CThingTable::Find(DWORD uidLow, DWORD uidHigh)
{
    for (Node* node = m_buckets[Hash(uidLow) % m_buckets.size()]; node; node = node->next)
    {
        THING_UID uid = node->thing->GetUID();
        if (uid.dwLow == uidLow && uid.dwHigh == uidHigh)
            return node->thing;
    }
    return nullptr;
}

IThing* CThingTable::Add(IThing* thing)
{
    if (!thing)
        return nullptr;
    if (m_nCount + 1 > m_buckets.size())
        Grow(m_nCount + 1);
    THING_UID uid = thing->GetUID();
    if (IThing* stored = Find(uid.dwLow, uid.dwHigh))
        return stored;
    Node*& bucket = m_buckets[Hash(uid.dwLow) % m_buckets.size()];
    bucket = new Node{thing, bucket};
    ++m_nCount;
    return thing;
}

int CThingTable::RemoveByUID(DWORD uidLow, DWORD uidHigh)
{
    int erased = 0;
    Node** link = &m_buckets[Hash(uidLow) % m_buckets.size()];
    while (Node* node = *link)
    {
        THING_UID uid = node->thing->GetUID();
        if (uid.dwLow == uidLow && uid.dwHigh == uidHigh)
        {
            *link = node->next;
            delete node;
            --m_nCount;
            ++erased;
        }
        else
            link = &node->next;
    }
    return erased;
}

int CThingTable::Remove(IThing* thing)
{
    if (!thing)
        return 0;
    THING_UID uid = thing->GetUID();
    return RemoveByUID(uid.dwLow, uid.dwHigh);
}

std::vector<IThing*>* CThingTable::GetAll()
{
    m_All.clear();
    for (Node* node : m_buckets)
        for (; node; node = node->next)
            m_All.push_back(node->thing);
    return &m_All;
}

CThingTable::Node* CThingTable::FirstNode() const
{
    for (Node* node : m_buckets)
        if (node)
            return node;
    return nullptr;
}

bool CThingTable::UnlinkThing(IThing* thing)
{
    for (Node*& head : m_buckets)
    {
        for (Node** link = &head; *link; link = &(*link)->next)
        {
            if ((*link)->thing == thing)
            {
                Node* node = *link;
                *link = node->next;
                delete node;
                --m_nCount;
                return true;
            }
        }
    }
    return false;
}

void CThingTable::Clear()
{
    while (Node* first = FirstNode())
    {
        IThing* thing = first->thing;
        thing->Release();
        // A thing whose release left its entry (its uid changed, say) must not
        // stop the clearing: the entry goes without asking the thing again.
        UnlinkThing(thing);
    }
}
