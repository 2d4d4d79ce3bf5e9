// The creature action managers built over the hub as the export builds them:
// what they subscribe, and each listener's effect on a creature, heard
// through the real event server.
#include "include/things/IHeroState.h"
#include "tests/things/CreatureTestView.h"
#include "tests/things/MapThingTestHub.h"
#include "things/CCreatureActionManager.h"
#include "things/CreatureActionCSCManager.h"
#include "things/CreatureCSCListeners.h"
#include "things/ThingGlobals.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>

using namespace map_test;
using namespace things_test;
using creature_test::RecordingView;

namespace {
// Little-endian payloads, field by field.
class Bytes16
{
  public:
    // Appends the value's bytes as they lie in memory, which is little-endian on the platforms in
    // use. The type sets the field's width, so callers name it where a literal would otherwise go
    // in as an int.
    template <class T> Bytes16& Put(T value)
    {
        size_t at = bytes.size();
        bytes.resize(at + sizeof value);
        memcpy(bytes.data() + at, &value, sizeof value);
        return *this;
    }
    Bytes16& I32(int v) { return Put<int>(v); }
    Bytes16& U32(DWORD v) { return Put<DWORD>(v); }
    Bytes16& I16(int v) { return Put<short>(static_cast<short>(v)); }
    Bytes16& U8(int v) { return Put<BYTE>(static_cast<BYTE>(v)); }
    Bytes16& Zeros(int n)
    {
        bytes.resize(bytes.size() + static_cast<size_t>(n));
        return *this;
    }
    // Adds no terminator; a row that needs one follows it with U8(0), and the unterminated rows
    // leave it out on purpose.
    Bytes16& Text(const char* text)
    {
        bytes.insert(bytes.end(), text, text + strlen(text));
        return *this;
    }
    std::vector<unsigned char> bytes;
};

// A state of which only the number counts: the tests use 4 for a living hero and 5 for a dead one.
// The other methods just agree.
class TestState final : public IHeroState
{
  public:
    explicit TestState(int id) : id(id) {}
    BOOL SetOwner(IActor*) override { return TRUE; }
    int GetID() override { return id; }
    BOOL OnMessage(DWORD, const void*, int) override { return TRUE; }
    void OnEnter(int, int) override {}
    void OnLeave(int, int) override {}
    BOOL OnPosition(IActor*, int, int) override { return TRUE; }
    int id;
};

using MonsterBase = test::NullMonster<StubCreature<IMonster>>;

// A creature with a recording view, properties by id, and a log of what the
// listeners asked of it.
template <class Base> class Creature : public EventedThing<Base>
{
  public:
    Creature(DWORD classId, DWORD uidLow)
    {
        this->uid = {uidLow, classId << 16};
        this->info.SetThingClassID(classId);
        this->info.SetCreature();
        // Defaults that the expected view calls rest on: 7 and 8 are the two numbers of the bar,
        // 39 the posture and 40 the value shown as "set 13=3".
        props = {{7, 50}, {8, 100}, {39, 1}, {40, 3}};
    }

    // Only counted, because the creatures live on the test's stack and must not be deleted.
    void Release() override { ++releases; }
    const char* GetName() override { return name.c_str(); }
    IMapItemView* GetMapItemView() override { return &view; }
    // Packs the view's tile with x in the low word and y in the high word. The casts through WORD
    // keep the sign bits of a negative x out of y's half.
    DWORD* GetLoc(DWORD* loc) override
    {
        *loc = static_cast<WORD>(view.pos[0]) | static_cast<DWORD>(static_cast<WORD>(view.pos[1])) << 16;
        return loc;
    }
    // An id that was never set reads as 0, and the lookup adds no entry.
    int GetPropNum(int id) override { return props.count(id) ? props[id] : 0; }
    int SetPropNum(int id, int value) override
    {
        props[id] = value;
        return 0;
    }
    // Any text property becomes the name, whatever its id, so a text refresh shows up as a "name"
    // call on the view.
    const char* SetPropStr(int, const char* text) override
    {
        name = text;
        return name.c_str();
    }
    BOOL OnSetPrivateContext(const void*, int length) override
    {
        contexts.push_back(length);
        return TRUE;
    }
    void SetDead(BOOL value) override { dead = value; }
    BOOL IsDead() override { return dead; }
    // Logs the request but leaves the state pointer alone, so a test's chosen state holds for the
    // whole case.
    BOOL ChangeState(int id, int, int) override
    {
        states.push_back(id);
        return TRUE;
    }
    IHeroState* GetState() override { return state; }
    // Folds index and second argument into one number: command 2 with argument 4 is logged as
    // 2004. The first argument is not recorded.
    BOOL Command(int index, intptr_t, intptr_t b) override
    {
        commands.push_back(index * 1000 + static_cast<int>(b));
        return TRUE;
    }
    // Logs the message before passing it on to the listeners, so the fired message is the first
    // entry and those that listeners send in turn follow it. The order matters to the table test,
    // which skips that first entry.
    BOOL OnMessage(WORD message, const void* data, int length) override
    {
        messages.push_back(message);
        // The tip is copied, as the sender's buffer need not outlive the call.
        if (message == 0x103E && data && length > 0)
            lastTip.assign(static_cast<const unsigned char*>(data),
                           static_cast<const unsigned char*>(data) + length);
        return EventedThing<Base>::OnMessage(message, data, length);
    }
    // Logged and then passed on, so that response listeners still hear it.
    void FireResponse(WORD message, const void* data, int length) override
    {
        responses.push_back(message);
        EventedThing<Base>::FireResponse(message, data, length);
    }

    RecordingView view;
    std::map<int, int> props;
    std::string name = "test";
    // Neither TRUE nor FALSE, so a row can tell an untouched flag from one that a listener set to
    // FALSE.
    BOOL dead = -1;
    IHeroState* state = nullptr;
    std::vector<int> states, contexts, commands;
    std::vector<WORD> messages, responses;
    std::vector<unsigned char> lastTip;
    int releases = 0;
};

// The default low UID halves, 0x200 here and 0x100 for the player, differ from the 0x300 of the
// table test's target, so a lookup cannot take one creature for another.
class TestMonster final : public Creature<MonsterBase>
{
  public:
    explicit TestMonster(DWORD low = 0x200) : Creature(THINGCLASS_MONSTER, low) {}
};
class TestActor final : public Creature<StubActor>
{
  public:
    explicit TestActor(DWORD low = 0x100) : Creature(THINGCLASS_ACTOR, low) {}
};

// HERO is the same test actor as ACTOR, with the hub's hero pointer set to it.
enum Who
{
    MONSTER,
    ACTOR,
    HERO,
};

// One case of the table. The message, payload, action state and props are its input; the other
// fields are what must be seen afterwards. Their defaults mean that nothing happened, so a row
// lists just the effects it expects and the test still fails on any extra one.
struct Row
{
    const char* name;
    Who who;
    WORD message;
    std::vector<unsigned char> payload;
    std::vector<std::string> view;
    int dead = -1; // -1: untouched
    std::vector<int> states = {};
    std::vector<WORD> messages = {}; // beyond the one fired
    std::vector<WORD> responses = {};
    // Input, not expectation: put into the view before the message is fired.
    int actionState = 0;
    // Input as well: laid over the creature's default properties, for example {39, 3} for another
    // posture.
    std::map<int, int> props = {};
    int releases = 0;
    std::vector<int> commands = {};
};

// A 24-byte skill payload: four DWORDs, then four 16-bit fields. The defaults of all ones for low
// and high name no target, which the view logs as "none". The third of the 16-bit fields is the
// extra value, 9 unless given.
std::vector<unsigned char> Skill(DWORD low = 0xFFFFFFFF, DWORD high = 0xFFFFFFFF, int extra = 9)
{
    return Bytes16()
        .U32(0x10005)
        .U32(0xEE)
        .U32(low)
        .U32(high)
        .I16(7)
        .I16(8)
        .Put<WORD>(static_cast<WORD>(extra))
        .I16(0)
        .bytes;
}

// A 4-byte count followed by 4 bytes for each point. By default the count is the real number of
// points; a given count lets the payload claim more points than it holds, such as 3 with only two
// present.
std::vector<unsigned char> Path(std::initializer_list<std::pair<int, int>> points, int count = -1)
{
    Bytes16 b;
    b.I32(count < 0 ? static_cast<int>(points.size()) : count);
    for (auto [x, y] : points)
        b.I16(x).I16(y);
    return b.bytes;
}

// Two layouts of one message. Size 20 has an extra WORD 4 before the amount (4+4+2+4+2+4 bytes);
// any other size gives the 18-byte form without it. If a low UID half is passed, the high half is
// that of a monster, so that 0x300 finds the target in the table.
std::vector<unsigned char> Value(int size, int amount, DWORD otherLow = 0xFFFFFFFF)
{
    Bytes16 b;
    b.U32(otherLow).U32(otherLow == 0xFFFFFFFF ? 0xFFFFFFFF : THINGCLASS_MONSTER << 16).Put<WORD>(3).I32(0);
    if (size == 20)
        b.Put<WORD>(4).I32(amount);
    else
        b.I32(amount);
    return b.bytes;
}

// Zeros except for the state in byte 54. The length is free, so that rows can try 63 and 65 beside
// the accepted 64.
std::vector<unsigned char> MonsterContext(int length, int state)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    if (length > 54)
        bytes[54] = static_cast<unsigned char>(state);
    return bytes;
}

