// A medicament (goods class 2): the 41-byte context whose medicament data
// the user interface reads.
#pragma once

#include "things/CContextGoods.h"
#include "things/GoodsTypes.h"
#include "include/things/IMedicament.h"

// Serves as it is or as the base of subclasses, which widen the context or add an interface by
// overriding the context calls, GetMedicamentExt or QueryGoodsInterface.
class CMedicament : public CContextGoods<IMedicament, SMEDICAMENT_PROPERTY>
{
  public:
    CMedicament() { m_ClassInfo.SetMedicament(); }

    void Release() override;
    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnSetPublicContext(const void* context, int length) override;
    BOOL OnGetPublicContext(void* buffer, int* length) override;

    int GetPropNum(DWORD id) override;
    const char* GetStrProp(DWORD id) override;
    // A medicament holds no metasoul, so the getter gives null and the setter refuses.
    IMetasoul* GetMetasoul() override { return nullptr; }
    BOOL SetMetasoulID(const int*) override { return FALSE; }
    void* QueryGoodsInterface(DWORD interfaceId) override;

    const void* GetExtraData(int* length) override;
    IMedicamentSub11* GetMedicamentExt() override { return nullptr; }

    virtual BOOL Reserved1(int, int) { return TRUE; }
    virtual BOOL Reserved2(int, int) { return TRUE; }
    // Must stay virtual: Release deletes through this class, and subclasses inherit that Release.
    virtual ~CMedicament() = default;
};
