// Medicaments, valuables and warrants.
#include "tests/things/GoodsTestWorld.h"
#include "outside/Bellvar/IEventServer.h"
#include "things/CMetasoulManager.h"
#include "include/things/IMedicament.h"
#include "include/things/IMetasoul.h"
#include "include/things/IWarrant.h"

#include <gtest/gtest.h>

using namespace things_test;

namespace {
// The one id behind all the tests here. The goods class passed to AddGoods decides what is created
// from it: 2 a medicament, 3 a warrant, 4 valuables. The byte builders below are shared across
// these classes, and each test creates goods from such bytes, reads them back and releases them.
const DWORD kPotion = 6100;

// After the 17-byte head come 20 bytes from 0x10 to 0x23, then a 4-byte value at 37, which makes
// 41. From there on each byte equals its own offset, so a wrong field position shows in the value
// read. The final resize cuts the result for sizes below 41; valuables use it at 37, the head and
// the 20 bytes alone.
std::vector<unsigned char> Medicament(DWORD goodsId, int size)
{
    ContextBytes b;
    b.Head(goodsId, 12, 0x4, 8, 0);
    for (int i = 0; i < 20; ++i)
        b.U8(0x10 + i);
    b.U32(0xDEADBEEF);
    for (int i = 41; i < size; ++i)
        b.U8(i);
    b.bytes.resize(static_cast<size_t>(size));
    return b.bytes;
}

// The 17-byte head and ten 2-byte effect ids make 37 bytes. Missing ids are filled with 0, and a
// metasoul, if flagged, has to be appended by the caller.
std::vector<unsigned char> Warrant(DWORD goodsId, std::vector<int> effects, int metasoulFlags)
{
    ContextBytes b;
    b.Head(goodsId, 1, 0, 0, metasoulFlags);
    effects.resize(10);
    for (int id : effects)
        b.U16(id);
    return b.bytes;
}

// The context operations' length rules, per class.
struct LengthCase
{
    int subclass; // medicament subclass
    int length;
    bool accepted;
};
} // namespace

TEST(GoodsMedicament, ContextsOfTheExactLengthOnly)
{
    // Subclass 14 carries a further 35-byte block, so it needs 76 where the others need 41. The
    // length that suits one subclass is refused by the other, and one byte more or less fails as
    // well.
    const LengthCase kCases[] = {{0, 40, false},  {0, 41, true},   {0, 42, false},
                                 {11, 41, true},  {11, 76, false}, {14, 41, false},
                                 {14, 75, false}, {14, 76, true},  {14, 77, false}};
    for (const LengthCase& c : kCases)
    {
        SCOPED_TRACE(std::to_string(c.subclass) + ":" + std::to_string(c.length));
        GoodsWorld world;
        world.config.AddGoods(kPotion, "金疮药", 2, c.subclass);
        // A medicament follows the same length rule in its private and public forms, unlike
        // valuables and warrants below.
        for (bool isPrivate : {true, false})
        {
            IGoods* goods = world.Create(isPrivate, Medicament(kPotion, c.length));
            EXPECT_EQ(goods != nullptr, c.accepted);
            if (goods)
                goods->Release();
        }
    }
}