// In a player's context the state lies in byte 22, not 54 as in a monster's.
std::vector<unsigned char> ActorContext(int state)
{
    std::vector<unsigned char> bytes(116);
    bytes[22] = static_cast<unsigned char>(state);
    return bytes;
}

// What the view hears when a refresh meets the default properties unchanged, in the order in which
// the listener asks it.
const std::vector<std::string> kRefresh = {"bar 50/100", "set 1=1", "set 13=3", "name test"};

// Messages 0x10xx are those that come from the server, 0x40xx the local ones, and both go through
// the creature's own OnMessage. Many cases come in pairs: one payload that works and one a byte
// too short, too long or with a wrong count, for which all expectations stay empty. When adding a
// row, remember that the trailing fields are positional, so the gaps before the one needed are
// filled with {} or the default.
std::vector<Row> Rows()
{
    // The creature starts on tile 10,10. A path beginning at 14,10 is walked as sent, while one
    // beginning at 13,10 is replaced by the map's path. Refreshing property 8 to 40 with 7 still
    // at 50 gives "bar 50/50", since the maximum shown is not below the current value. An amount
    // of 100 is negated to -100, but INT_MIN has no positive counterpart and stays as it is.
    // Posture 3 shows as 2 on a monster and as 1 on a player.
    return {
        {"path of one point places", MONSTER, 0x1003, Path({{20, 21}}), {"place 20,21"}},
        {"path far away walks as given", MONSTER, 0x1003, Path({{14, 10}, {15, 10}}), {"walk 14,10 15,10"}},
        {"path near asks the map", MONSTER, 0x1003, Path({{13, 10}, {15, 12}}), {"walk 11,10 15,12"}},
        {"path of 256 ignored", MONSTER, 0x1003, Path({{1, 1}, {2, 2}}, 256), {}},
        {"path of 0 ignored", MONSTER, 0x1003, Bytes16().I32(0).I32(0).bytes, {}},
        {"path beyond payload ignored", MONSTER, 0x1003, Path({{1, 1}, {2, 2}}, 3), {}},
        {"path below 8 bytes ignored", MONSTER, 0x1003, Bytes16().I32(1).I16(1).bytes, {}},
        {"place lives again", MONSTER, 0x1004, Bytes16().I16(30).I16(31).bytes, {"place 30,31"}, FALSE},
        {"place of the hero stands",
         HERO,
         0x1004,
         Bytes16().I16(30).I16(31).bytes,
         {"place 30,31"},
         FALSE,
         {4}},
        {"place short ignored", MONSTER, 0x1004, Bytes16().I16(30).U8(1).bytes, {}},
        {"command 25", HERO, 0x1018, Bytes16().I16(5).I16(6).I32(0).bytes, {"25 5,6"}, -1, {4}},
        {"posture 2 special", MONSTER, 0x102C, Bytes16().I32(2).bytes, {"special"}},
        {"posture 0 in action 6 placed",
         MONSTER,
         0x102C,
         Bytes16().I32(0).bytes,
         {"place 10,10", "set 1=0"},
         -1,
         {},
         {},
         {},
         6},
        {"posture 2 in action 6 special",
         MONSTER,
         0x102C,
         Bytes16().I32(2).bytes,
         {"special"},
         -1,
         {},
         {},
         {},
         6},
        {"posture 5", ACTOR, 0x102C, Bytes16().I32(5).bytes, {"set 1=1"}},
        {"posture of 5 bytes ignored", MONSTER, 0x102C, Bytes16().I32(2).U8(0).bytes, {}},
        {"end skill ex", MONSTER, 0x100F, {}, {"cmd 24"}},
        {"end skill", MONSTER, 0x1010, {}, {"cmd 22"}},
        {"skill without extra", MONSTER, 0x100D, Skill(), {"skill21 5 0 7,8 none"}},
        {"skill ex with source", MONSTER, 0x100E, Skill(), {"skill23 5 9 7,8 none source"}},
        {"skill on a known target",
         MONSTER,
         0x100D,
         Skill(0x300, THINGCLASS_MONSTER << 16),
         {"skill21 5 0 7,8 target"}},
        {"skill on an unknown target ignored", MONSTER, 0x100D, Skill(0x301, 0), {}},
        {"skill of 23 bytes ignored", MONSTER, 0x100D, std::vector<unsigned char>(23), {}},
        {"value negated", MONSTER, 0x1012, Value(20, 100), {"value 3 4 -100 none"}},
        {"value of the smallest amount", MONSTER, 0x1012, Value(20, INT_MIN), {"value 3 4 -2147483648 none"}},
        {"value with the other's view", MONSTER, 0x1012, Value(20, 7, 0x300), {"value 3 4 -7 other"}},
        {"value as received", MONSTER, 0x1014, Value(18, 100), {"value 3 0 100 none"}},
        {"value of 19 bytes ignored", MONSTER, 0x1012, std::vector<unsigned char>(19), {}},
        {"death of a monster releases it",
         MONSTER,
         0x102D,
         {},
         {"die 0"},
         TRUE,
         {},
         {0x402D},
         {0x402D},
         0,
         {},
         1},
        {"death of a player", ACTOR, 0x102D, {}, {"die 0"}, TRUE, {}, {0x402D}, {0x402D}},
        {"command 10", MONSTER, 0x1030, {}, {"cmd 10"}},
        {"command 9 and response", MONSTER, 0x1040, {}, {"cmd 9"}, -1, {}, {}, {0x4040}},
        {"revive places", HERO, 0x1033, Bytes16().I16(3).I16(4).bytes, {"place 3,4"}, FALSE},
        {"108C changes nothing", MONSTER, 0x108C, Bytes16().I32(1).bytes, {}},
        {"refresh a number",
         MONSTER,
         0x1035,
         Bytes16().U8(1).Put<WORD>(8).I32(40).bytes,
         {"bar 50/50", "set 1=1", "set 13=3", "name test"},
         -1,
         {},
         {},
         {0x1035}},
        {"refresh kind 1 short ignored",
         MONSTER,
         0x1035,
         Bytes16().U8(1).Put<WORD>(8).I16(40).U8(0).bytes,
         {}},
        {"refresh a text",
         ACTOR,
         0x1035,
         Bytes16().U8(2).Put<WORD>(1).Text("abc").U8(0).bytes,
         {"bar 50/100", "set 1=1", "set 13=3", "name abc"},
         -1,
         {},
         {},
         {0x1035}},
        {"refresh text unterminated ignored",
         ACTOR,
         0x1035,
         Bytes16().U8(2).Put<WORD>(1).Text("abc").bytes,
         {}},
        {"refresh unknown kind refreshes",
         MONSTER,
         0x1035,
         Bytes16().U8(9).I16(0).bytes,
         kRefresh,
         -1,
         {},
         {},
         {0x1035}},
        {"refresh below 3 bytes ignored", MONSTER, 0x1035, Bytes16().U8(1).U8(0).bytes, {}},
        {"refresh posture 3 of a monster",
         MONSTER,
         0x1035,
         Bytes16().U8(9).I16(0).bytes,
         {"bar 50/100", "set 1=2", "set 13=3", "name test"},
         -1,
         {},
         {},
         {0x1035},
         0,
         {{39, 3}}},
        {"refresh posture 3 of a player",
         ACTOR,
         0x1035,
         Bytes16().U8(9).I16(0).bytes,
         kRefresh,
         -1,
         {},
         {},
         {0x1035},
         0,
         {{39, 3}}},
        {"refresh posture 2",
         ACTOR,
         0x1035,
         Bytes16().U8(9).I16(0).bytes,
         {"bar 50/100", "special", "set 13=3", "name test"},
         -1,
         {},
         {},
         {0x1035},
         0,
         {{39, 2}}},
        {"refresh posture 0",
         ACTOR,
         0x1035,
         Bytes16().U8(9).I16(0).bytes,
         {"bar 50/100", "set 1=0", "set 13=3", "name test"},
         -1,
         {},
         {},
         {0x1035},
         0,
         {{39, 0}}},
        {"hero move walks and tells the server", HERO, 0x4003, Path({{1, 2}, {3, 4}}), {"walk 1,2 3,4"}},
        {"move of 257 ignored", HERO, 0x4003, Path({{1, 2}}, 257), {}},
        {"move of a monster not heard", MONSTER, 0x4003, Path({{1, 2}}), {}},
        {"local skill with extra", ACTOR, 0x400D, Skill(), {"skill21 5 9 7,8 none"}},
        {"local skill ex", ACTOR, 0x400E, Skill(), {"skill23 5 9 7,8 none source"}},
        {"local skill of a monster not heard", MONSTER, 0x400D, Skill(), {}},
        {"local end skill ex", ACTOR, 0x400F, {}, {"cmd 24"}},
        {"local end skill", ACTOR, 0x4010, {}, {"cmd 22"}},
        {"posture command of a living hero",
         HERO,
         0x402C,
         Bytes16().I32(1).bytes,
         {},
         -1,
         {},
         {},
         {},
         0,
         {},
         0,
         {2004}},
        {"posture command of another player ignored", ACTOR, 0x402C, Bytes16().I32(1).bytes, {}},
        {"local death of a player", ACTOR, 0x402D, {}, {"die 0"}, -1, {}, {}, {0x402D}},
        {"created monster takes its posture", MONSTER, 0x4037, MonsterContext(64, 5), {"set 1=1"}},
        {"created monster in special posture", MONSTER, 0x4037, MonsterContext(64, 3), {"special"}},
        {"created monster of 63 bytes", MONSTER, 0x4037, MonsterContext(63, 3), {}},
        {"created monster of 65 bytes", MONSTER, 0x4037, MonsterContext(65, 3), {}},
        {"created monster posture 3",
         MONSTER,
         0x4037,
         MonsterContext(64, 0),
         {"set 1=2"},
         -1,
         {},
         {},
         {},
         0,
         {{39, 3}}},
        {"created player posture 3", ACTOR, 0x4037, ActorContext(0), {}, -1, {}, {}, {}, 0, {{39, 3}}},
        {"created dead player", ACTOR, 0x4037, ActorContext(5), {"die 1"}, TRUE},
        {"created hero skipped", HERO, 0x4037, ActorContext(5), {}},
        {"tip of a player wrapped", ACTOR, 0x403E, Bytes16().Text("hi").bytes, {}, -1, {}, {0x103E}},
        {"tip of a monster not heard", MONSTER, 0x403E, Bytes16().Text("hi").bytes, {}},
    };
}

