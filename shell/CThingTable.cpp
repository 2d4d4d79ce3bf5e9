#include "shell/CThingTable.h"
#include "include/things/IThing.h"

namespace {
const unsigned long long kPrimes[] = {
    53ull,        97ull,        193ull,       389ull,       769ull,        1543ull,       3079ull,
    6151ull,      12289ull,     24593ull,     49157ull,     98317ull,      196613ull,     393241ull,
    786433ull,    1572869ull,   3145739ull,   6291469ull,   12582917ull,   25165843ull,   50331653ull,
    100663319ull, 201326611ull, 402653189ull, 805306457ull, 1610612741ull, 3221225473ull, 4294967291ull,
};
const size_t kBlockNodes = 1024;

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

ULONGLONG Key(DWORD uidLow, DWORD uidHigh)
{
    return static_cast<ULONGLONG>(uidHigh) << 32 | uidLow;
}
} // namespace

CThingTable::CThingTable() : m_buckets(PrimeNotBelow(1024), nullptr) {}

CThingTable::~CThingTable()
{
    Clear();
}

CThingTable::Node* CThingTable::NewNode()
{
    if (!m_pFree)
    {
        m_blocks.push_back(std::make_unique<Node[]>(kBlockNodes));
        Node* block = m_blocks.back().get();
        for (size_t i = kBlockNodes; i-- > 0;)
        {
            block[i].next = m_pFree;
            m_pFree = &block[i];
        }
    }
    Node* node = m_pFree;
    m_pFree = node->next;
    return node;
}

void CThingTable::FreeNode(Node* node)
{
    node->thing = nullptr;
    node->next = m_pFree;
    m_pFree = node;
}

void CThingTable::Grow(size_t wanted)
{
    std::vector<Node*> buckets(PrimeNotBelow(wanted), nullptr);
    // Every entry's new bucket first, asking the things in the order their
    // entries lie in memory rather than chasing the chains to them.
    std::vector<size_t> start(m_buckets.size() + 1, 0);
    for (const auto& block : m_blocks)
        for (size_t i = 0; i < kBlockNodes; ++i)
            if (Node& node = block[i]; node.thing)
            {
                node.moveTo = static_cast<uint32_t>(Hash(node.thing->GetUID().dwLow) % buckets.size());
                ++start[node.bucket + 1];
            }
    for (size_t b = 1; b < start.size(); ++b)
        start[b] += start[b - 1];

    // The entries in table order. Chains are walked several at a time, so
    // their scattered nodes are fetched side by side.
    std::vector<Node*> order(start.back());
    const int kWalks = 8;
    Node* walk[kWalks] = {};
    size_t at[kWalks] = {};
    size_t nextBucket = 0;
    for (int active = 0;;)
    {
        for (int w = 0; w < kWalks; ++w)
        {
            if (!walk[w])
            {
                while (nextBucket < m_buckets.size() && !m_buckets[nextBucket])
                    ++nextBucket;
                if (nextBucket == m_buckets.size())
                    continue;
                walk[w] = m_buckets[nextBucket];
                at[w] = start[nextBucket++];
                ++active;
            }
            if (at[w] < order.size())
                order[at[w]++] = walk[w];
            if (!(walk[w] = walk[w]->next))
                --active;
        }
        if (active == 0 && nextBucket == m_buckets.size())
            break;
    }

    // Re-link every entry in that order, each onto the head of its new chain.
    const size_t kAhead = 8;
    for (size_t i = 0; i < order.size(); ++i)
    {
        if (i + kAhead < order.size())
            __builtin_prefetch(order[i + kAhead]);
        Node* node = order[i];
        Node*& bucket = buckets[node->moveTo];
        node->bucket = node->moveTo;
        node->prev = nullptr;
        node->next = bucket;
        if (bucket)
            bucket->prev = node;
        bucket = node;
    }
    m_buckets.swap(buckets);
    m_nClearBucket = 0; // the order changed under a running Clear
}

CThingTable::Node* CThingTable::FindNode(DWORD uidLow, DWORD uidHigh)
{
    Node* node = static_cast<Node*>(m_index.Find(Key(uidLow, uidHigh)));
    if (!node)
        return nullptr;
    // The thing's own uid is the identity, as for every entry of the chains.
    THING_UID uid = node->thing->GetUID();
    return uid.dwLow == uidLow && uid.dwHigh == uidHigh ? node : nullptr;
}

IThing* CThingTable::Find(DWORD uidLow, DWORD uidHigh)
{
    Node* node = FindNode(uidLow, uidHigh);
    return node ? node->thing : nullptr;
}

