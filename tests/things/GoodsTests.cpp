// Goods creation by goods class and subclass, the common goods machinery and
// plain equipment: contexts, effects, metasoul attachment, properties, the
// equip rule, the inscription and release.
#include "outside/Bellvar/IEventServer.h"
#include "tests/things/GoodsTestWorld.h"
#include "things/CAvatar.h"
#include "things/CEquipment.h"
#include "things/CEudemonSkill.h"
#include "things/CGradedEquipment.h"
#include "things/CMedicamentSub11.h"
#include "things/CMedicamentSub14.h"
#include "things/CMetasoulManager.h"
#include "things/CSaintWeaponSoul.h"
#include "things/CValuables.h"
#include "things/CWarrant.h"
#include "include/things/IMetasoul.h"

#include <gtest/gtest.h>

#include <functional>

using namespace things_test;

namespace {
const DWORD kSword = 3001;

// An equipment context of 85 bytes: a head of 17 and an equipment part of 68. The fixed values are
// a number of 7, a goods parameter of 99, a current and maximum value of 30 and 50, and an
// equipment parameter of 0x21, with no inscription. metasoulFlags lands in byte 16, the last of
// the head.
std::vector<unsigned char> EquipmentContext(DWORD goodsId, std::vector<int> effects = {},
                                            int metasoulFlags = 0, DWORD flags = GOODS_FLAG_EQUIPPABLE,
                                            DWORD level = 0)
{
    return ContextBytes()
        .Head(goodsId, 7, flags, 99, metasoulFlags)
        .Equipment(30, 50, std::move(effects), level, 0x21, "", 0, 0, 2, 6)
        .bytes;
}

// The first vector is taken by value and extended, so the caller's stays as it was. Used to put a
// metasoul of 54 bytes behind the 85 of an equipment context, 139 in all.
std::vector<unsigned char> Join(std::vector<unsigned char> a, const std::vector<unsigned char>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One goods class and subclass and what the factory has to make of it.
struct DispatchCase
{
    int goodsClass;
    int subclass;
    // Size of the whole context, head included; the test builds exactly this many bytes.
    int contextSize;
    const char* kind; // what is made; null: nothing
    DWORD flag;       // the descriptor's kind flag
};

// The subclass rows of class 1 sit at the edges of each range: 15, 16 and 17, 18 and 22, 23, 24
// and 25, then 26, which is plain equipment again like 0. Classes 5 and 0 make nothing even with a
// context long enough for equipment.
const DispatchCase kDispatch[] = {
    {1, 0, 85, "equipment", CThingClassInfo::EQUIPMENT},
    {1, 15, 85, "weapon soul", CThingClassInfo::EQUIPMENT},
    {1, 16, 56, "costume", CThingClassInfo::EQUIPMENT},
    {1, 17, 56, "costume", CThingClassInfo::EQUIPMENT},
    {1, 18, 85, "graded", CThingClassInfo::EQUIPMENT},
    {1, 22, 85, "graded", CThingClassInfo::EQUIPMENT},
    {1, 23, 95, "saint", CThingClassInfo::EQUIPMENT},
    {1, 24, 85, "eudemon", CThingClassInfo::EQUIPMENT},
    {1, 25, 85, "eudemon", CThingClassInfo::EQUIPMENT},
    {1, 26, 85, "equipment", CThingClassInfo::EQUIPMENT},
    {2, 0, 41, "medicament", CThingClassInfo::MEDICAMENT},
    {2, 11, 41, "sub11", CThingClassInfo::MEDICAMENT},
    {2, 14, 76, "sub14", CThingClassInfo::MEDICAMENT},
    {3, 0, 37, "warrant", CThingClassInfo::WARRANT},
    {4, 0, 17, "valuables", CThingClassInfo::VALUABLES},
    {5, 0, 85, nullptr, 0},
    {0, 0, 85, nullptr, 0},
};

// The order of the casts matters. A dynamic_cast also succeeds for a base class, so a general kind
// asked first would hide the kinds derived from it; CEquipment therefore follows the special
// equipment classes, and CMedicament its two special subclasses. A new derived kind has to go
// above its base.
std::string KindOf(IGoods* goods)
{
    if (dynamic_cast<CAvatar*>(goods))
        return "costume";
    if (dynamic_cast<CSaintWeaponSoul*>(goods))
        return "saint";
    if (dynamic_cast<CWeaponSoul*>(goods))
        return "weapon soul";
    if (dynamic_cast<CGradedEquipment*>(goods))
        return "graded";
    if (dynamic_cast<CEudemonSkill*>(goods))
        return "eudemon";
    if (dynamic_cast<CEquipment*>(goods))
        return "equipment";
    if (dynamic_cast<CMedicamentSub11*>(goods))
        return "sub11";
    if (dynamic_cast<CMedicamentSub14*>(goods))
        return "sub14";
    if (dynamic_cast<CMedicament*>(goods))
        return "medicament";
    if (dynamic_cast<CWarrant*>(goods))
        return "warrant";
    if (dynamic_cast<CValuables*>(goods))
        return "valuables";
    // No row of the table has this kind, so an object of an unlisted class, or a null pointer,
    // fails the comparison.
    return "?";
}
} // namespace

// Makes each of the 17 rows from a private and from a public context, 34 attempts in all, and
// checks the concrete class, the descriptor and the identity of what comes out.
TEST(Goods, TheGoodsRecordPicksTheClassFromBothContexts)
{
    GoodsWorld world;
    for (const DispatchCase& c : kDispatch)
    {
        SCOPED_TRACE(std::to_string(c.goodsClass) + "/" + std::to_string(c.subclass));
        // The same id is registered anew for every row; since AddGoods zeroes the old record, only
        // the class and subclass of this row count.
        world.config.AddGoods(500, "物品", c.goodsClass, c.subclass);
        for (bool isPrivate : {true, false})
        {
            int size = c.contextSize;
            // Valuables are the one kind here whose two contexts differ in length: the public one
            // is the bare head of 17 bytes, the private one has 37.
            if (c.goodsClass == 4 && isPrivate)
                size = 37;
            // The head takes 17 bytes, so the zeros fill the rest: 68 for equipment, 24 for a
            // medicament, none for valuables in public.
            std::vector<unsigned char> context = ContextBytes().Head(500, 3, 0, 0, 0).Zeros(size - 17).bytes;
            IGoods* goods = world.Create(isPrivate, context);
            if (!c.kind)
            {
                EXPECT_EQ(goods, nullptr);
                continue;
            }
            ASSERT_NE(goods, nullptr) << (isPrivate ? "private" : "public");
            EXPECT_EQ(KindOf(goods), c.kind);
            IThingClass* info = goods->GetThingClassInfo();
            EXPECT_EQ(info->GetThingClassID(), THINGCLASS_GOODS);
            // The descriptor's value carries the class bits together with the kind flags; masking
            // the class bits away leaves the kind flag alone to compare.
            EXPECT_EQ(info->GetValue() & ~CThingClassInfo::CLASS_MASK, c.flag);
            EXPECT_EQ(goods->GetGoodsID(), 500u);
            EXPECT_EQ(goods->GetUID(), (THING_UID{0x100, 0x40000}));
            goods->Release();
        }
    }
}

TEST(Goods, ShortContextsAndUnknownGoodsMakeNothing)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    std::vector<unsigned char> context = EquipmentContext(kSword);
    // The lengths sit at the edges: 16 is one byte short of the head, 17 is the head alone, and 84
    // is one byte short of the full equipment context.
    for (int length : {0, 4, 16, 17, 84})
    {
        SCOPED_TRACE(length);
        std::vector<unsigned char> cut(context.begin(), context.begin() + length);
        EXPECT_EQ(world.Create(false, cut), nullptr);
        EXPECT_EQ(world.Create(true, cut), nullptr);
    }
    // The configuration answers an unknown id with its zeroed record, so goods 4444 has class 0,
    // for which nothing is made.
    EXPECT_EQ(world.Create(false, EquipmentContext(4444)), nullptr);
    EXPECT_TRUE(world.world.table.things.empty());
    EXPECT_EQ(world.LiveEffects(), 0);
}

