// A medicament (goods class 2): the 41-byte context whose medicament data
// the user interface reads.
#pragma once

#include "things/CGoodsBase.h"
#include "things/GoodsTypes.h"
#include "include/things/IMedicament.h"

class CMedicament : public CGoodsBase<IMedicament>
{
  public:
    CMedicament() { m_ClassInfo.SetMedicament(); }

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
    IMetasoul* GetMetasoul() override { return nullptr; }
    BOOL SetMetasoulID(const int*) override { return FALSE; }
    void* QueryGoodsInterface(DWORD interfaceId) override;

    const void* GetExtraData(int* length) override;
    IMedicamentSub11* GetMedicamentExt() override { return nullptr; }

    virtual BOOL Reserved1(int, int) { return TRUE; }
    virtual BOOL Reserved2(int, int) { return TRUE; }
    virtual ~CMedicament() = default;

    // The creation step: the name from the goods record.
    BOOL CreateFromRecord();

  protected:
    SMEDICAMENT_PROPERTY m_Context = {};
    char m_szName[32] = {};
};
