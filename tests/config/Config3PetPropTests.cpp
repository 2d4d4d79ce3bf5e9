// The manager's pet computations: the fifteen attributes from a raw pet
// record and the pet tables, and the equipment sum that needs the hero's pet
// part.
#include "config/CConfigManager.h"
#include "config/PetEquipProp.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "tests/config/ConfigTestHub.h"
#include "tests/config/Config3Fixture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace config3
{
namespace
{
// A 145-byte pet record at its byte offsets, little-endian.
class CPetRecord
{
public:
    CPetRecord() { m_Bytes.fill(0xEE); Set8(57, 0); Set8(58, 0); Set8(59, 1); Set8(60, 0); Set8(64, 1); }

    CPetRecord& Carry(int grade) { return Set8(57, grade); }
    CPetRecord& Variation(int value) { return Set8(58, value); }
    CPetRecord& Level(int value) { return Set8(59, value); }
    CPetRecord& Growth(int grade) { return Set8(60, grade); }
    CPetRecord& Kind(int value) { return Set8(64, value); }
    // force, constitution, celerity, mental, wisdom
    CPetRecord& Attributes(std::array<int, 5> values)
    {
        for (int i = 0; i < 5; ++i)
            for (int b = 0; b < 2; ++b)
                m_Bytes[78 + 2 * i + b] = static_cast<unsigned char>(values[i] >> (8 * b));
        return *this;
    }
    CPetRecord& Aptitudes(std::array<unsigned, 5> values)
    {
        for (int i = 0; i < 5; ++i)
            for (int b = 0; b < 4; ++b)
                m_Bytes[104 + 4 * i + b] = static_cast<unsigned char>(values[i] >> (8 * b));
        return *this;
    }
    const SPET_DATA* Get() const { return reinterpret_cast<const SPET_DATA*>(m_Bytes.data()); }

private:
    CPetRecord& Set8(int offset, int value)
    {
        m_Bytes[offset] = static_cast<unsigned char>(value);
        return *this;
    }
    std::array<unsigned char, 145> m_Bytes;
};

class PetPropTest : public ConfigTableTest
{
protected:
    void SetUp() override
    {
        ConfigTableTest::SetUp();
        // Kind 1, variation 0: magic-defence shares 25 % each (columns 11-14).
        Write("data/scp/PetBaseProp.cse",
              Rows({Row({"h"}), Row({"h"}), Row({"1", "0", "火灵", "0", "0", "0", "0", "0", "0", "0", "0", "25", "25",
                                                 "25", "25"})}));
        // Kind 1, level 1: hit-point addition 50 (column 8); level 2 is not given.
        Write("data/scp/PetAddProp.cse",
              Rows({Row({"h"}), Row({"1", "1", "0", "0", "0", "0", "0", "0", "50", "0"})}));
        Write("data/scp/PetBasePropEx.res",
              Xml("<rates Grow_rate=\"0,20,0,0,2000000000\" Carry_rate=\"0,10\"/>"));
        ASSERT_TRUE(m_Manager->m_ConfigPetBaseProp.Load());
        ASSERT_TRUE(m_Manager->m_ConfigPetAddProp.Load());
        ASSERT_TRUE(m_Manager->m_ConfigPetBasePropEx.Load());
    }

    static CPetRecord Pet()
    {
        CPetRecord pet;
        pet.Attributes({50, 100, 30, 60, 80}).Aptitudes({0, 0, 0, 0, 0});
        return pet;
    }

    std::array<int, 15> Calc(const CPetRecord& pet, const int* bonus = nullptr, const int* extra = nullptr)
    {
        std::array<int, 15> out{};
        int* result = m_Manager->CalcPetProp(pet.Get(), bonus, extra);
        EXPECT_EQ(result, m_Manager->m_PetPropResult);
        if (result)
            std::memcpy(out.data(), result, sizeof(int) * 15);
        return out;
    }

    std::unique_ptr<CConfigManager> m_Manager = std::make_unique<CConfigManager>();
};

typedef std::array<int, 15> RESULT;

TEST_F(PetPropTest, APlainPetWithoutBonuses)
{
    // Hit points: 100 x 400 x 100 / 10000 + 50; magic defence 120 split in quarters;
    // hit (40 + 30 x 5 x 100 / 10000) x 20; dodge (2 + 0) x 20.
    EXPECT_EQ(Calc(Pet()), (RESULT{450, 100, 100, 100, 100, 100, 20, 24, 150, 30, 30, 30, 30, 820, 40}));
}

TEST_F(PetPropTest, GrowthAndCarryRatesScaleByOnePointThree)
{
    CPetRecord pet = Pet();
    pet.Growth(1).Carry(1).Aptitudes({0, 5000, 0, 0, 0});
    // t x 0.2 + t x 0.1 + t, truncated: 650 -> 845, 20 -> 26, 24 -> 31, 225 -> 292, 120 -> 156.
    EXPECT_EQ(Calc(pet), (RESULT{845, 100, 150, 100, 100, 100, 26, 31, 292, 39, 39, 39, 39, 820, 40}));
}

TEST_F(PetPropTest, BonusAndExtraBlocks)
{
    struct Case
    {
        const char* name;
        std::array<std::pair<int, int>, 4> bonus;  // {attribute number, value}; number 0 ends
        std::array<std::pair<int, int>, 4> extra;
        RESULT expected;
    } const cases[] = {
        {"flat extras",
         {},
         {{{9, 5}, {10, 6}, {11, 7}, {16, 8}}},
         {457, 100, 100, 100, 100, 100, 25, 30, 158, 30, 30, 30, 30, 820, 40}},
        {"magic-defence extras in their crossed order",
         {},
         {{{14, 1}, {15, 2}, {12, 3}, {13, 4}}},
         {450, 100, 100, 100, 100, 100, 20, 24, 150, 31, 32, 33, 34, 820, 40}},
        {"the physical-attack bonus enters the magic attack before the factor",
         {{{6, 10000}}},
         {},
         {450, 100, 100, 100, 100, 100, 10020, 124, 150, 30, 30, 30, 30, 820, 40}},
        {"base attribute bonuses",
         {{{1, 50}, {2, 100}, {3, 40}, {4, 20}}},
         {},
         // force 100, constitution 200, mental 100, wisdom 100
         {850, 100, 100, 100, 100, 100, 40, 40, 300, 37, 37, 37, 37, 820, 40}},
        {"large negative flats clamp at 0, hit and dodge go below",
         {{{42, -1000}, {24, -1000}, {16, -1000}}},
         {{{18, -1000}, {9, -100}}},
         {0, 100, 100, 100, 100, 100, 0, 0, 0, 30, 30, 30, 30, -180, -960}},
        {"percent raises after the clamps",
         {{{25, 50}, {27, 100}, {43, 10}}},
         {},
         {495, 100, 100, 100, 100, 100, 20, 24, 225, 60, 60, 60, 60, 820, 40}},
        {"a raise of a clamped value stays 0; no raise at 0",
         {{{24, -1000}, {25, 50}, {27, 0}, {43, -5}}},
         {},
         {450, 100, 100, 100, 100, 100, 20, 24, 0, 30, 30, 30, 30, 820, 40}},
        {"celerity bonus",
         {{{5, 170}}},
         {},
         // celerity 200: hit (40 + 10) x 20, dodge (2 + 4) x 20
         {450, 100, 100, 100, 100, 100, 20, 24, 150, 30, 30, 30, 30, 1000, 120}},
    };
    for (const Case& c : cases)
    {
        int bonus[44] = {};
        int extra[19] = {};
        for (const auto& [index, value] : c.bonus)
            if (index)
                bonus[index] = value;
        for (const auto& [index, value] : c.extra)
            if (index)
                extra[index] = value;
        EXPECT_EQ(Calc(Pet(), bonus, extra), c.expected) << c.name;
    }
}

TEST_F(PetPropTest, GradesOutsideTheRateArraysGiveFactorZero)
{
    CPetRecord pet = Pet();
    pet.Growth(9).Carry(200);
    EXPECT_EQ(Calc(pet)[0], 450);
    // A rate so large that the value leaves the int range ends as 0 after the clamp.
    pet.Growth(4).Carry(0);
    EXPECT_EQ(Calc(pet)[0], 0);
    EXPECT_EQ(Calc(pet)[13], 820) << "hit takes no rate";
}

TEST_F(PetPropTest, AptitudeFactors)
{
    CPetRecord pet = Pet();
    pet.Aptitudes({199, 200, 12345, 4294967295u, 0});
    RESULT result = Calc(pet);
    EXPECT_EQ(result[1], 101);
    EXPECT_EQ(result[2], 102);
    EXPECT_EQ(result[3], 223);
    EXPECT_EQ(result[4], 42949772) << "the aptitude is unsigned";
    EXPECT_EQ(result[5], 100);
}

TEST_F(PetPropTest, MissingRecordsGiveNullAndKeepTheLastResult)
{
    const RESULT first = Calc(Pet());
    struct Case
    {
        const char* name;
        CPetRecord pet;
    } const cases[] = {
        {"variation 8", Pet().Variation(8)},
        {"unknown kind", Pet().Kind(2)},
        {"level 0", Pet().Level(0)},
        {"level 131", Pet().Level(131)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_Manager->CalcPetProp(c.pet.Get(), nullptr, nullptr), nullptr) << c.name;
        EXPECT_EQ(0, std::memcmp(m_Manager->m_PetPropResult, first.data(), sizeof(int) * 15)) << c.name;
    }
    EXPECT_EQ(m_Manager->CalcPetProp(nullptr, nullptr, nullptr), nullptr);
    // A level without a row of a known kind reads a zeroed addition record.
    EXPECT_EQ(Calc(Pet().Level(2))[0], 400);
}

TEST(PetProp, AFreshManagersResultIsZeroAndAnEmptyOneCannotCompute)
{
    CConfigManager manager;
    for (int value : manager.m_PetPropResult)
        EXPECT_EQ(value, 0);
    CPetRecord pet;
    EXPECT_EQ(manager.CalcPetProp(pet.Get(), nullptr, nullptr), nullptr);
}

TEST_F(PetPropTest, EquipmentNeedsAPetTheHerosPetPartAndAnArray)
{
    int attributes[PET_ATTRIBUTE_COUNT];
    std::memset(attributes, 0x5A, sizeof attributes);
    CPetRecord pet = Pet();
    g_ConfigHub.m_pHero = nullptr;
    EXPECT_FALSE(m_Manager->CalcPetEquipProp(pet.Get(), attributes, 0)) << "no hero";

    CFakeActor hero;
    g_ConfigHub.m_pHero = &hero;
    EXPECT_FALSE(m_Manager->CalcPetEquipProp(nullptr, attributes, 0));
    EXPECT_FALSE(m_Manager->CalcPetEquipProp(pet.Get(), nullptr, 0));
    EXPECT_TRUE(hero.askedParts.empty());
    EXPECT_FALSE(m_Manager->CalcPetEquipProp(pet.Get(), attributes, 0)) << "a hero without a pet part";
    EXPECT_EQ(hero.askedParts, std::vector<DWORD>{28});
    for (int value : attributes)
        EXPECT_EQ(value, 0x5A5A5A5A) << "a failing call leaves the array alone";
}

TEST(PetEquipProp, MeansOfTheFourPairsTruncateTowardZero)
{
    SEQUIPMENT_CONFIG equipment;
    std::memset(&equipment, 0, sizeof equipment);
    equipment.nPhysicalAttack[0] = 10;
    equipment.nPhysicalAttack[1] = 15;
    equipment.nPhysicalDefence[0] = -3;
    equipment.nPhysicalDefence[1] = 0;
    equipment.nMagicAttack[0] = 2147483647;
    equipment.nMagicAttack[1] = 2147483647;
    equipment.nMagicDefence[0] = 7;
    equipment.nMagicDefence[1] = 8;
    int attributes[PET_ATTRIBUTE_COUNT] = {};
    attributes[6] = 1;
    AddPetEquipMeans(attributes, equipment);
    EXPECT_EQ(attributes[6], 13);
    EXPECT_EQ(attributes[24], -1);
    EXPECT_EQ(attributes[16], 2147483647);
    EXPECT_EQ(attributes[26], 7);
    int untouched = 0;
    for (int i = 0; i < PET_ATTRIBUTE_COUNT; ++i)
        if (i != 6 && i != 16 && i != 24 && i != 26)
            untouched |= attributes[i];
    EXPECT_EQ(untouched, 0);
    AddPetEquipMeans(nullptr, equipment);
}

TEST(PetEquipProp, OnlyThePetsAttributesTakeEffects)
{
    const int taken[] = {1, 2, 3, 4, 5, 6, 16, 24, 25, 26, 27, 42, 43};
    const int ignored[] = {-1, 0, 7, 15, 17, 23, 28, 41, 44, 100};
    int attributes[PET_ATTRIBUTE_COUNT] = {};
    for (int index : taken)
    {
        AddPetEquipEffect(attributes, index, 5);
        AddPetEquipEffect(attributes, index, -2);
    }
    for (int index : ignored)
        AddPetEquipEffect(attributes, index, 9);
    for (int i = 0; i < PET_ATTRIBUTE_COUNT; ++i)
    {
        const bool isTaken = std::find(std::begin(taken), std::end(taken), i) != std::end(taken);
        EXPECT_EQ(attributes[i], isTaken ? 3 : 0) << i;
    }
    AddPetEquipEffect(nullptr, 1, 1);
}
} // namespace
} // namespace config3
