// The ride part: mounting and dismounting change the rider's look on its
// view and the rider's state; the ride list, the costume rule and the
// sibling parts' answers decide what is drawn.
#include "things/CActorPart_RideEx.h"
#include "outside/Groundel/IMapItemView.h"
#include "outside/Holdcask/IContainer.h"
#include "outside/Holdcask/IContainerManager.h"
#include "include/things/SCONTAINER_CREATE_CONTEXT.h"
#include "include/things/IGoods.h"
#include "tests/things/CreaturePartsHub.h"

#include <gtest/gtest.h>

using namespace parts_test;

namespace {
// A drawn call: {command, arg, data or the value a property command carried}.
struct Drawn
{
    int command;
    intptr_t arg;
    long long value;
    friend bool operator==(const Drawn&, const Drawn&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Drawn& d)
    {
        return out << "{" << d.command << ", " << d.arg << ", " << d.value << "}";
    }
};

std::vector<Drawn> Commands(PartsCreature& rider)
{
    std::vector<Drawn> drawn;
    for (const SGroundelCall& call : rider.TakeViewCalls())
        if (call.slot == GROUNDEL_COMMAND)
            drawn.push_back(
                {call.command, call.arg, call.command == 1 ? call.value : static_cast<long long>(call.data)});
    return drawn;
}

// The view commands of the helper: 16 show a part, 7 wear it, 1 set property
// 1 (the posture), 18 the special posture.
Drawn Show(int part, int res)
{
    return {16, part, res};
}
Drawn Wear(int part, int res)
{
    return {7, part, res};
}
Drawn Posture(int posture)
{
    return {1, 1, posture};
}

Bytes RideList(DWORD current, std::vector<std::pair<DWORD, DWORD>> rides, int count = -1)
{
    Bytes b;
    b.U32(current).U32(static_cast<DWORD>(count < 0 ? static_cast<int>(rides.size()) : count));
    for (auto [ride, look] : rides)
        b.U32(ride).U32(look);
    return b;
}

class RidePart : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        library.hub.config.AddHorse(100, {3, 31, 32}, {4, 41, 42});
        library.hub.config.AddHorse(120, {3, 61, 62}, {0, 0, 0});
        library.hub.config.AddHorse(10001, {5, 51, 52}, {0, 0, 0});
        rider.props[THINGPROP_SEX] = 1;
        rider.props[THINGPROP_OCCUPATION] = 1;
        part = Attach(rider, new CActorPart_RideEx);
        ASSERT_NE(part, nullptr);
        Commands(rider);
    }

    void Send(WORD message, const Bytes& bytes) { rider.OnMessage(message, bytes.Data(), bytes.Length()); }

    PartsLibrary library;
    PartsCreature rider{library.hub};
    CActorPart_RideEx* part = nullptr;
};

TEST_F(RidePart, ListMountsOnceAndDismountRestores)
{
    Send(0x1061, RideList(7, {{7, 100}, {8, 101}}));
    EXPECT_TRUE(part->IsRiding());
    EXPECT_EQ(Commands(rider),
              (std::vector<Drawn>{Show(3, 32), Wear(3, 31), Show(4, 42), Wear(4, 41), Posture(2)}));
    EXPECT_EQ(rider.states, std::vector<int>{6});
    ASSERT_NE(part->FindRide(8), nullptr);
    EXPECT_EQ(part->FindRide(8)->GetValue(), 101);

    // The same list again while riding only refreshes the records.
    Send(0x1061, RideList(7, {{7, 100}, {8, 102}}));
    EXPECT_TRUE(Commands(rider).empty());
    EXPECT_EQ(part->FindRide(8)->GetValue(), 102);

    rider.props[THINGPROP_POSTURE] = 2;
    Send(0x1060, Bytes());
    EXPECT_FALSE(part->IsRiding());
    EXPECT_EQ(Commands(rider),
              (std::vector<Drawn>{Show(3, 0), Wear(3, 0), Show(4, 0), Wear(4, 0), {18, 1, 0}, {39, 0, 0}}));
    EXPECT_EQ(rider.states, (std::vector<int>{6, 3}));

    rider.props[THINGPROP_POSTURE] = 5;
    Send(0x1060, Bytes());
    EXPECT_EQ(rider.states, (std::vector<int>{6, 3, 2}));
    rider.props[THINGPROP_POSTURE] = 0;
    Send(0x1060, Bytes());
    std::vector<Drawn> drawn = Commands(rider);
    EXPECT_EQ(drawn[drawn.size() - 2], Posture(0));
}

