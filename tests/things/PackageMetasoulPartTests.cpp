// The hero's bag and metasoul column, and the other players' metasoul
// column: their containers, what the column lets in, and their release.
#include "include/things/IEquipment.h"
#include "include/things/IMetasoul.h"
#include "include/things/ThingTypes.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Holdcask/IContainer.h"
#include "tests/things/EquipPartsHub.h"
#include "things/CActorPart_Metasoul.h"
#include "things/CHeroPart_Metasoul.h"
#include "things/CHeroPart_Package.h"

#include <gtest/gtest.h>

using namespace equip_test;
using namespace part_test;

// Follows one bag from attach to its owner's release. Counts add up the entries of one goods id,
// the Ex forms leave out what the container's filter refuses, and releasing the player alone must
// take down part, container and goods.
TEST(PackagePart, TheBagHoldsAndCountsGoodsAndGoesWithThem)
{
    EquipWorld w;
    auto* bag = w.Attach<CHeroPart_Package>();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(w.library.TakeTrace(), std::vector<std::string>{"创建容器 = 61"});
    IContainer* container = bag->GetContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetID(), 61u);
    EXPECT_TRUE(w.hub.IsActive(container));
    EXPECT_EQ(bag->GetPartID(), THINGPART_PACKAGE);
    EXPECT_EQ(bag->GetContainerBinder(), nullptr);
    EXPECT_EQ(bag->GetSubContainer(61), nullptr);
    EXPECT_EQ(w.hub.SubscriptionsNaming(container), 0); // it hears nothing

    // Two entries of goods 9 holding 3 and 2, or 3 and 1.
    w.Record(9, "药", 1, {1});
    IEquipment* a = w.MakeEquipment(9, 0x501);
    IEquipment* b = w.MakeEquipment(9, 0x502);
    ASSERT_TRUE(a && b);
    // Places 0 and 4 leave a gap, so a count that stopped at the first empty place would find 3
    // pieces, not 5.
    HoldcaskGoods first = w.Entry(a, 0), second = w.Entry(b, 4);
    first.number = 3;
    second.number = 2;
    ASSERT_TRUE(w.hub.Put(container, first));
    ASSERT_TRUE(w.hub.Put(container, second));
    // 3 + 2 = 5, and asking for exactly 5 succeeds: the test is "at least".
    EXPECT_TRUE(bag->HasGoods(9, 5));
    EXPECT_EQ(bag->GetGoodsNum(9), 5);
    // Zero pieces count as held only when there is an entry of the id: goods 9 has two, goods 8
    // none.
    EXPECT_TRUE(bag->HasGoods(9, 0));
    EXPECT_FALSE(bag->HasGoods(8, 0));
    second.number = 1;
    // Putting at place 4 again replaces the entry, so the sum is 3 + 1 = 4 and not 3 + 2 + 1.
    ASSERT_TRUE(w.hub.Put(container, second));
    EXPECT_FALSE(bag->HasGoods(9, 5));
    EXPECT_EQ(bag->GetGoodsNum(9), 4);
    // The filter counts only what it accepts.
    first.filterValue = 1;
    ASSERT_TRUE(w.hub.Put(container, first));
    // The refused bit 1 meets the filter value 1 of the first entry, so its 3 pieces drop out of
    // the Ex count and 4 - 3 = 1 is left.
    w.hub.SetRefusedBits(container, 1);
    EXPECT_EQ(bag->GetGoodsNumEx(9), 1);
    EXPECT_FALSE(bag->HasGoodsEx(9, 2));

    w.player.Release();
    EXPECT_EQ(w.library.TakeTrace(), std::vector<std::string>{"释放容器 = 61"});
    EXPECT_EQ(w.hub.LiveContainers(), 0);
    // The goods must leave the world's table too, not only their places in the container.
    EXPECT_EQ(w.hub.world.table.Find(0x501, 0x40000), nullptr);
    EXPECT_EQ(w.hub.world.table.Find(0x502, 0x40000), nullptr);
}

TEST(PackagePart, ABagForAMonsterOrWithoutManagerIsNotMade)
{
    for (auto [masterClass, containers] : {std::pair{THINGCLASS_MONSTER, true}, {THINGCLASS_ACTOR, false}})
    {
        EquipWorld w({.containers = containers}, masterClass);
        // Made by hand, because a failed Create leaves the part with the caller, who still has to
        // release it.
        auto* bag = new CHeroPart_Package;
        EXPECT_FALSE(bag->Create(&w.player, nullptr, 0));
        EXPECT_EQ(bag->GetContainer(), nullptr);
        bag->Release(); // only the part goes
        EXPECT_TRUE(w.library.TakeTrace().empty());
        EXPECT_TRUE(w.hub.Containers().empty());
    }
    auto* bag = new CHeroPart_Package;
    // The worlds of the loop have ended here, so a null master has to be refused with no world set
    // up.
    EXPECT_FALSE(bag->Create(nullptr, nullptr, 0));
    bag->Release();
}

