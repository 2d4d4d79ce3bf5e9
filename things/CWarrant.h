// A warrant (goods class 3): ten effects made from a public context and an
// attached metasoul, like equipment.
//
// Decisions: a public context announcing a metasoul but shorter than
// 37 + 54 bytes is taken without its metasoul part; OnGetPublicContext with
// a metasoul attached needs room for 91 bytes, a smaller buffer is refused.
#pragma once

#include "things/CEffectGoods.h"
#include "things/GoodsTypes.h"
#include "include/things/IWarrant.h"

class CWarrant final : public CEffectGoods<IWarrant>
{
  public:
    CWarrant() { m_ClassInfo.SetWarrant(); }

    void Release() override;
    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnSetPublicContext(const void* context, int length) override;
    BOOL OnGetPublicContext(void* buffer, int* length) override;

    DWORD GetGoodsID() override { return m_Context.Head.dwGoodsID; }
    const char* GetName() override { return m_szName; }
    int GetPropNum(DWORD id) override;
    const char* GetStrProp(DWORD id) override;
    int GetNumber() override { return static_cast<int>(m_Context.Head.dwNumber); }
    int GetGoodsParam() override { return static_cast<int>(m_Context.Head.dwParam); }
    BOOL TestFlags(DWORD mask) override { return (m_Context.Head.dwFlags & mask) == mask; }
    void* QueryGoodsInterface(DWORD interfaceId) override;

    virtual BOOL Reserved1(int, int) { return TRUE; }
    virtual BOOL Reserved2(int, int) { return TRUE; }
    virtual ~CWarrant();

    BOOL CreateFromRecord();

  private:
    SWARRANT_PROPERTY m_Context = {};
    char m_szName[32] = {};
};