TEST(Goods, MissingGoodsRecordAtTheCreationStepIsTraced)
{
    GoodsWorld world;
    // The dispatch finds the record, the creation step does not: a record
    // whose own goods id is 0 counts as missing.
    world.config.AddGoods(kSword, "长剑", 1, 0).Goods.nGoodsID = 0;
    // The record is still found under the key 3001 with class 1, so the dispatch goes ahead; only
    // the id inside it is 0.
    world.config.equipment[kSword].Goods.nGoodsClass = 1;
    EXPECT_EQ(world.Create(true, EquipmentContext(kSword)), nullptr);
    std::vector<std::string> traces = world.Traces();
    ASSERT_FALSE(traces.empty());
    // The trace text ends with the goods id of the context, 3001, and not with the 0 of the
    // record.
    EXPECT_EQ(traces[0], "无法取得物品信息，创建物品失败！3001");
    // Released again; never added to the table, so its removal fails.
    ASSERT_GE(traces.size(), 2u);
    EXPECT_EQ(traces[1], "从ThingTable中清除失败！");
}

// Follows one item through creation, a refused message, a response, a subscription of its own and
// release, counting what a listener hears at each stage.
TEST(Goods, MessagesGoToTheEventServerWithTheItemAsSource)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    EventListener listener;
    IEventServer* server = world.hub.m_pEventServer;
    ASSERT_NE(server, nullptr);
    // A null source names no particular item, which lets the listener be in place before the item
    // exists and so hear its creation message.
    listener.Listen(server, 0x4037, EVENT_SRC_GOODS, nullptr);
    listener.Listen(server, 0x4041, EVENT_SRC_GOODS, nullptr);
    listener.Listen(server, 0x107F, EVENT_SRC_GOODS, nullptr);

    IGoods* goods = world.Create(false, EquipmentContext(kSword));
    ASSERT_NE(goods, nullptr);
    // Events carry the source as an IThing address. Converting to IThing may change the pointer's
    // value, so comparisons use this one and not goods.
    IThing* self = goods;
    ASSERT_EQ(listener.heard.size(), 2u); // vote and action of the factory's 0x4037
    EXPECT_EQ(listener.heard[0].message, 0x4037);
    EXPECT_EQ(listener.heard[0].source, self);
    EXPECT_EQ(listener.heard[1].length, 85);

    listener.heard.clear();
    // The listener now votes no; OnMessage has to return FALSE and stop before the action.
    listener.answer = FALSE;
    const char data[3] = {1, 2, 3};
    EXPECT_FALSE(goods->OnMessage(0x107F, data, 3));
    ASSERT_EQ(listener.heard.size(), 1u); // refused: no action
    EXPECT_EQ(listener.heard[0].kind, BELLVAR_VOTE);
    // The vote receives the caller's own pointer, not a copy of the bytes.
    EXPECT_EQ(listener.heard[0].data, data);
    listener.answer = TRUE;

    listener.heard.clear();
    // A response has neither vote nor action, so a single entry is heard.
    goods->FireResponse(0x107F, data, 3);
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].kind, BELLVAR_RESPONSE);

    // Subscriptions through the item name the item; unsubscribing undoes them.
    EXPECT_TRUE(goods->SubscribeAction(0x107F, &listener, "Test::Goods"));
    EXPECT_EQ(world.SubscriptionsNaming(self), 1);
    EXPECT_TRUE(goods->UnsubscribeAction(0x107F, &listener));
    EXPECT_EQ(world.SubscriptionsNaming(self), 0);

    listener.heard.clear();
    goods->Release();
    // Release announces itself with 0x4041, heard as a vote and an action, just as creation was
    // with 0x4037.
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard[0].message, 0x4041);
    EXPECT_EQ(world.SubscriptionsNaming(self), 0);
    // The listener is a local declared after the world and is destroyed before it, so its
    // subscriptions come off here while both it and the server exist. Each message is removed in
    // all three kinds.
    for (WORD m : {0x4037, 0x4041, 0x107F})
    {
        server->UnsubscribeVote(&listener, m, EVENT_SRC_GOODS, nullptr);
        server->UnsubscribeAction(&listener, m, EVENT_SRC_GOODS, nullptr);
        server->UnsubscribeResponse(&listener, m, EVENT_SRC_GOODS, nullptr);
    }
}

