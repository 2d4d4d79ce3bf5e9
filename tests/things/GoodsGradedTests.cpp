// Graded equipment, weapon souls and eudemon skills.
#include "tests/things/GoodsTestWorld.h"
#include "things/CEudemonSkill.h"
#include "things/CGradedEquipment.h"
#include "things/CMetasoulManager.h"
#include "things/CSaintWeaponSoul.h"
#include "include/things/IMetasoul.h"

#include <gtest/gtest.h>

using namespace things_test;

namespace {
// Shared by all the tests here except the eudemon skill one, whose result depends on the goods id
// itself. The subclass given to AddGoods picks the class under test: 18 to 22 are graded
// equipment, 15 a plain weapon soul and 23 a saint one.
const DWORD kGoods = 5100;

// Builds the 85-byte equipment context that the three kinds of goods share. The head takes 17
// bytes, then come cur at 17, max at 21, ten 2-byte effect ids at 25, level at 45 and param at 49.
// The tests below patch and read raw bytes at these offsets, so a change of layout has to be
// followed there too.
std::vector<unsigned char> Context(DWORD goodsId, DWORD number, DWORD cur, DWORD max, DWORD level,
                                   DWORD param = 0, int zl = 0, std::vector<int> effects = {},
                                   int metasoulFlags = 0)
{
    return ContextBytes()
        .Head(goodsId, number, GOODS_FLAG_EQUIPPABLE, 0, metasoulFlags)
        .Equipment(cur, max, std::move(effects), level, param, "", 0, 0, zl)
        .bytes;
}

// With four bonuses this is 10 bytes: four 2-byte values and two single bytes. It follows the 85
// bytes of Context, which brings a saint soul's context to 95.
std::vector<unsigned char> SaintBlock(std::vector<int> bonus, int levelBase, int attribute6)
{
    ContextBytes b;
    for (int v : bonus)
        b.U16(v);
    return b.U8(levelBase).U8(attribute6).bytes;
}

std::vector<unsigned char> Join(std::vector<unsigned char> a, const std::vector<unsigned char>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

TEST(GoodsGraded, DisplayNameCarriesTheGradeWord)
{
    const std::pair<int, const char*> kGrades[] = {
        {18, "凡品"}, {19, "中品"}, {20, "上品"}, {21, "极品"}, {22, "至尊"}};
    for (auto [subclass, word] : kGrades)
    {
        // A fresh world for each grade, so the same id can be registered with another subclass and
        // nothing carries over.
        GoodsWorld world;
        world.config.AddGoods(kGoods, "战甲", 1, subclass);
        auto* item = dynamic_cast<IEquipment*>(world.Create(false, Context(kGoods, 1, 0, 0, 0)));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(std::string(item->GetName()), std::string("战甲[") + word + "]");
        EXPECT_STREQ(item->GetStrProp(2), item->GetName());
        EXPECT_TRUE(item->IsGradedEquipment());
        item->Release();
    }
    // A long name is cut to 39 characters.
    GoodsWorld world;
    std::string name(31, 'n');
    world.config.AddGoods(kGoods, name.c_str(), 1, 20);
    IGoods* item = world.Create(true, Context(kGoods, 1, 0, 0, 0));
    ASSERT_NE(item, nullptr);
    // substr counts bytes, so the multi-byte grade word uses up more of the 39 than its two
    // characters suggest.
    EXPECT_EQ(std::string(item->GetName()), (name + "[上品]").substr(0, 39));
    item->Release();
}

TEST(GoodsGraded, ParamHoldsTwoFourBitValues)
{
    GoodsWorld world;
    world.config.AddGoods(kGoods, "战甲", 1, 18);
    // 0xAB3 splits into a low value of 3 and a high value of 0xB; the 0xA above them belongs to
    // neither.
    auto* item = dynamic_cast<CGradedEquipment*>(world.Create(true, Context(kGoods, 1, 0, 0, 0, 0xAB3)));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetEquipParam(), 3);
    EXPECT_EQ(item->GetEquipParamHigh(), 0xB);
    // Each setter keeps four bits of its argument and leaves the other half alone: 0x1F is stored
    // as 0xF, and 0x25 below as 5.
    EXPECT_TRUE(item->SetEquipParamHigh(0x1F));
    EXPECT_EQ(item->GetEquipParamHigh(), 0xF);
    EXPECT_EQ(item->GetEquipParam(), 3);
    EXPECT_TRUE(item->SetEquipParamLow(0x25));
    EXPECT_EQ(item->GetEquipParam(), 5);
    EXPECT_EQ(item->GetEquipParamHigh(), 0xF);
    char buffer[85];
    int length = 85;
    ASSERT_TRUE(item->OnGetPublicContext(buffer, &length));
    DWORD param = 0;
    // The param follows the 4-byte level at 45. High 0xF and low 5 come out as 0xF5, so the 0xA
    // that arrived in the context is not written back.
    memcpy(&param, buffer + 49, 4);
    EXPECT_EQ(param, 0xF5u); // bits 8-31 cleared
    item->Release();
}

namespace {
// One CanEquip call: the target's state, the item's flags and ZL, the place tried, and the
// outcome. A null tip means that the target must receive no message at all.
struct GradedCase
{
    const char* name;
    BOOL advanced;
    DWORD flags;
    int zl, advancement, place;
    BOOL result;
    const char* tip;
};

// The advancement must be above the required level, not equal to it: against 20, a value of 20 is
// refused and 21 passes. ZL 2 replaces that 20 with the 40 set in zlLevels, so 21 is no longer
// enough and 41 is. Each refused row breaks a single condition, which ties its tip to that
// condition.
const GradedCase kGraded[] = {
    {"not advanced", FALSE, 0x200, 0, 99, 1, FALSE, "非进阶角色无法装备！"},
    {"not equippable", TRUE, 0, 0, 99, 1, FALSE, "战甲[至尊]无法装备！"},
    {"advancement equals level", TRUE, 0x200, 0, 20, 1, FALSE, "您等级不够，战甲[至尊]装备失败！"},
    {"advancement above level", TRUE, 0x200, 0, 21, 1, TRUE, nullptr},
    {"ZL 2 level rules", TRUE, 0x200, 2, 21, 1, FALSE, "您等级不够，战甲[至尊]装备失败！"},
    {"above ZL 2 level", TRUE, 0x200, 2, 41, 1, TRUE, nullptr},
    {"wrong place", TRUE, 0x200, 0, 21, 2, FALSE, "装备位置错误，战甲[至尊]装备失败！"},
};
} // namespace

TEST(GoodsGraded, CanEquipNeedsAnAdvancedCharacter)
{
    for (const GradedCase& c : kGraded)
    {
        SCOPED_TRACE(c.name);
        GoodsWorld world;
        SEQUIPMENT_CONFIG& record = world.config.AddGoods(kGoods, "战甲", 1, 22);
        record.Goods.nLevel = 20;
        record.nPlace[0] = 1;
        // The key is the ZL first, then the goods id. Rows with ZL 0 do not use this entry and
        // fall back on nLevel.
        world.config.zlLevels[{2, static_cast<int>(kGoods)}] = 40;
        std::vector<unsigned char> context =
            ContextBytes().Head(kGoods, 1, c.flags, 0, 0).Equipment(0, 0, {}, 0, 0, "", 0, 0, c.zl).bytes;
        auto* item = dynamic_cast<IEquipment*>(world.Create(true, context));
        ASSERT_NE(item, nullptr);
        TestTarget target(THINGCLASS_ACTOR);
        target.advanced = c.advanced;
        target.props[THINGPROP_ADVANCED] = c.advancement;
        EXPECT_EQ(item->CanEquip(&target, c.place), c.result);
        if (c.tip)
            EXPECT_EQ(target.tips, std::vector<std::string>{c.tip});
        else
            EXPECT_TRUE(target.tips.empty());
        TestTarget monster(THINGCLASS_MONSTER);
        // The checks apply to actors only: a monster may equip the item at place 9, which the
        // record does not list, even in the rows where the flag is missing.
        EXPECT_TRUE(item->CanEquip(&monster, 9));
        item->Release();
    }
}

TEST(GoodsGraded, WeaponSoulFollowsItsContext)
{
    struct SoulCase
    {
        DWORD level, max, cur;
        int wantLevel, wantLimit, wantExp;
        int writtenExp; // clamped again, against the limit, on the way out
    };
    // The results fit a clamp that tests the lower bound first. With a limit of -1, reading 50
    // passes the test against 0 and is cut to -1; writing that -1 back fails the test against 0
    // and gives 0. This is why the last row has different values for the held and the written
    // experience. 0xFFFFFFF6 is -10 as a signed number and becomes 0.
    const SoulCase kCases[] = {
        {5, 100, 150, 5, 100, 100, 100},             // experience above the limit
        {50, 40000, 35000, 39, 30000, 30000, 30000}, // level above 39, limit above 30000
        {3, 100, 0xFFFFFFF6u, 3, 100, 0, 0},         // negative experience
        {3, 0xFFFFFFFFu, 50, 3, -1, -1, 0},          // a limit of -1: lo wins over hi
    };
    for (const SoulCase& c : kCases)
    {
        GoodsWorld world;
        world.config.AddGoods(kGoods, "剑魂", 1, 15);
        IGoods* goods = world.Create(true, Context(kGoods, 1234, c.cur, c.max, c.level));
        ASSERT_NE(goods, nullptr);
        IWeaponSoul* soul = dynamic_cast<IEquipment*>(goods)->GetWeaponSoul();
        ASSERT_NE(soul, nullptr);
        EXPECT_EQ(soul->GetLevel(), c.wantLevel);
        EXPECT_EQ(soul->GetMaxExp(), c.wantLimit);
        EXPECT_EQ(soul->GetExp(), c.wantExp);
        // A weapon soul uses the head's number field for its soul param instead of a stack count.
        EXPECT_EQ(soul->GetSoulParam(), 1234);
        EXPECT_FALSE(soul->IsSaint());
        EXPECT_FALSE(soul->IsEffectTop(0));
        EXPECT_EQ(soul->SoulReserved1(1, 2, 3), -1);

        // Written back before the context is read.
        char buffer[85];
        int length = 85;
        ASSERT_TRUE(goods->OnGetPublicContext(buffer, &length));
        int level = 0, max = 0, cur = 0;
        memcpy(&level, buffer + 45, 4);
        // The experience and its limit travel in the cur and max fields of the equipment layout.
        memcpy(&max, buffer + 21, 4);
        memcpy(&cur, buffer + 17, 4);
        EXPECT_EQ(level, c.wantLevel);
        EXPECT_EQ(max, c.wantLimit);
        EXPECT_EQ(cur, c.writtenExp);
        goods->Release();
    }
}

TEST(GoodsGraded, WeaponSoulAttributesAndProperties)
{
    GoodsWorld world;
    world.config.AddGoods(kGoods, "剑魂", 1, 15);
    // The key is the goods id and the soul's level, so this entry serves the level 7 given in the
    // context below.
    world.config.soulLevels[{static_cast<int>(kGoods), 7}] = {60, 70, {1, 2, 3, 4}, 500};
    auto* item = dynamic_cast<IEquipment*>(world.Create(true, Context(kGoods, 1, 1, 2, 7)));
    ASSERT_NE(item, nullptr);
    IWeaponSoul* soul = item->GetWeaponSoul();
    EXPECT_EQ(soul->GetMaxLevel(), 39);
    // Types 1 to 4 come straight from the entry's four values. Type 8 is the maximum level, which
    // for a plain soul is 39 and not the 60 of the entry.
    const int kWant[] = {0, 1, 2, 3, 4, 0, 5, 5, 39, 0};
    for (int type = 0; type < 10; ++type)
        EXPECT_EQ(soul->GetAttribute(type), kWant[type]) << type;
    EXPECT_EQ(item->GetNumber(), 1);
    int cur = 0, max = 0;
    item->GetCurMaxValue(&cur, &max);
    // The context carried cur 1 and max 2, but for a soul these are experience. As durability it
    // reports a fixed 10 of 10, and likewise an equip level of 0 although the soul is at level 7.
    EXPECT_EQ(cur, 10);
    EXPECT_EQ(max, 10);
    EXPECT_EQ(item->GetEquipLevel(), 0);
    EXPECT_EQ(item->GetPropNum(4), 1);
    EXPECT_EQ(item->GetPropNum(5), 10);
    EXPECT_EQ(item->GetPropNum(9), 0);
    world.hub.trace.lines.clear();
    EXPECT_EQ(item->GetPropNum(11), 0);
    EXPECT_EQ(world.Traces(),
              std::vector<std::string>{"error : CWeaponSoul::GetPropNum : Invalid Propertiy ID[ 11 ]!"});
    // No level entry: every attribute 0.
    world.config.soulLevels.clear();
    // The soul looks its entry up on each call, so clearing the table takes effect on an item that
    // already exists.
    EXPECT_EQ(soul->GetAttribute(6), 0);
    item->Release();
}

TEST(GoodsGraded, SaintWeaponSoulCarriesItsBlock)
{
    GoodsWorld world;
    world.config.AddGoods(kGoods, "圣魂", 1, 23);
    // Entry 0 matters while the context is read, because a new soul still holds level 0. A maximum
    // below 6 here would cut the level. Entry 6 then serves the attributes, and entry 3 the short
    // context at the end.
    world.config.soulLevels[{static_cast<int>(kGoods), 0}] = {12, 70, {1, 2, 3, 4}, 500};
    world.config.soulLevels[{static_cast<int>(kGoods), 6}] = {9, 71, {10, 20, 30, 40}, 600};
    world.config.soulLevels[{static_cast<int>(kGoods), 3}] = {9, 71, {10, 20, 30, 40}, 600};
    std::vector<unsigned char> context =
        Join(Context(kGoods, 1, 0, 100, 6), SaintBlock({100, 200, 300, 400}, 2, 8));

    // The level is clamped with the maximum level of the level held before
    // (0: entry 0, maximum 12), so 6 stays.
    IGoods* goods = world.Create(false, context);
    ASSERT_NE(goods, nullptr);
    IWeaponSoul* soul = dynamic_cast<IEquipment*>(goods)->GetWeaponSoul();
    EXPECT_TRUE(soul->IsSaint());
    EXPECT_EQ(soul->GetLevel(), 6);
    EXPECT_EQ(soul->GetMaxLevel(), 9);
    // Types 1 to 4 add the block's bonus to the level entry: 100 + 10 = 110, up to 400 + 40 = 440.
    // Type 6 is the block's last byte, 8. Types 7 and 8 are the entry's 71 and its maximum level,
    // 9.
    const int kWant[] = {0, 110, 220, 330, 440, 5, 8, 71, 9, 0};
    for (int type = 0; type < 10; ++type)
        EXPECT_EQ(soul->GetAttribute(type), kWant[type]) << type;

    std::vector<unsigned char> written = WrittenContext(goods, false, 95, 200);
    ASSERT_EQ(written.size(), 95u);
    EXPECT_EQ(std::vector<unsigned char>(written.begin() + 85, written.end()),
              SaintBlock({100, 200, 300, 400}, 2, 8));
    char buffer[200];
    int length = 200;
    // A saint soul has no private form to write, even with ample room in the buffer.
    EXPECT_FALSE(goods->OnGetPrivateContext(buffer, &length));

    // A context shorter than 95 bytes: the base applies, the block stays, FALSE.
    std::vector<unsigned char> shortContext = Context(kGoods, 1, 0, 100, 3);
    // A FALSE result does not mean that nothing changed: the level has moved from 6 to 3 by the
    // time the missing block is noticed.
    EXPECT_FALSE(goods->OnSetPublicContext(shortContext.data(), 85));
    EXPECT_EQ(soul->GetLevel(), 3);
    EXPECT_EQ(soul->GetAttribute(6), 8);
    goods->Release();
}

TEST(GoodsGraded, SaintMetasoulFollowsTheBlock)
{
    GoodsWorld world;
    world.config.AddGoods(kGoods, "圣魂", 1, 23);
    std::vector<unsigned char> soulContext = ContextBytes().Metasoul(4242).bytes;
    // The order is fixed: 85 bytes of equipment, the 10-byte block, then the metasoul. The flag 1
    // in the head announces that last part.
    std::vector<unsigned char> context =
        Join(Join(Context(kGoods, 1, 0, 0, 0, 0, 0, {}, 1), SaintBlock({1, 2, 3, 4}, 0, 5)), soulContext);
    IGoods* goods = world.Create(false, context);
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(goods->GetMetasoul(), nullptr);
    char buffer[200];
    int length = 200;
    ASSERT_TRUE(goods->OnGetPublicContext(buffer, &length));
    // 85 + 10 + 54 bytes of metasoul make 149.
    EXPECT_EQ(length, 149);
    EXPECT_EQ(std::vector<unsigned char>(buffer + 85, buffer + 95), SaintBlock({1, 2, 3, 4}, 0, 5));
    EXPECT_EQ(std::vector<unsigned char>(buffer + 95, buffer + 149), soulContext);
    goods->Release();
    // Releasing the goods must also give up the metasoul, or the global manager would carry it
    // into later tests.
    EXPECT_EQ(g_MetasoulManager.Count(), 0u);
}

TEST(GoodsGraded, SaintEffectOnTopOfItsType)
{
    GoodsWorld world;
    world.config.AddGoods(kGoods, "圣魂", 1, 23);
    // An effect is on top when its second number reaches the third: 3 of 3 for 301, but only 2 of
    // 3 for 302. 303 is left out on purpose to cover an id without a record.
    world.config.soulEffects[301] = {1, 3, 3};
    world.config.soulEffects[302] = {1, 2, 3};
    std::vector<unsigned char> context =
        Join(Context(kGoods, 1, 0, 0, 0, 0, 0, {301, 302, 303}), SaintBlock({}, 0, 5));
    // The empty bonus list gives a 2-byte block and 87 bytes in all; zeros fill the context up to
    // the 95 that a saint soul needs.
    context.resize(95);
    IGoods* goods = world.Create(false, context);
    ASSERT_NE(goods, nullptr);
    IWeaponSoul* soul = dynamic_cast<IEquipment*>(goods)->GetWeaponSoul();
    EXPECT_TRUE(soul->IsEffectTop(0));
    EXPECT_FALSE(soul->IsEffectTop(1));
    EXPECT_FALSE(soul->IsEffectTop(2)); // no index record
    EXPECT_FALSE(soul->IsEffectTop(3)); // no effect
    goods->Release();
}

TEST(GoodsGraded, EudemonSkillKeepsItsRecord)
{
    // 10207 is the last of these ids to report cur and max from its context; 10208 shows the fixed
    // 10 instead.
    for (DWORD goodsId : {10204u, 10207u, 10208u})
    {
        GoodsWorld world;
        world.config.AddGoods(goodsId, "技能书", 1, 24);
        std::vector<unsigned char> context = Context(goodsId, 5, 33, 44, 3);
        // The skill's 14 bytes start at 53, right after the param. Distinct values make a shifted
        // or shortened copy show up.
        for (int i = 0; i < 14; ++i)
            context[static_cast<size_t>(53 + i)] = static_cast<unsigned char>(0xA0 + i);
        // Both creators take the private form.
        auto* item = dynamic_cast<IEquipment*>(world.Create(false, context));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(world.TakeAskedEffects().empty());
        bool own = goodsId <= 10207;
        EXPECT_EQ(item->GetPropNum(5), own ? 33 : 10);
        EXPECT_EQ(item->GetPropNum(6), own ? 44 : 10);
        EXPECT_EQ(item->GetPropNum(4), 1);
        // The context says number 5 and level 3, but a skill answers 1 and 0 whatever it was sent.
        EXPECT_EQ(item->GetNumber(), 1);
        EXPECT_EQ(item->GetEquipLevel(), 0);
        EXPECT_EQ(item->GetEquipParam(), 0);
        const auto* skill = static_cast<const unsigned char*>(item->GetEudemonSkillData());
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(std::vector<unsigned char>(skill, skill + 14),
                  std::vector<unsigned char>(context.begin() + 53, context.begin() + 67));
        world.hub.trace.lines.clear();
        EXPECT_EQ(item->GetPropNum(9), 0);
        EXPECT_EQ(world.Traces(),
                  std::vector<std::string>{"error : CEudemonSkill::GetPropNum : Invalid Propertiy ID[ 9 ]!"});
        item->Release();
    }
}
