// The hero: its private block, its publication in the hub and on the map,
// its states, controllers and position reports, and the thing release by
// the server's main action 0x1002.
#include "tests/things/ActorTestHub.h"
#include "things/CHero.h"
#include "things/CNormalHeroController.h"
#include "things/CPostureHeroController.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace actor_test;

namespace {
// Things are ended through Release and not by delete, so unique_ptr needs this deleter. unique_ptr
// does not call it for a null pointer.
struct Ended
{
    void operator()(IThing* thing) const { thing->Release(); }
};
using OwnedHero = std::unique_ptr<CHero, Ended>;

// Gives a hero ready for commands: UID, private block, Create, then both controllers. The caller
// owns the result and must release it or wrap it in OwnedHero. The checks are EXPECT because
// ASSERT cannot be used in a function that returns a value.
CHero* MakeHero(ActorLibrary& lib, std::vector<unsigned char> context = PrivateContext())
{
    auto* hero = new CHero;
    hero->SetUID(0x99, THINGCLASS_ACTOR << 16);
    EXPECT_TRUE(hero->OnSetPrivateContext(context.data(), static_cast<int>(context.size())));
    EXPECT_TRUE(hero->Create());
    hero->SetController(GetNormalHeroController());
    hero->SetController(GetPostureHeroController());
    // Drops the trace lines of the creation, so that a test sees just what it causes itself.
    lib.TakeTrace();
    return hero;
}

// Lets an expected packet be written as plain ints; each is cut to its low byte.
std::vector<unsigned char> Bytes(std::initializer_list<int> values)
{
    std::vector<unsigned char> out;
    for (int v : values)
        out.push_back(static_cast<unsigned char>(v));
    return out;
}

// Keeps what identifies an event and leaves out its data and length, so that whole sequences can
// be compared with ==.
struct Heard
{
    int kind;
    WORD message;
    bool operator==(const Heard&) const = default;
};

// GoogleTest prints failed comparisons through this operator. The stream is set back to decimal,
// or later numbers would come out in hex.
std::ostream& operator<<(std::ostream& out, const Heard& h)
{
    return out << "{" << h.kind << ", 0x" << std::hex << h.message << std::dec << "}";
}

std::vector<Heard> Kinds(const things_test::EventListener& listener)
{
    std::vector<Heard> out;
    for (auto& heard : listener.heard)
        out.push_back({heard.kind, heard.message});
    return out;
}

// Its Run would succeed, so when SetController turns it down the reason is the index 3.
class Controller3 final : public IHeroController
{
  public:
    int GetIndex() override { return 3; }
    BOOL Run(IActor*, intptr_t, intptr_t) override { return TRUE; }
};
} // namespace

TEST(HeroTest, TheCutContextKeepsTheLaterValues)
{
    ActorLibrary lib;
    OwnedHero hero(new CHero);
    auto full = PrivateContext();
    ASSERT_TRUE(hero->OnSetPrivateContext(full.data(), 661));
    // A copy is needed because the second context writes into the same block.
    std::vector<BYTE> before(hero->GetBlock(), hero->GetBlock() + 661);
    auto cut = PrivateContext("second");
    // Inverting bytes 121 to 580 marks the values that must come from the cut block.
    for (size_t i = 121; i < 581; ++i)
        cut[i] = static_cast<unsigned char>(~cut[i]);
    ASSERT_TRUE(hero->OnSetPrivateContext(cut.data(), 581));
    EXPECT_STREQ(hero->GetName(), "second");
    EXPECT_EQ(0, std::memcmp(hero->GetBlock(), cut.data(), 581));
    // The cut context ends at 581, so the last 661 - 581 = 80 bytes must still be those of the
    // first one.
    EXPECT_EQ(0, std::memcmp(hero->GetBlock() + 581, before.data() + 581, 80));
    int advanced, p41, p1070;
    // The offsets are odd, so the values are copied out with memcpy and not read through an int
    // pointer. All three lie at 581 or later, in the part the cut context does not reach.
    std::memcpy(&advanced, full.data() + 613, 4);
    std::memcpy(&p41, full.data() + 653, 4);
    std::memcpy(&p1070, full.data() + 581, 4);
    EXPECT_EQ(hero->GetPropNum(60), advanced);
    EXPECT_EQ(hero->GetPropNum(41), p41);
    EXPECT_EQ(hero->GetPropNum(1070), p1070);
    int p1061;
    // Offset 241 lies inside the inverted range, so property 1061 must show the new value.
    std::memcpy(&p1061, cut.data() + 241, 4);
    EXPECT_EQ(hero->GetPropNum(1061), p1061);
    EXPECT_EQ(hero->GetPropNum(THINGPROP_DIRECTION), 7);
}