TEST_F(RidePart, MessagesOfTheWrongShape)
{
    Send(0x1061, RideList(7, {{7, 100}}));
    Commands(rider);
    rider.states.clear();
    // A 4-byte list empties the list and ends the ride without drawing.
    Send(0x1061, Bytes().U32(7));
    EXPECT_FALSE(part->IsRiding());
    EXPECT_EQ(part->FindRide(7), nullptr);
    EXPECT_TRUE(Commands(rider).empty());

    // A count past the entries the list carries takes only those.
    Send(0x1061, RideList(0, {{7, 100}, {8, 101}}, 1000));
    EXPECT_NE(part->FindRide(8), nullptr);
    Send(0x1061, RideList(0, {}, -5));
    EXPECT_EQ(part->FindRide(7), nullptr);

    Send(0x1061, RideList(0, {{7, 100}}));
    Send(0x105F, Bytes().U32(9).U32(0));       // no such ride
    Send(0x105F, Bytes().U32(7));              // 4 bytes
    Send(0x105F, Bytes().U32(7).U32(0).U8(0)); // 9 bytes
    EXPECT_FALSE(part->IsRiding());
    EXPECT_TRUE(Commands(rider).empty());
    EXPECT_TRUE(rider.states.empty());

    // A look without a horse record changes nothing, not even the state.
    Send(0x1061, RideList(0, {{7, 999}}));
    Send(0x105F, Bytes().U32(7).U32(0));
    EXPECT_FALSE(part->IsRiding());
    EXPECT_TRUE(rider.states.empty());

    Send(0x1061, RideList(0, {{7, 10001}}));
    Send(0x105F, Bytes().U32(7).U32(0));
    EXPECT_EQ(Commands(rider), (std::vector<Drawn>{Show(5, 52), Wear(5, 51), Posture(2), {38, 1, 0}}));
}

TEST_F(RidePart, RideStateAndHorseAvatar)
{
    rider.AddPart(new FakeEquipPart); // an equipment part without a costume column
    part->OnNotify(3, 9, 3);
    EXPECT_EQ(part->GetRideState(), 0);
    part->OnNotify(3, 9, 4);
    EXPECT_EQ(part->GetRideState(), 9);
    // No costume column: the pair (9, 100) shows look 120.
    library.hub.config.horseAvatars[{9, 100}] = 120;
    Send(0x1061, RideList(7, {{7, 100}}));
    EXPECT_EQ(Commands(rider), (std::vector<Drawn>{Show(3, 62), Wear(3, 61), Posture(2)}));
    // Without the pair look 100 stays.
    library.hub.config.horseAvatars.clear();
    part->OnNotify(2, 0, 0);
    EXPECT_EQ(Commands(rider),
              (std::vector<Drawn>{Show(3, 32), Wear(3, 31), Show(4, 42), Wear(4, 41), Posture(2)}));
}

TEST_F(RidePart, CostumeColumnDecidesTheLook)
{
    auto* equip = new FakeEquipPart;
    equip->costumeId = 1700;
    rider.props[THINGPROP_COSTUME_CONTAINER] = 1700;
    rider.AddPart(equip);
    SCONTAINER_CREATE_CONTEXT context{1700, 9, 1, 1, 1};
    equip->costumes = library.hub.GetContainerManager()->CreateContainer(&context, sizeof context);
    ASSERT_NE(equip->costumes, nullptr);
    library.hub.config.horseAvatars[{5500, 100}] = 120;
    library.hub.config.horseAvatars[{9, 100}] = 999;

    // Goods at place 8 that are no unexpired costume clear the ride state.
    IGoods* plain = library.MakeEquipment(0x400, 5500, 3);
    HoldcaskGoods entry{8, plain->GetUID().dwLow, plain->GetUID().dwHigh, 5500, 1, 0, {}};
    library.hub.Put(equip->costumes, entry);
    part->OnNotify(3, 9, 4);
    Send(0x1061, RideList(7, {{7, 100}}));
    EXPECT_EQ(part->GetRideState(), 0);
    EXPECT_EQ(Commands(rider),
              (std::vector<Drawn>{Show(3, 32), Wear(3, 31), Show(4, 42), Wear(4, 41), Posture(2)}));

    // A shown costume column hides with the flag: here the horse draws both
    // its parts anyway (no gown).
    library.hub.SetFlag(equip->costumes, 1);
    part->OnNotify(2, 0, 0);
    EXPECT_EQ(Commands(rider).size(), 5u);
    equip->costumes->Release();
    equip->costumes = nullptr;
    plain->Release();
}

