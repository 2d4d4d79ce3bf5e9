// Costumes: the 56-byte record, its effects, the expiry on the client's tick
// counter and pet costumes.
#include "tests/things/GoodsTestWorld.h"
#include "things/CAvatar.h"
#include "include/things/IAvatar.h"

#include <gtest/gtest.h>

using namespace things_test;

namespace {
// Each test registers this id in a GoodsWorld of its own, packs a record around it with Record and
// lets the world create the costume from those bytes. The id stays the same while subclass and
// place vary, since those two settings select the rules under test.
const DWORD kRobe = 7100;

// Ticks run a thousand times finer than record time: 3600 units of one are 3600000 of the other.
// Neither variable is reset between tests, so a test that depends on one sets it first.
DWORD g_tick = 0;
int g_now = 0;

// The costume reads these clocks while a test runs.
class FakeClocks
{
  public:
    // The lambdas read the globals on each call, so a test can move time after construction.
    // Declare this before the GoodsWorld, so that the world is destroyed while the fake clocks are
    // still in place.
    FakeClocks() : m_saved(CAvatar::s_Clock)
    {
        CAvatar::s_Clock = {[] { return g_tick; }, [] { return g_now; }};
    }
    ~FakeClocks() { CAvatar::s_Clock = m_saved; }

  private:
    CAvatar::Clock m_saved;
};

// Nine 4-byte fields make 36 bytes, and either kind of tail adds 20, which gives 56. Any non-empty
// pet selects the pet tail, even one of all zeros; it may hold at most 20 bytes.
std::vector<unsigned char> Record(DWORD goodsId, int server, int expire, std::vector<int> effects = {},
                                  std::vector<unsigned char> pet = {})
{
    ContextBytes b;
    b.U32(goodsId).U32(static_cast<DWORD>(server)).U32(static_cast<DWORD>(expire)).U32(11).U32(22);
    b.U32(GOODS_FLAG_EQUIPPABLE).U32(33).U32(4).U32(5);
    if (!pet.empty())
    {
        b.bytes.insert(b.bytes.end(), pet.begin(), pet.end());
        b.Zeros(20 - static_cast<int>(pet.size()));
    }
    else
    {
        effects.resize(8);
        for (int id : effects)
            b.U16(id);
        b.U32(0x44332211);
    }
    return b.bytes;
}
} // namespace

TEST(GoodsCostume, RecordMapsOntoTheEquipment)
{
    FakeClocks clocks;
    GoodsWorld world;
    world.config.AddGoods(kRobe, "天衣", 1, 16);
    g_now = 5000;
    // A failing effect leaves its slot empty, without stopping the costume or the effects after
    // it.
    world.FailEffects({62});
    std::vector<unsigned char> record = Record(kRobe, 1000, -1, {61, 62, 0, 64});
    auto* item = dynamic_cast<IEquipment*>(world.Create(false, record));
    ASSERT_NE(item, nullptr);
    IAvatar* avatar = item->GetAvatar();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->GetExpireTime(), -1);
    EXPECT_EQ(avatar->GetAvatarParamA(), 11);
    EXPECT_EQ(avatar->GetAvatarParamB(), 22);
    EXPECT_EQ(item->GetGoodsParam(), 33);
    EXPECT_TRUE(item->TestFlags(GOODS_FLAG_EQUIPPABLE));
    EXPECT_EQ(item->GetEquipLevel(), 0);
    EXPECT_EQ(item->GetNumber(), 1);
    EXPECT_EQ(item->GetPropNum(5), 10);
    // Id 0 marks an unused slot and is not asked for, while the failing 62 is.
    EXPECT_EQ(world.TakeAskedEffects(), (std::vector<int>{61, 62, 64}));
    EXPECT_EQ(world.hub.trace.lines.at(0).text, "无法创建62效果，外装创建失败！");
    EXPECT_EQ(item->GetEffect(0)->GetEffectValue(), 61);
    EXPECT_EQ(item->GetEffect(1), nullptr);
    EXPECT_EQ(item->GetEffect(8), nullptr);
    EXPECT_FALSE(avatar->IsPetAvatar());
    EXPECT_EQ(avatar->GetPetGUID(), nullptr);

    std::vector<unsigned char> written = WrittenContext(item, true, 56, 60);
    std::vector<unsigned char> want = record;
    // 5000 is 0x1388, so bytes 4 and 5 become 0x88 and 0x13. Id 62 is written back although its
    // effect was never made.
    want[4] = 5000 & 0xFF; // the current time, not the server's
    want[5] = 5000 >> 8;
    want[6] = want[7] = 0;
    EXPECT_EQ(written, want);

    // A record of another length: refused, the old effects remade.
    world.FailEffects({});
    EXPECT_FALSE(item->OnSetPublicContext(record.data(), 55));
    EXPECT_EQ(world.TakeAskedEffects(), (std::vector<int>{61, 62, 64}));
    // Only 61 and 64 lived before; with no failure set, the remake brings 62 to life too.
    EXPECT_EQ(world.LiveEffects(), 3);
    world.hub.trace.lines.clear();
    EXPECT_EQ(item->GetPropNum(11), 0);
    EXPECT_EQ(world.Traces(),
              std::vector<std::string>{"error : CAvatar::GetPropNum : Invalid Propertiy ID[ 11 ]!"});
    item->Release();
    EXPECT_EQ(world.LiveEffects(), 0);
}

