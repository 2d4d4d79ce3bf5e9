// The manager's two pet computations: a pet's combat attributes from its
// record and the pet tables, and what the goods it wears add.
#include "config/CConfigManager.h"

#include "config/PetEquipProp.h"
#include "config/ConfigHub.h"
#include "outside/Glimmar/IEffectFactory.h"
#include "outside/Holdcask/IContainer.h"
#include "outside/Holdcask/IContainerGoods.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "include/shell/IClientWorld.h"
#include "include/shell/IThingTable.h"
#include "include/things/IActor.h"
#include "include/things/IEquipment.h"
#include "include/things/IPetPart.h"
#include "include/things/IThingClass.h"
#include "include/things/SPET_DATA.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>

namespace {
const DWORD PET_PART_ID = 28;

// Fields of the 145-byte pet record, packed little-endian: read byte-wise,
// since records sit at any offset of the server's pet list.
enum
{
    PET_CARRY_GRADE = 57,
    PET_VARIATION = 58,
    PET_LEVEL = 59,
    PET_GROWTH_GRADE = 60,
    PET_KIND = 64,
    PET_ATTRIBUTES = 78, // u16 x 5: force, constitution, celerity, mental, wisdom
    PET_APTITUDES = 104, // u32 x 5, same order
};

struct SPET_FIELDS
{
    int nCarryGrade;
    int nVariation;
    int nLevel;
    int nGrowthGrade;
    int nKind;
    uint32_t lAttribute[5];
    uint32_t lAptitude[5];
};

enum
{
    FORCE,
    CONSTITUTION,
    CELERITY,
    MENTAL,
    WISDOM
};

SPET_FIELDS ReadPet(const SPET_DATA* pet)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pet);
    SPET_FIELDS fields;
    fields.nCarryGrade = p[PET_CARRY_GRADE];
    fields.nVariation = p[PET_VARIATION];
    fields.nLevel = p[PET_LEVEL];
    fields.nGrowthGrade = p[PET_GROWTH_GRADE];
    fields.nKind = p[PET_KIND];
    for (int i = 0; i < 5; ++i)
    {
        const unsigned char* word = p + PET_ATTRIBUTES + 2 * i;
        fields.lAttribute[i] = uint32_t(word[0]) | uint32_t(word[1]) << 8;
        const unsigned char* dword = p + PET_APTITUDES + 4 * i;
        fields.lAptitude[i] = uint32_t(dword[0]) | uint32_t(dword[1]) << 8 | uint32_t(dword[2]) << 16 |
                              uint32_t(dword[3]) << 24;
    }
    return fields;
}

// Truncation toward zero as the x86 conversion does it: a value outside the
// int range (or not a number) gives INT_MIN, which a clamp then turns into 0.
int Truncate(double value)
{
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return INT_MIN;
    return static_cast<int>(value);
}

// t x grow + t x carry + t, then the flat bonuses one at a time, in doubles.
int Scale(uint32_t t, double grow, double carry, std::initializer_list<int> flats)
{
    const double scaled = static_cast<double>(t);
    double value = scaled * grow + scaled * carry + scaled;
    for (int flat : flats)
        value += flat;
    return Truncate(value);
}

int Clamp(int value)
{
    return value > 0 ? value : 0;
}

