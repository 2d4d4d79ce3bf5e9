// Goods whose context starts with the goods head (equipment, medicaments,
// warrants): id, count, parameter and flags answered from the head, and the
// name taken from the goods record.
#pragma once

#include "things/CGoodsBase.h"

template <class TInterface, class TContext> class CContextGoods : public CGoodsBase<TInterface>
{
  public:
    DWORD GetGoodsID() override { return m_Context.Head.dwGoodsID; }
    const char* GetName() override { return m_szName; }
    int GetNumber() override { return static_cast<int>(m_Context.Head.dwNumber); }
    int GetGoodsParam() override { return static_cast<int>(m_Context.Head.dwParam); }
    BOOL TestFlags(DWORD mask) override { return (m_Context.Head.dwFlags & mask) == mask; }

    // The creation step: the name from the goods record.
    BOOL CreateFromRecord()
    {
        return goods::ApplyGoodsRecord(GetGoodsID(), m_szName, sizeof m_szName, nullptr);
    }

  protected:
    TContext m_Context = {};
    char m_szName[32] = {};
};
