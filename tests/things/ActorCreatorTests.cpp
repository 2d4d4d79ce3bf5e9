// The creators of class 1: the hero's 18 parts and controllers, the other
// player's 13 parts, and a failure at each step leaving nothing behind.
#include "tests/things/ActorTestHub.h"
#include "things/ActorCreators.h"
#include "things/CHero.h"
#include "things/CMinimalPart.h"
#include "include/things/IThingPart.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace actor_test;

namespace {
// With class 1 in the upper half of dwHigh, the hero's uid is traced as 0000ABCD00010012 and the
// other player's as 0000BEEF00010034.
const THING_UID kHeroUID = {0x0000ABCD, THINGCLASS_ACTOR << 16 | 0x12};
const THING_UID kActorUID = {0x0000BEEF, THINGCLASS_ACTOR << 16 | 0x34};
const char* const kLibraries[] = {"Recharra", "Condara", "Craftlin", "Kinfold", "Fraymark", "Dextrell"};

// A part whose making failed after it was allocated.
int g_FailedParts = 0;
// It counts itself in its constructor and destructor, so a creation that drops the pointer without
// releasing it leaves g_FailedParts above 0 for ExpectNothingLeft to see.
class FailedPart final : public CMinimalPart
{
  public:
    FailedPart() : CMinimalPart(THINGPART_EQUIP) { ++g_FailedParts; }
    ~FailedPart() override { --g_FailedParts; }
};

PART_MAKE_RESULT FailWithPart(IThing*, IThingPart** out)
{
    *out = new FailedPart;
    // The part is handed out although the result is a failure, so the creation has to release an
    // object it was told was not made.
    return PART_NOT_MADE;
}

// Puts a failing maker into one step for the life of the object.
class FailingStep
{
  public:
    // m_Saved copies the whole step before the body replaces its maker, and m_Step is a reference,
    // so the change lands in the creator's own table. The destructor must put it back, or later
    // creations that use this table would fail at this step.
    FailingStep(SCreatorPartStep& step) : m_Step(step), m_Saved(step) { step.make = FailWithPart; }
    ~FailingStep() { m_Step = m_Saved; }

  private:
    SCreatorPartStep& m_Step;
    SCreatorPartStep m_Saved;
};

// The arguments have a fixed order: uid low, uid high, name. A text without %s leaves the name
// unused, since snprintf ignores surplus arguments, which is why such callers can pass "". Longer
// results are cut at 255 characters.
std::string Format(const char* format, THING_UID uid, const char* name)
{
    char text[256];
    snprintf(text, sizeof text, format, uid.dwLow, uid.dwHigh, name);
    return text;
}

// What a failed creation may leave: nothing at all.
void ExpectNothingLeft(ActorLibrary& lib, size_t subscriptions, int views, int containers)
{
    for (const char* library : kLibraries)
        EXPECT_EQ(lib.hub.LiveParts(library), 0) << library;
    EXPECT_EQ(g_FailedParts, 0);
    // The baselines come from the caller, because these counts need not be zero before the
    // creation starts.
    EXPECT_EQ(lib.hub.Subscriptions().size(), subscriptions);
    EXPECT_EQ(lib.hub.LiveViews(), views);
    EXPECT_EQ(lib.hub.LiveContainers(), containers);
    EXPECT_EQ(lib.hub.m_pHero, nullptr);
    EXPECT_TRUE(lib.hub.scene.shown.empty());
}

IThing* CreateHeroThing(ActorLibrary& lib, THING_UID uid = kHeroUID)
{
    auto context = PrivateContext("maker");
    return lib.factory->CreateThingByPrivateContext(THINGCLASS_ACTOR, uid.dwLow, uid.dwHigh, context.data(),
                                                    661);
}

IThing* CreateActorThing(ActorLibrary& lib)
{
    auto context = PublicContext("other");
    return lib.factory->CreateThingByPublicContext(THINGCLASS_ACTOR, kActorUID.dwLow, kActorUID.dwHigh,
                                                   context.data(), 116);
}
} // namespace