TEST(HeroTest, PrivateBlockPlacesOfTheProperties)
{
    ActorLibrary lib;
    OwnedHero hero(new CHero);
    auto context = PrivateContext();
    ASSERT_TRUE(hero->OnSetPrivateContext(context.data(), 661));
    // Pairs of property id and byte offset in the private block. A change to the block's layout
    // has to be matched here.
    std::vector<std::pair<int, int>> places = {
        {3, 21},     {4, 25},     {6, 29},     {7, 33},     {8, 37},     {9, 41},     {10, 45},
        {39, 49},    {40, 53},    {1001, 57},  {1002, 61},  {1006, 65},  {1062, 69},  {1064, 77},
        {1065, 81},  {59, 85},    {1094, 89},  {1095, 93},  {5, 97},     {1010, 101}, {1012, 105},
        {1014, 109}, {1016, 113}, {1018, 117}, {1003, 217}, {1004, 221}, {1005, 225}, {1007, 229},
        {1008, 233}, {1060, 237}, {1061, 241}, {1070, 581}, {1071, 585}, {1072, 589}, {1075, 593},
        {1076, 597}, {1077, 601}, {1078, 605}, {1079, 609}, {60, 613},   {1080, 617}, {1081, 621},
        {1083, 625}, {1089, 649}, {41, 653},   {1090, 657}};
    // Ids 11 to 34 lie in one run of four-byte values: 11 at 121, 12 at 125, up to 34 at 213. The
    // next value in the table, 1003, follows at 217.
    for (int id = 11; id <= 34; ++id)
        places.push_back({id, 121 + 4 * (id - 11)});
    for (auto [id, offset] : places)
    {
        int value;
        std::memcpy(&value, context.data() + offset, 4);
        EXPECT_EQ(hero->GetPropNum(id), value) << id;
    }
    EXPECT_EQ(hero->GetProp1001(), hero->GetPropNum(1001));
    EXPECT_EQ(hero->GetProp1002(), hero->GetPropNum(1002));
    EXPECT_EQ(hero->GetProp1065(), hero->GetPropNum(1065));
    // Properties the hero does not take change nothing, without a trace.
    for (int id : {2, 1001, 1002, 59, 1070, 1094})
    {
        // SetPropNum must ignore these ids, and the new value differs by one so that a write would
        // show.
        int before = hero->GetPropNum(id);
        hero->SetPropNum(id, before + 1);
        EXPECT_EQ(hero->GetPropNum(id), before) << id;
    }
    // Id 2 is read twice, before and after the write, and each read logs this error. As it is the
    // whole trace, the other reads and all the ignored writes logged nothing. The text has to
    // match letter for letter.
    const std::vector<std::string> twice(2, "error : CHero::GetPropNum : Invalid Propertiy ID[ 2 ]!");
    EXPECT_EQ(lib.TakeTrace(), twice);
}

TEST(HeroTest, CreatePublishesTheHeroAndReleaseWithdrawsIt)
{
    for (bool sceneAtRelease : {true, false})
    {
        ActorLibrary lib;
        // Held as a raw pointer because the test calls Release itself; an owner would release a
        // second time.
        CHero* hero = MakeHero(lib);
        EXPECT_EQ(lib.hub.m_pHero, static_cast<IActor*>(hero));
        ASSERT_EQ(lib.hub.scene.heroViews.size(), 1u);
        EXPECT_EQ(lib.hub.scene.heroViews[0], hero->GetMapItemView());
        EXPECT_EQ(hero->GetState()->GetID(), HEROSTATE_NORMAL);
        // Taking the scene away first makes the release run without a map to withdraw from. It
        // must still clear m_pHero.
        if (!sceneAtRelease)
            lib.hub.m_pMapScene = nullptr;
        hero->Release();
        EXPECT_EQ(lib.hub.m_pHero, nullptr);
        if (sceneAtRelease)
        {
            // The scene records each hero view it is given: the view itself at Create, then null
            // at release.
            ASSERT_EQ(lib.hub.scene.heroViews.size(), 2u);
            EXPECT_EQ(lib.hub.scene.heroViews[1], nullptr);
        }
        else
            EXPECT_EQ(lib.hub.scene.heroViews.size(), 1u);
    }
}

