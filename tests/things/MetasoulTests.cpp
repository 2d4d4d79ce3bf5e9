// Metasouls: the table, their context and effects, the grades and the equip rule.
#include "tests/things/GoodsTestWorld.h"
#include "things/CMetasoul.h"
#include "things/CMetasoulManager.h"

#include <gtest/gtest.h>

using namespace things_test;

namespace {
// Starts from a ContextBytes metasoul and overwrites the given properties at their byte offsets,
// so a test names just the values it cares about. Properties 1 to 7 are single bytes at offsets 4
// to 10, 9 to 20 are two bytes each from offset 11, and 22 fills the last four of the 54 bytes.
// Property 11, for example, lands at 11 + 2 * 2 = 15. Other indexes are ignored.
std::vector<unsigned char> Soul(DWORD id, std::map<int, int> props, std::vector<int> gems = {}, int extra = 0)
{
    std::vector<unsigned char> bytes = ContextBytes().Metasoul(id, std::move(gems), extra).bytes;
    auto put = [&](int offset, int width, int value) {
        // Low byte first: 0x2345 with width 2 is stored as 45 23. Bits above the width are
        // dropped.
        for (int i = 0; i < width; ++i)
            bytes[static_cast<size_t>(offset + i)] = static_cast<unsigned char>(value >> (8 * i));
    };
    for (auto [index, value] : props)
    {
        if (index >= 1 && index <= 7)
            put(3 + index, 1, value);
        else if (index == 8)
            put(49, 1, value);
        else if (index >= 9 && index <= 20)
            put(11 + 2 * (index - 9), 2, value);
        else if (index == 21)
            put(35, 4, value);
        else if (index == 22)
            put(50, 4, value);
    }
    return bytes;
}

// Enters a soul owned by uid {1, 2} and looks it up again. The id must be nonzero and not yet in
// the table, or Insert refuses it.
IMetasoul* Enter(int id, const std::vector<unsigned char>& context)
{
    EXPECT_TRUE(g_MetasoulManager.Insert(1, 2, &id, context.data(), static_cast<int>(context.size())));
    return g_MetasoulManager.Find(&id);
}
} // namespace

TEST(Metasoul, GradesFollowTheirThresholds)
{
    GoodsWorld world;
    struct GradeCase
    {
        int life, lifeLimit, vitality, vitalityLimit, top;
        int lifeGrade, vitalityGrade;
    };
    // The limits are inclusive: life 750 of 1000 is grade 3 and 751 is 4, vitality 200 of 1000 is
    // grade 1 and 201 is 2. Above its limit, life drops to -1 while vitality stays at 5. A set
    // property 8 gives 4 and 5 even when both values are 0.
    const GradeCase kCases[] = {
        {150, 100, 150, 100, 0, -1, 5},  {0, 100, 0, 100, 0, 0, 0},       {5, 0, 5, 0, 0, 4, 5},
        {25, 1000, 200, 1000, 0, 1, 1},  {251, 1000, 201, 1000, 0, 2, 2}, {750, 1000, 600, 1000, 0, 3, 3},
        {751, 1000, 801, 1000, 0, 4, 5}, {0, 100, 0, 100, 1, 4, 5},
    };
    int id = 1;
    for (const GradeCase& c : kCases)
    {
        SCOPED_TRACE(id);
        IMetasoul* soul = Enter(
            id, Soul(static_cast<DWORD>(id),
                     {{11, c.life}, {12, c.lifeLimit}, {9, c.vitality}, {10, c.vitalityLimit}, {8, c.top}}));
        ASSERT_NE(soul, nullptr);
        EXPECT_EQ(soul->GetLifeGrade(), c.lifeGrade);
        EXPECT_EQ(soul->GetVitalityGrade(), c.vitalityGrade);
        ++id;
    }
}

