// The one record of pet rates, PetBasePropEx.res: three arrays and sixteen
// ints read by key from the document's root.
#pragma once

#include "config/CScriptSink.h"

// In this order; the defaults are those of a missing key.
struct SPET_BASE_PROP_EX
{
    int nCelerityRateOfPs;       // celerity_rateof_ps, 3
    int nMentalRateOfMs;         // mental_rateof_ms, 3
    int nForceRateOfPa;          // force_rateof_pa, 40
    int nMentalRateOfMa;         // mental_rateof_ma, 40
    int nConstitRateOfPd;        // constit_rateof_pd, 150
    int nWisdomRateOfMd;         // wisdom_rateof_md, 150
    int nCelerityRateOfVeracity; // celerity_rateof_veracity, 5
    int nCelerityRateOfHedge;    // celerity_rateof_hedge, 2
    int nConstitRateOfHp;        // constit_rateof_hp, 400
    int nDefaultPhysicsSuddenly; // default_physics_suddenly, 1
    int nDefaultMagicSuddenly;   // default_magic_suddenly, 1
    int nDefaultBaseVeracity;    // default_base_veracity, 40
    int nDefaultBaseHedge;       // default_base_hedge, 2
    int nVeracityRate;           // veracity_rate, 20
    int nHedgeRate;              // hedge_rate, 20
    int nAttackRate;             // attack_rate, 20
};
static_assert(sizeof(SPET_BASE_PROP_EX) == 64, "sixteen ints");

class CConfigPetBasePropEx : public CScriptSink
{
  public:
    enum
    {
        POTENTIAL_COUNT = 5,
        GROW_COUNT = 5,
        CARRY_COUNT = 7,
    };

    CConfigPetBasePropEx();

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigPetBasePropEx();

    BOOL Load();
    SPET_BASE_PROP_EX* GetBasePropEx() { return &m_BasePropEx; }
    // 0 for an index outside the array.
    int GetPotentialAdd(int index) const;
    int GetGrowRate(int index) const;
    int GetCarryRate(int index) const;

    static const char* const FILE_NAME;

  private:
    void Clear();

    int m_PotentialAdd[POTENTIAL_COUNT];
    int m_GrowRate[GROW_COUNT];
    int m_CarryRate[CARRY_COUNT];
    SPET_BASE_PROP_EX m_BasePropEx;
};