TEST(Goods, CommonMachineryHasNoPlaceNoViewAndVisitsAsGoods)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    IGoods* goods = world.Create(true, EquipmentContext(kSword), 0x10, 0x00041234);
    ASSERT_NE(goods, nullptr);
    // The class id is 4, the same number that stands in the upper 16 bits of the high uid word
    // used here, 0x00041234.
    EXPECT_EQ(goods->GetThingClassID(), 4);
    goods->SetLoc(0x00050006);
    // Starts at a value other than 0, so a location left unwritten would show up as 77.
    DWORD loc = 77;
    EXPECT_EQ(*goods->GetLoc(&loc), 0u);
    EXPECT_EQ(goods->GetMapItemView(), nullptr);
    EXPECT_FALSE(goods->Command(1, 2, 3));
    int length = 200;
    char buffer[200];
    // Refused although 200 bytes are more than the 85 this item was made from, so the refusal has
    // nothing to do with room.
    EXPECT_FALSE(goods->OnGetPrivateContext(buffer, &length));

    struct Visitor final : IThingVisitor
    {
        // Each method returns a different number, so the result of Accept tells which one was
        // called; 44 can only come from VisitGoods.
        int VisitHero() override { return 1; }
        int VisitActor() override { return 2; }
        int VisitMonster() override { return 3; }
        int VisitGoods() override { return 44; }
        int VisitChunnel() override { return 5; }
        int VisitBox() override { return 6; }
        int VisitStall(int) override { return 7; }
    } visitor;
    EXPECT_EQ(goods->Accept(&visitor), 44);
    goods->Release();
}

TEST(Goods, PublicContextMakesEffectsAndPrivateNone)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    // Has to be set before the item is made, since effects are requested while the public context
    // is being taken.
    world.FailEffects({202});
    // Each id belongs to the slot of its position: 101 in slot 0, an empty slot 1, the failing 202
    // in slot 2 and 303 in slot 3.
    std::vector<unsigned char> context = EquipmentContext(kSword, {101, 0, 202, 303});

    auto* plain = dynamic_cast<IEquipment*>(world.Create(true, context));
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(world.TakeAskedEffects().empty());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(plain->GetEffect(i), nullptr);
    plain->Release();

    world.hub.trace.lines.clear();
    auto* item = dynamic_cast<IEquipment*>(world.Create(false, context));
    ASSERT_NE(item, nullptr);
    // Id 0 means an empty slot and is never requested, while 202 is requested and fails. The
    // failure does not stop the loop, as 303 still follows.
    EXPECT_EQ(world.TakeAskedEffects(), (std::vector<int>{101, 202, 303}));
    ASSERT_NE(item->GetEffect(0), nullptr);
    EXPECT_EQ(item->GetEffect(0)->GetEffectValue(), 101);
    // The failed slot stays null and the later effect keeps its own index, so effects are not
    // packed together.
    EXPECT_EQ(item->GetEffect(2), nullptr);
    EXPECT_EQ(item->GetEffect(3)->GetEffectValue(), 303);
    // There are ten slots, 0 to 9; the indexes just outside answer null.
    EXPECT_EQ(item->GetEffect(-1), nullptr);
    EXPECT_EQ(item->GetEffect(10), nullptr);
    // The context comes before the creation step: the name is still empty.
    ASSERT_FALSE(world.hub.trace.lines.empty());
    EXPECT_EQ(world.hub.trace.lines[0].text, "无法创建202效果，装备创建失败！");
    EXPECT_EQ(world.hub.trace.lines[0].colour, 0x7B0092);
    EXPECT_EQ(world.LiveEffects(), 2);

    // Each public context remakes the effects.
    world.FailEffects({});
    // Now 202 succeeds as well. Three live effects, and not five, show that the two from the first
    // context were released before new ones were made.
    EXPECT_TRUE(item->OnSetPublicContext(context.data(), 85));
    EXPECT_EQ(world.LiveEffects(), 3);
    item->Release();
    EXPECT_EQ(world.LiveEffects(), 0);
}