TEST(HeroTest, CreateFailsWithoutAMapSceneAndPublishesNothing)
{
    ActorHubOptions options;
    options.map.mapScene = false;
    ActorLibrary lib(options);
    int views = lib.hub.LiveViews();
    {
        OwnedHero hero(new CHero);
        auto context = PrivateContext();
        hero->OnSetPrivateContext(context.data(), 661);
        EXPECT_FALSE(hero->Create());
        EXPECT_EQ(lib.hub.m_pHero, nullptr);
        // The state machine started before the scene was asked.
        ASSERT_NE(hero->GetState(), nullptr);
    }
    EXPECT_EQ(lib.hub.LiveViews(), views);
}

TEST(HeroTest, CreateSetsThePostureByProperty39)
{
    struct Row
    {
        int posture;
        std::vector<std::pair<int, long long>> calls; // (command, arg)
    };
    // Posture 1 gives one call (1, 1), posture 2 adds (18, 1), and posture 0 gives (1, 1) twice.
    // The order counts too, since whole sequences are compared.
    const Row rows[] = {{1, {{1, 1}}}, {2, {{1, 1}, {18, 1}}}, {0, {{1, 1}, {1, 1}}}};
    for (const Row& row : rows)
    {
        ActorLibrary lib;
        auto context = PrivateContext();
        // Property 39 sits at offset 49, and it must be in the block before MakeHero, as the
        // posture is chosen during Create.
        std::memcpy(context.data() + 49, &row.posture, 4);
        OwnedHero hero(MakeHero(lib, context));
        std::vector<std::pair<int, long long>> seen;
        for (const SGroundelCall& call : lib.hub.ViewCalls(hero->GetMapItemView()))
            if ((call.slot == GROUNDEL_COMMAND && call.command == 1 && call.arg == 1) || call.command == 18)
                seen.push_back({call.command, call.arg});
        EXPECT_EQ(seen, row.calls) << row.posture;
        SGroundelViewInfo info = lib.hub.View(hero->GetMapItemView());
        EXPECT_EQ(info.markColour, 0x00FF00u);
    }
}

TEST(HeroTest, CommandsAndControllers)
{
    ActorLibrary lib;
    // This hero is never created and has no controllers at first, so the commands below fail
    // whatever their index.
    OwnedHero hero(new CHero);
    EXPECT_FALSE(hero->Command(0, 0, 0));
    EXPECT_FALSE(hero->Command(3, 0, 0));
    EXPECT_FALSE(hero->Command(-1, 0, 0));
    Controller3 third;
    EXPECT_FALSE(hero->SetController(&third));
    EXPECT_FALSE(hero->SetController(nullptr));
    EXPECT_TRUE(hero->SetController(GetPostureHeroController()));
    int posture = 2;
    // The posture must come as a non-null pointer with length 4. Length 3 and a null pointer are
    // both refused before anything is sent.
    EXPECT_FALSE(hero->Command(2, reinterpret_cast<intptr_t>(&posture), 3));
    EXPECT_FALSE(hero->Command(2, 0, 4));
    EXPECT_TRUE(lib.hub.net.sent.empty());
    EXPECT_TRUE(hero->Command(2, reinterpret_cast<intptr_t>(&posture), 4));
    ASSERT_EQ(lib.hub.net.sent.size(), 1u);
    // The packet is the same six bytes whatever the posture; its last two are 0x102C with the low
    // byte first.
    EXPECT_EQ(lib.hub.net.sent[0], Bytes({5, 0, 5, 0, 0x2C, 0x10}));
    // Without a network link nothing is sent and nothing breaks.
    lib.hub.m_pNetLink = nullptr;
    // The result stays TRUE without a link, so it does not tell whether a packet went out.
    EXPECT_TRUE(hero->Command(2, reinterpret_cast<intptr_t>(&posture), 4));
    EXPECT_FALSE(GetPostureHeroController()->Run(nullptr, reinterpret_cast<intptr_t>(&posture), 4));
    EXPECT_FALSE(GetNormalHeroController()->Run(nullptr, 0, 0));
}

