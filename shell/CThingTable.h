// The world's things by uid: a hash on the low 10 bits of the uid's low half,
// chained buckets whose count grows through a fixed list of primes.
#pragma once

#include "include/shell/IThingTable.h"

#include <vector>

class CThingTable : public IThingTable
{
  public:
    CThingTable();
    virtual ~CThingTable();
    CThingTable(const CThingTable&) = delete;
    CThingTable& operator=(const CThingTable&) = delete;

    void Clear() override;
    IThing* Find(DWORD uidLow, DWORD uidHigh) override;
    IThing* Add(IThing* thing) override;
    int Remove(IThing* thing) override;
    int RemoveByUID(DWORD uidLow, DWORD uidHigh) override;
    std::vector<IThing*>* GetAll() override;

    size_t GetBucketCount() const { return m_buckets.size(); }
    size_t GetCount() const { return m_nCount; }

  private:
    struct Node
    {
        IThing* thing;
        Node* next;
    };
    void Grow(size_t wanted);
    Node* FirstNode() const;
    // Unlinks the entry of this very thing, without asking the thing anything.
    bool UnlinkThing(IThing* thing);

    std::vector<Node*> m_buckets;
    size_t m_nCount = 0;
    std::vector<IThing*> m_All;
};
