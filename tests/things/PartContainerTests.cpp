// How parts make, count, hear and release their containers, with the real
// container library.
#include "outside/Bellvar/IEvent.h"
#include "outside/Holdcask/IContainer.h"
#include "outside/Holdcask/IContainerManager.h"
#include "tests/things/PartSample.h"
#include "tests/things/PartTestHub.h"
#include "things/PartContainers.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace part_test;

// Releasing a container walks its places and releases the goods found there. The places are filled
// so that the walk meets live goods, gaps, a uid nobody has and a uid that is not goods.
TEST(PartContainers, AContainerIsMadeActiveAndTracedAndReleasedWithItsGoods)
{
    PartLibrary library;
    PartTestHub& hub = library.hub;
    IContainer* container = CreatePartContainer(41, 36);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(library.TakeTrace(), std::vector<std::string>{"创建容器 = 41"});
    EXPECT_EQ(hub.Containers(), std::vector<IContainer*>{container});
    EXPECT_TRUE(hub.IsActive(container));
    EXPECT_EQ(hub.CreateWords(container), (std::vector<DWORD>{1, 1, 1}));
    // One id names one container.
    EXPECT_EQ(CreatePartContainer(41, 16), nullptr);
    EXPECT_TRUE(library.TakeTrace().empty());

    // Places 0, 2 and 5 hold goods, 1, 3 and 4 are empty; the goods at 5 have
    // left the world, and the entry at 6 names a player, not goods.
    PartGoods a(hub, 0x10), b(hub, 0x11);
    PartCreature player(THINGCLASS_ACTOR, 0x12);
    hub.AddThing(&player);
    // Starts as an entry of a, then takes the uid 0x99, which nothing in this world has, so
    // looking it up finds nothing.
    HoldcaskGoods gone = a.At(5, 9, 1);
    gone.uidLow = 0x99;
    HoldcaskGoods notGoods = a.At(6, 9, 1);
    notGoods.uidLow = player.uid.dwLow;
    notGoods.uidHigh = player.uid.dwHigh;
    for (const HoldcaskGoods& g : {a.At(0, 9, 1), b.At(2, 9, 1), gone, notGoods})
        ASSERT_TRUE(hub.Put(container, g));
    // Four entries give a count of 7, because it runs to the last used place, 6. A walk must
    // therefore expect empty places on its way.
    ASSERT_EQ(container->GetCount(), 7);

    const int endedActive = hub.EndedActive();
    ReleasePartContainer(container);
    EXPECT_EQ(hub.EndedActive(), endedActive) << "deactivated before it is released";
    // The helper clears the caller's pointer, which is what turns the second release further down
    // into a call on null.
    EXPECT_EQ(container, nullptr);
    EXPECT_EQ(library.TakeTrace(), std::vector<std::string>{"释放容器 = 41"});
    // Only the entry at place 0 still carries a's uid; those at 5 and 6 were given others. So a is
    // released once, not three times.
    EXPECT_EQ(a.thing.releases, 1);
    EXPECT_EQ(b.thing.releases, 1);
    // An entry naming a creature must not release it: the container owns goods, not players.
    EXPECT_EQ(player.releases, 0);
    EXPECT_TRUE(hub.Containers().empty());

    // Nothing to release is nothing to do.
    ReleasePartContainer(container);
    DropPartContainer(container);
    EXPECT_TRUE(library.TakeTrace().empty());
}

TEST(PartContainers, AWalkByCapacityReachesPastTheCountAndTheTraceMayBeLeftOut)
{
    PartLibrary library;
    PartTestHub& hub = library.hub;
    IContainer* container = CreatePartContainer(42, 36);
    ASSERT_NE(container, nullptr);
    PartGoods a(hub, 0x10), b(hub, 0x11);
    hub.Put(container, a.At(1, 9, 1));
    hub.Put(container, b.At(3, 9, 1));
    // Takes away the creation trace, so that the empty trace checked later speaks of the release
    // alone.
    library.TakeTrace();

    // A walk of two places sees only place 1; one of ten reaches place 3.
    EXPECT_EQ(PartGoodsNum(container, 9, FALSE, 2), 1);
    EXPECT_EQ(PartGoodsNum(container, 9, FALSE, 10), 2);
    // The walk of ten places also decides which goods are released: with two, b at place 3 would
    // be missed. The final FALSE leaves out the release trace.
    ReleasePartContainer(container, 10, FALSE);
    EXPECT_TRUE(library.TakeTrace().empty());
    EXPECT_EQ(a.thing.releases + b.thing.releases, 2);
    EXPECT_EQ(hub.LiveContainers(), 0);
}

