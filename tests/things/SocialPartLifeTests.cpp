// The life of the family, training, VIP and war-team parts: what each
// subscribes on which masters, and a player released with all four leaves no
// part and no subscription behind.
#include "outside/Bellvar/IEventServer.h"
#include "tests/things/SocialPartFixture.h"
#include "things/CActorPartVip.h"
#include "things/CActorPart_NewLimit.h"
#include "things/CPartFamilyMgr.h"
#include "things/CPartWarTeamMgr.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace social_test;

namespace {
// Counts the parts of that class alive; Release ends them through the
// class's own virtual destructor, as it does every part.
int g_live = 0;

template <class Part> class Counted final : public Part
{
  public:
    Counted() { ++g_live; }
    // The override compiles just where the part's base destructor is virtual, so a class whose
    // Release could not reach this count does not build.
    ~Counted() override { --g_live; }
};

// One row per part: how to make it and what its subscription must look like. The two flags tell
// which masters its Create refuses.
struct LifeCase
{
    const char* name;
    DWORD partId;
    // A lambda without captures converts to a plain function pointer. Each call makes a fresh
    // part, so a row can be used once per master and again in the test of all four.
    IThingPart* (*make)();
    WORD message;
    const char* description;
    // With false, Create succeeds even on a monster or with no master at all.
    bool checksMaster;     // wants a player
    bool needsEventServer; // fails without one
};

const LifeCase kLifeCases[] = {
    {"family", THINGPART_FAMILY, [] { return static_cast<IThingPart*>(new Counted<CPartFamilyMgr>); }, 0x106F,
     "CContainerBinder::SubscribeBindMsg", false, false},
    {"train", THINGPART_TRAIN, [] { return static_cast<IThingPart*>(new Counted<CActorPart_NewLimit>); },
     0x1071, "CActorPart_Train::Create", true, true},
    {"vip", THINGPART_VIP, [] { return static_cast<IThingPart*>(new Counted<CActorPartVip>); }, 0x1075,
     "CActorPart_Train::Create", true, true},
    {"war_team", THINGPART_WARTEAM, [] { return static_cast<IThingPart*>(new Counted<CPartWarTeamMgr>); },
     0x1093, "CPartWarTeamMgr::__SubscribeBindMsg", false, false},
};

class SocialPartLife : public ::testing::TestWithParam<LifeCase>
{
};

// Compares plain addresses, so a null master finds the subscriptions made with a null source, the
// ones not tied to one thing.
std::vector<BellvarSubscription> Naming(const part_test::PartTestHub& hub, const void* master)
{
    std::vector<BellvarSubscription> found;
    for (const BellvarSubscription& s : hub.Subscriptions())
        if (s.source == master)
            found.push_back(s);
    return found;
}
} // namespace

