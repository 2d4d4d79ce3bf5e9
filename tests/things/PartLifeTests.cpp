// The life every part follows: made on a master, attached to its creature,
// fed its messages, released with the creature; and what every part and
// creator shares (master checks, attaching, incomplete messages).
#include "outside/Bellvar/IEvent.h"
#include "outside/Condara/IStatusSystem.h"
#include "outside/Craftlin/IWorkSkillSystem.h"
#include "outside/Dextrell/ISkillManager.h"
#include "outside/Fraymark/IPKSystem.h"
#include "outside/Holdcask/IContainer.h"
#include "outside/Kinfold/IClanSystem.h"
#include "outside/Recharra/ICooldownSystem.h"
#include "tests/things/PartSample.h"
#include "tests/things/PartTestHub.h"
#include "things/CThingFacade.h"
#include "things/PartLife.h"
#include "things/ThingGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

using namespace part_test;

namespace {
// What tells two subscriptions apart: kind, sink, message, source type and source. The description
// is left out. As a tuple it can be compared with ==.
typedef std::tuple<int, void*, WORD, BYTE, void*> SubscriptionName;

// Keeps the order of the list, so two snapshots are equal only if the same subscriptions stand in
// the same order.
std::vector<SubscriptionName> Names(const std::vector<BellvarSubscription>& live)
{
    std::vector<SubscriptionName> names;
    for (const BellvarSubscription& s : live)
        names.emplace_back(s.kind, s.sink, s.message, s.srcType, s.source);
    return names;
}

// Takes over the part and runs Create on it. If Create fails, the part is released here, so the
// caller has only null to check and nothing to free. A null part passes through as null.
IThingPart* Created(IThingPart* part, IThing* master)
{
    if (part && !part->Create(master, nullptr, 0))
    {
        part->Release();
        return nullptr;
    }
    return part;
}

// Bind message 0x106E: entries (container id, minutes) and the count byte.
std::vector<unsigned char> BindMessage(std::initializer_list<std::pair<int, int>> entries, int count)
{
    // Entry i takes the four bytes from 2 + 4 * i: the id in one byte, a zero byte, then the
    // minutes with the low byte first, so 300 minutes become 2C 01. Three entries fill bytes 2 to
    // 13; a fourth would run into the count and past the end. Ids must fit in one byte.
    std::vector<unsigned char> data(16, 0);
    int i = 0;
    for (auto [id, minutes] : entries)
    {
        data[2 + 4 * i] = static_cast<unsigned char>(id);
        data[4 + 4 * i] = static_cast<unsigned char>(minutes & 0xFF);
        data[5 + 4 * i] = static_cast<unsigned char>(minutes >> 8);
        ++i;
    }
    // The count is given apart from the entries and is not checked against them here.
    data[14] = static_cast<unsigned char>(count);
    return data;
}

// One row of the life test: how to make a part on a master, what it must answer about itself, and
// what to do with it before the master is released.
struct LifeCase
{
    const char* name;
    DWORD masterClass;
    DWORD partId;
    const char* library; // the library whose parts are counted; null for the sample part
    // False for a part that is attached without Create and so answers null for its master.
    bool keepsMaster;
    // Returns a part ready to attach, after Create where the part needs it, or null. The caller
    // owns it until it is attached.
    IThingPart* (*make)(IThing* master);
    // Feeds the part its messages while it lives.
    void (*exercise)(PartLibrary& library, PartCreature& master, IThingPart* part);
};

// Messages a part of another kind listens to: a part that subscribes nothing
// must come through them untouched.
void ForeignMessages(PartLibrary&, PartCreature& master, IThingPart*)
{
    std::vector<unsigned char> bind = BindMessage({{6, 3}}, 1);
    master.OnMessage(0x106E, bind.data(), static_cast<int>(bind.size()));
    std::vector<unsigned char> look(84, 1);
    master.OnMessage(0x1067, look.data(), static_cast<int>(look.size()));
    // This one comes with no payload at all, which a listener must also survive.
    master.OnMessage(0x1071, nullptr, 0);
}

void SampleMessages(PartLibrary& library, PartCreature& master, IThingPart* part)
{
    // The casts are not checked at run time, so this function may stand only in the row that makes
    // a CSamplePart. They go by way of IContainerPart, and each step adjusts the address to the
    // next type.
    auto* sample = static_cast<CSamplePart*>(static_cast<IContainerPart*>(part));
    IContainer* container = sample->GetContainer();
    ASSERT_NE(container, nullptr);
    // 700 is the property that the test sets on the master before the part is made.
    EXPECT_EQ(container->GetID(), 700u);
    EXPECT_TRUE(library.hub.IsActive(container));

    PartGoods sword(library.hub, 0x71);
    EXPECT_TRUE(library.hub.Offer(container, 0, sword.At(3, 1001, 1)));
    EXPECT_FALSE(library.hub.Offer(container, 0, sword.At(20, 1001, 1))); // the part refuses the place
    // Both votes are recorded, the refused one at place 20 included, while the count below shows
    // only the accepted piece.
    ASSERT_EQ(sample->votes.size(), 2u);
    EXPECT_EQ(sample->votes[0].dwContainerID, 700u);
    EXPECT_EQ(sample->votes[0].dwGoodsUIDLow, 0x71u);
    EXPECT_EQ(sample->votes[0].dwGoodsUIDHigh, static_cast<DWORD>(THINGCLASS_GOODS << 16));
    EXPECT_EQ(sample->votes[0].nPosition, 3);
    EXPECT_EQ(sample->GetGoodsNum(1001), 1);

    library.hub.Tick(1000);
    sample->GetContainerBinder()->StartBindMonitor(); // restart at the frozen clock
    std::vector<unsigned char> bind = BindMessage({{6, 3}}, 1);
    master.OnMessage(0x106E, bind.data(), static_cast<int>(bind.size()));
    EXPECT_EQ(sample->GetContainerBinder()->GetBindRemain(6), 3);
    // At least one full minute but less than two has passed since the restart, so the 3 minutes
    // bound to container 6 drop to 2.
    library.hub.Tick(61000);
    EXPECT_EQ(sample->GetContainerBinder()->GetBindRemain(6), 2);
    EXPECT_EQ(sword.thing.releases, 0);
}

// The creators differ, and each row evens that out: some return a bare part that still needs
// Create, the PK system takes the master itself, and the skill part goes without. Cooldown and
// status stand twice, since players and monsters both carry them.
const LifeCase kParts[] = {
    {"cooldown_hero", THINGCLASS_ACTOR, THINGPART_COOLDOWN, "Recharra", true,
     [](IThing* m) { return Created(g_pThingFacade->GetCooldownSystem()->CreatePart(), m); },
     ForeignMessages},
    {"cooldown_monster", THINGCLASS_MONSTER, THINGPART_COOLDOWN, "Recharra", true,
     [](IThing* m) { return Created(g_pThingFacade->GetCooldownSystem()->CreatePart(), m); },
     ForeignMessages},
    {"status_hero", THINGCLASS_ACTOR, THINGPART_STATUS, "Condara", true,
     [](IThing* m) { return Created(g_pThingFacade->GetStatusSystem()->CreatePart(), m); }, ForeignMessages},
    {"status_monster", THINGCLASS_MONSTER, THINGPART_STATUS, "Condara", true,
     [](IThing* m) { return Created(g_pThingFacade->GetStatusSystem()->CreatePart(), m); }, ForeignMessages},
    {"clan", THINGCLASS_ACTOR, THINGPART_CLAN, "Kinfold", true,
     [](IThing* m) { return Created(g_pThingFacade->GetClanSystem()->CreatePart(), m); }, ForeignMessages},
    {"player_combat", THINGCLASS_ACTOR, THINGPART_PK, "Fraymark", true,
     [](IThing* m) { return g_pThingFacade->GetPKSystem()->CreatePart(m, nullptr, 0); }, ForeignMessages},
    {"work_skill", THINGCLASS_ACTOR, THINGPART_WORKSKILL, "Craftlin", true,
     [](IThing* m) {
         // The result is tested before the pointer is used, so a failed creation yields null and
         // Create is never called on it.
         IThingPart* part = nullptr;
         return g_pThingFacade->GetWorkSkillSystem()->CreatePart(&part) ? Created(part, m) : nullptr;
     },
     ForeignMessages},
    // Attached without Create: it has no master.
    {"skill", THINGCLASS_ACTOR, THINGPART_SKILL, "Dextrell", false,
     [](IThing*) { return g_pThingFacade->GetSkillManager()->CreatePart(); }, ForeignMessages},
    {"sample_container_part", THINGCLASS_ACTOR, THINGPART_EQUIP, nullptr, true,
     [](IThing* m) { return Created(new CSamplePart, m); }, SampleMessages},
};

// Holds no state of its own: each row sets up a fresh PartLibrary in the test body.
class PartLife : public ::testing::TestWithParam<LifeCase>
{
};
} // namespace