TEST(Metasoul, LevelBandsAndMilestones)
{
    GoodsWorld world;
    // Bands are ten levels wide and start at 1, so 10 is still band 0 and 11 opens band 1. Levels
    // 0 and 51 lie outside and give -1. The milestones tried are the last levels of a band.
    const int kBands[][3] = {{0, -1, 0}, {1, 0, 0},  {10, 0, 1}, {11, 1, 0},
                             {20, 1, 1}, {41, 4, 0}, {50, 4, 1}, {51, -1, 0}};
    int id = 1;
    for (auto [level, band, milestone] : kBands)
    {
        IMetasoul* soul = Enter(id, Soul(static_cast<DWORD>(id), {{3, level}}));
        ++id;
        EXPECT_EQ(soul->GetLevelBand(), band) << level;
        EXPECT_EQ(soul->IsLevelMilestone(), milestone) << level;
    }
}

TEST(Metasoul, PropertiesByIndex)
{
    GoodsWorld world;
    std::map<int, int> props;
    // The values are sized to the fields: 1 to 8 fit one byte, 1009 to 1020 need two, and 100021
    // and 100022 need four, so a field read too narrowly would show.
    for (int i = 1; i <= 22; ++i)
        props[i] = i == 21 || i == 22 ? 100000 + i : (i <= 8 ? i : 1000 + i);
    IMetasoul* soul = Enter(3, Soul(3, props));
    for (int i = 1; i <= 22; ++i)
        EXPECT_EQ(soul->GetProp(i), props[i]) << i;
    for (int i : {-1, 0, 23})
        EXPECT_EQ(soul->GetProp(i), 0) << i;
    // Settable: 3, 8, 9-22; others ignored.
    EXPECT_EQ(soul->SetProp(3, 0x1FF), 0);
    soul->SetProp(1, 77);
    // The two-byte field keeps the low 16 bits, 0x2345, just as property 3 kept 0xFF of 0x1FF.
    soul->SetProp(9, 0x12345);
    soul->SetProp(22, -5);
    soul->SetProp(-4, 1);
    EXPECT_EQ(soul->GetProp(3), 0xFF);
    EXPECT_EQ(soul->GetProp(1), 1);
    EXPECT_EQ(soul->GetProp(9), 0x2345);
    EXPECT_EQ(soul->GetProp(22), -5);
    EXPECT_EQ(*soul->GetEmptyData(42), 0);
}

TEST(Metasoul, FindGemByTypeAndEffects)
{
    GoodsWorld world;
    IMetasoul* soul = Enter(4, Soul(4, {}, {1100, 0, 1310}, 1250));
    // Three effects for four slots: the zero gem in slot 1 makes none, so GetEffect(1) is null
    // below.
    EXPECT_EQ(world.LiveEffects(), 3);
    EXPECT_EQ(soul->FindGemByType(1234), 4);
    // Gems match by the hundreds of the low 16 bits: 0x70000 + 1320 reduces to 1320, which shares
    // 13 with gem 1310 in slot 2. In the same way 1234 finds the extra gem 1250 as slot 4.
    EXPECT_EQ(soul->FindGemByType(0x70000 + 1320), 2);
    EXPECT_EQ(soul->FindGemByType(1199), 0);
    EXPECT_EQ(soul->FindGemByType(900), -1);
    EXPECT_EQ(soul->GetEffect(1), nullptr);
    EXPECT_EQ(soul->GetEffect(5), nullptr);
    EXPECT_EQ(soul->GetEffect(-1), nullptr);

    // A failing gem stops the effects made after it.
    world.FailEffects({2});
    // The old effects go first, gem 1 gets its effect and gem 2 fails, which leaves one alive. The
    // soul keeps id 4 although this context says 99.
    std::vector<unsigned char> next = Soul(99, {}, {1, 2, 3}, 4);
    EXPECT_FALSE(soul->SetContext(next.data(), 54));
    EXPECT_EQ(world.LiveEffects(), 1);
    EXPECT_EQ(soul->GetID(), 4); // entered as 4
    EXPECT_FALSE(soul->SetContext(next.data(), 53));
    int id = 0;
    EXPECT_TRUE(g_MetasoulManager.Remove(&id)); // nothing under 0
    EXPECT_NE(g_MetasoulManager.Find(&(id = 4)), nullptr);
    EXPECT_TRUE(g_MetasoulManager.Remove(&id));
    EXPECT_EQ(world.LiveEffects(), 0);
    EXPECT_TRUE(g_MetasoulManager.Remove(&id));
}