TEST(PartContainers, WithoutAManagerThereIsNoContainer)
{
    PartLibrary library({.containers = false});
    // Null is an ordinary answer here, so a part has to check it before it goes on to subscribe or
    // fill the container.
    EXPECT_EQ(CreatePartContainer(41, 36), nullptr);
    EXPECT_TRUE(library.TakeTrace().empty());
}

TEST(PartContainers, ADroppedContainerIsTracedAndEnded)
{
    PartLibrary library;
    IContainer* container = CreatePartContainer(43, 12);
    library.TakeTrace();
    DropPartContainer(container);
    EXPECT_EQ(container, nullptr);
    EXPECT_EQ(library.TakeTrace(), std::vector<std::string>{"释放容器 = 43"});
    EXPECT_TRUE(library.hub.Containers().empty());
}

TEST(PartContainers, WithoutAnEventServerTheContainerPartGivesItBack)
{
    PartLibrary library({.eventServer = false});
    PartCreature hero;
    hero.SetPropNum(CSamplePart::kContainerProp, 44);
    IThingPart* part = new CSamplePart;
    // The container is made first and the vote fails after it, so Create undoes its own work
    // before it returns false.
    EXPECT_FALSE(part->Create(&hero, nullptr, 0));
    EXPECT_EQ(library.TakeTrace(), (std::vector<std::string>{"创建容器 = 44", "释放容器 = 44"}));
    EXPECT_TRUE(library.hub.Containers().empty());
    // The part no longer holds the container, so its release must not trace or free it a second
    // time.
    part->Release();
    EXPECT_TRUE(library.TakeTrace().empty());
}

TEST(PartContainers, GoodsAreCountedByIdAndTheFilterDecidesTheExForms)
{
    PartLibrary library;
    PartTestHub& hub = library.hub;
    PartCreature hero;
    hero.SetPropNum(CSamplePart::kContainerProp, 45);
    auto* part = new CSamplePart;
    ASSERT_TRUE(part->Create(&hero, nullptr, 0));
    IContainer* container = part->GetContainer();
    PartGoods a(hub, 0x10), b(hub, 0x11), c(hub, 0x12);
    // Id 7: 3 at place 0 (filter value 1), 2 at place 4 (filter value 2); id 8: 4 at place 2.
    hub.Put(container, a.At(0, 7, 3, 1));
    hub.Put(container, b.At(4, 7, 2, 2));
    hub.Put(container, c.At(2, 8, 4, 0));
    // Refusing bit 2 drops b, whose filter value is 2, and keeps the values 1 and 0. Goods 7 then
    // count 3 + 2 = 5 in all but 3 in the Ex forms.
    hub.SetRefusedBits(container, 2);

    struct Case
    {
        int goodsId;
        // Unsigned, so the last case asks for 4294967295 pieces; read as a signed -1, it would be
        // met by any count.
        unsigned n;
        BOOL has, hasEx;
    } cases[] = {
        {7, 5, TRUE, FALSE},
        {7, 6, FALSE, FALSE},
        {7, 3, TRUE, TRUE},
        {8, 4, TRUE, TRUE},
        {7, 0, TRUE, TRUE},
        {9, 0, FALSE, FALSE}, // nothing of the id: not even 0 is held
        {7, 0xFFFFFFFF, FALSE, FALSE},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(testing::Message() << k.goodsId << " x " << k.n);
        EXPECT_EQ(part->HasGoods(k.goodsId, k.n), k.has);
        EXPECT_EQ(part->HasGoodsEx(k.goodsId, k.n), k.hasEx);
    }
    EXPECT_EQ(part->GetGoodsNum(7), 5);
    EXPECT_EQ(part->GetGoodsNumEx(7), 3);
    EXPECT_EQ(part->GetGoodsNum(8), 4);
    EXPECT_EQ(part->GetGoodsNum(9), 0);
    part->Release();

    // Without a container not even 0 pieces are held, the same answer as for an id with no entry.
    EXPECT_FALSE(PartHasGoods(nullptr, 7, 0, FALSE));
    EXPECT_EQ(PartGoodsNum(nullptr, 7, TRUE), 0);
}