TEST(Goods, WithoutEffectFactoryThePublicContextFails)
{
    // No factory is published in the hub, so effects cannot be made at all, as opposed to a single
    // id failing.
    GoodsWorld world(false);
    world.config.AddGoods(kSword, "长剑", 1, 0);
    EXPECT_EQ(world.Create(false, EquipmentContext(kSword, {101})), nullptr);
    // A private context makes no effects, so the item comes into being even without a factory and
    // can then be given a public one.
    IGoods* goods = world.Create(true, EquipmentContext(kSword, {101}));
    ASSERT_NE(goods, nullptr);
    std::vector<unsigned char> other = EquipmentContext(kSword, {101}, 0, 0, 5);
    // FALSE does not mean that the item is unchanged: the bytes are copied before the effects are
    // attempted, so the level is already 5 afterwards.
    EXPECT_FALSE(goods->OnSetPublicContext(other.data(), 85));
    EXPECT_EQ(dynamic_cast<IEquipment*>(goods)->GetEquipLevel(), 5); // copied all the same
    goods->Release();
}

TEST(Goods, InscriptionEffectIsNotMadeForSubclass34AfterCreation)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "刻印", 1, 34);
    std::vector<unsigned char> context =
        ContextBytes().Head(kSword, 1, 0, 0, 0).Equipment(0, 0, {}, 0, 0, "字", 1, 777).bytes;
    auto* item = dynamic_cast<IEquipment*>(world.Create(false, context));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(world.TakeAskedEffects(), std::vector<int>{777}); // subclass still 0 at creation
    ASSERT_NE(item->GetInscriptionEffect(), nullptr);
    // By now the item knows its subclass, 34. The same context therefore requests nothing and the
    // effect from creation is dropped, while the inscription's id and flag remain readable.
    EXPECT_TRUE(item->OnSetPublicContext(context.data(), 85));
    EXPECT_TRUE(world.TakeAskedEffects().empty());
    EXPECT_EQ(item->GetInscriptionEffect(), nullptr);
    EXPECT_EQ(item->GetInscriptionEffectID(), 777);
    EXPECT_EQ(item->GetInscriptionFlag(), 1);
    item->Release();
}

TEST(Goods, FailedInscriptionEffectIsTracedAndTheItemStillMade)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    world.FailEffects({777});
    std::vector<unsigned char> context =
        ContextBytes().Head(kSword, 1, 0, 0, 0).Equipment(0, 0, {}, 0, 0, "", 0, 777).bytes;
    // A failed inscription effect is treated like a failed slot effect: it is traced and creation
    // goes on.
    IGoods* item = world.Create(false, context);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(world.hub.trace.lines.at(0).text, "无法创建铭刻效果，装备创建失败！");
    EXPECT_EQ(world.hub.trace.lines.at(0).colour, 0x7B0092);
    item->Release();
}

TEST(Goods, MetasoulRidesOnThePublicContext)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    // One metasoul with id 9001 and one effect, 54 bytes, kept apart so that the read-back can be
    // compared with it byte for byte.
    std::vector<unsigned char> soul = ContextBytes().Metasoul(9001, {1201}).bytes;

    IGoods* plain = world.Create(false, EquipmentContext(kSword));
    ASSERT_NE(plain, nullptr);
    char buffer[200] = {};
    int length = 200;
    EXPECT_TRUE(plain->OnGetPublicContext(buffer, &length));
    EXPECT_EQ(length, 85);
    EXPECT_EQ(plain->GetMetasoul(), nullptr);
    plain->Release();

    // Flag bit 0 in the head announces the metasoul that follows at byte 85. The uid differs from
    // the default so the owner check below is specific to this item.
    IGoods* item = world.Create(false, Join(EquipmentContext(kSword, {}, 1), soul), 0x200, 0x40000);
    ASSERT_NE(item, nullptr);
    IMetasoul* metasoul = item->GetMetasoul();
    ASSERT_NE(metasoul, nullptr);
    EXPECT_EQ(metasoul->GetID(), 9001);
    EXPECT_EQ(metasoul->GetOwnerUID(), (THING_UID{0x200, 0x40000}));
    ASSERT_NE(metasoul->GetEffect(0), nullptr);

    // The length goes in as the room available and comes back as the bytes written, so it is set
    // to 200 again before each call.
    length = 200;
    EXPECT_TRUE(item->OnGetPublicContext(buffer, &length));
    // 85 bytes of equipment and 54 of metasoul.
    EXPECT_EQ(length, 139);
    // Byte 16 is the last of the head; its bit 0 tells the reader that a metasoul follows.
    EXPECT_EQ(buffer[16] & 1, 1);
    EXPECT_EQ(std::vector<unsigned char>(buffer + 85, buffer + 139), soul);
    // A private context clears the flag in the item's own bytes; the read-back sets it again.
    std::vector<unsigned char> cleared = EquipmentContext(kSword, {}, 0);
    EXPECT_TRUE(item->OnSetPrivateContext(cleared.data(), 85));
    // Wipes the previous read-back, so the flag seen below was written by this call.
    memset(buffer, 0, sizeof buffer);
    length = 200;
    EXPECT_TRUE(item->OnGetPublicContext(buffer, &length));
    EXPECT_EQ(length, 139);
    EXPECT_EQ(buffer[16] & 1, 1);
    // A buffer for 85 bytes cannot take the metasoul: refused, nothing written.
    char small[100];
    // A pattern that shows any write: the first byte must still be 0x5A after the refusal.
    memset(small, 0x5A, sizeof small);
    // 100 bytes hold the equipment part but not all 139. The size is checked as a whole before
    // anything is copied.
    length = 100;
    EXPECT_FALSE(item->OnGetPublicContext(small, &length));
    EXPECT_EQ(small[0], 0x5A);

    // Flag bit 1 drops it.
    std::vector<unsigned char> drop = EquipmentContext(kSword, {}, 2);
    EXPECT_TRUE(item->OnSetPublicContext(drop.data(), 85));
    EXPECT_EQ(item->GetMetasoul(), nullptr);
    // Dropping destroys the metasoul in the shared manager and releases its effect, instead of
    // merely detaching it from the item.
    EXPECT_EQ(g_MetasoulManager.Count(), 0u);
    EXPECT_EQ(world.LiveEffects(), 0);
    // Bit 1 again with nothing held changes nothing.
    EXPECT_TRUE(item->OnSetPublicContext(drop.data(), 85));
    item->Release();
}