TEST(GoodsMedicament, MedicamentReadsBack)
{
    GoodsWorld world;
    world.config.AddGoods(kPotion, "金疮药", 2, 11);
    std::vector<unsigned char> context = Medicament(kPotion, 41);
    // Offsets 25 and 26 lie inside the 20 extra bytes; subclass 11 reads its kind and its switch
    // from there.
    context[25] = 7;
    context[26] = 1;
    auto* potion = dynamic_cast<IMedicament*>(world.Create(false, context));
    ASSERT_NE(potion, nullptr);
    EXPECT_STREQ(potion->GetName(), "金疮药");
    EXPECT_EQ(potion->GetNumber(), 12);
    EXPECT_EQ(potion->GetGoodsParam(), 8);
    EXPECT_TRUE(potion->TestFlags(4));
    EXPECT_EQ(potion->GetPropNum(4), 12);
    int length = 0;
    const auto* data = static_cast<const unsigned char*>(potion->GetExtraData(&length));
    EXPECT_EQ(length, 20);
    EXPECT_EQ(std::vector<unsigned char>(data, data + 20),
              std::vector<unsigned char>(context.begin() + 17, context.begin() + 37));
    IMedicamentSub11* sub = potion->GetMedicamentExt();
    ASSERT_NE(sub, nullptr);
    // Bytes 17 to 20 are 0x10, 0x11, 0x12 and 0x13, and the lowest comes first, hence 0x13121110.
    EXPECT_EQ(sub->GetValueA(), 0x13121110u);
    EXPECT_EQ(sub->GetValueB(), 0x17161514u);
    EXPECT_EQ(sub->GetKind(), 7);
    EXPECT_TRUE(sub->IsSwitchOn());
    context[26] = 2;
    ASSERT_TRUE(potion->OnSetPublicContext(context.data(), 41));
    // Only the value 1 switches it on; 2 does not. The pointer fetched earlier sees the new
    // context, so it reads the potion's current bytes.
    EXPECT_FALSE(sub->IsSwitchOn());

    EXPECT_EQ(potion->GetMetasoul(), nullptr);
    const int id = 5;
    EXPECT_FALSE(potion->SetMetasoulID(&id));
    // The number asked for has to match the goods class, 2 here. 5 is the block of subclass 14, so
    // this subclass 11 potion has none.
    EXPECT_EQ(potion->QueryGoodsInterface(2), static_cast<IGoods*>(potion));
    EXPECT_EQ(potion->QueryGoodsInterface(5), nullptr);
    EXPECT_EQ(potion->QueryGoodsInterface(1), nullptr);

    // The whole context returns unchanged, including the 4 bytes at 37 that no getter here shows.
    // A buffer of exactly 41 bytes is enough.
    EXPECT_EQ(WrittenContext(potion, false, 41, 41), context);
    unsigned char buffer[60];
    int size = 41;
    EXPECT_FALSE(potion->OnGetPrivateContext(buffer, &size));

    world.hub.trace.lines.clear();
    EXPECT_EQ(potion->GetPropNum(5), 0);
    EXPECT_STREQ(potion->GetStrProp(2), "金疮药");
    EXPECT_STREQ(potion->GetStrProp(3), "");
    EXPECT_EQ(world.Traces(),
              (std::vector<std::string>{"error : CMedicament::GetPropNum : Invalid Propertiy ID[ 5 ]!",
                                        "error : CMedicament::GetStrProp : Invalid Propertiy ID[ 3 ]!"}));
    potion->Release();

    // The same id now stands for subclass 0, which reads the same 41 bytes but offers no
    // extension.
    world.config.AddGoods(kPotion, "金疮药", 2, 0);
    auto* plain = dynamic_cast<IMedicament*>(world.Create(true, Medicament(kPotion, 41)));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetMedicamentExt(), nullptr);
    plain->Release();
}

TEST(GoodsMedicament, Subclass14BlockAccessors)
{
    GoodsWorld world;
    world.config.AddGoods(kPotion, "灵药", 2, 14);
    std::vector<unsigned char> context = Medicament(kPotion, 76);
    IGoods* goods = world.Create(false, context);
    ASSERT_NE(goods, nullptr);
    // The pointer stays tied to the goods: what the setters change through it appears when the
    // goods writes its context.
    auto* block = static_cast<IMedicamentSub14*>(goods->QueryGoodsInterface(5));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(goods->QueryGoodsInterface(2), static_cast<IGoods*>(goods));
    // Bytes 41.. are 41, 42, ...: a is 0x2A29 and so on.
    EXPECT_EQ(block->GetA(), 0x2A29);
    EXPECT_EQ(block->GetB(), 0x2C2B);
    EXPECT_EQ(block->GetC(), 45);
    EXPECT_EQ(block->GetD(), 0x2F2E);
    EXPECT_EQ(block->GetE(), 0x33323130u);
    EXPECT_EQ(block->GetF(0), 0x37363534u);
    EXPECT_EQ(block->GetF(2), 0x3F3E3D3Cu);
    EXPECT_EQ(block->GetI(), 0x4B4A4948u);
    // F has indexes 0 to 2; reading outside them gives 0.
    EXPECT_EQ(block->GetF(3), 0u);
    EXPECT_EQ(block->GetF(-1), 0u);

    block->SetA(1);
    block->SetB(2);
    block->SetC(3);
    block->SetD(4);
    block->SetE(5);
    block->SetI(6);
    // The value comes first and the index second, so this stores 7 in F(1). The two calls after it
    // use indexes outside 0 to 2 and must change nothing.
    block->SetF(7, 1);
    block->SetF(99, -1);
    block->SetF(99, 3);
    block->SetG(8);
    block->SetH(9);
    std::vector<unsigned char> written = WrittenContext(goods, false, 76, 80);
    ASSERT_EQ(written.size(), 76u);
    // F(0) and F(2) still hold their original bytes, which shows that the store of 7 touched only
    // the middle one.
    std::vector<unsigned char> want = ContextBytes()
                                          .U16(1)
                                          .U16(2)
                                          .U8(3)
                                          .U16(4)
                                          .U32(5)
                                          .U32(0x37363534u)
                                          .U32(7)
                                          .U32(0x3F3E3D3Cu)
                                          .U32(8)
                                          .U32(9)
                                          .U32(6)
                                          .bytes;
    EXPECT_EQ(std::vector<unsigned char>(written.begin() + 41, written.end()), want);
    goods->Release();
}

