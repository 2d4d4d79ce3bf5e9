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

class CWarrant final : public CEffectGoods<IWarrant, SWARRANT_PROPERTY>
{
  public:
    CWarrant() { m_ClassInfo.SetWarrant(); }

    void Release() override;
    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnSetPublicContext(const void* context, int length) override;
    BOOL OnGetPublicContext(void* buffer, int* length) override;

    int GetPropNum(DWORD id) override;
    const char* GetStrProp(DWORD id) override;
    void* QueryGoodsInterface(DWORD interfaceId) override;

    virtual BOOL Reserved1(int, int) { return TRUE; }
    virtual BOOL Reserved2(int, int) { return TRUE; }
    virtual ~CWarrant();
};