TEST(Metasoul, TableRefusesBadEntries)
{
    GoodsWorld world;
    std::vector<unsigned char> context = Soul(5, {});
    int id = 5, zero = 0;
    EXPECT_TRUE(g_MetasoulManager.Insert(7, 8, &id, context.data(), 54));
    EXPECT_FALSE(g_MetasoulManager.Insert(7, 8, &id, context.data(), 54));
    EXPECT_FALSE(g_MetasoulManager.Insert(7, 8, &zero, context.data(), 54));
    int other = 6;
    EXPECT_FALSE(g_MetasoulManager.Insert(7, 8, &other, context.data(), 53));
    EXPECT_EQ(g_MetasoulManager.Find(&other), nullptr);
    EXPECT_EQ(g_MetasoulManager.Find(&id)->GetOwnerUID(), (THING_UID{7, 8}));
    g_MetasoulManager.SetOwner(5, 9, 10);
    // Id 6 was never entered, so this call must change nothing.
    g_MetasoulManager.SetOwner(6, 9, 10);
    EXPECT_EQ(g_MetasoulManager.Find(&id)->GetOwnerUID(), (THING_UID{9, 10}));
    EXPECT_FALSE(g_MetasoulManager.MoveTo(6, 1, 1));
    EXPECT_TRUE(g_MetasoulManager.MoveTo(5, 1, 1)); // no holder in the table: only the owner changes
    EXPECT_EQ(g_MetasoulManager.Find(&id)->GetOwnerUID(), (THING_UID{1, 1}));

    char buffer[60];
    // The length goes in as the room available and comes back as the bytes written: 53 is too
    // little, 60 returns 54.
    int length = 53;
    EXPECT_FALSE(g_MetasoulManager.Find(&id)->GetContext(buffer, &length));
    length = 60;
    EXPECT_TRUE(g_MetasoulManager.Find(&id)->GetContext(buffer, &length));
    EXPECT_EQ(length, 54);
}

TEST(Metasoul, CanEquipByLevelAndKind)
{
    GoodsWorld world;
    struct EquipCase
    {
        int kind, required, level, advancement, position;
        BOOL result;
        const char* tip;
    };
    // At level 9 a requirement of 10 still passes and 11 does not, unless the player has
    // advancement 1. Kind 1 takes positions 8 and 11 but not 7, kind 2 takes 7 but not 8, and kind
    // 3 is accepted even at 99.
    const EquipCase kCases[] = {
        {1, 10, 9, 0, 8, TRUE, nullptr},  {1, 11, 9, 0, 8, FALSE, "您等级不够，元神装备失败！"},
        {1, 11, 9, 1, 11, TRUE, nullptr}, {1, 0, 9, 0, 7, FALSE, "装备位置错误，元神装备失败！"},
        {2, 0, 9, 0, 7, TRUE, nullptr},   {2, 0, 9, 0, 8, FALSE, "装备位置错误，元神装备失败！"},
        {3, 0, 9, 0, 99, TRUE, nullptr},
    };
    int id = 1;
    for (const EquipCase& c : kCases)
    {
        SCOPED_TRACE(id);
        IMetasoul* soul = Enter(id, Soul(static_cast<DWORD>(id), {{1, c.kind}, {4, c.required}}));
        ++id;
        // A new player for each case, so tips holds only what this CanEquip call reported.
        TestTarget player(THINGCLASS_ACTOR);
        player.props[THINGPROP_LEVEL] = c.level;
        player.props[THINGPROP_ADVANCED] = c.advancement;
        EXPECT_EQ(soul->CanEquip(&player, c.position), c.result);
        if (c.tip)
            EXPECT_EQ(player.tips, std::vector<std::string>{c.tip});
        else
            EXPECT_TRUE(player.tips.empty());
        TestTarget monster(THINGCLASS_MONSTER);
        EXPECT_TRUE(soul->CanEquip(&monster, 99));
        EXPECT_FALSE(soul->CanEquip(nullptr, 0));
    }
}