TEST(ActorCreatorTest, HeroGetsItsPartsAndControllers)
{
    ActorLibrary lib;
    IThing* thing = CreateHeroThing(lib);
    ASSERT_NE(thing, nullptr);
    auto* hero = static_cast<ICreature*>(thing);
    for (DWORD id : {11u, 12u, 33u, 34u, 5u, 10u, 13u, 6u, 4u, 21u, 16u, 23u, 25u, 26u, 27u, 28u, 30u, 31u})
    {
        ASSERT_NE(hero->GetPart(id), nullptr) << id;
        EXPECT_EQ(hero->GetPart(id)->GetPartID(), id);
    }
    EXPECT_EQ(hero->GetPart(26)->GetMaster(), thing);
    auto trace = lib.TakeTrace();
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace.front(), Format("开始创建主角! [uid = %08X%08X]", kHeroUID, ""));
    EXPECT_EQ(trace[trace.size() - 1], "创建主角成功！");
    // Command 2 takes the address of the posture as an integer, with its size of 4 bytes. The hero
    // accepts commands 2 and 1 but refuses 0.
    int posture = 1;
    EXPECT_TRUE(thing->Command(2, reinterpret_cast<intptr_t>(&posture), 4));
    EXPECT_TRUE(thing->Command(1, 0, 0));
    EXPECT_FALSE(thing->Command(0, 0, 0));
    thing->Release();
    // Releasing the thing must release its parts as well, so each library's count returns to zero.
    for (const char* library : kLibraries)
        EXPECT_EQ(lib.hub.LiveParts(library), 0) << library;
}

TEST(ActorCreatorTest, OtherPlayerGetsItsParts)
{
    ActorLibrary lib;
    IThing* thing = CreateActorThing(lib);
    ASSERT_NE(thing, nullptr);
    auto* actor = static_cast<ICreature*>(thing);
    for (DWORD id : {11u, 10u, 21u, 16u, 23u, 13u, 25u, 26u, 27u, 28u, 30u, 31u, 33u})
        EXPECT_NE(actor->GetPart(id), nullptr) << id;
    // These five belong to the hero alone: its 18 ids without them are the 13 above.
    for (DWORD id : {12u, 34u, 5u, 6u, 4u})
        EXPECT_EQ(actor->GetPart(id), nullptr) << id;
    EXPECT_TRUE(lib.TakeTrace().empty());
    EXPECT_FALSE(thing->Command(1, 0, 0));
    thing->Release();
}