TEST(MetasoulPart, TheColumnVotesOnlyForMetasoulsItMayWear)
{
    EquipWorld w;
    auto* column = w.Attach<CHeroPart_Metasoul>();
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(w.library.TakeTrace(), std::vector<std::string>{"创建容器 = 77"});
    IContainer* container = column->GetContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(column->GetPartID(), THINGPART_METASOUL);
    EXPECT_FALSE(column->OnRelease());
    EXPECT_FALSE(column->SetContextB(nullptr, 0));
    EXPECT_TRUE(column->SetContextA(nullptr, 0));
    std::vector<BellvarSubscription> subs = w.hub.Subscriptions();
    int votes = 0;
    // A class with several bases can have another address as IVoteSink than as itself, so the
    // column is cast before it is compared with the subscribed sink.
    for (const BellvarSubscription& s : subs)
        if (s.sink == static_cast<IVoteSink*>(column))
        {
            ++votes;
            EXPECT_EQ(s.kind, BELLVAR_VOTE);
            EXPECT_EQ(s.message, 0);
            EXPECT_EQ(s.srcType, EVENT_SRC_CONTAINER);
            EXPECT_EQ(s.source, container);
            EXPECT_STREQ(s.description, "CHeroPart_Metasoul::Create");
        }
    EXPECT_EQ(votes, 1);

    struct Case
    {
        const char* name;
        int subclass;
        bool soul;
        BOOL result;
        const char* tip;
    } cases[] = {
        {"plain equipment", 1, false, FALSE, nullptr},
        {"equipment with a metasoul", 1, true, TRUE, nullptr},
        {"an inner elixir with a metasoul", 34, true, FALSE, "内丹、魂器类物品只允许给进阶战魂装备"},
        {"a soul vessel with a metasoul", 26, true, FALSE, "内丹、魂器类物品只允许给进阶战魂装备"},
    };
    DWORD uid = 0x600;
    int place = 0;
    // Without a metasoul the item is refused silently; with one, subclass 1 is let in, while 34
    // and 26 are refused with a tip.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Gives 7001 for both plain cases, then 7034 and 7026, so the subclass set for one kind
        // does not touch another.
        int goodsId = 7000 + c.subclass;
        w.Record(goodsId, "魂", 1, {0});
        // The uid is raised before use, so the cases get 0x601 to 0x604 and the accepted second
        // one is 0x602.
        IEquipment* item = c.soul ? w.MakeSoulEquipment(goodsId, ++uid) : w.MakeEquipment(goodsId, ++uid);
        ASSERT_NE(item, nullptr);
        // Makes sure the item is what the case says, so that a refusal is put down to the right
        // cause.
        ASSERT_EQ(item->GetMetasoul() != nullptr, c.soul);
        w.config.equipment[goodsId].Goods.nGoodsSubClass = c.subclass;
        EXPECT_EQ(w.hub.Offer(container, 0, w.Entry(item, place++)), c.result);
        EXPECT_EQ(w.TakeTips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    }
    // The column holds goods 7001 now, and still counts none.
    EXPECT_FALSE(column->HasGoods(7001, 1));
    EXPECT_EQ(column->GetGoodsNum(7001), 0);
    EXPECT_EQ(column->GetGoodsNumEx(7001), 0);
    // 0x602 is the one item let in. The zeros above are thus the column's own answers, not the
    // sign of an empty container.
    EXPECT_TRUE(container->HoldsGoods(0x602, 0x40000));

    // A vote of 23 bytes is refused.
    unsigned char bytes[24] = {};
    // Builds the goods uid of a vote record in little-endian bytes: 02 06 at offset 8 is the low
    // part 0x602, and 04 at offset 14 makes the high part 0x40000.
    bytes[8] = 0x02;
    bytes[9] = 0x06;
    bytes[14] = 0x04;
    EXPECT_FALSE(w.hub.m_pEventServer->FireVote(bytes, 23, 0, EVENT_SRC_CONTAINER, container));
    // The same bytes pass at full length, so only the length decided the refusal before.
    EXPECT_TRUE(w.hub.m_pEventServer->FireVote(bytes, 24, 0, EVENT_SRC_CONTAINER, container));

    size_t before = w.SubscriptionCount();
    w.player.Release();
    EXPECT_EQ(w.library.TakeTrace(), std::vector<std::string>{"释放容器 = 77"});
    EXPECT_EQ(w.hub.LiveContainers(), 0);
    // Just one subscription goes with the player, the column's vote. Left behind, it would name a
    // freed sink and a freed container.
    EXPECT_EQ(w.SubscriptionCount(), before - 1);
    EXPECT_EQ(w.hub.SubscriptionsNaming(container), 0);
}

// Create makes the container before it subscribes the vote, so when subscribing fails it has to
// give the container back itself.
TEST(MetasoulPart, AColumnWithoutEventServerReleasesItsContainer)
{
    EquipWorld w({.eventServer = false});
    auto* column = new CHeroPart_Metasoul;
    EXPECT_FALSE(column->Create(&w.player, nullptr, 0));
    EXPECT_EQ(column->GetContainer(), nullptr);
    column->Release();
    // Taken after Release, the trace holds a single release line: Create gave the container back
    // and Release did not do it again.
    EXPECT_EQ(w.library.TakeTrace(), (std::vector<std::string>{"创建容器 = 77", "释放容器 = 77"}));
    EXPECT_EQ(w.hub.LiveContainers(), 0);
}

TEST(MetasoulPart, TheOtherPlayersColumnKeepsOnlyAPlayerMaster)
{
    for (DWORD masterClass : {THINGCLASS_ACTOR, THINGCLASS_MONSTER})
    {
        EquipWorld w({}, masterClass);
        // Counted once the world stands and before the part exists, so the last check shows that
        // the part left no subscription.
        size_t before = w.SubscriptionCount();
        auto* column = new CActorPart_Metasoul;
        BOOL made = column->Create(&w.player, nullptr, 0);
        EXPECT_EQ(made, masterClass == THINGCLASS_ACTOR);
        EXPECT_EQ(column->GetMaster(), made ? static_cast<IThing*>(&w.player) : nullptr);
        EXPECT_EQ(column->GetContainer(), nullptr);
        EXPECT_FALSE(column->HasGoods(1, 0));
        EXPECT_TRUE(column->OnRelease());
        // The column was never attached, so no creature releases it, whether Create succeeded or
        // not.
        column->Release();
        EXPECT_TRUE(w.hub.Containers().empty());
        EXPECT_EQ(w.SubscriptionCount(), before);
    }
}