TEST(Goods, AnAnnouncedMetasoulMissingFromAShortContextIsLeftOut)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    std::vector<unsigned char> soul = ContextBytes().Metasoul(9001).bytes;
    // A metasoul takes 54 bytes, so 0, 10 and 53 extra bytes are all too few, the last by a single
    // byte.
    for (int extra : {0, 10, 53})
    {
        SCOPED_TRACE(extra);
        std::vector<unsigned char> context = Join(EquipmentContext(kSword, {}, 1), soul);
        // The flag stays set while the end is cut off, for example at 85 + 53 = 138 bytes. The
        // item is made without a metasoul; a short tail is no reason to refuse it.
        context.resize(85 + static_cast<size_t>(extra));
        IGoods* item = world.Create(false, context);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetMetasoul(), nullptr);
        item->Release();
    }
    // Id 0 is refused, and so the creation.
    EXPECT_EQ(world.Create(false, Join(EquipmentContext(kSword, {}, 1), ContextBytes().Metasoul(0).bytes)),
              nullptr);
    EXPECT_EQ(g_MetasoulManager.Count(), 0u);
}

TEST(Goods, AMetasoulHeldByAnotherItemMovesOver)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    // Both items are made from these same bytes, so the second one brings a metasoul id, 77, that
    // the first already holds.
    std::vector<unsigned char> context =
        Join(EquipmentContext(kSword, {}, 1), ContextBytes().Metasoul(77).bytes);
    IGoods* first = world.Create(false, context, 1, 0x40000);
    ASSERT_NE(first, nullptr);
    // The test enters the items in the thing table itself; creating one does not.
    world.world.table.Add(first);
    IGoods* second = world.Create(false, context, 2, 0x40000);
    ASSERT_NE(second, nullptr);
    world.world.table.Add(second);

    EXPECT_EQ(first->GetMetasoul(), nullptr);
    ASSERT_NE(second->GetMetasoul(), nullptr);
    // The owner uid follows the move, so it names the new holder with low part 2.
    EXPECT_EQ(second->GetMetasoul()->GetOwnerUID(), (THING_UID{2, 0x40000}));
    // The first one's release leaves the moved metasoul alone.
    first->Release();
    // The metasoul now belongs to the second item. The first one's release may remove only its own
    // table entry, which leaves one metasoul and one thing.
    EXPECT_EQ(g_MetasoulManager.Count(), 1u);
    EXPECT_EQ(world.world.table.things.size(), 1u);
    second->Release();
    EXPECT_EQ(g_MetasoulManager.Count(), 0u);
    EXPECT_TRUE(world.world.table.things.empty());
    EXPECT_EQ(world.LiveEffects(), 0);
}

// An item with everything attached is released, and afterwards the table, the effects, the
// metasoul manager, the subscriptions and the trace are all checked for leftovers.
TEST(Goods, ReleaseLeavesNothingBehind)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    std::vector<unsigned char> context =
        Join(EquipmentContext(kSword, {1, 2, 3}, 1), ContextBytes().Metasoul(5, {11, 12}, 13).bytes);
    IGoods* item = world.Create(false, context);
    ASSERT_NE(item, nullptr);
    world.world.table.Add(item);
    // Kept for its address only. After the release it must not be dereferenced, just compared with
    // the sources the server still names.
    IThing* self = item;
    // Three effects belong to the item and three to its metasoul: 11, 12 and 13.
    EXPECT_EQ(world.LiveEffects(), 6);
    world.hub.trace.lines.clear();
    item->Release();
    EXPECT_EQ(world.world.table.Find(0x100, 0x40000), nullptr);
    EXPECT_EQ(world.LiveEffects(), 0);
    EXPECT_EQ(g_MetasoulManager.Count(), 0u);
    EXPECT_EQ(world.SubscriptionsNaming(self), 0);
    // An empty trace also means that the table removal succeeded, since a failed one writes a
    // line.
    EXPECT_TRUE(world.Traces().empty());
}

TEST(Goods, AFailedCreationDoesNotTakeTheEntryOfALivingItem)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    IGoods* living = world.Create(false, EquipmentContext(kSword));
    ASSERT_NE(living, nullptr);
    world.world.table.Add(living);
    // Both creations use the default uid 0x100, 0x40000, so the failed one carries the same
    // identity as the living item.
    std::vector<unsigned char> shortContext = EquipmentContext(kSword);
    shortContext.resize(84);
    EXPECT_EQ(world.Create(false, shortContext), nullptr);
    // The cleanup of the failed item must not remove by uid alone, or the living item would vanish
    // from the table.
    EXPECT_EQ(world.world.table.Find(0x100, 0x40000), living);
    living->Release();
}