TEST(ActorCreatorTest, RefusedStartsMakeNoPart)
{
    ActorLibrary lib;
    auto context = PrivateContext();
    // A uid of all ones is refused before a hero's creation begins: the trace holds just the
    // factory's line, without the start line that such a creation writes first.
    EXPECT_EQ(lib.factory->CreateThingByPrivateContext(1, 0xFFFFFFFF, 0xFFFFFFFF, context.data(), 661),
              nullptr);
    EXPECT_EQ(lib.TakeTrace(), std::vector<std::string>{"CreateThing() : dwThingClassID = 1 Failed!"});
    for (int length : {0, -4})
    {
        EXPECT_EQ(lib.factory->CreateThingByPrivateContext(1, 1, 1 << 16, context.data(), length), nullptr);
        EXPECT_EQ(lib.TakeTrace(), std::vector<std::string>{"CreateThing() : dwThingClassID = 1 Failed!"});
    }
    size_t subscriptions = lib.hub.Subscriptions().size();
    int views = lib.hub.LiveViews();
    // 600 lies between the two lengths a hero accepts, 581 and 661, and is still refused, so the
    // length must match one of them exactly. By now the hero exists, and the failure path has to
    // release it.
    EXPECT_EQ(
        lib.factory->CreateThingByPrivateContext(1, kHeroUID.dwLow, kHeroUID.dwHigh, context.data(), 600),
        nullptr);
    auto trace = lib.TakeTrace();
    // The released hero was never in the thing table, which its release tells.
    ASSERT_EQ(trace.size(), 5u);
    EXPECT_EQ(trace[0], Format("开始创建主角! [uid = %08X%08X]", kHeroUID, ""));
    EXPECT_EQ(trace[1], "CHero::OnSetPrivateContext Failed! [nLen 600 != sizeof(SACTOR_PROPERTY_PRIVATE)]");
    EXPECT_EQ(trace[2], Format("设置主角属性失败！[uid = %08X%08X]", kHeroUID, ""));
    // No name follows this text, since the refused context left the name empty. The player further
    // down had its context accepted, so its line ends with its name.
    EXPECT_EQ(trace[3], "从ThingTable中清除失败！");
    EXPECT_EQ(trace[4], "CreateThing() : dwThingClassID = 1 Failed!");
    ExpectNothingLeft(lib, subscriptions, views, lib.hub.LiveContainers());

    auto bad = PublicContext();
    EXPECT_EQ(lib.factory->CreateThingByPublicContext(1, kActorUID.dwLow, kActorUID.dwHigh, bad.data(), 115),
              nullptr);
    trace = lib.TakeTrace();
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[1], Format("设置角色属性失败! [uid = %08X%08X]", kActorUID, ""));
    // x is 0 and y is 9, so the context is accepted but Create refuses the position. The first
    // three lines then come from Create, the creator and the release, in that order.
    auto zero = PublicContext("zero", 0, 9);
    EXPECT_EQ(lib.factory->CreateThingByPublicContext(1, kActorUID.dwLow, kActorUID.dwHigh, zero.data(), 116),
              nullptr);
    trace = lib.TakeTrace();
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[0], "zero创建失败，坐标为零坐标！");
    EXPECT_EQ(trace[1], Format("创建角色失败! [uid = %08X%08X] [%s]", kActorUID, "zero"));
    EXPECT_EQ(trace[2], "从ThingTable中清除失败！zero");
    ExpectNothingLeft(lib, subscriptions, views, lib.hub.LiveContainers());
}

// Fails each of a creator's part steps in turn: the creation fails, the
// step's text is traced with the thing's uid and name, and nothing is left;
// lastLine, where given, ends the trace.
void ExpectEachFailedStepLeavesNothing(SCreatorPartStep* steps, int count, IThing* (*create)(ActorLibrary&),
                                       THING_UID uid, const char* name, const char* lastLine)
{
    for (int step = 0; step < count; ++step)
    {
        SCOPED_TRACE("step " + std::to_string(step + 1));
        // Each step gets a fresh library and hub, so what one step leaves behind cannot hide in
        // the baselines of the next.
        ActorLibrary lib;
        size_t subscriptions = lib.hub.Subscriptions().size();
        int views = lib.hub.LiveViews();
        int containers = lib.hub.LiveContainers();
        {
            // Only the maker in the step is changed, so its notMadeText can still be read from the
            // table for the comparison below.
            FailingStep failing(steps[step]);
            EXPECT_EQ(create(lib), nullptr);
        }
        auto trace = lib.TakeTrace();
        // The text is searched for, not expected at a fixed index, since other lines can surround
        // it: the hero's trace, for one, begins with its start line.
        EXPECT_NE(std::find(trace.begin(), trace.end(), Format(steps[step].notMadeText, uid, name)),
                  trace.end());
        if (lastLine)
        {
            EXPECT_EQ(trace.back(), lastLine);
        }
        ExpectNothingLeft(lib, subscriptions, views, containers);
    }
}

