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
    // Re-link every entry, bucket by bucket and each chain from its head.
    for (Node* head : m_buckets)
    {
        while (head)
        {
            Node* next = head->next;
            THING_UID uid = head->thing->GetUID();
            head->bucket = Hash(uid.dwLow) % buckets.size();
            Node*& bucket = buckets[head->bucket];
            head->prev = nullptr;
            head->next = bucket;
            if (bucket)
                bucket->prev = head;
            bucket = head;
            head = next;
        }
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
    *node = Node{thing, bucket, nullptr, key, index, true};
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

// Releases the first entry in table order until none is left. The walk keeps
// its bucket: buckets before it are empty, unless a release adds a thing there,
// and then the walk goes back to it.
void CThingTable::Clear()
{
    if (m_bClearing)
        return; // a release that clears the table again: the running walk does it
    m_bClearing = true;
    m_nClearBucket = 0;
    while (m_nCount > 0)
    {
        while (m_nClearBucket < m_buckets.size() && !m_buckets[m_nClearBucket])
            ++m_nClearBucket;
        if (m_nClearBucket == m_buckets.size())
            break;
        Node* first = m_buckets[m_nClearBucket];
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