TEST(PartContainers, VotesAreHeardPerContainerAndReadOnlyWhenExactly24Bytes)
{
    PartLibrary library;
    PartTestHub& hub = library.hub;
    PartCreature hero(THINGCLASS_ACTOR, 1), other(THINGCLASS_ACTOR, 2);
    hero.SetPropNum(CSamplePart::kContainerProp, 46);
    // The two parts need different ids, since a second container of id 46 would not be made.
    other.SetPropNum(CSamplePart::kContainerProp, 47);
    auto* mine = new CSamplePart;
    auto* theirs = new CSamplePart;
    ASSERT_TRUE(mine->Create(&hero, nullptr, 0));
    ASSERT_TRUE(theirs->Create(&other, nullptr, 0));

    bool found = false;
    for (const BellvarSubscription& s : hub.Subscriptions())
        if (s.sink == static_cast<IVoteSink*>(mine))
        {
            found = true;
            EXPECT_EQ(s.kind, BELLVAR_VOTE);
            EXPECT_EQ(s.message, 0);
            EXPECT_EQ(s.srcType, 7);
            EXPECT_EQ(s.source, static_cast<void*>(mine->GetContainer()));
            EXPECT_STREQ(s.description, "CSamplePart::Create");
        }
    EXPECT_TRUE(found);

    // Message 0 hears every vote of its own container, message 3 included.
    PartGoods g(hub, 0x10);
    EXPECT_TRUE(hub.Offer(mine->GetContainer(), 3, g.At(2, 5, 1)));
    EXPECT_EQ(mine->votes.size(), 1u);
    EXPECT_TRUE(theirs->votes.empty());

    // Votes of other lengths are refused unread.
    for (int length : {0, 23, 25})
    {
        SCOPED_TRACE(length);
        // 25 bytes long, so that even the longest length tried stays within the array.
        unsigned char data[25] = {};
        EXPECT_FALSE(hub.m_pEventServer->FireVote(data, length, 0, 7, mine->GetContainer()));
    }
    // The right length does not help a null record: the data is checked as well.
    EXPECT_FALSE(hub.m_pEventServer->FireVote(nullptr, 24, 0, 7, mine->GetContainer()));
    // The count stands still, so none of the four refused votes reached the sample's own vote
    // handling.
    EXPECT_EQ(mine->votes.size(), 1u);

    // A vote record read field by field at its offsets.
    SCONTAINER_VOTE sent;
    // The reserved words at both ends get patterns of their own, so a reader off by four bytes
    // would return one of them or a neighbouring field.
    sent.dwReserved0 = 0xAAAAAAAA;
    sent.dwContainerID = 46;
    sent.dwGoodsUIDLow = 0x01020304;
    sent.dwGoodsUIDHigh = 0x00040005;
    // A negative place must come through as -2; it also makes the part refuse the vote.
    sent.nPosition = -2;
    sent.dwReserved20 = 0xBBBBBBBB;
    unsigned char bytes[24];
    std::memcpy(bytes, &sent, sizeof bytes);
    EXPECT_FALSE(hub.m_pEventServer->FireVote(bytes, 24, 0, 7, mine->GetContainer()));
    // The refused vote is recorded too: the record is read first and judged afterwards.
    ASSERT_EQ(mine->votes.size(), 2u);
    EXPECT_EQ(mine->votes[1].dwContainerID, 46u);
    EXPECT_EQ(mine->votes[1].dwGoodsUIDLow, 0x01020304u);
    EXPECT_EQ(mine->votes[1].dwGoodsUIDHigh, 0x00040005u);
    EXPECT_EQ(mine->votes[1].nPosition, -2);

    mine->Release();
    theirs->Release();
    EXPECT_TRUE(hub.Containers().empty());
}

TEST(PartContainers, VotesOfNoContainerAreNeverSubscribed)
{
    PartLibrary library;
    CSamplePart sink;
    const size_t before = library.hub.Subscriptions().size();
    EXPECT_FALSE(SubscribeContainerVote(&sink, 0, nullptr, "Test::NoContainer"));
    // Must do nothing, just as the subscribing did: the number of subscriptions is compared only
    // after both calls.
    UnsubscribeContainerVote(&sink, 0, nullptr);
    EXPECT_EQ(library.hub.Subscriptions().size(), before);
    EXPECT_FALSE(ReadContainerVote(nullptr, nullptr));
}