// 32-bit signed arithmetic that wraps instead of overflowing.
int Add(int a, int b)
{
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int Mul(int a, int b)
{
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

uint32_t U(int value)
{
    return static_cast<uint32_t>(value);
}

// An attribute with its bonus: a sum that would go below zero gives 0, so
// that a large negative bonus cannot wrap round into a huge unsigned value.
uint32_t Sum(uint32_t attribute, int bonus)
{
    const long long sum = static_cast<long long>(attribute) + bonus;
    return sum > 0 ? static_cast<uint32_t>(sum) : 0;
}
} // namespace

int* CConfigManager::CalcPetProp(const SPET_DATA* pet, const int* bonus, const int* extra)
{
    if (!pet)
        return nullptr;
    const SPET_FIELDS p = ReadPet(pet);
    const SPET_BASE_PROP* base = GetPetBaseProp(p.nKind, p.nVariation);
    const SPET_ADD_PROP* add = GetPetAddProp(p.nLevel, p.nKind);
    const SPET_BASE_PROP_EX* rate = GetPetBasePropEx();
    if (!base || !add || !rate)
        return nullptr;

    auto b = [bonus](int i) { return bonus ? bonus[i] : 0; };
    auto e = [extra](int i) { return extra ? extra[i] : 0; };
    const double grow = U(GetPetGrowRate(p.nGrowthGrade)) / 100.0;
    const double carry = U(GetPetCarryRate(p.nCarryGrade)) / 100.0;

    int result[15];
    // Aptitude factors of force, constitution, celerity, mental, wisdom.
    uint32_t factor[5];
    for (int i = 0; i < 5; ++i)
    {
        factor[i] = p.lAptitude[i] / 100 + 100;
        result[1 + i] = static_cast<int>(factor[i]);
    }
    const uint32_t* attr = p.lAttribute;

    // Hit points, attacks and defences: unsigned 32-bit, clamped at 0.
    uint32_t t = Sum(attr[CONSTITUTION], b(2)) * U(rate->nConstitRateOfHp) * factor[CONSTITUTION] / 10000 +
                 U(add->lValue[6]);
    result[0] = Clamp(Scale(t, grow, carry, {b(42), e(11)}));

    t = Sum(attr[FORCE], b(1)) * U(rate->nForceRateOfPa) * factor[FORCE] / 10000;
    result[6] = Clamp(Scale(t, grow, carry, {b(6), e(9)}));

    // The physical-attack bonus b(6) enters the magic attack too, before the
    // aptitude factor: the callers have always been given it so.
    t = Sum(Sum(attr[MENTAL], b(3)) * U(rate->nMentalRateOfMa), b(6)) * factor[MENTAL] / 10000;
    result[7] = Clamp(Scale(t, grow, carry, {b(16), e(10)}));

    t = Sum(attr[CONSTITUTION], b(2)) * U(rate->nConstitRateOfPd) * factor[CONSTITUTION] / 10000;
    result[8] = Clamp(Scale(t, grow, carry, {b(24), e(16)}));

    t = Sum(attr[WISDOM], b(4)) * U(rate->nWisdomRateOfMd) * factor[WISDOM] / 10000;
    // A magic defence below zero is 0 before it is split.
    const uint32_t m = U(Clamp(Scale(t, grow, carry, {b(26)})));
    // Base columns 11-14 split the magic defence into four parts.
    const int share[4][2] = {{4, 14}, {5, 15}, {6, 12}, {7, 13}}; // {base value entry, extra entry}
    for (int k = 0; k < 4; ++k)
        result[9 + k] = Clamp(static_cast<int>(m * U(base->lValue[share[k][0]]) / 100 + U(e(share[k][1]))));

    // Hit and dodge: signed, not clamped.
    const int celerity = Add(static_cast<int>(attr[CELERITY]), b(5));
    const int celerityFactor = static_cast<int>(factor[CELERITY]);
    int hit = Mul(Mul(celerity, rate->nCelerityRateOfVeracity), celerityFactor) / 10000;
    result[13] = Add(Mul(Add(rate->nDefaultBaseVeracity, hit), rate->nVeracityRate), e(18));
    int dodge = Mul(Mul(celerity, rate->nCelerityRateOfHedge), celerityFactor) / 10000;
    result[14] = Add(Mul(Add(rate->nDefaultBaseHedge, dodge), rate->nHedgeRate), e(18));

    // Percent raises after the clamps.
    if (bonus)
    {
        if (b(25) > 0)
            result[8] = Mul(Add(b(25), 100), result[8]) / 100;
        if (b(27) > 0)
            for (int k = 9; k <= 12; ++k)
                result[k] = Mul(Add(b(27), 100), result[k]) / 100;
        if (b(43) > 0)
            result[0] = Mul(Add(b(43), 100), result[0]) / 100;
    }

    for (int i = 0; i < 15; ++i)
        m_PetPropResult[i] = result[i];
    return m_PetPropResult;
}

BOOL CConfigManager::CalcPetEquipProp(const SPET_DATA* pet, int* attributes, int)
{
    if (!pet || !attributes)
        return FALSE;
    IActor* hero = ConfigHero();
    auto* pets = hero ? static_cast<IPetPart*>(hero->GetPart(PET_PART_ID)) : nullptr;
    if (!pets)
        return FALSE;
    IContainer* container = pets->GetPetEquipContainer(pet->GetID());
    if (!container)
        return FALSE;
    IEffectFactory* effects = ConfigEffectFactory();
    if (!effects)
        return FALSE;
    std::fill(attributes, attributes + PET_ATTRIBUTE_COUNT, 0);
    IClientWorld* world = ConfigWorld();
    IThingTable* things = world ? world->GetThingTable() : nullptr;
    for (int place = PET_EQUIP_FIRST_PLACE; place <= PET_EQUIP_LAST_PLACE; ++place)
    {
        IContainerGoods* entry = container->GetGoods(place);
        if (!entry || !things)
            continue;
        const ULONGLONG uid = entry->GetUID();
        IThing* thing = things->Find(static_cast<DWORD>(uid), static_cast<DWORD>(uid >> 32));
        // The uid is the server's: only a thing whose descriptor says equipment is read as one.
        IThingClass* info = thing ? thing->GetThingClassInfo() : nullptr;
        if (!info || !info->IsEquipment())
            continue;
        auto* equipment = static_cast<IEquipment*>(thing);
        if (const SEQUIPMENT_CONFIG* record =
                GetEquipmentConfig(static_cast<int>(equipment->GetGoodsID()), equipment->GetEquipLevel()))
            AddPetEquipMeans(attributes, *record);
        for (int i = 0; i < PET_EQUIP_EFFECTS; ++i)
            if (IEffect* effect = equipment->GetEffect(i))
            {
                const int value = effect->GetEffectValue();
                AddPetEquipEffect(attributes, effects->GetEffectPropIndex(value),
                                  effects->GetEffectPropValue(value));
            }
    }
    return TRUE;
}
