// A metasoul: its 54-byte context, up to five effects (four gems and an
// extra one) and the uid of the item that holds it.
#pragma once

#include "things/GoodsTypes.h"
#include "include/things/IMetasoul.h"

class CMetasoul final : public IMetasoul
{
  public:
    CMetasoul() = default;
    CMetasoul(const CMetasoul&) = delete;
    CMetasoul& operator=(const CMetasoul&) = delete;

    BOOL GetContext(void* buffer, int* length) override;
    BOOL SetContext(const void* buffer, int length) override;
    int GetID() override { return m_nID; }
    int GetProp(int index) override;
    const int* GetEmptyData(int unused) override;
    IEffect* GetEffect(int index) override;
    int GetLifeGrade() override;
    int GetVitalityGrade() override;
    BOOL IsLevelMilestone() override;
    int GetLevelBand() override;
    int FindGemByType(int type) override;
    THING_UID GetOwnerUID() override { return m_Owner; }
    int SetProp(int index, int value) override;
    BOOL CanEquip(IThing* target, int position) override;
    virtual ~CMetasoul();

    void SetOwner(DWORD uidLow, DWORD uidHigh) { m_Owner = {uidLow, uidHigh}; }
    void SetID(int id) { m_nID = id; }

  private:
    void ReleaseEffects();

    int m_nID = 0;
    THING_UID m_Owner = INVALID_THING_UID;
    IEffect* m_pEffects[5] = {};
    SMETASOUL_PROPERTY m_Context = {};
};
