// The equipment columns: their containers and subscriptions, the look they
// draw from the server's look messages, the lord's robe, the ride notices,
// the equip votes and their tips, and what a release leaves behind.
#include "include/things/IEquipment.h"
#include "include/things/ThingTypes.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Holdcask/IContainer.h"
#include "tests/things/EquipPartsHub.h"
#include "things/ArcherAvstarConfig.h"
#include "things/CActorPart_Equip.h"
#include "things/CHeroPart_Equip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace equip_test;
using namespace part_test;

namespace {
// A subscription as kind, message, source type, source and description, without its sink. As a
// tuple it can be sorted and compared whole, so the tests check which subscriptions exist and not
// the order in which they were made.
typedef std::tuple<int, WORD, BYTE, void*, std::string> Sub;

// Keeps the subscriptions whose sink is one of the given pointers. A part has a separate address
// for each sink interface, so callers must pass the pointer already cast to the interface.
std::vector<Sub> SubscriptionsOf(PartTestHub& hub, const std::vector<void*>& sinks)
{
    std::vector<Sub> subs;
    for (const BellvarSubscription& s : hub.Subscriptions())
        if (std::find(sinks.begin(), sinks.end(), s.sink) != sinks.end())
            subs.emplace_back(s.kind, s.message, s.srcType, s.source, s.description);
    std::sort(subs.begin(), subs.end());
    return subs;
}

// Puts an expected list in the order SubscriptionsOf returns. Duplicates stay, so a part that
// subscribes twice does not match.
std::vector<Sub> Sorted(std::vector<Sub> subs)
{
    std::sort(subs.begin(), subs.end());
    return subs;
}

// Gives null when no container has the id, so callers assert before they use it.
IContainer* ContainerNamed(PartTestHub& hub, DWORD id)
{
    for (IContainer* c : hub.Containers())
        if (c->GetID() == id)
            return c;
    return nullptr;
}

// A look goes out as an action through OnMessage, while the robe below goes out as a response; a
// column listens to the two separately.
void Look(EquipWorld& w, const std::vector<unsigned char>& message)
{
    w.player.OnMessage(0x1067, message.data(), static_cast<int>(message.size()));
}

// The value is laid out low byte first: 1047 is 0x0417 and becomes 0x17, 0x04. The array holds
// four bytes, so length must not exceed 4.
void Robe(EquipWorld& w, WORD value, int length = 2)
{
    unsigned char data[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8), 0, 0};
    w.player.FireResponse(0x105A, data, length);
}

// The parts 0-31 drawn in order, with the shown and worn resources given
// (the others cleared).
std::vector<ViewCall> Parts(std::map<int, std::pair<int, int>> drawn)
{
    // Two calls for each part, 64 in all: command 16 with the shown resource, then command 7 with
    // the worn one. For example {7, {80000, 70001}} becomes {16, 7, 80000}, {7, 7, 70001}. Parts
    // missing from the map get 0, and keys above 31 are never looked up.
    std::vector<ViewCall> calls;
    for (int part = 0; part < 32; ++part)
    {
        auto it = drawn.find(part);
        calls.push_back({16, part, it == drawn.end() ? 0 : it->second.first});
        calls.push_back({7, part, it == drawn.end() ? 0 : it->second.second});
    }
    return calls;
}