TEST(GoodsMedicament, ValuablesKeepOnlyTheHead)
{
    GoodsWorld world;
    world.config.AddGoods(kPotion, "金锭", 4, 0);
    std::vector<unsigned char> privateContext = Medicament(kPotion, 37);
    // The private form must be exactly 37 bytes. 17 is listed because it is right for the public
    // form and must still be refused here. For 38, resize adds a zero byte at the end.
    for (int length : {16, 17, 36, 38})
    {
        std::vector<unsigned char> cut = privateContext;
        cut.resize(static_cast<size_t>(length));
        IGoods* goods = world.Create(true, cut);
        EXPECT_EQ(goods, nullptr) << length;
    }
    IGoods* goods = world.Create(true, privateContext);
    ASSERT_NE(goods, nullptr);
    EXPECT_STREQ(goods->GetName(), "金锭");
    EXPECT_EQ(goods->GetNumber(), 12);
    EXPECT_EQ(goods->GetThingClassInfo()->IsValuables(), TRUE);
    EXPECT_EQ(goods->QueryGoodsInterface(4), static_cast<IGoods*>(goods));
    EXPECT_EQ(goods->QueryGoodsInterface(2), nullptr);
    std::vector<unsigned char> head(privateContext.begin(), privateContext.begin() + 17);
    // The other way round for the public form: 37 bytes are refused, and only the 17-byte head is
    // taken.
    EXPECT_FALSE(goods->OnSetPublicContext(privateContext.data(), 37));
    EXPECT_TRUE(goods->OnSetPublicContext(head.data(), 17));
    // The 20 bytes after the head in the private context are not written out again.
    EXPECT_EQ(WrittenContext(goods, false, 17, 40), head);
    world.hub.trace.lines.clear();
    EXPECT_EQ(goods->GetPropNum(7), 0);
    EXPECT_EQ(world.Traces(),
              std::vector<std::string>{"error : CValuables::GetPropNum : Invalid Propertiy ID[ 7 ]!"});
    goods->Release();
}

TEST(GoodsMedicament, WarrantEffectsAndMetasoul)
{
    GoodsWorld world;
    world.config.AddGoods(kPotion, "令牌", 3, 0);
    // Stays in force for both warrants below, though only the public context asks for effects.
    world.FailEffects({22});
    auto* plain = dynamic_cast<IWarrant*>(world.Create(true, Warrant(kPotion, {21, 22}, 0)));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetEffect(0), nullptr); // a private context makes none
    plain->Release();

    std::vector<unsigned char> context = Warrant(kPotion, {21, 22, 23}, 1);
    std::vector<unsigned char> soul = ContextBytes().Metasoul(8080, {31}).bytes;
    context.insert(context.end(), soul.begin(), soul.end());
    world.hub.trace.lines.clear();
    auto* warrant = dynamic_cast<IWarrant*>(world.Create(false, context));
    ASSERT_NE(warrant, nullptr);
    // Entered by hand, so that the release at the end has an entry to take out of the table.
    world.world.table.Add(warrant);
    EXPECT_EQ(world.hub.trace.lines.at(0).text, "无法创建22效果，装备创建失败！");
    EXPECT_EQ(warrant->GetEffect(0)->GetEffectValue(), 21);
    // The failed effect keeps its slot, so 23 stays at index 2 instead of moving up.
    EXPECT_EQ(warrant->GetEffect(1), nullptr);
    EXPECT_EQ(warrant->GetEffect(2)->GetEffectValue(), 23);
    EXPECT_EQ(warrant->GetEffect(10), nullptr);
    ASSERT_NE(warrant->GetMetasoul(), nullptr);
    EXPECT_EQ(warrant->QueryGoodsInterface(3), static_cast<IGoods*>(warrant));
    EXPECT_TRUE(warrant->GetThingClassInfo()->IsWarrant());

    std::vector<unsigned char> written = WrittenContext(warrant, false, 91, 100);
    // 37 bytes of warrant and 54 of metasoul.
    ASSERT_EQ(written.size(), 91u);
    // Byte 16 closes the head and holds the metasoul flags; bit 0 says that a metasoul follows.
    EXPECT_EQ(written[16] & 1, 1);
    EXPECT_EQ(std::vector<unsigned char>(written.begin() + 37, written.end()), soul);

    // Bit 1 means nothing to a warrant.
    std::vector<unsigned char> drop = Warrant(kPotion, {}, 2);
    // With bit 0 clear the metasoul held so far stays. The ten empty ids do replace the warrant's
    // own effects, which leaves only the gem's effect alive.
    EXPECT_TRUE(warrant->OnSetPublicContext(drop.data(), 37));
    EXPECT_NE(warrant->GetMetasoul(), nullptr);
    EXPECT_EQ(world.LiveEffects(), 1); // the metasoul's gem

    // Kept for the address alone: after Release the pointer serves as a value to search for and
    // must not be followed.
    IThing* self = warrant;
    warrant->Release();
    EXPECT_EQ(g_MetasoulManager.Count(), 0u);
    EXPECT_EQ(world.LiveEffects(), 0);
    EXPECT_TRUE(world.world.table.things.empty());
    EXPECT_EQ(world.SubscriptionsNaming(self), 0);
}