class CreatureActions : public ::testing::Test
{
  protected:
    // Runs before each test, as every test gets a fixture and library of its own. The four numbers
    // are two points, 11,10 and 15,12, and a "walk" with exactly these shows that the map was
    // asked.
    CreatureActions()
    {
        // The map's path from the creature's tile to the last point.
        lib.hub.scene.path = {11, 10, 15, 12};
    }

    InProcessMapLibrary lib;
};
} // namespace

TEST_F(CreatureActions, TheManagersSubscribeEveryListenerOnceInOrder)
{
    // Stops here if the library was not built, since the list below would then differ for reasons
    // of its own.
    ASSERT_TRUE(lib.library.built);
    struct Expected
    {
        WORD message;
        BYTE srcType;
        const char* description;
    };
    const char* local = "CCreatureActionManager::Create";
    const char* server = "CreatureActionCSCManager::Create";
    // Order counts here: the local manager's listeners come first, then the server ones, then the
    // one from Build. 0x402D is listed twice because it is subscribed for two source types, 3 and
    // 4. A new subscription needs its entry at the same place in this list.
    std::vector<Expected> expected = {
        {0x4003, 3, local},
        {0x400D, 3, local},
        {0x400E, 3, local},
        {0x400F, 3, local},
        {0x4010, 3, local},
        {0x402C, 3, local},
        {0x402D, 3, local},
        {0x402D, 4, local},
        {0x4037, 2, local},
        {0x403E, 3, local},
        {0x1003, 2, server},
        {0x1004, 2, server},
        {0x1018, 2, server},
        {0x102C, 2, server},
        {0x100F, 2, server},
        {0x100D, 2, server},
        {0x100E, 2, server},
        {0x1010, 2, server},
        {0x1012, 2, server},
        {0x1014, 2, server},
        {0x102D, 2, server},
        {0x1030, 2, server},
        {0x1035, 2, server},
        {0x103B, 1, server},
        {0x1040, 2, server},
        {0x1033, 2, server},
        {0x107F, 6, server},
        {0x108C, 2, server},
        {0x1002, 1, "CThingActionCSCManager::Build"},
    };
    auto live = lib.hub.Subscriptions();
    // Must stop the test on a mismatch, because the loop uses the live index on the expected list
    // too.
    ASSERT_EQ(live.size(), expected.size());
    for (size_t i = 0; i < live.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(live[i].kind, BELLVAR_ACTION);
        EXPECT_EQ(live[i].message, expected[i].message);
        EXPECT_EQ(live[i].srcType, expected[i].srcType);
        // No single source is named, so one subscription serves all creatures of its source type.
        EXPECT_EQ(live[i].source, nullptr);
        EXPECT_STREQ(live[i].description, expected[i].description);
    }
}

