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
#include <random>
#include <string>
#include <vector>

namespace config3 {
namespace {
// A 145-byte pet record at its byte offsets, little-endian.
class CPetRecord
{
  public:
    // The filler 0xEE makes a read from a wrong offset show up as an odd value. Only the fields
    // that select records and rates get usable values here; attributes and aptitudes keep the
    // filler until their setters are called.
    CPetRecord()
    {
        m_Bytes.fill(0xEE);
        Set8(57, 0);
        Set8(58, 0);
        Set8(59, 1);
        Set8(60, 0);
        Set8(64, 1);
    }

    CPetRecord& Carry(int grade) { return Set8(57, grade); }
    CPetRecord& Variation(int value) { return Set8(58, value); }
    CPetRecord& Level(int value) { return Set8(59, value); }
    CPetRecord& Growth(int grade) { return Set8(60, grade); }
    CPetRecord& Kind(int value) { return Set8(64, value); }
    // force, constitution, celerity, mental, wisdom
    CPetRecord& Attributes(std::array<int, 5> values)
    {
        // The five attributes are 16-bit numbers from offset 78, low byte first, so the
        // constitution lies at 80 and 81. A value of 300 is stored as 44 and 1.
        for (int i = 0; i < 5; ++i)
            for (int b = 0; b < 2; ++b)
                m_Bytes[78 + 2 * i + b] = static_cast<unsigned char>(values[i] >> (8 * b));
        return *this;
    }
    // The aptitudes follow the order of the attributes, as 32-bit numbers from offset 104. They
    // are unsigned so that the largest value can be given too.
    CPetRecord& Aptitudes(std::array<unsigned, 5> values)
    {
        for (int i = 0; i < 5; ++i)
            for (int b = 0; b < 4; ++b)
                m_Bytes[104 + 4 * i + b] = static_cast<unsigned char>(values[i] >> (8 * b));
        return *this;
    }
    // The pointer looks into this object's bytes, so the record must live as long as the pointer
    // is used. A temporary passed to Calc lasts until the call is over.
    const SPET_DATA* Get() const { return reinterpret_cast<const SPET_DATA*>(m_Bytes.data()); }

  private:
    // Keeps the low eight bits of the value without a range check, and returns the record so that
    // the setters can be chained.
    CPetRecord& Set8(int offset, int value)
    {
        m_Bytes[offset] = static_cast<unsigned char>(value);
        return *this;
    }
    std::array<unsigned char, 145> m_Bytes;
};

// Loads only the three pet tables that the computation reads, straight through the manager's
// members. The expected numbers rest on the small files written in SetUp.
class PetPropTest : public ConfigTableTest
{
  protected:
    void SetUp() override
    {
        ConfigTableTest::SetUp();
        // Kind 1, variation 0: magic-defence shares 25 % each (columns 11-14).
        Write(
            "data/scp/PetBaseProp.cse",
            Rows({Row({"h"}), Row({"h"}),
                  Row({"1", "0", "火灵", "0", "0", "0", "0", "0", "0", "0", "0", "25", "25", "25", "25"})}));
        // Kind 1, level 1: hit-point addition 50 (column 8); level 2 is not given.
        Write("data/scp/PetAddProp.cse",
              Rows({Row({"h"}), Row({"1", "1", "0", "0", "0", "0", "0", "0", "50", "0"})}));
        // Growth grade 1 gives 20 percent and carry grade 1 gives 10. The other rates are left
        // out, so the computation runs on the table's defaults, and the expected values below
        // change if those do.
        Write("data/scp/PetBasePropEx.res",
              Xml("<rates Grow_rate=\"0,20,0,0,2000000000\" Carry_rate=\"0,10\"/>"));
        ASSERT_TRUE(m_Manager->m_ConfigPetBaseProp.Load());
        ASSERT_TRUE(m_Manager->m_ConfigPetAddProp.Load());
        ASSERT_TRUE(m_Manager->m_ConfigPetBasePropEx.Load());
    }