TEST(GoodsMedicament, ReleaseAnnouncesItselfAndTakesTheWarrantsEffects)
{
    struct Case
    {
        const char* name;
        int goodsClass;
        std::vector<unsigned char> context;
        // The failing list is empty in this test, so each non-zero id in the context counts as one
        // living effect.
        int effects; // made by the public context
    } const cases[] = {
        {"medicament", 2, Medicament(kPotion, 41), 0},
        {"warrant", 3, Warrant(kPotion, {21, 22, 23}, 0), 3},
    };
    for (const Case& c : cases)
    {
        GoodsWorld world;
        world.config.AddGoods(kPotion, c.name, c.goodsClass, 0);
        IGoods* goods = world.Create(false, c.context);
        ASSERT_NE(goods, nullptr) << c.name;
        EXPECT_EQ(world.LiveEffects(), c.effects) << c.name;
        EventListener listener;
        IEventServer* server = world.hub.m_pEventServer;
        // The null source hears the message from any goods, and the checks below then tell by
        // address which goods sent it. Listening starts after the creation, so only the release is
        // recorded.
        listener.Listen(server, 0x4041, EVENT_SRC_GOODS, nullptr);
        IThing* self = goods;
        goods->Release();
        // One release is heard twice, and the first message already names the goods as its source.
        ASSERT_EQ(listener.heard.size(), 2u) << c.name;
        EXPECT_EQ(listener.heard[0].message, 0x4041) << c.name;
        EXPECT_EQ(listener.heard[0].source, static_cast<void*>(self)) << c.name;
        EXPECT_EQ(world.LiveEffects(), 0) << c.name;
        // The listener is destroyed before the world, so it has to leave all three lists while
        // both still exist.
        server->UnsubscribeVote(&listener, 0x4041, EVENT_SRC_GOODS, nullptr);
        server->UnsubscribeAction(&listener, 0x4041, EVENT_SRC_GOODS, nullptr);
        server->UnsubscribeResponse(&listener, 0x4041, EVENT_SRC_GOODS, nullptr);
    }
}

TEST(GoodsMedicament, WarrantContextRules)
{
    GoodsWorld world;
    world.config.AddGoods(kPotion, "令牌", 3, 0);
    std::vector<unsigned char> context = Warrant(kPotion, {}, 0);
    // The private form of a warrant is exactly 37 bytes.
    for (int length : {36, 38})
    {
        std::vector<unsigned char> cut = context;
        cut.resize(static_cast<size_t>(length));
        EXPECT_EQ(world.Create(true, cut), nullptr) << length;
    }
    // The public form takes 37 and more; a metasoul id 0 makes it fail.
    std::vector<unsigned char> withSoul = Warrant(kPotion, {}, 1);
    std::vector<unsigned char> zeroSoul = ContextBytes().Metasoul(0).bytes;
    withSoul.insert(withSoul.end(), zeroSoul.begin(), zeroSoul.end());
    EXPECT_EQ(world.Create(false, withSoul), nullptr);
    // Announced but not carried: taken without it.
    withSoul.resize(60);
    // 60 bytes leave 23 after the warrant's 37, too few for the 54 of a metasoul. The same id 0
    // that failed above is therefore not read, and the creation succeeds.
    IGoods* goods = world.Create(false, withSoul);
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->GetMetasoul(), nullptr);
    goods->Release();

    // Built with false, this world cannot create a warrant even from a well-formed 37-byte
    // context.
    GoodsWorld bare(false);
    bare.config.AddGoods(kPotion, "令牌", 3, 0);
    EXPECT_EQ(bare.Create(false, context), nullptr);
}