TEST_F(CreatureActions, WithoutAnEventServerNeitherManagerIsBuilt)
{
    IEventServer* server = lib.hub.m_pEventServer;
    // The pointer is taken away only for the two calls and then put back, so that the library can
    // be torn down with its server in place.
    lib.hub.m_pEventServer = nullptr;
    EXPECT_EQ(g_CreatureActionManager.Create(), FALSE);
    EXPECT_EQ(g_CreatureActionCSCManager.Create(), FALSE);
    lib.hub.m_pEventServer = server;
}

TEST_F(CreatureActions, EachListenerChangesItsCreatureAsTabled)
{
    for (const Row& row : Rows())
    {
        SCOPED_TRACE(row.name);
        TestMonster monster;
        TestActor actor;
        TestMonster target(0x300);
        // Puts UID 0x300 where the listeners can look it up. The rows with 0x301 rely on that one
        // being absent.
        lib.hub.world.table.Add(&target);
        // The player is alive in each row; the posture command depends on it, and the dead hero
        // has a test of his own below.
        TestState alive(4);
        actor.state = &alive;
        // The pointer alone makes the actor the hero. Being null in all other rows, it also checks
        // that ordinary players are not treated as one.
        lib.hub.m_pHero = row.who == HERO ? &actor : nullptr;
        auto* creature =
            row.who == MONSTER ? static_cast<ICreature*>(&monster) : static_cast<ICreature*>(&actor);
        RecordingView& view = row.who == MONSTER ? monster.view : actor.view;
        view.actionState = row.actionState;
        // Writes to the creature that is under test, over the defaults from its constructor.
        for (auto [id, value] : row.props)
            (row.who == MONSTER ? monster.props : actor.props)[id] = value;
        lib.hub.net.sent.clear();

        // An empty payload goes out as a null pointer with length 0, as for a message without
        // data.
        creature->OnMessage(row.message, row.payload.empty() ? nullptr : row.payload.data(),
                            static_cast<int>(row.payload.size()));

        EXPECT_EQ(view.Take(), row.view);
        auto& messages = row.who == MONSTER ? monster.messages : actor.messages;
        // Leaves out the message fired above, which the creature logged first. What remains was
        // sent by the listeners themselves, such as 0x402D after a death from the server.
        std::vector<WORD> after(messages.begin() + 1, messages.end());
        EXPECT_EQ(after, row.messages);
        EXPECT_EQ(row.who == MONSTER ? monster.responses : actor.responses, row.responses);
        EXPECT_EQ(row.who == MONSTER ? monster.dead : actor.dead, row.dead);
        EXPECT_EQ(row.who == MONSTER ? monster.states : actor.states, row.states);
        EXPECT_EQ(row.who == MONSTER ? monster.releases : actor.releases, row.releases);
        EXPECT_EQ(row.who == MONSTER ? monster.commands : actor.commands, row.commands);
        // The target and the actor die at the end of this round, so neither the table nor the hero
        // pointer may keep them into the next.
        lib.hub.world.table.Remove(&target);
        lib.hub.m_pHero = nullptr;
    }
}

