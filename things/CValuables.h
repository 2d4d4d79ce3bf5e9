// Valuables (goods class 4): the goods head alone.
#pragma once

#include "things/CGoodsBase.h"
#include "things/GoodsTypes.h"
#include "include/things/IValuables.h"

// Keeps one goods head and a name, and answers the getters straight from them. An accepted context
// replaces the id, number, param and flags together, but not the name, which is filled by
// CreateFromRecord. Metasoul requests are turned down with null or FALSE.
class CValuables final : public CGoodsBase<IValuables>
{
  public:
    CValuables() { m_ClassInfo.SetValuables(); }

    void Release() override;
    // The private form is 37 bytes, of which only the head is kept.
    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnSetPublicContext(const void* context, int length) override;
    BOOL OnGetPublicContext(void* buffer, int* length) override;

    DWORD GetGoodsID() override { return m_Context.dwGoodsID; }
    const char* GetName() override { return m_szName; }
    int GetPropNum(DWORD id) override;
    const char* GetStrProp(DWORD id) override;
    int GetNumber() override { return static_cast<int>(m_Context.dwNumber); }
    int GetGoodsParam() override { return static_cast<int>(m_Context.dwParam); }
    // Every bit of the mask has to be set: flags 6 pass mask 2 but fail mask 3. A mask of 0 gives
    // TRUE.
    BOOL TestFlags(DWORD mask) override { return (m_Context.dwFlags & mask) == mask; }
    IMetasoul* GetMetasoul() override { return nullptr; }
    BOOL SetMetasoulID(const int*) override { return FALSE; }
    void* QueryGoodsInterface(DWORD interfaceId) override;

    virtual BOOL Reserved1(int, int) { return TRUE; }
    virtual BOOL Reserved2(int, int) { return TRUE; }
    virtual ~CValuables() = default;

    BOOL CreateFromRecord();

  private:
    SGOODS_PROPERTY_HEAD m_Context = {};
    // Empty until CreateFromRecord, which passes these 32 bytes as the limit for the name.
    char m_szName[32] = {};
};