    // The aptitudes are 0, which makes each factor 100, so the attribute part of a value is simply
    // attribute x rate / 100.
    static CPetRecord Pet()
    {
        CPetRecord pet;
        pet.Attributes({50, 100, 30, 60, 80}).Aptitudes({0, 0, 0, 0, 0});
        return pet;
    }

    // The manager returns its own array, which the next successful call overwrites, so the values
    // are copied out here. A null result fails the check and comes back as zeros.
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

// Slot 0 holds the hit points, 1 to 5 the aptitude factors, 6 and 7 the physical and magic attack,
// 8 the physical defence, 9 to 12 the four magic defences, 13 the hit and 14 the dodge.
typedef std::array<int, 15> RESULT;

// The remaining values follow the same pattern: physical attack 50 x 40 x 100 / 10000 = 20, magic
// attack 60 x 40 x 100 / 10000 = 24, physical defence 100 x 150 x 100 / 10000 = 150.
TEST_F(PetPropTest, APlainPetWithoutBonuses)
{
    // Hit points: 100 x 400 x 100 / 10000 + 50; magic defence 120 split in quarters;
    // hit (40 + 30 x 5 x 100 / 10000) x 20; dodge (2 + 0) x 20.
    EXPECT_EQ(Calc(Pet()), (RESULT{450, 100, 100, 100, 100, 100, 20, 24, 150, 30, 30, 30, 30, 820, 40}));
}

TEST_F(PetPropTest, GrowthAndCarryRatesScaleByOnePointThree)
{
    CPetRecord pet = Pet();
    // The aptitude 5000 raises the constitution factor to 5000 / 100 + 100 = 150. Hit points
    // before the rates are 100 x 400 x 150 / 10000 + 50 = 650, so the level's addition is scaled
    // as well.
    pet.Growth(1).Carry(1).Aptitudes({0, 5000, 0, 0, 0});
    // t x 0.2 + t x 0.1 + t, truncated: 650 -> 845, 20 -> 26, 24 -> 31, 225 -> 292, 120 -> 156.
    EXPECT_EQ(Calc(pet), (RESULT{845, 100, 150, 100, 100, 100, 26, 31, 292, 39, 39, 39, 39, 820, 40}));
}

TEST_F(PetPropTest, BonusAndExtraBlocks)
{
    // Bonus 6 counts twice. The physical attack takes it as a flat, 20 + 10000 = 10020. The magic
    // attack takes it before the factor, (60 x 40 + 10000) x 100 / 10000 = 124.
    struct Case
    {
        const char* name;
        std::array<std::pair<int, int>, 4> bonus; // {attribute number, value}; number 0 ends
        // Extras 9, 10, 11 and 16 are flats for physical attack, magic attack, hit points and
        // physical defence. 14, 15, 12 and 13 go to the result slots 9 to 12 in that order, and 18
        // goes to hit and dodge alike.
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
        // The blocks are indexed by attribute number, so they need room up to 43 and 18. Unused
        // pairs of a case are zero and are skipped by the loops.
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
    // The rate lists have five growth and seven carry entries, so the grades 9 and 200 lie past
    // both ends. The hit points equal those of the plain pet.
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
    // The factor is aptitude / 100 + 100 in whole numbers: 199 gives 101, 200 gives 102 and 12345
    // gives 223. Read as a signed number the fourth value would be -1 and give 100.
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
    // Fills the manager's array with known values first, so the loop can show that a call that
    // fails returns null without writing to it.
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

TEST_F(PetPropTest, BonusesLargerThanTheirAttributeGiveZero)
{
    // force 50, constitution 100, celerity 30, mental 60, wisdom 80: every sum below zero counts as 0.
    struct Case
    {
        const char* name;
        int index;
        int value;
        RESULT expected;
    } const cases[] = {
        {"force", 1, -51, {450, 100, 100, 100, 100, 100, 0, 24, 150, 30, 30, 30, 30, 820, 40}},
        {"constitution", 2, -200, {50, 100, 100, 100, 100, 100, 20, 24, 0, 30, 30, 30, 30, 820, 40}},
        {"mental", 3, -1000, {450, 100, 100, 100, 100, 100, 20, 0, 150, 30, 30, 30, 30, 820, 40}},
        {"wisdom", 4, -81, {450, 100, 100, 100, 100, 100, 20, 24, 150, 0, 0, 0, 0, 820, 40}},
        {"magic defence", 26, -1000, {450, 100, 100, 100, 100, 100, 20, 24, 150, 0, 0, 0, 0, 820, 40}},
    };
    for (const Case& c : cases)
    {
        int bonus[44] = {};
        bonus[c.index] = c.value;
        EXPECT_EQ(Calc(Pet(), bonus), c.expected) << c.name;
    }
    // The split of a magic defence below zero stays 0 even with positive extras.
    int bonus[44] = {};
    bonus[26] = -1000;
    int extra[19] = {};
    extra[14] = 7;
    // The total is held at 0 before it is split, so the slot is 0 + 7. Splitting 120 - 1000 = -880
    // first would give -220 + 7, which would end as 0 and lose the extra.
    EXPECT_EQ(Calc(Pet(), bonus, extra)[9], 7);
}

// The computation written out from its rules in 64-bit arithmetic, for values
// small enough that no 32-bit step overflows.
struct SPetModelInput
{
    // Growth and carry are indices into the two rate lists below, and may lie one past the end to
    // reach the case without a rate.
    int kind, variation, level, growth, carry;
    std::array<int, 5> attribute; // force, constitution, celerity, mental, wisdom
    std::array<unsigned, 5> aptitude;
    std::array<int, 4> share; // base columns 11-14
    int hpAddition;           // addition column 8
    std::array<int, 5> grow;
    std::array<int, 7> carryRate;
    int hpRate, paRate, maRate, pdRate, mdRate, veracityRate, hedgeRate;
    int baseVeracity, baseHedge, veracityScale, hedgeScale;
    // Both blocks use the numbering and the sizes of the arrays that the manager receives, so the
    // tests pass them on unchanged.
    int bonus[44];
    int extra[19];
};

// Fills the slots in the order of the result. The steps may not be moved: whole-number divisions
// drop their remainder, and the clamps stand between particular steps, so another order gives
// other numbers.
RESULT PetModel(const SPetModelInput& in)
{
    typedef long long ll;
    auto b = [&](int i) { return ll(in.bonus[i]); };
    auto e = [&](int i) { return ll(in.extra[i]); };
    auto nonNegative = [](ll v) { return v > 0 ? v : 0; };
    // A grade past its list contributes nothing, which leaves the value unscaled and not zero.
    const double grow = (in.growth < 5 ? in.grow[in.growth] : 0) / 100.0;
    const double carry = (in.carry < 7 ? in.carryRate[in.carry] : 0) / 100.0;
    // Both rates apply to the value itself, not to each other, so 20 and 10 percent give 1.3 and
    // not 1.32. Flats come after them unscaled, and the fraction is dropped once, at the end. The
    // order of the floating-point additions matters too, since another order can round differently
    // just at a whole number.
    auto F = [&](ll t, std::initializer_list<ll> flats) {
        double v = double(t) * grow + double(t) * carry + double(t);
        for (ll flat : flats)
            v += double(flat);
        return ll(v);
    };
    ll factor[5];
    RESULT r{};
    for (int i = 0; i < 5; ++i)
        r[1 + i] = int(factor[i] = in.aptitude[i] / 100 + 100);
    const ll force = in.attribute[0], constit = in.attribute[1], celerity = in.attribute[2],
             mental = in.attribute[3], wisdom = in.attribute[4];
    // The level's addition joins before the growth and carry rates, so it is scaled by them. The
    // flats inside the call are not.
    ll t = nonNegative(constit + b(2)) * in.hpRate * factor[1] / 10000 + in.hpAddition;
    r[0] = int(nonNegative(F(t, {b(42), e(11)})));
    t = nonNegative(force + b(1)) * in.paRate * factor[0] / 10000;
    r[6] = int(nonNegative(F(t, {b(6), e(9)})));
    // The inner clamp covers the attribute sum and the outer one covers that sum after bonus 6. A
    // large negative bonus 6 therefore gives 0 here and does not turn into a negative product.
    t = nonNegative(nonNegative(mental + b(3)) * in.maRate + b(6)) * factor[3] / 10000;
    r[7] = int(nonNegative(F(t, {b(16), e(10)})));
    t = nonNegative(constit + b(2)) * in.pdRate * factor[1] / 10000;
    r[8] = int(nonNegative(F(t, {b(24), e(16)})));
    t = nonNegative(wisdom + b(4)) * in.mdRate * factor[4] / 10000;
    // The total is clamped once before the split and each part once more after its extra, so a
    // negative extra lowers its own part alone.
    const ll m = nonNegative(F(t, {b(26)}));
    // Lists the extra used for each of the result slots 9 to 12. The numbers do not rise with the
    // slots.
    const int extraOf[4] = {14, 15, 12, 13};
    for (int k = 0; k < 4; ++k)
        r[9 + k] = int(nonNegative(m * in.share[k] / 100 + e(extraOf[k])));
    // Hit and dodge take neither the growth and carry rates nor a clamp, so they can go below
    // zero. Celerity 30 with a bonus of -1500 at rate 5 and factor 100 gives -73, the fraction
    // being cut toward zero, and (40 - 73) x 20 = -660.
    t = (celerity + b(5)) * in.veracityRate * factor[2] / 10000;
    r[13] = int((in.baseVeracity + t) * in.veracityScale + e(18));
    t = (celerity + b(5)) * in.hedgeRate * factor[2] / 10000;
    r[14] = int((in.baseHedge + t) * in.hedgeScale + e(18));
    // The percent raises come last and only for a positive percentage, so they work on clamped
    // values: 150 raised by 50 is 150 x 150 / 100 = 225, and 0 stays 0.
    if (b(25) > 0)
        r[8] = int((b(25) + 100) * r[8] / 100);
    if (b(27) > 0)
        for (int k = 9; k <= 12; ++k)
            r[k] = int((b(27) + 100) * r[k] / 100);
    if (b(43) > 0)
        r[0] = int((b(43) + 100) * r[0] / 100);
    return r;
}

TEST_F(PetPropTest, RandomPetsAgreeWithTheModel)
{
    // The fixed seed repeats the same pets on every run with the same standard library. Each draw
    // depends on those before it, so adding or moving one changes the pets that follow.
    std::mt19937 random(20261219);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // The ranges keep the 32-bit steps from overflowing. The largest product, (2500 x 500 + 3000)
    // x 300 in the magic attack, is about 376 million.
    for (int round = 0; round < 60; ++round)
    {
        SPetModelInput in{};
        in.kind = pick(1, 200);
        in.variation = pick(0, 7);
        in.level = pick(1, 130);
        // The upper limits 5 and 7 are one past the ends of the rate lists, so some rounds can run
        // without a growth or carry rate.
        in.growth = pick(0, 5);
        in.carry = pick(0, 7);
        for (int& a : in.attribute)
            a = pick(0, 1000);
        for (unsigned& a : in.aptitude)
            a = static_cast<unsigned>(pick(0, 20000));
        for (int& s : in.share)
            s = pick(0, 100);
        in.hpAddition = pick(0, 1000);
        for (int& g : in.grow)
            g = pick(0, 100);
        for (int& c : in.carryRate)
            c = pick(0, 100);
        for (int* rate : {&in.hpRate, &in.paRate, &in.maRate, &in.pdRate, &in.mdRate, &in.veracityRate,
                          &in.hedgeRate, &in.baseVeracity, &in.baseHedge, &in.veracityScale, &in.hedgeScale})
            *rate = pick(0, 500);
        // Attribute bonuses reach below their attribute; flats reach below their value.
        for (int i : {1, 2, 3, 4, 5})
            in.bonus[i] = pick(-1500, 1500);
        for (int i : {6, 16, 24, 26, 42})
            in.bonus[i] = pick(-3000, 3000);
        // Percentages of 0 or less must change nothing, so the range reaches below zero.
        for (int i : {25, 27, 43})
            in.bonus[i] = pick(-50, 100);
        for (int i : {9, 10, 11, 12, 13, 14, 15, 16, 18})
            in.extra[i] = pick(-500, 500);

        auto number = [](int v) { return std::to_string(v); };
        std::vector<std::string> baseRow = {number(in.kind), number(in.variation), "pet"};
        // Columns 3 to 10 get small random numbers that the model ignores. If the computation took
        // one of them, the results would differ.
        for (int column = 3; column <= 14; ++column)
            baseRow.push_back(column >= 11 ? number(in.share[column - 11]) : number(pick(-9, 9)));
        Write("data/scp/PetBaseProp.cse", Rows({Row({"h"}), Row({"h"}), Row(baseRow)}));
        // This table starts with the level and then the kind, while the base table starts with the
        // kind. It also has one heading row where the base table has two.
        std::vector<std::string> addRow = {number(in.level), number(in.kind)};
        for (int column = 2; column <= 9; ++column)
            addRow.push_back(column == 8 ? number(in.hpAddition) : number(pick(-9, 9)));
        Write("data/scp/PetAddProp.cse", Rows({Row({"h"}), Row(addRow)}));
        auto list = [&](const int* values, int count) {
            std::string text;
            for (int i = 0; i < count; ++i)
                text += (i ? "," : "") + number(values[i]);
            return text;
        };
        // Each rate the model uses is written out, so none of the table's defaults takes part in
        // this comparison.
        Write("data/scp/PetBasePropEx.res",
              Xml("<rates Grow_rate=\"" + list(in.grow.data(), 5) + "\" Carry_rate=\"" +
                  list(in.carryRate.data(), 7) + "\" constit_rateof_hp=\"" + number(in.hpRate) +
                  "\" force_rateof_pa=\"" + number(in.paRate) + "\" mental_rateof_ma=\"" + number(in.maRate) +
                  "\" constit_rateof_pd=\"" + number(in.pdRate) + "\" wisdom_rateof_md=\"" +
                  number(in.mdRate) + "\" celerity_rateof_veracity=\"" + number(in.veracityRate) +
                  "\" celerity_rateof_hedge=\"" + number(in.hedgeRate) + "\" default_base_veracity=\"" +
                  number(in.baseVeracity) + "\" default_base_hedge=\"" + number(in.baseHedge) +
                  "\" veracity_rate=\"" + number(in.veracityScale) + "\" hedge_rate=\"" +
                  number(in.hedgeScale) + "\"/>"));
        // A new manager for each round keeps rows and results of the previous round out of this
        // one.
        m_Manager = std::make_unique<CConfigManager>();
        ASSERT_TRUE(m_Manager->m_ConfigPetBaseProp.Load());
        ASSERT_TRUE(m_Manager->m_ConfigPetAddProp.Load());
        ASSERT_TRUE(m_Manager->m_ConfigPetBasePropEx.Load());

        CPetRecord pet;
        pet.Kind(in.kind).Variation(in.variation).Level(in.level).Growth(in.growth).Carry(in.carry);
        pet.Attributes(in.attribute).Aptitudes(in.aptitude);
        EXPECT_EQ(Calc(pet, in.bonus, in.extra), PetModel(in)) << "round " << round;
    }
}

TEST(PetProp, AFreshManagersResultIsZeroAndAnEmptyOneCannotCompute)
{
    // No table is loaded, so the lookup of the pet's kind finds no record. The computation must
    // then give null and not a result made from zeros.
    CConfigManager manager;
    for (int value : manager.m_PetPropResult)
        EXPECT_EQ(value, 0);
    CPetRecord pet;
    EXPECT_EQ(manager.CalcPetProp(pet.Get(), nullptr, nullptr), nullptr);
}

TEST_F(PetPropTest, EquipmentNeedsAPetTheHerosPetPartAndAnArray)
{
    int attributes[PET_ATTRIBUTE_COUNT];
    // The filler lets the last loop notice a write of any other value, zero included, by a call
    // that fails.
    std::memset(attributes, 0x5A, sizeof attributes);
    CPetRecord pet = Pet();
    g_ConfigHub.m_pHero = nullptr;
    EXPECT_FALSE(m_Manager->CalcPetEquipProp(pet.Get(), attributes, 0)) << "no hero";

    CFakeActor hero;
    g_ConfigHub.m_pHero = &hero;
    EXPECT_FALSE(m_Manager->CalcPetEquipProp(nullptr, attributes, 0));
    EXPECT_FALSE(m_Manager->CalcPetEquipProp(pet.Get(), nullptr, 0));
    // The calls without a pet or without an array must be turned down before the hero is asked for
    // a part. The list of questions is still empty at this point.
    EXPECT_TRUE(hero.askedParts.empty());
    EXPECT_FALSE(m_Manager->CalcPetEquipProp(pet.Get(), attributes, 0)) << "a hero without a pet part";
    EXPECT_EQ(hero.askedParts, std::vector<DWORD>{28});
    for (int value : attributes)
        EXPECT_EQ(value, 0x5A5A5A5A) << "a failing call leaves the array alone";
}

TEST(PetEquipProp, MeansOfTheFourPairsTruncateTowardZero)
{
    // Each mean is added to what the array holds: (10 + 15) / 2 gives 12, and with the 1 already
    // there 13. For -3 and 0 the mean is -1, where rounding down would give -2. The two largest
    // numbers must give themselves, so their sum may not wrap.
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
    // Joining the other slots with a bitwise or shows any stray write. A plain sum could hide two
    // that cancel out.
    int untouched = 0;
    for (int i = 0; i < PET_ATTRIBUTE_COUNT; ++i)
        if (i != 6 && i != 16 && i != 24 && i != 26)
            untouched |= attributes[i];
    EXPECT_EQ(untouched, 0);
    // A null array must be accepted, with nothing to check but that the call returns.
    AddPetEquipMeans(nullptr, equipment);
}

TEST(PetEquipProp, OnlyThePetsAttributesTakeEffects)
{
    // The taken numbers are those that the pet computation reads from its bonus block. Number 15
    // lies just before 16 and is ignored, and so are -1, which is no index, and 44, just past the
    // last one taken.
    const int taken[] = {1, 2, 3, 4, 5, 6, 16, 24, 25, 26, 27, 42, 43};
    const int ignored[] = {-1, 0, 7, 15, 17, 23, 28, 41, 44, 100};
    int attributes[PET_ATTRIBUTE_COUNT] = {};
    for (int index : taken)
    {
        AddPetEquipEffect(attributes, index, 5);
        // The second call shows that effects add up and may be negative: 5 - 2 = 3. If the last
        // one replaced the first, the slot would hold -2.
        AddPetEquipEffect(attributes, index, -2);
    }
    for (int index : ignored)
        AddPetEquipEffect(attributes, index, 9);
    // Goes through the whole array, so an effect that lands in a wrong slot is found as well.
    for (int i = 0; i < PET_ATTRIBUTE_COUNT; ++i)
    {
        const bool isTaken = std::find(std::begin(taken), std::end(taken), i) != std::end(taken);
        EXPECT_EQ(attributes[i], isTaken ? 3 : 0) << i;
    }
    AddPetEquipEffect(nullptr, 1, 1);
}
} // namespace
} // namespace config3
