// Typed property records with a byte budget, saved to and loaded from a flat
// buffer: u32 total length (itself included), then per record u32 id, u8
// kind and its data (an i32, or a text with its terminator).
#pragma once

#include "things/CPropRecord.h"

#include <memory>
#include <vector>

class CPropRecordList
{
  public:
    // Budget 4: no record fits until SetMaxSize.
    CPropRecordList() = default;
    explicit CPropRecordList(int budget) : m_nMaxSize(budget) {}

    // Refused when the used bytes are not below the new budget.
    BOOL SetMaxSize(int budget);
    int GetMaxSize() const { return m_nMaxSize; }
    int GetSize() const { return m_nSize; } // the bytes Save would write
    int GetCount() const { return static_cast<int>(m_Records.size()); }

    // Replaces the record of the same id, or appends a copy; refused when the
    // used bytes would pass the budget.
    BOOL Set(const CPropRecord& record);
    CPropRecord* Find(int id);
    BOOL Remove(int id);
    void Clear();

    void MoveFirst() { m_nCursor = 0; }
    CPropRecord* GetNext();

    BOOL Save(void* buffer, int size) const;
    // FALSE, before anything is cleared, when the total does not fit size or
    // the budget or is below 4. A record that runs past the total, a text
    // without its terminator inside it, an unknown kind or a refused Set
    // stops the load with FALSE; the records before it are kept.
    BOOL Load(const void* buffer, int size);

  private:
    static long long RecordSize(const CPropRecord& record) { return 5 + record.GetDataSize(); }

    int m_nMaxSize = 4;
    int m_nSize = 4;
    std::vector<std::unique_ptr<CPropRecord>> m_Records;
    size_t m_nCursor = 0;
};