TEST(GoodsCostume, ExpiryRunsOnTheTickCounter)
{
    FakeClocks clocks;
    GoodsWorld world;
    world.config.AddGoods(kRobe, "天衣", 1, 17);
    struct ExpiryCase
    {
        int server, expire;
        DWORD receipt;
        DWORD later; // ticks after receipt
        int before, after;
    };
    // From 1000 to 4600 leaves 3600 units, so state 2 holds until 3600000 ticks have passed and
    // then turns to 1. Expire 0 and -1 never run out. Receipt 0xFFFFF000 is 4096 ticks short of
    // the wrap, so elapsed time must be an unsigned difference.
    const ExpiryCase kCases[] = {
        {1000, 0, 0, 0xFFFFFFFFu, 2, 2}, {1000, -1, 0, 0xFFFFFFFFu, 2, 2},         {1000, 1000, 0, 0, 1, 1},
        {1000, 4600, 50, 3600000, 2, 1}, {1000, 4600, 0xFFFFF000u, 3600000, 2, 1}, // across the counter's
                                                                                   // wrap
    };
    for (const ExpiryCase& c : kCases)
    {
        SCOPED_TRACE(c.expire);
        // Set before Create, because the countdown starts from the tick at creation.
        g_tick = c.receipt;
        auto* item = dynamic_cast<IEquipment*>(world.Create(true, Record(kRobe, c.server, c.expire)));
        ASSERT_NE(item, nullptr);
        IAvatar* avatar = item->GetAvatar();
        // With later at 0 the first look stays on the receipt tick instead of falling before it.
        g_tick = c.receipt + (c.later ? c.later - 1000 : 0);
        EXPECT_EQ(avatar->GetExpireState(), c.before);
        g_tick = c.receipt + c.later;
        EXPECT_EQ(avatar->GetExpireState(), c.after);
        item->Release();
    }
}

TEST(GoodsCostume, PetCostumeKeepsThePetAndNoEffects)
{
    FakeClocks clocks;
    GoodsWorld world;
    // Place 3 makes this a pet costume; the record has no marker of its own.
    world.config.AddGoods(kRobe, "宠物衣", 1, 16).nPlace[0] = 3;
    std::vector<unsigned char> pet = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    auto* item = dynamic_cast<IEquipment*>(world.Create(false, Record(kRobe, 0, 0, {}, pet)));
    ASSERT_NE(item, nullptr);
    IAvatar* avatar = item->GetAvatar();
    EXPECT_TRUE(avatar->IsPetAvatar());
    EXPECT_TRUE(world.TakeAskedEffects().empty());
    const SGUID* id = avatar->GetPetGUID();
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(reinterpret_cast<const unsigned char*>(id),
                                         reinterpret_cast<const unsigned char*>(id) + 16),
              pet);
    item->Release();

    auto* zero = dynamic_cast<IEquipment*>(
        world.Create(false, Record(kRobe, 0, 0, {}, std::vector<unsigned char>(16))));
    ASSERT_NE(zero, nullptr);
    // Sixteen zero bytes mean no pet, so there is no id to point to.
    EXPECT_EQ(zero->GetAvatar()->GetPetGUID(), nullptr);
    zero->Release();
}

TEST(GoodsCostume, MaleCostumeRefusedForAFemalePlayer)
{
    FakeClocks clocks;
    GoodsWorld world;
    SEQUIPMENT_CONFIG& record = world.config.AddGoods(kRobe, "天衣", 1, 16);
    record.nPlace[0] = 2;
    auto* item = dynamic_cast<IEquipment*>(world.Create(true, Record(kRobe, 0, 0)));
    ASSERT_NE(item, nullptr);
    TestTarget player(THINGCLASS_ACTOR);
    player.props[THINGPROP_SEX] = 2;
    // The place matches in both calls, so the player's sex alone decides.
    EXPECT_FALSE(item->CanEquip(&player, 2));
    EXPECT_EQ(player.tips, std::vector<std::string>{"装备性别错误，天衣装备失败！"});
    player.props[THINGPROP_SEX] = 1;
    EXPECT_TRUE(item->CanEquip(&player, 2));
    item->Release();
}