// Takes snapshots, makes the part, attaches it, feeds it messages and releases only the master.
// Parts, subscriptions and containers must then be back at the snapshots.
TEST_P(PartLife, LivesFromCreateToTheCreaturesReleaseAndLeavesNothingBehind)
{
    const LifeCase& c = GetParam();
    PartLibrary library;
    PartTestHub& hub = library.hub;
    // Compared with a snapshot rather than with an empty list, since subscriptions may already
    // exist before the part does.
    const auto subscriptionsBefore = Names(hub.Subscriptions());
    const auto containersBefore = hub.Containers();
    const int partsBefore = c.library ? hub.LiveParts(c.library) : CSamplePart::s_live;
    {
        PartCreature master(c.masterClass);
        // Has to be set before the part is made: the sample part takes its container id from it in
        // Create.
        master.SetPropNum(CSamplePart::kContainerProp, 700);
        IThingPart* part = c.make(&master);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetPartID(), c.partId);
        EXPECT_EQ(part->GetMaster(), c.keepsMaster ? static_cast<IThing*>(&master) : nullptr);
        // Hands the part to the creature. From here on the test does not release it;
        // master.Release does.
        ASSERT_TRUE(AttachPart(&master, part));
        EXPECT_EQ(master.GetPart(c.partId), part);

        c.exercise(library, master, part);

        master.Release();
        // The master is a local object, so it can still be asked after its release; its place for
        // the part must be empty.
        EXPECT_EQ(master.GetPart(c.partId), nullptr);
        EXPECT_EQ(c.library ? hub.LiveParts(c.library) : CSamplePart::s_live, partsBefore);
        EXPECT_EQ(Names(hub.Subscriptions()), subscriptionsBefore);
        // The master goes out of scope with this block, so a subscription still naming it as
        // source would hold a dead address. The cast gives the address of its IThing base, the one
        // to look for.
        for (const BellvarSubscription& s : hub.Subscriptions())
            EXPECT_NE(s.source, static_cast<void*>(static_cast<IThing*>(&master)));
        EXPECT_EQ(hub.Containers(), containersBefore);
        // A timer left behind would call into the freed part now.
        hub.Tick(1000000);
    }
}