// The first list is taken by value, so the caller's own list does not change.
std::vector<ViewCall> Join(std::vector<ViewCall> a, const std::vector<ViewCall>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A sword 1001 (part 7) and an armour 1002 (parts 2 and 3, and a part 40
// that is no body part).
void LookRecords(EquipWorld& w)
{
    // A look row holds the part, the man's worn resource and the woman's. A row with part -1 must
    // draw nothing, even when it carries resources as Look[1] does.
    SEQUIPMENT_CONFIG& sword = w.Record(1001, "青铜剑", 1, {7});
    sword.nWeaponKind = 4;
    sword.Look[0] = {7, 70001, 70002};
    sword.Look[1] = {-1, 1, 1};
    sword.Look[2] = sword.Look[3] = {-1, 0, 0};
    // Each level gets its own number, so a drawn resource tells which level was used: level 5 is
    // 80005 for a man and 90005 for a woman.
    for (int level = 0; level < 10; ++level)
    {
        sword.nManShowResID[level] = 80000 + level;
        sword.nWomanShowResID[level] = 90000 + level;
    }
    SEQUIPMENT_CONFIG& armour = w.Record(1002, "铁甲", 2, {2});
    armour.Look[0] = {2, 71001, 71002};
    armour.Look[1] = {3, 71011, 71012};
    armour.Look[2] = {40, 5, 5};
    armour.Look[3] = {-1, 0, 0};
    for (int level = 0; level < 10; ++level)
    {
        armour.nManShowResID[level] = 81000 + level;
        armour.nWomanShowResID[level] = 91000 + level;
    }
}
} // namespace

TEST(EquipParts, TheHeroColumnMakesBothContainersAndSubscribesAsTabled)
{
    EquipWorld w;
    auto* part = w.Attach<CHeroPart_Equip>();
    ASSERT_NE(part, nullptr);
    // The equipment container is made before the costume container; the release test expects the
    // opposite order.
    EXPECT_EQ(w.library.TakeTrace(), (std::vector<std::string>{"创建容器 = 60", "创建容器 = 70"}));
    IContainer* equipment = ContainerNamed(w.hub, 60);
    IContainer* costume = ContainerNamed(w.hub, 70);
    ASSERT_NE(equipment, nullptr);
    ASSERT_NE(costume, nullptr);
    EXPECT_TRUE(w.hub.IsActive(equipment));
    EXPECT_TRUE(w.hub.IsActive(costume));
    EXPECT_EQ(part->GetPartID(), THINGPART_EQUIP);
    EXPECT_EQ(part->GetMaster(), &w.player);
    EXPECT_EQ(part->GetContainer(), equipment);
    EXPECT_EQ(part->GetSubContainer(70), costume);
    // The equipment container is reached through GetContainer only; asked for as a sub-container,
    // its id gives null.
    EXPECT_EQ(part->GetSubContainer(60), nullptr);
    EXPECT_NE(part->GetContainerBinder(), nullptr);
    // Starts at 5 so that the 0 below proves the call wrote it.
    int length = 5;
    EXPECT_FALSE(part->GetContextA(nullptr, &length));
    EXPECT_EQ(length, 0);

    // The casts matter: with several base classes each interface can sit at its own address, and
    // these void pointers are compared with the addresses the event server recorded.
    void* hero = static_cast<IThing*>(&w.player);
    void* action = static_cast<IActionSink*>(part);
    void* vote = static_cast<IVoteSink*>(part);
    void* response = static_cast<IResponseSink*>(part);
    std::vector<Sub> own = SubscriptionsOf(w.hub, {action, vote, response});
    EXPECT_EQ(own, Sorted({{BELLVAR_ACTION, 0x1067, 3, hero, "CActorPart_Equip::Create"},
                           {BELLVAR_VOTE, 0, 7, equipment, "CHeroPart_Equip::Create"},
                           {BELLVAR_RESPONSE, 0x105A, 3, hero, "CActorPart_Equip::Create"}}));
    // The costume column and the two bind monitors.
    std::vector<Sub> costumeSubs;
    // The costume column's sinks are not at hand here, so its subscriptions are found by
    // description. Wrapping one side in std::string compares the text and not the pointers.
    for (const BellvarSubscription& s : w.hub.Subscriptions())
        if (s.description == std::string("CAvatarEquipPart::CreateAvatarContainer"))
            costumeSubs.emplace_back(s.kind, s.message, s.srcType, s.source, s.description);
    EXPECT_EQ(Sorted(costumeSubs),
              Sorted({{BELLVAR_ACTION, 0x1067, 3, hero, "CAvatarEquipPart::CreateAvatarContainer"},
                      {BELLVAR_VOTE, 0, 7, costume, "CAvatarEquipPart::CreateAvatarContainer"}}));
    // Both bind monitors listen to 0x106E on the player. Only their number is checked.
    int binds = 0;
    for (const BellvarSubscription& s : w.hub.Subscriptions())
        binds += s.message == 0x106E && s.source == hero;
    EXPECT_EQ(binds, 2);
}

TEST(EquipParts, ReleasingFullColumnsLeavesNoContainerGoodsOrSubscription)
{
    EquipWorld w;
    auto* part = w.Attach<CHeroPart_Equip>();
    ASSERT_NE(part, nullptr);
    w.Record(1001, "青铜剑", 1, {7});
    IContainer* equipment = part->GetContainer();
    IContainer* costume = part->GetSubContainer(70);
    // Places 0 and 7 of the equipment, 3 of the costumes; place 5 names goods
    // the world no longer has.
    IEquipment* a = w.MakeEquipment(1001, 0x201);
    IEquipment* b = w.MakeEquipment(1001, 0x202);
    IEquipment* c = w.MakeEquipment(1001, 0x203);
    ASSERT_TRUE(a && b && c);
    // A copy of a's entry moved to place 5, then given a low id that no goods carry. The release
    // has to get past such an entry.
    HoldcaskGoods gone = w.Entry(a, 5);
    gone.uidLow = 0x999;
    for (auto [container, entry] : {std::pair{equipment, w.Entry(a, 0)},
                                    {equipment, w.Entry(b, 7)},
                                    {equipment, gone},
                                    {costume, w.Entry(c, 3)}})
        ASSERT_TRUE(w.hub.Put(container, entry));
    // Drops the creation lines, so the next trace holds only the release.
    w.library.TakeTrace();

    size_t before = w.SubscriptionCount();
    w.player.Release(); // the creature releases its parts
    // Released in reverse order of creation, the costume container first.
    EXPECT_EQ(w.library.TakeTrace(), (std::vector<std::string>{"释放容器 = 70", "释放容器 = 60"}));
    EXPECT_TRUE(w.hub.Containers().empty());
    EXPECT_EQ(w.hub.LiveContainers(), 0);
    // The goods in the containers must leave the world table too, not just the containers.
    for (DWORD low : {0x201u, 0x202u, 0x203u})
        EXPECT_EQ(w.hub.world.table.Find(low, 0x40000), nullptr) << low;
    // Only the test's tip listener still names the player.
    EXPECT_EQ(w.hub.SubscriptionsNaming(&w.player), 1);
    // Seven go: three of the equipment column, two of the costume column and two of the bind
    // monitors, as counted in the test above.
    EXPECT_EQ(w.SubscriptionCount(), before - 7);
}

TEST(EquipParts, ACreationThatFailsMakesOrKeepsNothing)
{
    struct Case
    {
        const char* name;
        PartHubOptions options;
        DWORD masterClass;
        std::vector<std::string> trace;
    } cases[] = {
        {"no event server",
         {.eventServer = false},
         THINGCLASS_ACTOR,
         {"创建容器 = 60", "释放容器 = 60", "创建容器 = 70", "释放容器 = 70"}},
        {"no container manager", {.containers = false}, THINGCLASS_ACTOR, {}},
        {"a monster", {}, THINGCLASS_MONSTER, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EquipWorld w(c.options, c.masterClass);
        // Made and created by hand, not through Attach, so that Release is also tried on a part
        // whose Create failed.
        auto* part = new CHeroPart_Equip;
        EXPECT_FALSE(part->Create(&w.player, nullptr, 0));
        part->Release();
        // Without an event server each container is made and released again before the next is
        // tried, so all four lines appear. In the other two cases no container is ever made.
        EXPECT_EQ(w.library.TakeTrace(), c.trace);
        EXPECT_TRUE(w.hub.Containers().empty());
        // The one subscription left is the test's tip listener, which cannot exist without an
        // event server.
        EXPECT_EQ(w.hub.SubscriptionsNaming(&w.player), c.options.eventServer ? 1 : 0);
        // The other players' column holds no container, so it still attaches when only the
        // container manager is missing.
        EXPECT_EQ(w.Attach<CActorPart_Equip>() != nullptr, c.options.eventServer && c.masterClass == 1);
    }
    // One id names one container: a costume id taken already fails the
    // column, and the equipment container made goes again.
    EquipWorld w;
    // The equipment container already has id 60, so the costume container cannot be made under it.
    w.player.props[THINGPROP_COSTUME_CONTAINER] = 60;
    EXPECT_EQ(w.Attach<CHeroPart_Equip>(), nullptr);
    EXPECT_EQ(w.hub.LiveContainers(), 0);
    EXPECT_EQ(w.hub.SubscriptionsNaming(&w.player), 1);
}

TEST(EquipParts, TheOtherPlayersColumnSubscribesThreeMessagesAndHoldsNothing)
{
    EquipWorld w;
    auto* part = w.Attach<CActorPart_Equip>();
    ASSERT_NE(part, nullptr);
    void* hero = static_cast<IThing*>(&w.player);
    // No vote is subscribed, as there is no container to guard. Unlike the hero's column, this one
    // listens to 0x106E itself.
    EXPECT_EQ(SubscriptionsOf(w.hub, {static_cast<IActionSink*>(part), static_cast<IResponseSink*>(part)}),
              Sorted({{BELLVAR_ACTION, 0x1067, 3, hero, "CActorPart_Equip::Create"},
                      {BELLVAR_RESPONSE, 0x105A, 3, hero, "CActorPart_Equip::Create"},
                      {BELLVAR_RESPONSE, 0x106E, 3, hero, "CActorPart_Equip::Create"}}));
    EXPECT_EQ(part->GetContainer(), nullptr);
    EXPECT_EQ(part->GetSubContainer(70), nullptr);
    EXPECT_EQ(part->GetContainerBinder(), nullptr);
    EXPECT_TRUE(w.hub.Containers().empty());
    w.player.Release();
    EXPECT_EQ(w.hub.SubscriptionsNaming(&w.player), 1);
}

TEST(EquipParts, ALookMessageDrawsTheWornGoodsWeaponAndSounds)
{
    // The places map gives, for each place, the goods id and level. The record decides which parts
    // are drawn, not the place: the armour in place 3 still draws parts 2 and 3.
    struct Case
    {
        const char* name;
        int sex;
        int occupation;
        std::map<int, std::pair<DWORD, int>> places;
        // The first three calls set the bare hands of the occupation, such as 101 and 201 for
        // occupation 1. A weapon with a record then overwrites them with three more.
        std::vector<ViewCall> weapon; // the calls of place 7
        std::map<int, std::pair<int, int>> parts;
    } cases[] = {
        // Levels -3 and 12 are drawn as 0 and 9; part 40 is no body part.
        {"man, levels clamped",
         1,
         1,
         {{7, {1001, -3}}, {2, {1002, 12}}},
         {{1, 7, 0}, {1, 8, 101}, {1, 9, 201}, {1, 7, 4}, {1, 8, 10014}, {1, 9, 10015}},
         {{7, {80000, 70001}}, {2, {81009, 71001}}, {3, {81009, 71011}}}},
        {"woman",
         2,
         2,
         {{7, {1001, 5}}, {3, {1002, 1}}},
         {{1, 7, 0}, {1, 8, 102}, {1, 9, 202}, {1, 7, 4}, {1, 8, 10014}, {1, 9, 10015}},
         {{7, {90005, 70002}}, {2, {91001, 71002}}, {3, {91001, 71012}}}},
        // An empty weapon place gives the bare hands; goods without a record
        // clear their parts; an unknown occupation has silent bare hands.
        {"bare hands", 1, 3, {{7, {0, 0}}, {2, {5555, 0}}}, {{1, 7, 0}, {1, 8, 103}, {1, 9, 203}}, {}},
        {"occupation 9", 1, 9, {}, {{1, 7, 0}, {1, 8, 0}, {1, 9, 0}}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets a new world, so records, properties and drawn calls do not carry over.
        EquipWorld w;
        LookRecords(w);
        w.AddView();
        w.player.props[THINGPROP_SEX] = c.sex;
        w.player.props[THINGPROP_OCCUPATION] = c.occupation;
        auto* part = w.Attach<CActorPart_Equip>();
        ASSERT_NE(part, nullptr);
        Look(w, LookMessage(0, c.places));
        // The weapon calls come first, then all 64 part calls, including the zeros that clear
        // unused parts.
        EXPECT_EQ(w.TakeCalls(), Join(c.weapon, Parts(c.parts)));
        EXPECT_EQ(part->GetLookFlag(), 0);
    }
}

TEST(EquipParts, TheGuardianOverlayFollowsTheRideEffect)
{
    // Effects 2 and 4 clear the overlay on part 15, while 0 and 5 draw the guardian's look there.
    // Effect 0 also sends command 12 first. Guardian level 0 sends nothing at all, not even the
    // clearing calls.
    struct Case
    {
        int guardian, effect;
        std::vector<ViewCall> overlay;
    } cases[] = {
        {0, 0, {}},
        {3, 2, {{8, 15, 0}, {7, 15, 0}}},
        {3, 4, {{8, 15, 0}, {7, 15, 0}}},
        {3, 0, {{12, 0, 0}, {16, 15, 6003}, {7, 15, 6003}}},
        {3, 5, {{16, 15, 6003}, {7, 15, 6003}}},
        {4, 5, {}}, // no guardian record
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.guardian << "/" << c.effect);
        EquipWorld w;
        // Only guardian level 3 has a look, which makes level 4 the case without a record.
        w.config.guardians.looks[3] = 6003;
        w.AddView();
        w.player.props[THINGPROP_GUARDIAN_LEVEL] = c.guardian;
        w.player.props[THINGPROP_RIDE_EFFECT] = c.effect;
        ASSERT_NE(w.Attach<CActorPart_Equip>(), nullptr);
        // A look flag other than 0 keeps the lord's robe out, so whatever follows the parts
        // belongs to the overlay.
        Look(w, LookMessage(1, {}));
        std::vector<ViewCall> calls = w.TakeCalls();
        // 3 bare hand calls + 64 part calls = 67. The assertion also keeps begin() + 67 below
        // within the list.
        ASSERT_GE(calls.size(), 67u);
        EXPECT_EQ(std::vector<ViewCall>(calls.begin() + 67, calls.end()), c.overlay);
    }
}

TEST(EquipParts, TheLordsRobeIsTheFirstGrantedTitlesAndTheRideHearsTheMount)
{
    // The first word is the part to draw on, here 9. The man's shown resource is drawn before the
    // worn one, although it is stored after it.
    SCASTELLAN_GOWN gown = {};
    gown.lWord[0] = 9;
    gown.lWord[1] = 501; // man worn
    gown.lWord[2] = 502; // man shown
    gown.lWord[3] = 503;
    gown.lWord[4] = 504;
    // The titles are asked for in the order 4, 1, 3, 2, 5, and the search ends at the first one
    // granted. With ranks 1 and 3 it asks 4, then 1, and stops. If title 1 has no record, title 3
    // is not tried, even though it is held and has one.
    struct Case
    {
        const char* name;
        std::set<int> ranks;
        std::set<int> gownTitles;
        DWORD flag;
        std::vector<int> asked;
        std::vector<ViewCall> robe;
    } cases[] = {
        {"title 1 after 4", {1, 3}, {1}, 0, {4, 1}, {{16, 9, 502}, {7, 9, 501}}},
        {"title 4 first", {4, 1}, {1, 4}, 0, {4}, {{16, 9, 502}, {7, 9, 501}}},
        {"a missing record draws nothing", {1, 3}, {3}, 0, {4, 1}, {}},
        {"no title", {}, {1}, 0, {4, 1, 3, 2, 5}, {}},
        {"a worn look hides the robe", {1}, {1}, 1, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EquipWorld w;
        // Gowns are keyed by title and occupation.
        for (int title : c.gownTitles)
            w.config.gowns[{title, 1}] = gown;
        w.AddView();
        ClanPart* clan = w.AddClan();
        clan->ranks = c.ranks;
        RidePart* ride = w.AddRide();
        auto* part = w.Attach<CActorPart_Equip>();
        ASSERT_NE(part, nullptr);
        // Place 15 holds the mount, here goods 777.
        Look(w, LookMessage(c.flag, {{15, {777, 0}}}));
        std::vector<ViewCall> calls = w.TakeCalls();
        ASSERT_GE(calls.size(), 67u);
        EXPECT_EQ(std::vector<ViewCall>(calls.begin() + 67, calls.end()), c.robe);
        // With a look flag set the clan is not asked at all.
        EXPECT_EQ(clan->asked, c.asked);
        EXPECT_EQ(part->GetLookFlag(), static_cast<int>(c.flag));
        typedef std::tuple<int, int, int> N;
        // The mount is passed on only when the look flag is set; with flag 0 the ride hears {3, 0,
        // 0} although place 15 is filled. The {2, 0, 0} notice follows in both cases.
        EXPECT_EQ(ride->notices,
                  c.flag ? (std::vector<N>{{3, 777, 4}, {2, 0, 0}}) : (std::vector<N>{{3, 0, 0}, {2, 0, 0}}));
    }
    // A cell the robe table leaves empty (occupation 0) is no robe.
    EquipWorld w;
    // The record exists but is all zeros. Drawing it would add calls for part 0, so the expected
    // count stays at 67.
    w.player.props[THINGPROP_OCCUPATION] = 0;
    w.config.gowns[{4, 0}] = SCASTELLAN_GOWN{};
    w.AddView();
    w.AddClan()->ranks = {4};
    ASSERT_NE(w.Attach<CActorPart_Equip>(), nullptr);
    Look(w, LookMessage(0, {}));
    EXPECT_EQ(w.TakeCalls().size(), 67u);
}

TEST(EquipParts, APlayerWithoutAViewStillKeepsItsFlagAndTellsTheRide)
{
    EquipWorld w;
    LookRecords(w);
    ClanPart* clan = w.AddClan();
    RidePart* ride = w.AddRide();
    auto* part = w.Attach<CActorPart_Equip>();
    ASSERT_NE(part, nullptr);
    // No view was added, so the notices and the flag are the only effects to check.
    Look(w, LookMessage(5, {{7, {1001, 0}}, {15, {888, 0}}}));
    EXPECT_EQ(part->GetLookFlag(), 5);
    typedef std::tuple<int, int, int> N;
    EXPECT_EQ(ride->notices, (std::vector<N>{{3, 888, 4}, {2, 0, 0}}));
    Look(w, LookMessage(0, {}));
    EXPECT_EQ(part->GetLookFlag(), 0);
    // One round of questions, from the second look: flag 5 of the first look skips the search. The
    // titles are thus asked for even when there is no view to draw on.
    EXPECT_EQ(clan->asked, (std::vector<int>{4, 1, 3, 2, 5}));
}

TEST(EquipParts, MessagesOfAnotherLengthOrValueAreIgnored)
{
    // (message, length, value): only a look of 84 bytes and a robe response
    // of 2 bytes with the value 1047 are heard; the bind list is not a robe.
    struct Case
    {
        WORD message;
        int length;
        WORD value;
        bool heard;
    } cases[] = {
        {0x1067, 84, 0, true},     {0x1067, 83, 0, false},   {0x1067, 85, 0, false},
        {0x1067, 0, 0, false},     {0x105A, 2, 1047, true},  {0x105A, 2, 1046, false},
        {0x105A, 1, 1047, false},  {0x105A, 3, 1047, false}, {0x106E, 2, 1047, false},
        {0x106E, 16, 1047, false},
    };
    // Both columns must keep the same length and value rules, so every case runs once for each.
    for (bool hero : {false, true})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << (hero ? "hero " : "player ") << std::hex << c.message << " "
                                            << std::dec << c.length << " " << c.value);
            EquipWorld w;
            w.AddView();
            // The ride serves as the detector: a look or a robe response that is heard leaves at
            // least the {2, 0, 0} notice.
            RidePart* ride = w.AddRide();
            if (hero)
                ASSERT_NE(w.Attach<CHeroPart_Equip>(), nullptr);
            else
                ASSERT_NE(w.Attach<CActorPart_Equip>(), nullptr);
            std::vector<unsigned char> data(static_cast<size_t>(c.length), 0);
            // The value needs two bytes. In the one-byte case the data stays 0 and the length
            // alone is under test.
            if (c.length >= 2)
            {
                data[0] = static_cast<unsigned char>(c.value);
                data[1] = static_cast<unsigned char>(c.value >> 8);
            }
            // 0x1067 is subscribed as an action, the other messages as responses, so each has to
            // be fired its own way to reach a listener.
            if (c.message == 0x1067)
                w.player.OnMessage(c.message, data.data(), c.length);
            else
                w.player.FireResponse(c.message, data.data(), c.length);
            // Any notice at all counts as heard; its content is checked in other tests.
            EXPECT_EQ(!ride->notices.empty(), c.heard);
        }
}

TEST(EquipParts, TheRobeResponseDrawsTheRobeUnlessTheCostumeIsShown)
{
    SCASTELLAN_GOWN gown = {};
    gown.lWord[0] = 9;
    gown.lWord[1] = 501;
    gown.lWord[2] = 502;
    const std::vector<ViewCall> robe = {{16, 9, 502}, {7, 9, 501}};
    // hero: costume container flag, last look flag -> robe drawn
    struct Case
    {
        // The hero has two reasons to hide the robe: a flag on the costume container, or a look
        // flag other than 0. Another player's column has no container, so only the look flag
        // counts.
        bool hero;
        int containerFlag;
        DWORD lookFlag;
        bool drawn;
    } cases[] = {
        {true, 0, 0, true},  {true, 1, 0, false},  {true, 0, 2, false},
        {false, 0, 0, true}, {false, 0, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.hero << " " << c.containerFlag << " " << c.lookFlag);
        EquipWorld w;
        // Title 1 and occupation 1, matching the rank granted to the clan below.
        w.config.gowns[{1, 1}] = gown;
        w.AddView();
        w.AddClan()->ranks = {1};
        RidePart* ride = w.AddRide();
        // The two column types differ, so both branches are cast to the shared interface to give
        // the conditional one type.
        IContainerPart* part = c.hero ? static_cast<IContainerPart*>(w.Attach<CHeroPart_Equip>())
                                      : static_cast<IContainerPart*>(w.Attach<CActorPart_Equip>());
        ASSERT_NE(part, nullptr);
        // Set before the look, so the flag is already in place when the robe response arrives.
        if (c.containerFlag)
            w.hub.SetFlag(part->GetSubContainer(70), c.containerFlag);
        Look(w, LookMessage(c.lookFlag, {}));
        // The look may draw the robe itself and always tells the ride. Both records are emptied
        // here, so that what follows comes from the response alone.
        w.TakeCalls();
        ride->notices.clear();
        Robe(w, 1047);
        EXPECT_EQ(w.TakeCalls(), c.drawn ? robe : std::vector<ViewCall>{});
        typedef std::tuple<int, int, int> N;
        // The ride is told even when the robe stays hidden. There is no mount notice, since that
        // comes with a look.
        EXPECT_EQ(ride->notices, (std::vector<N>{{2, 0, 0}}));
    }
}

TEST(EquipParts, TheHerosLookIsDrawnByBothColumns)
{
    EquipWorld w;
    LookRecords(w);
    w.AddView();
    RidePart* ride = w.AddRide();
    ASSERT_NE(w.Attach<CHeroPart_Equip>(), nullptr);
    Look(w, LookMessage(1, {{7, {1001, 0}}, {15, {42, 0}}}));
    // Each column draws 6 weapon calls and 64 part calls, which makes 70. The set look flag keeps
    // a robe from adding more.
    EXPECT_EQ(w.TakeCalls().size(), 2 * 70u);
    typedef std::tuple<int, int, int> N;
    std::vector<N> notices = ride->notices;
    // Sorted because the test does not fix which of the two columns hears the look first.
    std::sort(notices.begin(), notices.end());
    // Both columns send the {2, 0, 0} notice, but the mount is reported once only.
    EXPECT_EQ(notices, (std::vector<N>{{2, 0, 0}, {2, 0, 0}, {3, 42, 4}}));
}

namespace {
// A row describes the goods offered, the wearer, the goods already worn if there are any, and the
// expected vote with its tip.
struct VoteCase
{
    const char* name;
    // Subclasses 15-25 are written into the record only after the goods have been made.
    int subclass;   // of the goods offered
    int handKind;   // of the goods offered
    int place;      // offered at
    int occupation; // of the wearer
    int sex;
    int level;
    bool archerListed;
    // With -1 nothing is put on, and the next two fields are not read.
    int holding; // subclass of goods already worn (-1 none), at holdingPlace
    int holdingHandKind;
    int holdingPlace;
    BOOL result;
    // Null means that no tip may appear at all.
    const char* tip;
};

// Place 7 is the right hand and 8 the left. Goods count as two-handed by subclass 14 or by hand
// kind 2, so subclass 3 is tried with kinds 1 and 2. The offered goods need level 10: level 50
// passes and 9 fails. Subclass 25 sits just below the refused 26. In the tips, 盾牌 is the goods
// offered and 重斧 the goods worn.
const VoteCase kEquipVotes[] = {
    {"a sword in its place", 1, 0, 7, 1, 1, 50, false, -1, 0, 0, TRUE, nullptr},
    {"a sword in another place", 1, 0, 5, 1, 1, 50, false, -1, 0, 0, FALSE, "装备位置错误，盾牌装备失败！"},
    {"a wearer below its level", 1, 0, 7, 1, 1, 9, false, -1, 0, 0, FALSE, "您等级不够，盾牌装备失败！"},
    {"an inner elixir", 34, 0, 7, 1, 1, 50, false, -1, 0, 0, FALSE, "内丹、魂器类物品只允许给进阶战魂装备"},
    {"a soul vessel", 26, 0, 7, 1, 1, 50, false, -1, 0, 0, FALSE, "内丹、魂器类物品只允许给进阶战魂装备"},
    {"subclass 25 is no vessel", 25, 0, 7, 1, 1, 50, false, -1, 0, 0, TRUE, nullptr},
    {"left hand beside a two-handed weapon", 1, 0, 8, 1, 1, 50, false, 14, 0, 7, FALSE,
     "右手已装配双手武器重斧，盾牌装备失败！"},
    {"left hand beside a two-handed kind", 1, 0, 8, 1, 1, 50, false, 3, 2, 7, FALSE,
     "右手已装配双手武器重斧，盾牌装备失败！"},
    {"left hand beside a one-handed weapon", 1, 0, 8, 1, 1, 50, false, 3, 1, 7, TRUE, nullptr},
    {"left hand with the right hand empty", 1, 0, 8, 1, 1, 50, false, -1, 0, 0, TRUE, nullptr},
    {"two-handed while the left hand is taken", 14, 0, 7, 1, 1, 50, false, 1, 0, 8, FALSE,
     "左手已装配重斧，盾牌装备失败！"},
    {"two-handed kind while the left hand is taken", 3, 2, 7, 1, 1, 50, false, 1, 0, 8, FALSE,
     "左手已装配重斧，盾牌装备失败！"},
    {"one-handed while the left hand is taken", 3, 1, 7, 1, 1, 50, false, 1, 0, 8, TRUE, nullptr},
};
} // namespace

TEST(EquipParts, EquipVotesRefuseWhatTheRulesRefuse)
{
    for (const VoteCase& c : kEquipVotes)
    {
        SCOPED_TRACE(c.name);
        EquipWorld w;
        w.player.props[THINGPROP_OCCUPATION] = c.occupation;
        w.player.props[THINGPROP_SEX] = c.sex;
        w.player.props[THINGPROP_LEVEL] = c.level;
        auto* part = w.Attach<CHeroPart_Equip>();
        ASSERT_NE(part, nullptr);
        // Subclasses 15-25 are made as other goods classes: made as plain
        // equipment, judged by the record of their id.
        bool other = c.subclass >= 15 && c.subclass <= 25;
        SEQUIPMENT_CONFIG& offered = w.Record(2001, "盾牌", other ? 1 : c.subclass, {7, 8, 8});
        offered.nHandKind = c.handKind;
        offered.Goods.nLevel = 10;
        IEquipment* item = w.MakeEquipment(2001, 0x301);
        ASSERT_NE(item, nullptr);
        // The vote looks the record up by id and so sees this subclass, although the goods were
        // made under another. For subclasses outside 15-25 this writes the same value again.
        w.config.equipment[2001].Goods.nGoodsSubClass = c.subclass;
        if (c.holding >= 0)
        {
            // Has its own id and name, so a tip shows whether it names the worn goods or the
            // offered ones correctly.
            SEQUIPMENT_CONFIG& worn = w.Record(2002, "重斧", c.holding, {7, 8, 8});
            worn.nHandKind = c.holdingHandKind;
            IEquipment* held = w.MakeEquipment(2002, 0x302);
            ASSERT_NE(held, nullptr);
            ASSERT_TRUE(w.hub.Put(part->GetContainer(), w.Entry(held, c.holdingPlace)));
        }
        EXPECT_EQ(w.hub.Offer(part->GetContainer(), 0, w.Entry(item, c.place)), c.result);
        // A std::string must not be built from a null pointer, hence the choice between a
        // one-element list and an empty one.
        EXPECT_EQ(w.TakeTips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    }
}

TEST(EquipParts, CostumeVotesTakeOnlyCostumesTheWearerMayWear)
{
    // The list matters to occupation 5 only: the first row is not listed either, yet occupation 1
    // may wear the costume.
    struct Case
    {
        const char* name;
        bool costume;
        int occupation;
        bool listed;
        BOOL result;
        const char* tip;
    } cases[] = {
        {"a costume", true, 1, false, TRUE, nullptr},
        {"a sword", false, 1, false, FALSE, "此装备位置错误，无法装备！"},
        {"an archer, listed", true, 5, true, TRUE, nullptr},
        {"an archer, not listed", true, 5, false, FALSE, "该天衣当前职业暂时无法穿戴，天衣装备失败！"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EquipWorld w;
        // The file lists goods ids. 4001 is the costume offered below, and 4002 makes a list that
        // is valid but does not name it.
        w.hub.scripts.files[ArcherAvstarConfig::FILE_NAME] = {c.listed ? "4001" : "4002"};
        // The configuration is a global that outlives each world, so every case has to load its
        // own list before it votes.
        ASSERT_TRUE(g_ArcherAvstarConfig.Load());
        w.player.props[THINGPROP_OCCUPATION] = c.occupation;
        auto* part = w.Attach<CHeroPart_Equip>();
        ASSERT_NE(part, nullptr);
        // Subclass 16 is a costume and 1 a sword. Both fit place 3, so the place cannot be the
        // cause of a refusal.
        w.Record(4001, "天衣", c.costume ? 16 : 1, {3});
        IEquipment* item = c.costume ? w.MakeCostume(4001, 0x401) : w.MakeEquipment(4001, 0x401);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(w.hub.Offer(part->GetSubContainer(70), 0, w.Entry(item, 3)), c.result);
        EXPECT_EQ(w.TakeTips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        // A costume offered to the equipment column is refused whatever its own rules say.
        if (c.costume && c.result)
        {
            // The same goods at a place their record allows: here it is the column that refuses,
            // with the tip a sword gets in the costume column.
            EXPECT_FALSE(w.hub.Offer(part->GetContainer(), 0, w.Entry(item, 3)));
            EXPECT_EQ(w.TakeTips(), std::vector<std::string>{"此装备位置错误，无法装备！"});
        }
    }
}

TEST(EquipParts, BrokenVotesAreRefusedWithoutATip)
{
    EquipWorld w;
    auto* part = w.Attach<CHeroPart_Equip>();
    ASSERT_NE(part, nullptr);
    w.Record(4001, "天衣", 16, {3});
    w.Record(1001, "青铜剑", 1, {7});
    IEquipment* costume = w.MakeCostume(4001, 0x401);
    IEquipment* sword = w.MakeEquipment(1001, 0x402);
    ASSERT_TRUE(costume && sword);
    IContainer* equipment = part->GetContainer();
    IContainer* costumes = part->GetSubContainer(70);
    // Goods the world does not have, and goods that are no equipment.
    HoldcaskGoods unknown = w.Entry(sword, 7);
    // Only the low half of the id changes, which is enough for the world to find no goods.
    unknown.uidLow = 0x5555;
    EXPECT_FALSE(w.hub.Offer(equipment, 0, unknown));
    EXPECT_FALSE(w.hub.Offer(costumes, 0, unknown));
    HoldcaskGoods player = w.Entry(sword, 7);
    // The player's own id belongs to a thing in the world, so this refusal has to come from its
    // not being equipment.
    player.uidLow = w.player.uid.dwLow;
    player.uidHigh = w.player.uid.dwHigh;
    EXPECT_FALSE(w.hub.Offer(equipment, 0, player));
    // Votes of 23 and 25 bytes; a costume vote naming another container.
    struct
    {
        // Six fields of four bytes make the 24 bytes a vote must have. The id starts as 71, which
        // is not the costume container's 70.
        DWORD type, id, low, high;
        int place;
        DWORD number;
    } vote = {9, 71, costume->GetUID().dwLow, costume->GetUID().dwHigh, 3, 1};
    // One byte more than a vote, so the 25-byte case reads within the array.
    unsigned char bytes[25] = {};
    memcpy(bytes, &vote, sizeof vote);
    // The first three pairs fail on their length. The last has the right length and fails on the
    // container id 71.
    for (auto [container, length] :
         {std::pair{costumes, 23}, {costumes, 25}, {equipment, 23}, {costumes, 24}})
        EXPECT_FALSE(w.hub.m_pEventServer->FireVote(bytes, length, 0, EVENT_SRC_CONTAINER, container))
            << length;
    // With the id corrected and nothing else changed, the vote passes, so the refusals above were
    // due to length or id and not to the costume.
    vote.id = 70;
    // The bytes are a copy, so the changed id has to be copied in again.
    memcpy(bytes, &vote, sizeof vote);
    EXPECT_TRUE(w.hub.m_pEventServer->FireVote(bytes, 24, 0, EVENT_SRC_CONTAINER, costumes));
    // Covers every vote in this test: neither the refusals nor the accepted one may leave a tip.
    EXPECT_TRUE(w.TakeTips().empty());
}