TEST(HeroTest, NormalControllerStandsTheHeroOnItsTile)
{
    ActorLibrary lib;
    OwnedHero hero(MakeHero(lib));
    hero->ChangeState(HEROSTATE_RIDE, 0, 0);
    // Remembers how many view calls came before the command, so that the placing done by Create is
    // not counted below.
    size_t from = lib.hub.ViewCalls(hero->GetMapItemView()).size();
    EXPECT_TRUE(hero->Command(1, 0, 0));
    EXPECT_EQ(hero->GetState()->GetID(), HEROSTATE_NORMAL);
    auto calls = lib.hub.ViewCalls(hero->GetMapItemView());
    auto places = CallsOf(std::vector<SGroundelCall>(calls.begin() + static_cast<long>(from), calls.end()),
                          GROUNDEL_COMMAND, 11);
    ASSERT_EQ(places.size(), 1u);
    // The shift binds tighter than the bitwise or: 60 fills the low 32 bits and 70 the high ones,
    // both coordinates in one value.
    EXPECT_EQ(places[0].value, 60 | 70LL << 32);
    // This is the total since the hero was made, so entering the ride state by ChangeState sent
    // nothing.
    ASSERT_EQ(lib.hub.net.sent.size(), 1u);
    EXPECT_EQ(lib.hub.net.sent[0], Bytes({5, 0, 5, 0, 0x33, 0x10}));
}

TEST(HeroTest, StateMachineAndDeath)
{
    ActorLibrary lib;
    OwnedHero hero(MakeHero(lib));
    EXPECT_FALSE(hero->IsDead());
    // Ids without a state are refused, and the current state stays in place instead of being left
    // half changed.
    EXPECT_FALSE(hero->ChangeState(7, 0, 0));
    EXPECT_FALSE(hero->ChangeState(1, 0, 0));
    EXPECT_EQ(hero->GetState()->GetID(), HEROSTATE_NORMAL);
    EXPECT_TRUE(hero->ChangeState(HEROSTATE_RIDE, 0, 0));
    EXPECT_EQ(hero->GetState()->GetID(), HEROSTATE_RIDE);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_TRUE(hero->ChangeState(HEROSTATE_DEAD, 0, 0));
    EXPECT_TRUE(hero->IsDead());
    // IsDead follows the state machine. SetDead changes nothing in either direction: it neither
    // revives a dead hero nor kills a living one.
    hero->SetDead(FALSE);
    EXPECT_TRUE(hero->IsDead());
    hero->ChangeState(HEROSTATE_NORMAL, 0, 0);
    hero->SetDead(TRUE);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(hero->GetState()->OnMessage(0x10000, nullptr, 0), FALSE);
}