// Names each test after its row. Row names must be unique and keep to letters, digits and
// underscores, or the test framework rejects them.
INSTANTIATE_TEST_SUITE_P(EveryPart, PartLife, ::testing::ValuesIn(kParts),
                         [](const ::testing::TestParamInfo<LifeCase>& info) { return info.param.name; });

TEST(PartIds, EveryPartACreatureReceivesHasAPlaceOfItsOwn)
{
    PartLibrary library;
    PartCreature hero;
    hero.SetPropNum(CSamplePart::kContainerProp, 700);
    std::set<DWORD> ids;
    for (const LifeCase& c : kParts)
    {
        // The monster rows repeat the ids of cooldown and status, which a single hero can take
        // only once.
        if (c.masterClass != THINGCLASS_ACTOR)
            continue;
        SCOPED_TRACE(c.name);
        IThingPart* part = c.make(&hero);
        ASSERT_NE(part, nullptr);
        EXPECT_LT(part->GetPartID(), static_cast<DWORD>(THINGPART_MAX));
        // insert reports false in second for an id already in the set, so two parts claiming one
        // place fail here.
        EXPECT_TRUE(ids.insert(part->GetPartID()).second);
        EXPECT_TRUE(AttachPart(&hero, part));
    }
    // The ids the library's own parts keep are not taken by the outside ones.
    for (DWORD own : {THINGPART_PACKAGE, THINGPART_CONJURE, THINGPART_RIDE, THINGPART_FAMILY, THINGPART_TRAIN,
                      THINGPART_VIP, THINGPART_PET, THINGPART_METASOUL, THINGPART_WARTEAM, THINGPART_EDUMON,
                      THINGPART_EUDEMONSTORAGE})
        EXPECT_EQ(hero.GetPart(own), nullptr) << own;
    // The first id past the end must give null instead of reading beyond the places. 0xFFFFFFFF
    // would be -1 as a signed number and slip under an upper bound alone.
    EXPECT_EQ(hero.GetPart(THINGPART_MAX), nullptr);
    EXPECT_EQ(hero.GetPart(0xFFFFFFFF), nullptr);
}