TEST(Goods, EquipmentPropertiesReadBack)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    // Every field has a value of its own, so a getter that reads a neighbouring field is noticed.
    // The last two values, 2 and 6, come back as properties 9 and 10.
    std::vector<unsigned char> context =
        ContextBytes().Head(kSword, 7, 0x201, 99, 0).Equipment(30, 50, {}, 4, 0x21, "", 0, 0, 2, 6).bytes;
    auto* item = dynamic_cast<IEquipment*>(world.Create(true, context));
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->GetName(), "长剑");
    EXPECT_EQ(item->GetNumber(), 7);
    EXPECT_EQ(item->GetGoodsParam(), 99);
    EXPECT_TRUE(item->TestFlags(0x201));
    // TestFlags wants all the bits asked for: 0x201 has 0x200 in common with 0x202 but lacks bit
    // 2, so the answer is FALSE.
    EXPECT_FALSE(item->TestFlags(0x202));
    int cur = 0, max = 0;
    item->GetCurMaxValue(&cur, &max);
    EXPECT_EQ(cur, 30);
    EXPECT_EQ(max, 50);
    EXPECT_EQ(item->GetEquipLevel(), 4);
    EXPECT_EQ(item->GetEquipParam(), 0x21);
    // The result has to be the IGoods address of the item, hence the cast before comparing.
    EXPECT_EQ(item->QueryGoodsInterface(1), static_cast<IGoods*>(item));
    EXPECT_EQ(item->QueryGoodsInterface(2), nullptr);
    EXPECT_EQ(item->GetWeaponSoul(), nullptr);
    EXPECT_EQ(item->GetAvatar(), nullptr);
    EXPECT_FALSE(item->IsGradedEquipment());
    EXPECT_FALSE(item->SetEquipParamHigh(3));
    EXPECT_EQ(item->GetEudemonSkillData(), nullptr);

    struct PropCase
    {
        DWORD id;
        int value;
    };
    // Properties 4 to 7 are the number, the current value, the maximum and the level; 8 is left
    // out because it is not a valid id and is read separately below.
    for (PropCase c : {PropCase{4, 7}, {5, 30}, {6, 50}, {7, 4}, {9, 2}, {10, 6}})
        EXPECT_EQ(item->GetPropNum(c.id), c.value) << c.id;
    // Only the two invalid reads that follow may trace, and the whole list is compared with them
    // in order.
    world.hub.trace.lines.clear();
    EXPECT_EQ(item->GetPropNum(8), 0);
    EXPECT_STREQ(item->GetStrProp(2), "长剑");
    EXPECT_STREQ(item->GetStrProp(11), "女娲");
    EXPECT_STREQ(item->GetStrProp(3), "");
    EXPECT_EQ(world.Traces(),
              (std::vector<std::string>{"error : CEquipment::GetPropNum : Invalid Propertiy ID[ 8 ]!",
                                        "error : CEquipment::GetStrProp : Invalid Propertiy ID[ 3 ]!"}));
    item->Release();
}

TEST(Goods, ZLGradeWords)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    // Grades 1 to 3 have a word; 0 and 4, on either side, give an empty string and not null.
    const std::pair<int, const char*> kWords[] = {{0, ""}, {1, "神农"}, {2, "女娲"}, {3, "伏羲"}, {4, ""}};
    for (auto [zl, word] : kWords)
    {
        std::vector<unsigned char> context =
            ContextBytes().Head(kSword, 1, 0, 0, 0).Equipment(0, 0, {}, 0, 0, "", 0, 0, zl).bytes;
        IGoods* item = world.Create(true, context);
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->GetStrProp(11), word) << zl;
        item->Release();
    }
}

TEST(Goods, InscriptionTextStaysWithinItsField)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    // 17 text bytes without a terminator from the server.
    std::vector<unsigned char> context =
        ContextBytes().Head(kSword, 1, 0, 0, 0).Equipment(0, 0, {}, 0, 0, "ABCDEFGHIJKLMNOPQ", 3, 0).bytes;
    auto* item = dynamic_cast<IEquipment*>(world.Create(true, context));
    ASSERT_NE(item, nullptr);
    // The field holds 16 characters. The 17th, Q, is dropped on reading, and the getter supplies
    // an end that the bytes themselves do not have.
    EXPECT_STREQ(item->GetInscriptionText(), "ABCDEFGHIJKLMNOP");
    EXPECT_FALSE(item->SetInscriptionText(nullptr));
    // Twenty characters are cut to 16, a to p, and the call still reports success, so TRUE does
    // not promise that the whole text was kept.
    EXPECT_TRUE(item->SetInscriptionText("abcdefghijklmnopqrst"));
    EXPECT_STREQ(item->GetInscriptionText(), "abcdefghijklmnop");
    SEQUIPMENT_INSCRIPTION block = {};
    strcpy(block.szText, "铭");
    block.byFlag = 9;
    block.dwEffectID = 55;
    EXPECT_FALSE(item->SetInscription(nullptr));
    // Replaces text, flag and effect id together, whereas the setters below change one field each.
    EXPECT_TRUE(item->SetInscription(&block));
    EXPECT_STREQ(item->GetInscriptionText(), "铭");
    EXPECT_EQ(item->GetInscriptionFlag(), 9);
    EXPECT_EQ(item->GetInscriptionEffectID(), 55);
    EXPECT_TRUE(item->SetInscriptionFlag(4));
    EXPECT_TRUE(item->SetInscriptionEffectID(66));
    EXPECT_EQ(item->GetInscriptionFlag(), 4);
    EXPECT_EQ(item->GetInscriptionEffectID(), 66);
    EXPECT_TRUE(item->EquipReserved(0));
    item->Release();
}