TEST_F(RidePart, LordsGownReplacesTheHorse)
{
    auto* clan = new FakeClanPart;
    clan->lord = 1;
    clan->ranks = {3, 2};
    rider.AddPart(clan);
    SCASTELLAN_GOWN gown{};
    for (int r = 5; r < 15; ++r)
        gown.lWord[r] = 100 * r;
    gown.lWord[5] = 6;
    gown.lWord[10] = 9;
    library.hub.config.gowns[{3, 1}] = gown; // rank 3 comes before 2 in the order 4, 1, 3, 2, 5
    Send(0x1061, RideList(7, {{7, 100}}));
    EXPECT_EQ(Commands(rider),
              (std::vector<Drawn>{Show(6, 700), Wear(6, 600), Show(9, 1200), Wear(9, 1100), Posture(2)}));
    // The hide flag adds the horse's second part.
    part->OnNotify(3, 4, 4);
    part->OnNotify(2, 0, 0);
    EXPECT_EQ(Commands(rider), (std::vector<Drawn>{Show(6, 700), Wear(6, 600), Show(9, 1200), Wear(9, 1100),
                                                   Show(4, 42), Wear(4, 41), Posture(2)}));
    // A player who is no lord rides the horse.
    clan->lord = 0;
    rider.props[THINGPROP_SEX] = 2;
    part->OnNotify(3, 0, 0);
    part->OnNotify(2, 0, 0);
    EXPECT_EQ(Commands(rider),
              (std::vector<Drawn>{Show(3, 32), Wear(3, 31), Show(4, 42), Wear(4, 41), Posture(2)}));
}

TEST_F(RidePart, ProfessionThreeEffectAndTheDead)
{
    auto* status = new FakeStatusPart;
    status->statuses = {77};
    rider.AddPart(status);
    rider.props[THINGPROP_OCCUPATION] = 3;
    rider.props[THINGPROP_SEX] = 2;
    Send(0x1061, RideList(7, {{7, 120}}));
    std::vector<Drawn> drawn = Commands(rider);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), (Drawn{12, 0, 161}));
    Send(0x1060, Bytes());
    drawn = Commands(rider);
    EXPECT_EQ(drawn.back(), (Drawn{12, 1, 161}));

    // Sex 1 answers for 51 or 30060 only.
    rider.props[THINGPROP_SEX] = 1;
    Send(0x105F, Bytes().U32(7).U32(0));
    EXPECT_NE(Commands(rider).front().command, 12);
    status->statuses = {30060};
    part->OnNotify(2, 0, 0);
    EXPECT_EQ(Commands(rider).front(), (Drawn{12, 0, 99}));

    // A dead rider keeps his state and shows no effect when the look is refreshed.
    rider.states.clear();
    rider.dead = TRUE;
    part->OnNotify(2, 0, 0);
    EXPECT_TRUE(rider.states.empty());
    drawn = Commands(rider);
    EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.command == 12; }));
    Send(0x1060, Bytes());
    EXPECT_TRUE(rider.states.empty());
}

TEST(RidePartLife, SubscriptionsAndMasters)
{
    PartsLibrary library;
    PartsCreature rider(library.hub);
    auto* part = Attach(rider, new CActorPart_RideEx);
    ASSERT_NE(part, nullptr);
    std::vector<BellvarSubscription> live = library.hub.Naming(static_cast<IThing*>(&rider));
    ASSERT_EQ(live.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(live[i].message, 0x105F + i);
        EXPECT_EQ(live[i].srcType, EVENT_SRC_ACTOR);
        EXPECT_STREQ(live[i].description, "CActorPart_Ride::Create");
    }
    int length = 3;
    EXPECT_FALSE(part->GetContextB(nullptr, &length));
    EXPECT_EQ(length, 0);
    EXPECT_EQ(part->OnNotify(7, 1, 1), 0);
    rider.Release();
    EXPECT_TRUE(library.hub.Naming(static_cast<IThing*>(&rider)).empty());

    PartsCreature monster(library.hub, THINGCLASS_MONSTER);
    EXPECT_EQ(Attach(monster, new CActorPart_RideEx), nullptr);
    PartsLibrary noServer({.eventServer = false});
    PartsCreature alone(noServer.hub);
    EXPECT_EQ(Attach(alone, new CActorPart_RideEx), nullptr);
    // Without a configuration manager a mount draws nothing.
    PartsLibrary noConfig({.config = false});
    PartsCreature plain(noConfig.hub);
    auto* ride = Attach(plain, new CActorPart_RideEx);
    Bytes list = RideList(7, {{7, 100}});
    plain.OnMessage(0x1061, list.Data(), list.Length());
    EXPECT_TRUE(ride->IsRiding()); // the list names the current ride
    EXPECT_TRUE(plain.states.empty());
    EXPECT_TRUE(Commands(plain).empty());
}
} // namespace