TEST_F(CreatureActions, TheHeroMoveGoesToTheServerWithHeadCountAndPoints)
{
    TestActor hero;
    lib.hub.m_pHero = &hero;
    lib.hub.SetClock(1000);
    auto two = Path({{1, 2}, {3, 4}});
    hero.OnMessage(0x4003, two.data(), static_cast<int>(two.size()));
    // Must hold before the first message is read.
    ASSERT_EQ(lib.hub.net.sent.size(), 1u);
    const auto& sent = lib.hub.net.sent[0];
    // A head of 10 bytes, the 4-byte count and two points of 4 bytes each, 22 in all.
    ASSERT_EQ(sent.size(), 10u + 4 + 8);
    WORD action = 0;
    // The action number is the WORD at offset 4 of the head. The local 0x4003 goes out as 0x1003.
    memcpy(&action, sent.data() + 4, 2);
    EXPECT_EQ(action, 0x1003);
    // From byte 10 on, the server gets the local payload unchanged, count and points alike.
    EXPECT_TRUE(std::equal(two.begin(), two.end(), sent.begin() + 10));

    // 256 points do not fit the 1024-byte message: the view walks them, the
    // server gets the head and the count.
    std::vector<unsigned char> many = Bytes16().I32(256).Zeros(256 * 4).bytes;
    // Cleared so that a line found below must come from the oversized move.
    lib.hub.trace.lines.clear();
    hero.OnMessage(0x4003, many.data(), static_cast<int>(many.size()));
    ASSERT_EQ(lib.hub.net.sent.size(), 2u);
    // 10 bytes of head and 4 of count; the 1024 bytes of points are left out.
    EXPECT_EQ(lib.hub.net.sent[1].size(), 14u);
    EXPECT_FALSE(lib.hub.trace.lines.empty());
    lib.hub.m_pHero = nullptr;
}