TEST(PartAttach, APartTheCreatureRefusesIsReleasedWithWhatItHeld)
{
    PartLibrary library;
    PartTestHub& hub = library.hub;
    PartCreature hero;
    hero.SetPropNum(CSamplePart::kContainerProp, 700);
    const auto subscriptionsBefore = Names(hub.Subscriptions());

    // The place is taken.
    ASSERT_TRUE(AttachPart(&hero, g_pThingFacade->GetPKSystem()->CreatePart(&hero, nullptr, 0)));
    // The second part finds its place taken. AttachPart releases it on refusal, so one live part
    // remains, not two.
    EXPECT_FALSE(AttachPart(&hero, g_pThingFacade->GetPKSystem()->CreatePart(&hero, nullptr, 0)));
    EXPECT_EQ(hub.LiveParts("Fraymark"), 1);

    // An id past the array: the part and its container, votes, bind
    // subscription and timer all go.
    struct Case
    {
        const char* name;
        ICreature* creature;
        DWORD partId;
    } cases[] = {
        {"id 35", &hero, THINGPART_MAX},
        {"id far out", &hero, 0x7FFFFFFF},
        {"no creature", nullptr, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each round makes container 700 anew. As an id can be in use only once, a container left
        // over from the round before would make Create fail here.
        IThingPart* part = Created(new CSamplePart(c.partId), &hero);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(hub.Containers().size(), 1u);
        // A refused part is already gone when this returns: the caller must neither use it nor
        // release it again.
        EXPECT_FALSE(AttachPart(c.creature, part));
        EXPECT_EQ(CSamplePart::s_live, 0);
        EXPECT_TRUE(hub.Containers().empty());
    }
    EXPECT_FALSE(AttachPart(&hero, nullptr));
    // Lets a long time pass, so a bind timer left by one of the refused parts would fire into
    // freed memory now.
    hub.Tick(1000000);

    hero.Release();
    // The one part that was accepted goes with its creature, and the subscriptions are back at the
    // snapshot.
    EXPECT_EQ(hub.LiveParts("Fraymark"), 0);
    EXPECT_EQ(Names(hub.Subscriptions()), subscriptionsBefore);
}

TEST(PartMaster, ClassOneIsAPlayerAndTheDescriptorSaysCreature)
{
    PartLibrary library;
    PartCreature player(THINGCLASS_ACTOR), monster(THINGCLASS_MONSTER);
    things_test::TestThing goods(THINGCLASS_GOODS);
    // The uid's class bits lie: the descriptor decides.
    PartCreature liar(THINGCLASS_MONSTER);
    // The upper 16 bits of the high uid word hold the class. Here they say player while the
    // descriptor says monster, and the checks must answer monster.
    liar.uid.dwHigh = THINGCLASS_ACTOR << 16;
    struct Case
    {
        const char* name;
        IThing* master;
        BOOL actor, creature;
    } cases[] = {
        {"player", &player, TRUE, TRUE}, {"monster", &monster, FALSE, TRUE}, {"goods", &goods, FALSE, FALSE},
        {"liar", &liar, FALSE, TRUE},    {"none", nullptr, FALSE, FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsActorMaster(c.master), c.actor);
        EXPECT_EQ(IsCreatureMaster(c.master), c.creature);
        // The sample part wants a player, as the class-checking parts do.
        IThingPart* part = new CSamplePart;
        // Create has to agree with IsActorMaster in all five cases, the null master among them.
        EXPECT_EQ(part->Create(c.master, nullptr, 0), c.actor);
        // The part was never attached, so it is released here whether Create took the master or
        // not.
        part->Release();
    }
    EXPECT_TRUE(library.hub.Containers().empty());
}

namespace {
// Passes each event through TakePartMessage and notes the length of those it accepts, so the test
// can tell an ignored message from a taken one.
class TakingListener final : public IActionSink
{
  public:
    TakingListener(const char* className, int minimum) : m_szClass(className), m_nMinimum(minimum) {}
    void OnAction(IEvent* event) override
    {
        const void* data = nullptr;
        // Starts at -1, so an accepted message whose length was not filled in would show up in the
        // list.
        int length = -1;
        if (TakePartMessage(event, m_szClass, m_nMinimum, &data, &length))
            taken.push_back(length);
    }
    std::vector<int> taken;

  private:
    // Only the pointer is kept, so the name must outlive the listener; the tests pass string
    // literals.
    const char* m_szClass;
    int m_nMinimum;
};
} // namespace

TEST(PartMessages, AShortMessageIsTracedWithItsClassAndLengthAndIgnored)
{
    PartLibrary library;
    PartCreature master;
    struct Case
    {
        const char* className;
        int minimum;
        // One byte below the minimum in each case, so the limit is tried from both sides.
        int shortLength;
        const char* trace;
    } cases[] = {
        {"CPartFamilyMgr", 1, 0, "CPartFamilyMgr::OnAction 收到不完整消息,长度(0)"},
        {"CActorPart_Train", 1, 0, "CActorPart_Train::OnAction 收到不完整消息,长度(0)"},
        {"CActorPartVip", 10, 9, "CActorPartVip::OnAction 收到不完整消息,长度(9)"},
        {"CPartWarTeamMgr", 5, 4, "CPartWarTeamMgr::OnAction 收到不完整消息,长度(4)"},
    };
    const unsigned char payload[16] = {1, 2, 3};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.className);
        TakingListener listener(c.className, c.minimum);
        ASSERT_TRUE(master.SubscribeAction(0x1000, &listener, "Test::Taking"));
        master.OnMessage(0x1000, payload, c.shortLength);
        EXPECT_EQ(library.TakeTrace(), std::vector<std::string>{c.trace});
        // Exactly the minimum is enough, so the check is "shorter than" and not "up to". The
        // longer message of 16 bytes is taken with its full length.
        master.OnMessage(0x1000, payload, c.minimum);
        master.OnMessage(0x1000, payload, 16);
        EXPECT_TRUE(library.TakeTrace().empty());
        // Two entries for three messages: the short one left only its trace.
        EXPECT_EQ(listener.taken, (std::vector<int>{c.minimum, 16}));
        // The listener ends with this pass of the loop, while the next pass sends the same message
        // again, so it must be off the list first.
        master.UnsubscribeAction(0x1000, &listener);
    }
    // A null payload counts as empty.
    TakingListener listener("CPartFamilyMgr", 1);
    master.SubscribeAction(0x1000, &listener, "Test::Taking");
    // The stated 12 bytes would meet the minimum of 1, yet the trace gives length 0: without a
    // payload the stated length does not count.
    master.OnMessage(0x1000, nullptr, 12);
    EXPECT_EQ(library.TakeTrace(),
              std::vector<std::string>{"CPartFamilyMgr::OnAction 收到不完整消息,长度(0)"});
    master.UnsubscribeAction(0x1000, &listener);
}