namespace {
// One attempt to equip: the target, the item's flags and level, the record it is measured against,
// and the expected answer and tip.
struct EquipCase
{
    const char* name;
    DWORD targetClass;
    DWORD flags;
    // Level, profession, sex and place describe the target and the attempt; subclass and
    // firstPlace go into the record.
    int level, profession, sex, place, subclass, firstPlace;
    // The level written into the item, which selects the equipment record; from 10 on there is
    // none.
    DWORD equipLevel;
    BOOL result;
    const char* tip; // null: no tip
};

// The plain rows change one thing at a time around "level enough": level 9 instead of 10,
// profession 2 instead of 1, place 5 instead of 3. A missing record refuses without a tip, the
// other refusals name the item in theirs. In the costume rows first place 0 goes with sex 1 and 2
// with sex 2, while 1 is accepted for sex 2.
const EquipCase kEquip[] = {
    {"monster wears anything", 2, 0, 0, 0, 0, 99, 0, 3, 0, TRUE, nullptr},
    {"no record at level 10", 1, 0x200, 50, 1, 1, 3, 0, 3, 10, FALSE, nullptr},
    {"not equippable", 1, 0, 50, 1, 1, 3, 0, 3, 0, FALSE, "长剑无法装备！"},
    {"level too low", 1, 0x200, 9, 1, 1, 3, 0, 3, 0, FALSE, "您等级不够，长剑装备失败！"},
    {"level enough", 1, 0x200, 10, 1, 1, 3, 0, 3, 0, TRUE, nullptr},
    {"wrong profession", 1, 0x200, 10, 2, 1, 3, 0, 3, 0, FALSE, "无法匹配职业，长剑装备失败！"},
    {"wrong place", 1, 0x200, 10, 1, 1, 5, 0, 3, 0, FALSE, "装备位置错误，长剑装备失败！"},
    {"second place", 1, 0x200, 10, 1, 1, 4, 0, 3, 0, TRUE, nullptr},
    {"costume, right sex", 1, 0x200, 10, 1, 1, 0, 16, 0, 0, TRUE, nullptr},
    {"costume, wrong sex", 1, 0x200, 10, 1, 2, 0, 16, 0, 0, FALSE, "装备性别错误，长剑装备失败！"},
    {"female costume", 1, 0x200, 10, 1, 2, 2, 17, 2, 0, TRUE, nullptr},
    {"costume, first place 1", 1, 0x200, 10, 1, 2, 1, 16, 1, 0, TRUE, nullptr},
    {"archer costume", 1, 0x200, 10, 5, 1, 0, 16, 0, 0, FALSE, "该天衣当前职业暂时无法穿戴，长剑装备失败！"},
};
} // namespace

TEST(Goods, CanEquipRule)
{
    for (const EquipCase& c : kEquip)
    {
        SCOPED_TRACE(c.name);
        GoodsWorld world;
        SEQUIPMENT_CONFIG& record = world.config.AddGoods(kSword, "长剑", 1, c.subclass);
        record.Goods.nLevel = 10;
        // The archer row requires no particular profession: with 0 in the record the expected
        // refusal is the costume's own, not the one for a wrong profession.
        record.Goods.nOccupation = c.profession == 5 ? 0 : 1;
        record.nPlace[0] = c.firstPlace;
        record.nPlace[1] = 4;
        // Plain rows thus have the places 3, 4 and 3, so 3 and 4 are accepted and 5 is not.
        // Costume rows repeat their first place here.
        record.nPlace[2] = c.subclass ? c.firstPlace : 3;
        // The dispatch must make plain equipment: its record says subclass 0.
        world.config.AddGoods(kSword + 1, "长剑", 1, 0);
        std::vector<unsigned char> context = EquipmentContext(kSword + 1, {}, 0, c.flags, c.equipLevel);
        auto* item = dynamic_cast<IEquipment*>(world.Create(true, context));
        ASSERT_NE(item, nullptr);
        // The rule reads the record of the item's goods id.
        world.config.equipment[kSword + 1] = record;
        // The copy brought the id 3001 along; the item is goods 3002, so the record's id is put
        // right.
        world.config.equipment[kSword + 1].Goods.nGoodsID = static_cast<int>(kSword + 1);

        TestTarget target(c.targetClass);
        target.props[THINGPROP_LEVEL] = c.level;
        target.props[THINGPROP_OCCUPATION] = c.profession;
        target.props[THINGPROP_SEX] = c.sex;
        EXPECT_EQ(item->CanEquip(&target, c.place), c.result);
        if (c.tip)
        {
            ASSERT_EQ(target.tips.size(), 1u);
            EXPECT_EQ(target.tips[0], c.tip);
            // The tip is sent as a fixed block of 256 bytes whatever the length of its text.
            EXPECT_EQ(target.tipLengths[0], 256);
        }
        else
            EXPECT_TRUE(target.tips.empty());
        EXPECT_FALSE(item->CanEquip(nullptr, 0));
        item->Release();
    }
}

