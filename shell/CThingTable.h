// The world's things by uid: a hash on the low 10 bits of the uid's low half,
// chained buckets whose count grows through a fixed list of primes. The chains
// give the table its order; beside them an index from the 64-bit uid to the
// entry finds, adds and removes in constant time at any size.
#pragma once

#include "include/shell/IThingTable.h"
#include "shell/CUidIndex.h"

#include <cstdint>
#include <memory>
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
        Node* prev;    // null at a chain's head
        ULONGLONG key; // the uid it was added under
        uint32_t bucket;
        uint32_t moveTo; // while Grow runs: the bucket in the new array
        bool indexed;    // the index still maps key to this node
    };
    void Grow(size_t wanted);
    Node* FindNode(DWORD uidLow, DWORD uidHigh);
    void Unlink(Node* node);
    Node* NewNode();
    void FreeNode(Node* node);
    // Moves a look-ahead of the Clear walk on by one entry and fetches that
    // entry's thing and index slot early.
    void Lookahead(Node*& ahead, size_t& bucket) const;

    std::vector<Node*> m_buckets;
    size_t m_nCount = 0;
    CUidIndex m_index;
    std::vector<IThing*> m_All;

    // Nodes come from blocks and go back to a free list.
    std::vector<std::unique_ptr<Node[]>> m_blocks;
    Node* m_pFree = nullptr;

    // While Clear runs: the bucket it walks and the entry it is releasing.
    bool m_bClearing = false;
    size_t m_nClearBucket = 0;
    Node* m_pReleasing = nullptr;
};