IThing* CThingTable::Add(IThing* thing)
{
    if (!thing)
        return nullptr;
    if (m_nCount + 1 > m_buckets.size())
        Grow(m_nCount + 1);
    THING_UID uid = thing->GetUID();
    if (Node* stored = FindNode(uid.dwLow, uid.dwHigh))
        return stored->thing;
    ULONGLONG key = Key(uid.dwLow, uid.dwHigh);
    // An entry still indexed under this uid answers to another uid by now:
    // it stays in its chain, reachable by Clear, but no longer by uid.
    if (Node* stale = static_cast<Node*>(m_index.Find(key)))
        stale->indexed = false;
    Node* node = NewNode();
    size_t index = Hash(uid.dwLow) % m_buckets.size();
    Node*& bucket = m_buckets[index];
    *node = Node{thing, bucket, nullptr, key, static_cast<uint32_t>(index), 0, true};
    if (bucket)
        bucket->prev = node;
    bucket = node;
    m_index.Set(key, node);
    ++m_nCount;
    if (m_bClearing && index < m_nClearBucket)
        m_nClearBucket = index;
    return thing;
}

void CThingTable::Unlink(Node* node)
{
    if (node->prev)
        node->prev->next = node->next;
    else
        m_buckets[node->bucket] = node->next;
    if (node->next)
        node->next->prev = node->prev;
    if (node->indexed)
        m_index.Erase(node->key);
    if (node == m_pReleasing)
        m_pReleasing = nullptr;
    --m_nCount;
    FreeNode(node);
}

int CThingTable::RemoveByUID(DWORD uidLow, DWORD uidHigh)
{
    Node* node = FindNode(uidLow, uidHigh);
    if (!node)
        return 0;
    Unlink(node);
    return 1;
}

int CThingTable::Remove(IThing* thing)
{
    if (!thing)
        return 0;
    THING_UID uid = thing->GetUID();
    // The thing Clear is releasing, removing itself under the uid its entry is
    // indexed by: the index would give that same entry.
    Node* releasing = m_pReleasing;
    if (releasing && releasing->thing == thing && releasing->indexed &&
        releasing->key == Key(uid.dwLow, uid.dwHigh))
    {
        Unlink(releasing);
        return 1;
    }
    return RemoveByUID(uid.dwLow, uid.dwHigh);
}

std::vector<IThing*>* CThingTable::GetAll()
{
    m_All.clear();
    m_All.reserve(m_nCount);
    for (Node* node : m_buckets)
        for (; node; node = node->next)
            m_All.push_back(node->thing);
    return &m_All;
}

void CThingTable::Lookahead(Node*& ahead, size_t& bucket) const
{
    if (ahead && ahead->next)
        ahead = ahead->next;
    else
    {
        // A few empty buckets per step, so a long empty stretch costs what the walk pays anyway.
        ahead = nullptr;
        for (int tries = 0; !ahead && tries < 8 && bucket + 1 < m_buckets.size(); ++tries)
            ahead = m_buckets[++bucket];
    }
    if (ahead)
    {
        __builtin_prefetch(ahead->thing);
        __builtin_prefetch(ahead->next);
        m_index.Prefetch(ahead->key);
    }
}

// Releases the first entry in table order until none is left. The walk keeps
// its bucket: buckets before it are empty, unless a release adds a thing there,
// and then the walk goes back to it.
//
// The things lie scattered in table order: a look-ahead some entries further
// on fetches them early. It is only a hint; an entry it stands on that is
// released before its turn sends it back to the walk.
void CThingTable::Clear()
{
    if (m_bClearing)
        return; // a release that clears the table again: the running walk does it
    m_bClearing = true;
    m_nClearBucket = 0;
    const int kLead = 8;
    // A table that fits the caches has nothing to wait for.
    const bool fetchAhead = m_nCount >= 4096;
    Node* ahead = nullptr;
    size_t aheadBucket = 0;
    int lead = 0;
    while (m_nCount > 0)
    {
        while (m_nClearBucket < m_buckets.size() && !m_buckets[m_nClearBucket])
            ++m_nClearBucket;
        if (m_nClearBucket == m_buckets.size())
            break;
        Node* first = m_buckets[m_nClearBucket];
        if (fetchAhead)
        {
            if (lead <= 0 || !ahead || !ahead->thing)
            {
                ahead = first;
                aheadBucket = m_nClearBucket;
                lead = 0;
            }
            for (; lead < kLead; ++lead)
                Lookahead(ahead, aheadBucket);
            --lead;
        }
        m_pReleasing = first;
        first->thing->Release();
        // A thing whose release left its entry (its uid changed, say) must not
        // stop the clearing: the entry goes without asking the thing again.
        if (m_pReleasing)
            Unlink(m_pReleasing);
        m_pReleasing = nullptr;
    }
    m_bClearing = false;
}
