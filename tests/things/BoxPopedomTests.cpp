// The box permission table of the library's code, linked into the test.
#include "tests/things/MapThingTestHub.h"
#include "things/CBox.h"
#include "things/CBoxPopedomManager.h"
#include "things/ThingCreators.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace map_test;

namespace {
// The box made further down from 0x42 and 0x00060000 gets this uid: the second number is the upper
// half, the first the lower.
const ULONGLONG kBox = 0x0006000000000042ull;

enum Op
{
    ADD,
    REMOVE,
    DROP_BOX,
};

struct Step
{
    Op op;
    DWORD id;
    std::vector<DWORD> listed; // afterwards
    bool hasBox;
};

// The count returned is the full number of ids, not the number copied, and it sets the end of the
// copied range. Use this only for boxes with at most 8 permissions, or it would read past the
// array.
std::vector<DWORD> Listed(CBoxPopedomManager& m)
{
    DWORD ids[8] = {};
    int count = -1;
    m.GetPopedomList(kBox, ids, 8, &count);
    EXPECT_EQ(count, m.GetPopedomCount(kBox));
    return std::vector<DWORD>(ids, ids + count);
}
} // namespace

// The steps run in order on one table. Adding 5 twice keeps its first place. Removing the last id
// leaves an entry with an empty list, so the box is still known; only RemoveBox drops the entry,
// and removing an id from an unknown box must not create one.
TEST(BoxPopedom, TheTableKeepsEachIdOnceInTheOrderAdded)
{
    InProcessMapLibrary lib;
    CBoxPopedomManager& m = CBoxPopedomManager::Instance();
    const Step steps[] = {
        {ADD, 5, {5}, true},       {ADD, 9, {5, 9}, true}, {ADD, 5, {5, 9}, true},
        {REMOVE, 7, {5, 9}, true}, {REMOVE, 5, {9}, true}, {REMOVE, 9, {}, true},
        {DROP_BOX, 0, {}, false},  {REMOVE, 1, {}, false}, {ADD, 3, {3}, true},
    };
    for (const Step& s : steps)
    {
        if (s.op == ADD)
            m.AddPopedom(kBox, s.id);
        else if (s.op == REMOVE)
            m.RemovePopedom(kBox, s.id);
        else
            EXPECT_TRUE(m.RemoveBox(kBox));
        EXPECT_EQ(Listed(m), s.listed);
        EXPECT_EQ(m.HasBox(kBox), s.hasBox);
    }
    // The last step left an entry with id 3, so the first removal succeeds and the second finds
    // nothing.
    EXPECT_TRUE(m.RemoveBox(kBox));
    EXPECT_FALSE(m.RemoveBox(kBox));
}

TEST(BoxPopedom, NoEntryOrAnEmptyListLetsEveryoneOpen)
{
    InProcessMapLibrary lib;
    CBoxPopedomManager& m = CBoxPopedomManager::Instance();
    struct Case
    {
        std::vector<DWORD> ids;
        bool entry;
        DWORD asked;
        BOOL may;
    };
    const Case cases[] = {
        {{}, false, 4, TRUE},    {{}, true, 4, TRUE},   {{4}, true, 4, TRUE},
        {{3, 4}, true, 4, TRUE}, {{3}, true, 4, FALSE},
    };
    for (const Case& c : cases)
    {
        // The manager is shared between cases, so the previous case's entry has to go first.
        m.RemoveBox(kBox);
        for (DWORD id : c.ids)
            m.AddPopedom(kBox, id);
        // An entry with no ids is reached by adding one and taking it away again. This separates a
        // known box with an empty list from an unknown box; both let everyone open.
        if (c.entry && c.ids.empty())
        {
            m.AddPopedom(kBox, 1);
            m.RemovePopedom(kBox, 1);
        }
        EXPECT_EQ(m.CheckPopedom(kBox, c.asked), c.may);
    }
    m.RemoveBox(kBox);
}

// The uid is looked up in the thing table and the thing's own class is checked before its id is
// compared. Both things carry the permitted id 8, so the liar can be refused only for its class. A
// uid that is not in the table is refused as well.
TEST(BoxPopedom, CanOpenAsksOnlyAPlayerByItsDescriptor)
{
    InProcessMapLibrary lib;
    CBoxPopedomManager& m = CBoxPopedomManager::Instance();
    TestPlayer player(0x10, 8);
    TestPlayer liar(0x11, 8);
    liar.info.SetThingClassID(THINGCLASS_MONSTER); // a player's uid, not a player
    lib.hub.world.table.Add(&player);
    lib.hub.world.table.Add(&liar);
    m.AddPopedom(kBox, 8);
    EXPECT_TRUE(m.CanOpen(kBox, player.uid.Value()));
    EXPECT_FALSE(m.CanOpen(kBox, liar.uid.Value()));
    EXPECT_FALSE(m.CanOpen(kBox, 0x12345));
    m.RemoveBox(kBox);
}

