// Every known metasoul, by id, with the uid of the item that holds it. One
// table for the whole library.
#pragma once

#include "platform/include/windows.h"

#include <memory>
#include <unordered_map>

struct IMetasoul;
class CMetasoul;

class CMetasoulManager
{
  public:
    CMetasoulManager();
    ~CMetasoulManager();

    BOOL Insert(DWORD ownerLow, DWORD ownerHigh, const int* id, const void* context, int length);
    BOOL Remove(const int* id);
    // The former holder (found in the thing table) drops its id.
    BOOL MoveTo(int id, DWORD ownerLow, DWORD ownerHigh);
    IMetasoul* Find(const int* id);
    void SetOwner(int id, DWORD ownerLow, DWORD ownerHigh);
    // Drops every metasoul and its effects; called before the effect
    // library goes away.
    void Clear();
    size_t Count() const { return m_Table.size(); }

  private:
    std::unordered_map<int, std::unique_ptr<CMetasoul>> m_Table;
};

extern CMetasoulManager g_MetasoulManager;
