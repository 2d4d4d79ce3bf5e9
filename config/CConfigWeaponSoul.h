// Weapon souls, joined from three files: the growth of each equipment over
// sixty levels (Dev), the experience of each level (Exp, which needs Dev loaded
// before it) and the effect types of saint weapon souls (ETable). The loader's
// file name picks the reader. A bad Dev or Exp file leaves the table as it was.
#pragma once

#include "config/CScriptSink.h"
#include "include/config/SWEAPON_SOUL.h"

#include <map>

class CConfigWeaponSoul : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigWeaponSoul();

    // Dev, Exp, ETable in this order; 0 at the first one refused, without a trace.
    BOOL Load();
    // Levels 0-59 of a known equipment, else null.
    SWEAPON_SOUL_LEVEL* GetWeaponSoulLevel(int equipID, int level);
    SWEAPON_SOUL_EFFECT_TYPE* GetEffectType(int effectType);
    SWEAPON_SOUL_EFFECT_INDEX* GetEffect(int effectID);

    static const char* const DEV_FILE;
    static const char* const EXP_FILE;
    static const char* const EFFECT_FILE;

  private:
    BOOL ParseDevFile(IScriptTable* table);
    BOOL ParseExpFile(IScriptTable* table);
    BOOL ParseEffectFile(IScriptTable* table);

    std::map<int, SWEAPON_SOUL_DEV> m_Devs;
    std::map<int, SWEAPON_SOUL_EFFECT_TYPE> m_EffectTypes;
    std::map<int, SWEAPON_SOUL_EFFECT_INDEX> m_Effects;
};