TEST(BoxPopedom, InitSubscribesOnceAndNotWithoutAnEventServer)
{
    {
        // The inner scope ends this library before the next one is made.
        MapHubOptions options;
        options.eventServer = false;
        InProcessMapLibrary lib(options);
        EXPECT_FALSE(CBoxPopedomManager::Instance().Init());
    }
    InProcessMapLibrary lib;
    CBoxPopedomManager& m = CBoxPopedomManager::Instance();
    EXPECT_TRUE(m.Init());
    EXPECT_TRUE(m.Init());
    std::vector<BellvarSubscription> live;
    // The library may have other subscriptions, so only those whose sink is the manager are
    // counted. Two calls of Init must leave exactly one.
    for (const BellvarSubscription& s : lib.hub.Subscriptions())
        if (s.sink == static_cast<IActionSink*>(&m))
            live.push_back(s);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].kind, BELLVAR_ACTION);
    EXPECT_EQ(live[0].message, 0x4037);
    EXPECT_EQ(live[0].srcType, EVENT_SRC_ACTOR);
    // A null source hears the message from every actor, not from one.
    EXPECT_EQ(live[0].source, nullptr);
    EXPECT_STREQ(live[0].description, "CBoxPopedomManager::Init");
    m.Uninit();
    EXPECT_EQ(lib.hub.SubscriptionsNaming(static_cast<IActionSink*>(&m)), 0);
}

// The box is not made, and what it read goes with it.
TEST(BoxPopedom, APublicContextWithTooFewIdsLeavesNothingBehind)
{
    InProcessMapLibrary lib;
    SBOX_PROPERTY p{};
    std::strcpy(p.szName, "few");
    std::vector<unsigned char> context(sizeof p + 8);
    std::memcpy(context.data(), &p, sizeof p);
    // Two ids would need 12 bytes after the record, counting the count itself, but only 8 follow.
    DWORD words[2] = {2, 71}; // a count of 2 and one id
    std::memcpy(context.data() + sizeof p, words, 8);
    const ULONGLONG uid = 0x0006000000000099ull;
    EXPECT_EQ(CreateBox(0x99, 0x00060000, context.data(), static_cast<int>(context.size())), nullptr);
    EXPECT_FALSE(CBoxPopedomManager::Instance().HasBox(uid));
    EXPECT_EQ(CBoxPopedomManager::Instance().GetPendingCount(), 0);
}

// A released box leaves no permissions and no wait behind, and a context may
// list as many ids as its payload holds, each once.
TEST(BoxPopedom, ReleaseForgetsThePermissionsAndTheWait)
{
    InProcessMapLibrary lib;
    CBoxPopedomManager& popedoms = CBoxPopedomManager::Instance();
    SBOX_PROPERTY p{};
    std::strcpy(p.szName, "many");
    p.nX = 1;
    p.nY = 1;
    std::vector<DWORD> words = {200000};
    for (DWORD id = 0; id < 200000; ++id)
        words.push_back(id % 150000); // repeats are kept once
    // Ids 150000 to 199999 come round again as 0 to 49999, so 200000 words leave 150000
    // permissions, still beginning 0, 1, 2.
    std::vector<unsigned char> context(sizeof p + words.size() * sizeof(DWORD));
    std::memcpy(context.data(), &p, sizeof p);
    std::memcpy(context.data() + sizeof p, words.data(), words.size() * sizeof(DWORD));
    IThing* box = lib.factory->CreateThingByPublicContext(THINGCLASS_BOX, 0x42, 0x00060000, context.data(),
                                                          static_cast<int>(context.size()));
    ASSERT_NE(box, nullptr);
    lib.hub.world.table.Add(box);
    EXPECT_EQ(popedoms.GetPopedomCount(kBox), 150000);
    EXPECT_EQ(popedoms.GetPendingCount(), 1); // no hero yet
    DWORD first[3] = {};
    int count = 0;
    // The buffer takes three ids while the count still tells the full 150000, so a caller can see
    // that its buffer was too small.
    popedoms.GetPopedomList(kBox, first, 3, &count);
    EXPECT_EQ(count, 150000);
    EXPECT_EQ(std::vector<DWORD>(first, first + 3), (std::vector<DWORD>{0, 1, 2}));
    box->Release();
    EXPECT_FALSE(popedoms.HasBox(kBox));
    EXPECT_EQ(popedoms.GetPendingCount(), 0);
}