TEST(ActorCreatorTest, AFailureAtEachHeroStepLeavesNothing)
{
    // The lambda is needed because CreateHeroThing has a second parameter, and a default argument
    // does not change a function's type. Having no capture, the lambda converts to the plain
    // function pointer that create is.
    ExpectEachFailedStepLeavesNothing(
        g_HeroPartSteps, HERO_PART_STEPS, [](ActorLibrary& lib) { return CreateHeroThing(lib); }, kHeroUID,
        "maker", "CreateThing() : dwThingClassID = 1 Failed!");
}

TEST(ActorCreatorTest, AFailureAtEachPlayerStepLeavesNothing)
{
    ExpectEachFailedStepLeavesNothing(g_ActorPartSteps, ACTOR_PART_STEPS, CreateActorThing, kActorUID,
                                      "other", nullptr);
}

TEST(ActorCreatorTest, MissingPartSystemsTraceTheirTexts)
{
    // The hero has a row for each of the six libraries, the other player for three of them.
    struct Row
    {
        bool hero;
        const char* library;
        const char* text;
    };
    const Row rows[] = {
        {true, "Recharra", "创建冷却系统部件失败，创建主角失败！[uid = %08X%08X]"},
        {true, "Condara", "取得状态模块失败，创建主角失败！[uid = %08X%08X]"},
        {true, "Fraymark", "取得PK系统失败，创建主角失败！[uid = %08X%08X]"},
        {true, "Craftlin", "取得工作技能系统失败，创建主角失败！[uid = %08X%08X]"},
        {true, "Dextrell", "取得技能系统失败，创建主角失败！[uid = %08X%08X]"},
        {true, "Kinfold", "创建氏族部件失败，创建主角失败！[uid = %08X%08X]"},
        {false, "Condara", "取得状态部件系统失败！[uid = %08X%08X] [%s]"},
        {false, "Kinfold", "创建氏族部件失败！[uid = %08X%08X] [%s]"},
        {false, "Fraymark", "取得PK系统失败，创建主角失败！[uid = %08X%08X]"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.hero ? "hero " : "player ") + row.library);
        ActorLibrary lib;
        size_t subscriptions = lib.hub.Subscriptions().size();
        int views = lib.hub.LiveViews();
        int containers = lib.hub.LiveContainers();
        // The system is dropped after the baselines are taken and before the creation starts, so
        // the creator meets a system that is absent from the beginning.
        lib.hub.DropSystem(row.library);
        EXPECT_EQ(row.hero ? CreateHeroThing(lib) : CreateActorThing(lib), nullptr);
        auto trace = lib.TakeTrace();
        std::string expected =
            Format(row.text, row.hero ? kHeroUID : kActorUID, row.hero ? "maker" : "other");
        EXPECT_NE(std::find(trace.begin(), trace.end(), expected), trace.end()) << expected;
        ExpectNothingLeft(lib, subscriptions, views, containers);
    }
}

TEST(ActorCreatorTest, ContextsForTheHerosUid)
{
    ActorLibrary lib;
    IThing* hero = CreateHeroThing(lib);
    ASSERT_NE(hero, nullptr);
    // Empties the trace of the creation's lines, so the comparison at the end sees just what the
    // later contexts write.
    lib.TakeTrace();
    // A later private context replaces the block; a public one is refused.
    auto second = PrivateContext("renamed");
    EXPECT_TRUE(hero->OnSetPrivateContext(second.data(), 661));
    EXPECT_STREQ(static_cast<ICreature*>(hero)->GetName(), "renamed");
    auto pub = PublicContext("intruder");
    // For a hero the public call goes through the private one, as the traced name shows, and 116
    // bytes match neither private length.
    EXPECT_FALSE(hero->OnSetPublicContext(pub.data(), 116));
    EXPECT_STREQ(static_cast<ICreature*>(hero)->GetName(), "renamed");
    EXPECT_EQ(lib.TakeTrace(),
              std::vector<std::string>{
                  "CHero::OnSetPrivateContext Failed! [nLen 116 != sizeof(SACTOR_PROPERTY_PRIVATE)]"});
    hero->Release();
    EXPECT_EQ(lib.hub.m_pHero, nullptr);
}
