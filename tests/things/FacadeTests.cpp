// The facade over the hub, its distance table and its random pool.
#include "tests/things/ThingsTestHub.h"
#include "outside/Tickrow/ITimerSink.h"
#include "include/shell/IClientWorld.h"
#include "include/shell/IThingTable.h"
#include "things/CDistanceTable.h"
#include "things/CRandomPool.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

#include <gtest/gtest.h>

#include <map>

using namespace things_test;

// Covers truncation and the table's edges: the root for (2, 2) is 2.83 and gives 2, that for (32,
// 32) is 45.25 and gives 45. Both coordinates must lie in 0-32; 33 or a negative one gives -1.
TEST(ThingsFacade, DistanceEntriesAreTruncatedRoots)
{
    CDistanceTable table;
    struct Case
    {
        int x, y, distance;
    } cases[] = {
        {0, 0, 0}, {1, 0, 1},   {0, 1, 1},    {1, 1, 1},   {3, 4, 5},
        {2, 2, 2}, {32, 0, 32}, {32, 32, 45}, {33, 0, -1}, {0, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.GetDistance(c.x, c.y), c.distance) << c.x << "," << c.y;
}

namespace {
// Stands in for a running clock, so a test decides what a pool is seeded from. Set it before
// constructing the pool.
DWORD g_counter = 0;
DWORD TestCounter()
{
    return g_counter;
}

std::vector<DWORD> Draw(CRandomPool& pool, int count)
{
    std::vector<DWORD> values;
    for (int i = 0; i < count; ++i)
        values.push_back(pool.Next());
    return values;
}
} // namespace

TEST(ThingsFacade, TheRandomPoolRepeatsForTheSameCounterAndRefillsEvery4096Draws)
{
    g_counter = 0x12345678;
    CRandomPool a(TestCounter), b(TestCounter);
    // Three full blocks, 12288 values, so the comparison also covers the refills and not just the
    // first fill.
    std::vector<DWORD> first = Draw(a, 3 * 4096);
    EXPECT_EQ(Draw(b, 3 * 4096), first);
    // Each refill continues the register: no block repeats the one before.
    EXPECT_NE(std::vector<DWORD>(first.begin(), first.begin() + 4096),
              std::vector<DWORD>(first.begin() + 4096, first.begin() + 8192));
    EXPECT_NE(first[4096], first[0]);

    // One step of the counter must already change the sequence.
    g_counter = 0x12345679;
    CRandomPool c(TestCounter);
    EXPECT_NE(Draw(c, 16), std::vector<DWORD>(first.begin(), first.begin() + 16));

    // Seeding two pools at the same place of their pools gives the same values.
    a.Seed(77);
    b.Seed(77);
    // 5000 draws cross a block's end at least once, so the pools must also agree after refilling.
    // The order in which the two arguments are evaluated does not matter, as each draws from its
    // own pool.
    EXPECT_EQ(Draw(a, 5000), Draw(b, 5000));
}

namespace {
// Only Find does real work. Tests put things straight into the map, keyed by the uid's 64-bit
// value, because Add stores nothing.
class TestTable final : public IThingTable
{
  public:
    void Clear() override {}
    IThing* Find(DWORD low, DWORD high) override
    {
        auto it = things.find(THING_UID{low, high}.Value());
        return it == things.end() ? nullptr : it->second;
    }
    IThing* Add(IThing* thing) override { return thing; }
    int Remove(IThing*) override { return 0; }
    int RemoveByUID(DWORD, DWORD) override { return 0; }
    std::vector<IThing*>* GetAll() override { return nullptr; }

    std::map<ULONGLONG, IThing*> things;
};

// The table starts out null, which lets a test tell a world without a table from no world at all.
class TestWorld final : public IClientWorld
{
  public:
    void Clear() override {}
    void Reserved1(DWORD, DWORD, DWORD) override {}
    IThingTable* GetThingTable() override { return table; }
    DWORD GetControllerExtra() override { return 0; }

    IThingTable* table = nullptr;
};
} // namespace

TEST(ThingsFacade, ThingsAreFoundByUidAndKeptOnlyWhenTheirDescriptorAgrees)
{
    TestHub hub;
    InProcessLibrary library(hub);
    IThingFacade* facade = g_pThingFacade;
    ASSERT_NE(facade, nullptr);

    EXPECT_EQ(facade->GetThingTable(), nullptr); // no world yet
    EXPECT_EQ(facade->GetThing(1, 2), nullptr);
    // World and table are supplied one at a time to show that the facade looks them up on each
    // call and keeps no early null.
    TestWorld world;
    hub.m_pWorld = &world;
    EXPECT_EQ(facade->GetThingTable(), nullptr); // a world without a table
    TestTable table;
    world.table = &table;
    EXPECT_EQ(facade->GetThingTable(), &table);

    TestThing player(THINGCLASS_ACTOR), goods(THINGCLASS_GOODS), equipment(THINGCLASS_GOODS);
    // Marks the descriptor as equipment while the class stays goods, which is why this thing
    // passes both GetGoods and GetEquipment below.
    equipment.info.SetEquipment();
    // The uid's class bits lie for the player: the descriptor decides.
    table.things[THING_UID{1, 0x00040000}.Value()] = &player;
    table.things[THING_UID{2, 0x00040000}.Value()] = &goods;
    table.things[THING_UID{3, 0x00040000}.Value()] = &equipment;
    // Each row raises one question: a thing of another class is found but refused as goods, plain
    // goods are refused as equipment, equipment passes as both, and an unknown uid gives null
    // three times.
    struct Case
    {
        DWORD low;
        IThing *thing, *asGoods, *asEquipment;
    } cases[] = {
        {1, &player, nullptr, nullptr},
        {2, &goods, &goods, nullptr},
        {3, &equipment, &equipment, &equipment},
        {4, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.low);
        EXPECT_EQ(facade->GetThing(c.low, 0x00040000), c.thing);
        EXPECT_EQ(facade->GetGoods(c.low, 0x00040000), c.asGoods);
        EXPECT_EQ(facade->GetEquipment(c.low, 0x00040000), c.asEquipment);
    }
}

TEST(ThingsFacade, TheClientTickCountsFromTheBaseTickAndTimersNeedAnAxis)
{
    {
        // The inner scope ends the first hub and library before the second pair is built, since
        // both are reached through the one global facade.
        TestHub hub;
        InProcessLibrary library(hub);
        hub.SetClock(9000);
        hub.m_dwBaseTick = 1500;
        // 9000 on the clock less the base tick of 1500.
        EXPECT_EQ(g_pThingFacade->GetClientTick(), 7500u);
        EXPECT_EQ(g_pThingFacade->GetEventServer(), hub.m_pEventServer);
    }
    // Without an axis the tick reads 0 and SetTimer refuses; KillTimer, which gives no result to
    // check, only has to return.
    TestHub hub({.timerAxis = false});
    InProcessLibrary library(hub);
    EXPECT_EQ(g_pThingFacade->GetClientTick(), 0u);
    struct Sink final : ITimerSink
    {
        void OnTimer(DWORD) override {}
    } sink;
    EXPECT_FALSE(g_pThingFacade->SetTimer(1, &sink, 100, "Test::Timer"));
    g_pThingFacade->KillTimer(1, &sink);
}