TEST(HeroTest, TransitionsThroughTheHerosMessages)
{
    const int V = BELLVAR_VOTE, A = BELLVAR_ACTION, R = BELLVAR_RESPONSE;
    struct Row
    {
        int from;
        WORD message;
        BOOL vote;
        int to;
        std::vector<Heard> heard;
    };
    // Read {3, 0x5003, TRUE, 4} as: the vote on 0x5003 passes, 0x4003 is then voted and acted on,
    // and state 3 becomes 4. A refused vote ends the chain after its first entry. State 5 stops
    // 0x5003, 0x5006 and 0x102D before any vote, yet lets 0x4003 through unchanged. From the other
    // states 0x102D leads to 5 by way of 0x402D.
    const Row rows[] = {
        {4, 0x5003, TRUE, 4, {{V, 0x5003}, {V, 0x4003}, {A, 0x4003}}},
        {3, 0x5003, TRUE, 4, {{V, 0x5003}, {V, 0x4003}, {A, 0x4003}}},
        {6, 0x5003, TRUE, 6, {{V, 0x5003}, {V, 0x4003}, {A, 0x4003}}},
        {2, 0x5003, TRUE, 2, {{V, 0x5003}, {V, 0x4003}, {A, 0x4003}}},
        {3, 0x5003, FALSE, 3, {{V, 0x5003}}},
        {4, 0x102D, TRUE, 5, {{V, 0x102D}, {V, 0x402D}, {R, 0x402D}, {A, 0x402D}}},
        {6, 0x102D, TRUE, 5, {{V, 0x102D}, {V, 0x402D}, {R, 0x402D}, {A, 0x402D}}},
        {2, 0x102D, TRUE, 5, {{V, 0x102D}, {V, 0x402D}, {R, 0x402D}, {A, 0x402D}}},
        {3, 0x102D, TRUE, 5, {{V, 0x102D}, {V, 0x402D}, {R, 0x402D}, {A, 0x402D}}},
        {4, 0x102D, FALSE, 4, {{V, 0x102D}}},
        {5, 0x5003, TRUE, 5, {}},
        {5, 0x5006, TRUE, 5, {}},
        {5, 0x102D, TRUE, 5, {}},
        {4, 0x4003, TRUE, 4, {{V, 0x4003}, {A, 0x4003}}},
        {5, 0x4003, TRUE, 5, {{V, 0x4003}, {A, 0x4003}}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.from) + " " + std::to_string(row.message) + " " +
                     std::to_string(row.vote));
        ActorLibrary lib;
        OwnedHero hero(MakeHero(lib));
        things_test::EventListener listener;
        // The listener gives the same answer to each vote, so FALSE stops the chain at the first
        // one.
        listener.answer = row.vote;
        // Both the incoming messages and the ones they lead to are listened for, so a step too
        // many would show up in the sequence.
        for (WORD message : {0x5003, 0x5006, 0x4003, 0x102D, 0x402D})
            listener.Listen(lib.hub.m_pEventServer, message, 3, static_cast<IThing*>(hero.get()));
        hero->ChangeState(row.from, 0, 0);
        short points[3] = {1, 7, 8};
        // Only a message that passes the state reaches the action and its result.
        EXPECT_EQ(hero->OnMessage(row.message, points, sizeof points), row.message == 0x4003 ? TRUE : FALSE);
        EXPECT_EQ(hero->GetState()->GetID(), row.to);
        EXPECT_EQ(Kinds(listener), row.heard);
        // The death's action is answered by the action manager's response,
        // which carries nothing; the votes and actions carry the points.
        for (auto& heard : listener.heard)
        {
            if (heard.kind == R)
                continue;
            // Compares addresses: the follow-up messages hand on the caller's own buffer, not a
            // copy.
            EXPECT_EQ(heard.data, points);
            EXPECT_EQ(heard.length, static_cast<int>(sizeof points));
        }
        EXPECT_TRUE(lib.hub.net.sent.empty());
    }
}

TEST(HeroTest, WithoutAnEventServerTheStateStays)
{
    ActorHubOptions options;
    options.map.eventServer = false;
    ActorLibrary lib(options);
    OwnedHero hero(MakeHero(lib));
    hero->ChangeState(HEROSTATE_POSTURE, 0, 0);
    // With no event server there is nobody to vote, and the message counts as refused, even the
    // one that otherwise leads to state 5.
    EXPECT_FALSE(hero->OnMessage(0x5003, "abcd", 4));
    EXPECT_FALSE(hero->OnMessage(0x102D, nullptr, 0));
    EXPECT_EQ(hero->GetState()->GetID(), HEROSTATE_POSTURE);
    EXPECT_TRUE(lib.hub.net.sent.empty());
}

