// A weapon soul (goods subclass 15): level, experience, experience limit and
// soul param follow every context set and are written back before every
// context read.
#pragma once

#include "things/CEquipment.h"
#include "include/things/IWeaponSoul.h"

struct SWEAPON_SOUL_LEVEL;

class CWeaponSoul : public CEquipment, public IWeaponSoul
{
  public:
    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnGetPrivateContext(void* buffer, int* length) override;
    BOOL OnSetPublicContext(const void* context, int length) override;
    BOOL OnGetPublicContext(void* buffer, int* length) override;
    int GetPropNum(DWORD id) override;
    int GetNumber() override { return 1; }
    void GetCurMaxValue(int* cur, int* max) override { UnwornCurMaxValue(cur, max); }
    int GetEquipLevel() override { return 0; }
    int GetEquipParam() override { return 0; }
    IWeaponSoul* GetWeaponSoul() override { return this; }

    int GetLevel() override { return m_nLevel; }
    int GetMaxLevel() override { return 39; }
    int GetExp() override { return m_nExp; }
    int GetMaxExp() override { return m_nExpLimit; }
    int GetSoulParam() override { return m_nSoulParam; }
    int GetAttribute(int type) override;
    int SoulReserved1(int, int, int) override { return -1; }
    int SoulReserved2(int, int, int) override { return -1; }
    bool IsEffectTop(int) override { return false; }
    bool IsSaint() override { return false; }
    ~CWeaponSoul() override = default;

    // lo when v < lo, hi when v > hi, else v (also when lo > hi).
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

  protected:
    void SyncFromContext();
    void SyncToContext();
    // The level entry of (goods id, level); null when there is none.
    SWEAPON_SOUL_LEVEL* LevelEntry();

    int m_nLevel = 0;
    int m_nExp = 0;
    int m_nExpLimit = 0;
    int m_nSoulParam = 0;
};