TEST_F(CreatureActions, APlayersTipReachesItAsServerTipWithItsLength)
{
    TestActor player;
    auto tip = Bytes16().Text("hello").bytes;
    player.OnMessage(0x403E, tip.data(), static_cast<int>(tip.size()));
    // The server form puts two ints before the text, a zero and the length, here 5. The text
    // follows without a terminator, so the length is all that marks its end.
    auto expected = Bytes16().I32(0).I32(5).Text("hello").bytes;
    EXPECT_EQ(player.lastTip, expected);
}

TEST_F(CreatureActions, ADeadHeroIgnoresThePostureCommand)
{
    TestActor hero;
    // 5 is the state number that the posture command takes as dead.
    TestState dead(5);
    hero.state = &dead;
    lib.hub.m_pHero = &hero;
    auto payload = Bytes16().I32(1).bytes;
    hero.OnMessage(0x402C, payload.data(), 4);
    // Second case: a hero without any state is passed over as well, and the listener must not call
    // through the null pointer.
    hero.state = nullptr;
    hero.OnMessage(0x402C, payload.data(), 4);
    EXPECT_TRUE(hero.commands.empty());
    lib.hub.m_pHero = nullptr;
}

TEST_F(CreatureActions, AShortPropertyRefreshIsTraced)
{
    TestMonster monster;
    lib.hub.TakeTrace();
    // Two ways to be short: 2 bytes, below the 3 of kind and id, and 5 bytes, where a number
    // refresh needs 7 (1 for the kind, 2 for the id, 4 for the value).
    for (auto payload : {Bytes16().U8(1).U8(0).bytes, Bytes16().U8(1).Put<WORD>(7).I16(0).bytes})
    {
        monster.OnMessage(0x1035, payload.data(), static_cast<int>(payload.size()));
        // The traced length is that of the whole payload, so 2 and then 5. Taking the trace also
        // empties it for the next round.
        EXPECT_EQ(lib.hub.TakeTrace(), std::vector<std::string>{"Creature_BrushProData_CSC Len ERR nLen=" +
                                                                std::to_string(payload.size()) + " \n"});
    }
    // The short value 0 for property 7 was not stored; the default 50 is still there.
    EXPECT_EQ(monster.props[7], 50);
}

TEST_F(CreatureActions, EventsWithoutSourceChangeNothing)
{
    auto point = Bytes16().I16(1).I16(1).bytes;
    // Fired straight at the event server, since without a creature there is no OnMessage to go
    // through. The listeners get a null source, must not touch it, and the event must still come
    // back as accepted.
    for (WORD message :
         {0x1003, 0x1004, 0x1018, 0x102C, 0x100D, 0x1012, 0x102D, 0x1035, 0x1040, 0x103B, 0x107F})
        EXPECT_TRUE(lib.hub.m_pEventServer->FireAction(point.data(), 4, message, EVENT_SRC_MONSTER, nullptr));
    // The same for the local messages, with a player as the source type.
    for (WORD message : {0x4003, 0x400D, 0x402C, 0x402D, 0x4037, 0x403E})
        EXPECT_TRUE(lib.hub.m_pEventServer->FireAction(point.data(), 4, message, EVENT_SRC_ACTOR, nullptr));
}
