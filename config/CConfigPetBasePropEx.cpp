/*
 * Reads one script document of pet rates into three int arrays and a struct of ints, all held
 * inside the object. Load hands the file name to the inherited LoadFile; OnScriptLoaded does the
 * reading, and a reload runs the same path again. The constructor zeroes everything, so before a
 * successful load the getters give 0 and the struct holds zeros, not the defaults of the key
 * table.
 */
#include "config/CConfigPetBasePropEx.h"

#include "outside/Novaleaf/IScriptDocument.h"

#include <cstring>

const char* const CConfigPetBasePropEx::FILE_NAME = "data\\scp\\PetBasePropEx.res";

namespace {
// Ties a script key to the field it fills through a pointer to member, so one loop can read fields
// that have different names.
struct SRATE_KEY
{
    const char* pszKey;
    int SPET_BASE_PROP_EX::*pField;
    int nDefault;
};

#define RATE(key, field, def)                                                                                \
    {                                                                                                        \
        key, &SPET_BASE_PROP_EX::field, def                                                                  \
    }
// Each row names its own field, so the row order does not affect the reading. With
// "constit_rateof_hp", for example, GetInt gets the address of nConstitRateOfHp and the default
// 400.
const SRATE_KEY s_RateKeys[] = {
    RATE("celerity_rateof_ps", nCelerityRateOfPs, 3),
    RATE("mental_rateof_ms", nMentalRateOfMs, 3),
    RATE("force_rateof_pa", nForceRateOfPa, 40),
    RATE("mental_rateof_ma", nMentalRateOfMa, 40),
    RATE("constit_rateof_pd", nConstitRateOfPd, 150),
    RATE("wisdom_rateof_md", nWisdomRateOfMd, 150),
    RATE("celerity_rateof_veracity", nCelerityRateOfVeracity, 5),
    RATE("celerity_rateof_hedge", nCelerityRateOfHedge, 2),
    RATE("constit_rateof_hp", nConstitRateOfHp, 400),
    RATE("default_physics_suddenly", nDefaultPhysicsSuddenly, 1),
    RATE("default_magic_suddenly", nDefaultMagicSuddenly, 1),
    RATE("default_base_veracity", nDefaultBaseVeracity, 40),
    RATE("default_base_hedge", nDefaultBaseHedge, 2),
    RATE("veracity_rate", nVeracityRate, 20),
    RATE("hedge_rate", nHedgeRate, 20),
    RATE("attack_rate", nAttackRate, 20),
};
#undef RATE
// Compares 16 rows with 64 / 4 = 16 ints, so a field added without a row, or a row without a
// field, stops the build.
static_assert(sizeof s_RateKeys / sizeof s_RateKeys[0] == sizeof(SPET_BASE_PROP_EX) / sizeof(int),
              "one key per field");

// With a count of 5, index 4 reads the last entry, while 5 and -1 give 0. A caller cannot tell
// that 0 from a stored 0.
int At(const int* values, int count, int index)
{
    return index >= 0 && index < count ? values[index] : 0;
}
} // namespace

CConfigPetBasePropEx::CConfigPetBasePropEx()
{
    Clear();
}

CConfigPetBasePropEx::~CConfigPetBasePropEx() = default;

void CConfigPetBasePropEx::Clear()
{
    std::memset(m_PotentialAdd, 0, sizeof m_PotentialAdd);
    std::memset(m_GrowRate, 0, sizeof m_GrowRate);
    std::memset(m_CarryRate, 0, sizeof m_CarryRate);
    std::memset(&m_BasePropEx, 0, sizeof m_BasePropEx);
}

BOOL CConfigPetBasePropEx::OnScriptLoaded(IScriptTable*, IScriptDocument* document, const char*)
{
    IScriptNode* root = document ? document->GetRoot() : nullptr;
    if (!root)
        return FALSE;
    // Clearing waits until the root is known, so a document without one leaves the earlier values
    // in place.
    Clear();
    root->GetIntArray("PotentialAdd", m_PotentialAdd, POTENTIAL_COUNT);
    root->GetIntArray("Grow_rate", m_GrowRate, GROW_COUNT);
    root->GetIntArray("Carry_rate", m_CarryRate, CARRY_COUNT);
    for (const SRATE_KEY& key : s_RateKeys)
        root->GetInt(key.pszKey, &(m_BasePropEx.*key.pField), key.nDefault);
    return TRUE;
}

BOOL CConfigPetBasePropEx::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                            const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigPetBasePropEx::Load()
{
    return LoadFile(FILE_NAME);
}

int CConfigPetBasePropEx::GetPotentialAdd(int index) const
{
    return At(m_PotentialAdd, POTENTIAL_COUNT, index);
}

int CConfigPetBasePropEx::GetGrowRate(int index) const
{
    return At(m_GrowRate, GROW_COUNT, index);
}

int CConfigPetBasePropEx::GetCarryRate(int index) const
{
    return At(m_CarryRate, CARRY_COUNT, index);
}