// Runs one part against four masters. Each round builds its own library and creature, so the
// subscription counts of one round do not leak into the next.
TEST_P(SocialPartLife, SubscribesItsMessageForItsMasterOnly)
{
    const LifeCase& c = GetParam();
    struct Master
    {
        const char* name;
        DWORD classId; // 0: none
        bool eventServer;
    } masters[] = {
        {"player", THINGCLASS_ACTOR, true},
        {"monster", THINGCLASS_MONSTER, true},
        {"none", 0, true},
        {"player_without_event_server", THINGCLASS_ACTOR, false},
    };
    for (const Master& m : masters)
    {
        SCOPED_TRACE(m.name);
        part_test::PartHubOptions options;
        options.eventServer = m.eventServer;
        part_test::PartLibrary library(options);
        // Counted once the library stands, so that whatever it subscribes for itself is not
        // charged to the part.
        const size_t before = library.hub.Subscriptions().size();
        // The creature is built in the "none" round too; there the part is just handed a null
        // master instead of it.
        part_test::PartCreature creature(m.classId ? m.classId : THINGCLASS_ACTOR);
        IThing* master = m.classId ? static_cast<IThing*>(&creature) : nullptr;
        // The expected result of Create. For "vip" on the monster, checksMaster is true and the
        // class is not the player's, so made is false. For "family" with no master both flags are
        // false, so made is true although there is nothing to subscribe on.
        const bool made = !(c.checksMaster && m.classId != THINGCLASS_ACTOR) &&
                          !(c.needsEventServer && !m.eventServer) && !(c.checksMaster && !master);

        IThingPart* part = c.make();
        EXPECT_EQ(part->GetPartID(), c.partId);
        ASSERT_EQ(part->Create(master, nullptr, 0), made ? TRUE : FALSE);
        std::vector<BellvarSubscription> live = Naming(library.hub, master);
        // Success alone does not mean a subscription: the family and war-team parts are also made
        // without a master or an event server, and must then leave the count unchanged.
        if (made && master && m.eventServer)
        {
            ASSERT_EQ(live.size(), 1u);
            EXPECT_EQ(live[0].kind, BELLVAR_ACTION);
            EXPECT_EQ(live[0].message, c.message);
            EXPECT_EQ(live[0].srcType, EVENT_SRC_ACTOR);
            EXPECT_STREQ(live[0].description, c.description);
            EXPECT_EQ(part->GetMaster(), master);
        }
        else
        {
            // Nor with a null source, which would hear every player.
            EXPECT_EQ(library.hub.Subscriptions().size(), before);
        }
        char buffer[4];
        // Starts at 7, so the zero below must have been written by the part.
        int length = 7;
        EXPECT_TRUE(part->GetContextA(buffer, &length));
        EXPECT_EQ(length, 0);
        // The part was not attached to the creature, so the test ends it itself, also when Create
        // failed.
        part->Release();
        EXPECT_EQ(g_live, 0);
        EXPECT_EQ(library.hub.Subscriptions().size(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySocialPart, SocialPartLife, ::testing::ValuesIn(kLifeCases),
                         [](const ::testing::TestParamInfo<LifeCase>& info) { return info.param.name; });

TEST_F(SocialPartTest, APlayerReleasedWithAllFourLeavesNothingBehind)
{
    const auto before = library.hub.Subscriptions().size();
    for (const LifeCase& c : kLifeCases)
        ASSERT_NE(Attach(c.make()), nullptr) << c.name;
    EXPECT_EQ(g_live, 4);
    EXPECT_EQ(library.hub.Subscriptions().size(), before + 4);

    // Each hears its message while it lives.
    windows.answer = 1;
    // One message for each part, in the order of the table. The checks below look at what the
    // parts leave behind: a training flag, and one view command each for 31 and 43.
    Send(0x106F, Payload().U8(3).U8(2));
    Send(0x1071, Payload().U8(2).U32(1));
    Send(0x1075, Payload().U8(1).U8(2).U8(3).PadTo(10));
    Send(0x1093, Payload().U8(1).Text("Wolves"));
    EXPECT_EQ(static_cast<ITrainPart*>(player.GetPart(THINGPART_TRAIN))->IsTrainFlag(), 1);
    // Looking also marks these calls as seen, so the empty checks at the end count just what came
    // after the release.
    EXPECT_EQ(TakeCommands(31).size(), 1u);
    EXPECT_EQ(TakeCommands(43).size(), 1u);

    // The parts belong to the player by now, so this one call has to end all four and take back
    // their subscriptions.
    player.Release();
    EXPECT_EQ(g_live, 0);
    // The player is a member of the fixture, so its address can still be compared after the
    // release.
    EXPECT_EQ(library.hub.SubscriptionsNaming(static_cast<IThing*>(&player)), 0);
    EXPECT_EQ(library.hub.Subscriptions().size(), before);
    // Their messages now reach nobody.
    Send(0x106F, Payload().U8(1).Text("Oak"));
    Send(0x1093, Payload().U8(1).Text("Crows"));
    EXPECT_TRUE(TakeCommands(31).empty());
    EXPECT_TRUE(TakeCommands(43).empty());
    EXPECT_TRUE(TakeTrace().empty());
}