// Runs 11 kinds through lengths 0 to 160, two flag values and both context types, 7084 attempts in
// all. Whether an item results does not matter; what counts is that no read passes the end and no
// effect is left over.
TEST(Goods, MalformedContextsNeverReadPastTheirLength)
{
    GoodsWorld world;
    const int kClasses[][2] = {{1, 0}, {1, 15}, {1, 16}, {1, 20}, {1, 23}, {1, 24},
                               {2, 0}, {2, 11}, {2, 14}, {3, 0},  {4, 0}};
    DWORD id = 700;
    for (auto [goodsClass, subclass] : kClasses)
        world.config.AddGoods(id++, "物", goodsClass, subclass);
    for (DWORD goodsId = 700; goodsId < id; ++goodsId)
        for (int length = 0; length <= 160; ++length)
            for (int flags : {1, 3})
            {
                // Exactly length bytes on the heap, so the sanitizer sees any overread.
                std::vector<unsigned char> context =
                    ContextBytes().Head(goodsId, 1, 0, 0, flags).Zeros(150).bytes;
                // The buffer has 17 + 150 = 167 bytes at this point, so both indexes are inside
                // it. Byte 85 follows plain equipment and byte 95 follows the longer saint
                // context. At lengths of 85 or less the resize below cuts the byte off again.
                if (length > 21 + 4)
                    context[static_cast<size_t>(length > 100 ? 95 : 85)] = 1; // a metasoul id
                context.resize(static_cast<size_t>(length));
                // Shrinking a vector keeps its old capacity, and an overread would land in that
                // spare memory unnoticed; this asks for an allocation of just the right size.
                context.shrink_to_fit();
                for (bool isPrivate : {true, false})
                    if (IGoods* goods = world.Create(isPrivate, context))
                        goods->Release();
            }
    g_MetasoulManager.Clear();
    EXPECT_EQ(world.LiveEffects(), 0);
}

namespace {
// The hero as the metasoul updates see it: it keeps the tips it is sent.
class TipHero final : public StubActor
{
  public:
    const char* GetName() override { return "hero"; }
    BOOL OnMessage(WORD message, const void* data, int length) override
    {
        // Only full 256-byte tips count. The text is taken up to its first zero byte, so the
        // sender has to terminate it within the block.
        if (message == 0x403E && data && length == 256)
            tips.emplace_back(static_cast<const char*>(data));
        return TRUE;
    }
    std::vector<std::string> tips;
};

// Writes each number as four bytes, lowest first, as the server's messages carry them: 9001 is
// 0x2329 and becomes 29 23 00 00.
std::vector<unsigned char> Words(std::initializer_list<int> words)
{
    std::vector<unsigned char> bytes;
    for (int w : words)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(w >> (8 * i)));
    return bytes;
}
} // namespace

// Sends 0x107F messages straight to the items. The first word selects the update: 1 sets a single
// property of a metasoul named by id, 3 carries a whole metasoul context.
TEST(Goods, TheServersMetasoulUpdatesReachTheGoodsThatHoldIt)
{
    GoodsWorld world;
    world.config.AddGoods(kSword, "长剑", 1, 0);
    std::vector<unsigned char> soul = ContextBytes().Metasoul(9001, {1201}).bytes;
    IGoods* item = world.Create(false, Join(EquipmentContext(kSword, {}, 1), soul), 0x200, 0x40000);
    IGoods* other = world.Create(false, EquipmentContext(kSword), 0x201, 0x40000);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(other, nullptr);
    world.world.table.Add(item);
    world.world.table.Add(other);
    TipHero hero;
    world.hub.m_pHero = &hero;
    // Without a length the whole vector is sent; a smaller one announces fewer bytes than are
    // there, which imitates a cut message.
    auto send = [](IGoods* goods, const std::vector<unsigned char>& bytes, int length = -1) {
        goods->OnMessage(0x107F, bytes.data(), length < 0 ? static_cast<int>(bytes.size()) : length);
    };

    // One property.
    send(item, Words({1, 9001, 21, 5}));
    EXPECT_EQ(item->GetMetasoul()->GetProp(21), 5);
    send(item, Words({1, 9001, 21, 6}), 15); // shorter than its fields
    // At 15 bytes the message is ignored as a whole, so the value stays 5 and does not become 6.
    EXPECT_EQ(item->GetMetasoul()->GetProp(21), 5);
    // A feigned death (vitality 0) is told to the hero.
    send(item, Words({1, 9001, 9, 0}));
    EXPECT_EQ(hero.tips, std::vector<std::string>{"您的元神栏上有处于假死状态的元神，无法获得经验。"});
    send(item, Words({1, 4242, 9, 0})); // no such metasoul
    // An unknown metasoul id changes nothing and sends no second tip, even though the vitality
    // given is 0.
    EXPECT_EQ(hero.tips.size(), 1u);

    // A whole context for a goods without a metasoul takes it from its holder.
    std::vector<unsigned char> move = Join(Words({3}), soul);
    // The full message has 4 + 54 = 58 bytes; one byte less and the metasoul stays with its
    // holder.
    send(other, move, 57);
    EXPECT_EQ(other->GetMetasoul(), nullptr);
    send(other, move);
    ASSERT_NE(other->GetMetasoul(), nullptr);
    EXPECT_EQ(other->GetMetasoul()->GetID(), 9001);
    // The owner uid is rewritten to the receiving item's, and the former holder is left without a
    // metasoul.
    EXPECT_EQ(other->GetMetasoul()->GetOwnerUID(), (THING_UID{0x201, 0x40000}));
    EXPECT_EQ(item->GetMetasoul(), nullptr);

    // The hero is a local that is destroyed before the world, so the hub must let go of it first.
    world.hub.m_pHero = nullptr;
    world.world.table.Clear();
    item->Release();
    other->Release();
}