TEST(HeroTest, PositionReportsReachTheState)
{
    struct Row
    {
        int state;
        BOOL valid;
        DWORD tileFlags;
        bool reaches; // the ride and dismount states then stand the hero up
    };
    // On a valid tile either flag 0x10 or 0x2000 is enough to stand the hero up. The value 0x0FEF
    // sets the low twelve bits except 0x10 and must have no effect. Normal, posture and dead
    // heroes ignore even an invalid tile.
    const Row rows[] = {
        {HEROSTATE_RIDE, FALSE, 0, true},     {HEROSTATE_DISMOUNT, FALSE, 0, true},
        {HEROSTATE_RIDE, TRUE, 0, false},     {HEROSTATE_RIDE, TRUE, 0x10, true},
        {HEROSTATE_RIDE, TRUE, 0x2000, true}, {HEROSTATE_RIDE, TRUE, 0x0FEF, false},
        {HEROSTATE_NORMAL, FALSE, 0, false},  {HEROSTATE_POSTURE, FALSE, 0, false},
        {HEROSTATE_DEAD, FALSE, 0, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.state) + " " + std::to_string(row.valid) + " " +
                     std::to_string(row.tileFlags));
        ActorLibrary lib;
        OwnedHero hero(MakeHero(lib));
        hero->ChangeState(row.state, 0, 0);
        lib.hub.scene.validTiles = row.valid;
        lib.hub.scene.tileFlags = row.tileFlags;
        const short xy[2] = {12, -3};
        static_cast<IPositionSink*>(hero.get())->OnPosition(0, xy);
        if (row.reaches && row.state != HEROSTATE_NORMAL)
        {
            EXPECT_EQ(hero->GetState()->GetID(), HEROSTATE_NORMAL);
            ASSERT_EQ(lib.hub.net.sent.size(), 1u);
            // The same packet as from the normal controller's command, so both ways of standing up
            // look alike to the server.
            EXPECT_EQ(lib.hub.net.sent[0], Bytes({5, 0, 5, 0, 0x33, 0x10}));
        }
        else
        {
            EXPECT_EQ(hero->GetState()->GetID(), row.state);
            EXPECT_TRUE(lib.hub.net.sent.empty());
        }
    }
}

TEST(HeroTest, ServerReleaseWithoutPayloadEndsTheThing)
{
    ActorLibrary lib;
    // Views and subscriptions are counted before the player exists; the counts at the end are
    // compared with these.
    int views = lib.hub.LiveViews();
    int subscriptions = static_cast<int>(lib.hub.Subscriptions().size());
    auto context = PublicContext("gone");
    IThing* actor = lib.factory->CreateThingByPublicContext(THINGCLASS_ACTOR, 0x55, THINGCLASS_ACTOR << 16,
                                                            context.data(), 116);
    ASSERT_NE(actor, nullptr);
    lib.hub.world.table.Add(actor);
    char payload[2] = {1, 2};
    // A payload: another use of the id; the player stays.
    actor->OnMessage(0x1002, payload, 2);
    EXPECT_EQ(lib.hub.world.table.things.size(), 1u);
    // Reading the name shows that the player is still alive, not merely still listed in the table.
    EXPECT_STREQ(static_cast<ICreature*>(actor)->GetName(), "gone");
    // A later listener of the same message still hears it, with the source
    // already ended (it must only compare it).
    things_test::EventListener listener;
    lib.hub.m_pEventServer->SubscribeAction(&listener, 0x1002, 3, actor, "Test");
    // The pointer is the same as before and just the length is 0, so it is the length that decides
    // about the release. From here on actor dangles and serves below as an address to compare.
    actor->OnMessage(0x1002, payload, 0);
    EXPECT_EQ(listener.heard.size(), 1u);
    EXPECT_TRUE(lib.hub.world.table.things.empty());
    EXPECT_EQ(lib.hub.LiveViews(), views);
    EXPECT_EQ(lib.hub.SubscriptionsNaming(actor), 1); // the test's own
    // The ended player's address is still the key of this subscription, so it is passed once more
    // to remove it. Otherwise the count below would be one too high.
    lib.hub.m_pEventServer->UnsubscribeAction(&listener, 0x1002, 3, actor);
    EXPECT_EQ(static_cast<int>(lib.hub.Subscriptions().size()), subscriptions);

    // The hero ends the same way, and leaves the hub.
    IThing* hero = lib.factory->CreateThingByPrivateContext(THINGCLASS_ACTOR, 0x56, THINGCLASS_ACTOR << 16,
                                                            PrivateContext().data(), 661);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(lib.hub.m_pHero, hero);
    hero->OnMessage(0x1002, payload, 0);
    EXPECT_EQ(lib.hub.m_pHero, nullptr);
    EXPECT_EQ(lib.hub.LiveViews(), views);
}
