// Other players: the public context, the property contract, the view the
// player makes and dresses, the ride and light effects, the head image and
// the release.
#include "tests/things/ActorTestHub.h"
#include "things/ActorCreators.h"
#include "things/CActor.h"
#include "things/CHero.h"
#include "things/CMinimalPart.h"
#include "include/things/IThingVisitor.h"
#include "include/things/ThingMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

using namespace actor_test;

namespace {
// Ids another player answers and takes, and the hero's (as the contract
// lists them).
std::set<int> Ids(std::initializer_list<std::pair<int, int>> ranges)
{
    // Both ends of a range belong to it: {39, 40} gives 39 and 40, and {1006, 1006} gives one id.
    std::set<int> ids;
    for (auto [first, last] : ranges)
        for (int id = first; id <= last; ++id)
            ids.insert(id);
    return ids;
}

const std::set<int> kActorGets = Ids({{3, 10},
                                      {39, 40},
                                      {59, 60},
                                      {1001, 1002},
                                      {1006, 1006},
                                      {1060, 1060},
                                      {1062, 1062},
                                      {1064, 1065},
                                      {1070, 1072},
                                      {1075, 1081},
                                      {1083, 1090},
                                      {1094, 1095}});
// Narrower than the ids it answers: 3, 59, 60, 1001, 1002, 1070 to 1072, 1080, 1081, 1094 and 1095
// can be read but not set. Some of these, such as 60, the advancement level, come in with the
// public context.
const std::set<int> kActorSets = Ids(
    {{4, 10}, {39, 40}, {1006, 1006}, {1060, 1060}, {1062, 1062}, {1064, 1065}, {1075, 1079}, {1083, 1090}});
const std::set<int> kHeroGets = Ids({{3, 34},
                                     {39, 41},
                                     {59, 60},
                                     {1001, 1008},
                                     {1010, 1010},
                                     {1012, 1012},
                                     {1014, 1014},
                                     {1016, 1016},
                                     {1018, 1018},
                                     {1060, 1062},
                                     {1064, 1065},
                                     {1070, 1072},
                                     {1075, 1081},
                                     {1083, 1090},
                                     {1094, 1095}});
// The hero takes 3 and 60, which another player refuses, while 59, 1001, 1002, 1070, 1094 and 1095
// stay read-only. The test of the server's advancement level rests on that difference at 60.
const std::set<int> kHeroSets = Ids({{3, 34},
                                     {39, 41},
                                     {60, 60},
                                     {1003, 1008},
                                     {1010, 1010},
                                     {1012, 1012},
                                     {1014, 1014},
                                     {1016, 1016},
                                     {1018, 1018},
                                     {1060, 1062},
                                     {1064, 1065},
                                     {1071, 1072},
                                     {1075, 1081},
                                     {1083, 1090}});

// Ends a player made by the test.
struct Ended
{
    void operator()(IThing* thing) const { thing->Release(); }
};
// Things are ended by Release, not by delete, so the smart pointer gets that as its deleter. It
// also runs when an ASSERT leaves the test early.
template <class T> using Owned = std::unique_ptr<T, Ended>;

std::string Text(const char* format, int value)
{
    char text[160];
    snprintf(text, sizeof text, format, value);
    return text;
}

struct Call
{
    int slot, command;
    long long arg;
    bool operator==(const Call&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Call& c)
{
    return out << "{" << c.slot << ", " << c.command << ", " << c.arg << "}";
}

// The calls of the view without the body-part commands (7, 8, 16).
std::vector<Call> Sequence(const std::vector<SGroundelCall>& calls)
{
    std::vector<Call> out;
    for (const SGroundelCall& call : calls)
    {
        if (call.slot == GROUNDEL_COMMAND && (call.command == 7 || call.command == 8 || call.command == 16))
            continue;
        // Outside commands the argument is replaced by 0, because it can be an address, such as
        // the actor's, that differs from run to run.
        out.push_back({call.slot, call.command, call.slot == GROUNDEL_COMMAND ? call.arg : 0});
    }
    return out;
}

// The effect commands (12) since the call with that index: (show, effect).
std::vector<std::pair<long long, long long>> Effects(const std::vector<SGroundelCall>& calls, size_t from = 0)
{
    std::vector<std::pair<long long, long long>> out;
    // from is the number of calls recorded before the step under test, so the result holds what
    // came after it. Showing effect 729 gives {1, 729}, hiding it {0, 729}.
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].slot == GROUNDEL_COMMAND && calls[i].command == 12)
            out.push_back({calls[i].arg, calls[i].data});
    return out;
}

// The part-15 commands since the call with that index: (command, resource).
std::vector<std::pair<int, long long>> Part15(const std::vector<SGroundelCall>& calls, size_t from = 0)
{
    std::vector<std::pair<int, long long>> out;
    // In these three commands arg is the part and data the resource. A dismount at guardian level
    // 3, for example, gives {16, 7003} and then {7, 7003}; the order is kept because the tests
    // compare it.
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].slot == GROUNDEL_COMMAND &&
            (calls[i].command == 7 || calls[i].command == 8 || calls[i].command == 16) && calls[i].arg == 15)
            out.push_back({calls[i].command, calls[i].data});
    return out;
}

// The context must be in before Create, which refuses a zero position. The caller owns the
// returned actor and ends it with Release. EXPECT is used because ASSERT returns without a value
// and so cannot stand in a function that returns one.
CActor* MakeActor(ActorLibrary& lib, const std::vector<unsigned char>& context)
{
    auto* actor = new CActor;
    actor->SetUID(0x77, THINGCLASS_ACTOR << 16);
    EXPECT_TRUE(actor->OnSetPublicContext(context.data(), static_cast<int>(context.size())));
    EXPECT_TRUE(actor->Create());
    lib.TakeTrace();
    return actor;
}
} // namespace

TEST(ActorTest, PropertyContractOfBothClasses)
{
    ActorLibrary lib;
    struct Row
    {
        const char* name;
        const std::set<int>& gets;
        const std::set<int>& sets;
        bool traceBadSet;
    };
    std::vector<int> ids;
    for (int id = -1; id <= 1100; ++id)
        ids.push_back(id);
    ids.push_back(2001);
    Owned<CActor> actor(new CActor);
    Owned<CHero> hero(new CHero);
    for (auto [creature, row] :
         {std::pair<CActor*, Row>{actor.get(), {"CActor", kActorGets, kActorSets, true}},
          std::pair<CActor*, Row>{hero.get(), {"CHero", kHeroGets, kHeroSets, false}}})
    {
        for (int id : ids)
        {
            SCOPED_TRACE(std::string(row.name) + " id " + std::to_string(id));
            bool answers = row.gets.count(id) > 0;
            bool takes = row.sets.count(id) > 0;
            // An unset property reads 0, and so does an unknown id; the trace tells them apart. As
            // settable ids earlier in the loop already hold 3, a later id that shared their place
            // in the block would read 3 here.
            EXPECT_EQ(creature->GetPropNum(id), 0);
            std::vector<std::string> expected;
            if (!answers)
                expected.push_back(
                    Text((std::string("error : ") + row.name + "::GetPropNum : Invalid Propertiy ID[ %d ]!")
                             .c_str(),
                         id));
            EXPECT_EQ(lib.TakeTrace(), expected);

            EXPECT_EQ(creature->SetPropNum(id, 3), 0);
            expected.clear();
            // A refused set is traced by the other player but passes silently for the hero.
            if (!takes && row.traceBadSet)
                expected.push_back(Text("error : CActor::SetPropNum : Invalid Propertiy ID[ %d ]!", id));
            EXPECT_EQ(lib.TakeTrace(), expected);
            // A settable id gives the new value back, while a read-only one stays 0. The 3 lies
            // within the direction's bounds of 0 to 8, so clamping does not change it.
            if (answers)
                EXPECT_EQ(creature->GetPropNum(id), takes ? 3 : 0);
            lib.TakeTrace();
        }
        // 1062 is a valid id for numbers but not for strings, so it has to be refused here like 0
        // and 2.
        for (int id : {0, 2, 1062})
        {
            EXPECT_STREQ(creature->GetPropStr(id), "");
            EXPECT_EQ(lib.TakeTrace(),
                      std::vector<std::string>{Text(
                          (std::string("error : ") + row.name + "::GetStrProp : Invalid Propertiy ID[ %d ]!")
                              .c_str(),
                          id)});
            EXPECT_STREQ(creature->SetPropStr(id, "x"), "");
            EXPECT_EQ(lib.TakeTrace(), std::vector<std::string>{Text(
                                           "error : CActor::GetStrProp : Invalid Propertiy ID[ %d ]!", id)});
        }
        // The name field has 17 bytes, so these 20 characters are cut to the first 16 and a
        // terminator.
        EXPECT_STREQ(creature->SetPropStr(THINGPROP_NAME, "abcdefghijklmnopqrst"), "abcdefghijklmnop");
        EXPECT_STREQ(creature->GetName(), "abcdefghijklmnop");
        EXPECT_TRUE(lib.TakeTrace().empty());
    }
}

TEST(ActorTest, DirectionIsClampedWheneverStored)
{
    ActorLibrary lib;
    Owned<CActor> actor(new CActor);
    // Values below 0 become 0 and values above 8 become 8, so -3 is stored as 0 and 12 as 8, while
    // 8 itself is kept.
    for (auto [value, stored] : {std::pair{-3, 0}, {12, 8}, {8, 8}, {0, 0}, {5, 5}})
    {
        actor->SetPropNum(THINGPROP_DIRECTION, value);
        EXPECT_EQ(actor->GetPropNum(THINGPROP_DIRECTION), stored) << value;
    }
    auto context = PublicContext();
    // Byte 21 carries the direction. A context reaches the block without a call of SetPropNum by
    // the test, and its 9 has to be cut to 8 as well.
    context[21] = 9;
    ASSERT_TRUE(actor->OnSetPublicContext(context.data(), 116));
    EXPECT_EQ(actor->GetPropNum(THINGPROP_DIRECTION), 8);
}

TEST(ActorTest, PublicContextFillsItsPlacesOfTheBlock)
{
    ActorLibrary lib;
    Owned<CActor> actor(new CActor);
    auto context = PublicContext("player", 300, 400);
    ASSERT_TRUE(actor->OnSetPublicContext(context.data(), 116));
    auto at = [&](int offset) {
        int value;
        std::memcpy(&value, context.data() + offset, 4);
        return value;
    };
    // (property, the public bytes it comes from: a byte or an int)
    struct Field
    {
        int id, from;
        bool byte;
    };
    // A single byte in the context widens to a whole property: the sex at 17 becomes property 3.
    // The ints are compared with the same four bytes, for instance 1064 with the 0x00FF8040 that
    // PublicContext puts at 84.
    for (Field f : std::initializer_list<Field>{
             {3, 17, true},     {4, 18, true},     {6, 19, true},     {39, 20, true},     {40, 21, true},
             {59, 23, true},    {7, 40, false},    {8, 44, false},    {9, 48, false},     {10, 52, false},
             {1001, 64, false}, {1002, 68, false}, {1006, 72, false}, {1062, 76, false},  {1064, 84, false},
             {1065, 88, false}, {1078, 96, false}, {60, 100, false},  {1090, 104, false}, {1094, 108, false},
             {1095, 112, false}})
        EXPECT_EQ(actor->GetPropNum(f.id), f.byte ? context[f.from] : at(f.from)) << f.id;
    EXPECT_STREQ(actor->GetName(), "player");
    int state;
    // The state is one byte at 22 in the context but an int at 73 in the block, so it is the full
    // int that has to match.
    std::memcpy(&state, actor->GetBlock() + 73, 4);
    EXPECT_EQ(state, context[22]);
    WORD pos[2];
    std::memcpy(pos, actor->GetBlock() + 17, 4);
    EXPECT_EQ(pos[0], 300);
    EXPECT_EQ(pos[1], 400);
    // Places the public context does not carry keep their values.
    EXPECT_EQ(actor->GetPropNum(1060), 0);
    EXPECT_EQ(actor->GetPropNum(1077), 0);
}

TEST(ActorTest, ContextLengthsAndTheUnchangedBlock)
{
    ActorLibrary lib;
    struct Row
    {
        bool hero;
        int length; // -1: null context
        bool accepted;
        const char* trace;
    };
    // The lengths are tried on both sides of the limits: 115 and 117 around 116, 580 just below
    // 581 and 662 just above 661. A hero accepts two lengths, another player one.
    const Row rows[] = {
        {false, 116, true, nullptr},
        {false, 115, false,
         "CActor::OnSetPrivateContext Failed! [nLen 115 != sizeof(SACTOR_PROPERTY_PUBLIC)]"},
        {false, 117, false,
         "CActor::OnSetPrivateContext Failed! [nLen 117 != sizeof(SACTOR_PROPERTY_PUBLIC)]"},
        {false, -1, false, "CActor::OnSetPrivateContext Failed! [nLen 0 != sizeof(SACTOR_PROPERTY_PUBLIC)]"},
        {true, 661, true, nullptr},
        {true, 581, true, nullptr},
        {true, 580, false,
         "CHero::OnSetPrivateContext Failed! [nLen 580 != sizeof(SACTOR_PROPERTY_PRIVATE)]"},
        {true, 662, false,
         "CHero::OnSetPrivateContext Failed! [nLen 662 != sizeof(SACTOR_PROPERTY_PRIVATE)]"},
        {true, 116, false,
         "CHero::OnSetPrivateContext Failed! [nLen 116 != sizeof(SACTOR_PROPERTY_PRIVATE)]"},
        {true, -1, false, "CHero::OnSetPrivateContext Failed! [nLen != sizeof(SACTOR_PROPERTY_PRIVATE)]"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.hero) + " " + std::to_string(row.length));
        lib.TakeTrace(); // the release of the row before
        Owned<CActor> thing(row.hero ? static_cast<CActor*>(new CHero) : new CActor);
        std::vector<unsigned char> context = row.hero ? PrivateContext() : PublicContext();
        // Resizing cuts or pads the context to the length under test, so the buffer is as long as
        // the length passed with it. At least one byte is kept, and the rows with -1 pass a null
        // pointer instead.
        context.resize(static_cast<size_t>(std::max(row.length, 1)), 0x5A);
        // The whole block is copied before the call, so a refused context can be shown to change
        // no byte of it, even where no property reads.
        std::vector<BYTE> before(thing->GetBlock(), thing->GetBlock() + ACTOR_PRIVATE_SIZE);
        const void* data = row.length < 0 ? nullptr : context.data();
        int length = row.length < 0 ? 0 : row.length;
        // The hero's public context goes the private way too.
        EXPECT_EQ(thing->OnSetPublicContext(data, length), row.accepted ? TRUE : FALSE);
        std::vector<BYTE> after(thing->GetBlock(), thing->GetBlock() + ACTOR_PRIVATE_SIZE);
        if (row.trace)
        {
            EXPECT_EQ(lib.TakeTrace(), std::vector<std::string>{row.trace});
            EXPECT_EQ(after, before);
        }
        else
        {
            EXPECT_TRUE(lib.TakeTrace().empty());
            EXPECT_NE(after, before);
        }
    }
}

TEST(ActorTest, ANameWithoutTerminatorStaysInItsField)
{
    ActorLibrary lib;
    for (bool hero : {false, true})
    {
        Owned<CActor> thing(hero ? static_cast<CActor*>(new CHero) : new CActor);
        std::vector<unsigned char> context = hero ? PrivateContext() : PublicContext();
        // All 17 bytes of the name field are filled, so no terminator comes with the context. The
        // block has to end the name itself in the last place, which leaves 16 letters; otherwise
        // GetName would run on into the next field.
        std::memset(context.data(), 'N', 17);
        ASSERT_TRUE(thing->OnSetPrivateContext(context.data(), static_cast<int>(context.size())));
        EXPECT_EQ(std::string(thing->GetName()), std::string(16, 'N'));
    }
}

TEST(ActorTest, CreateMakesDressesAndShowsTheView)
{
    ActorLibrary lib;
    auto context = PublicContext("walker", 40, 50);
    Owned<CActor> actor(MakeActor(lib, context));
    IMapItemView* view = actor->GetMapItemView();
    ASSERT_NE(view, nullptr);
    SGroundelViewInfo info = lib.hub.View(view);
    EXPECT_EQ(info.type, 12);
    SACTOR_VIEW_CONTEXT made;
    std::memcpy(&made, info.context, sizeof made);
    EXPECT_EQ(made.nFemale, 1); // sex 2
    // The casts matter: CActor has several interfaces as bases, and each may lie at a different
    // address within the object, so a pointer must be compared as the interface it was passed as.
    EXPECT_EQ(made.pPositionSink, static_cast<IPositionSink*>(actor.get()));
    EXPECT_EQ(info.thing, static_cast<IThing*>(actor.get()));
    EXPECT_EQ(info.flags, 2u);
    EXPECT_EQ(info.markColour, 0x00FFFFu);

    auto calls = lib.hub.ViewCalls(view);
    const long long actorArg = reinterpret_cast<intptr_t>(static_cast<IActor*>(actor.get()));
    // This is the order in which Create talks to the view: actor and thing come first, then
    // properties mixed with flags, the mark and the bar value. Sequence has left out the body-part
    // commands, which are checked separately below.
    std::vector<Call> expected = {
        {GROUNDEL_SET_ACTOR, 0, 0}, {GROUNDEL_SET_THING, 0, 0}, {GROUNDEL_COMMAND, 1, 2},
        {GROUNDEL_COMMAND, 1, 3},   {GROUNDEL_COMMAND, 1, 5},   {GROUNDEL_ADD_FLAG, 0, 0},
        {GROUNDEL_COMMAND, 1, 12},  {GROUNDEL_SET_MARK, 0, 0},  {GROUNDEL_COMMAND, 13, 0},
        {GROUNDEL_ADD_FLAG, 0, 0},  {GROUNDEL_COMMAND, 1, 13},
    };
    auto sequence = Sequence(calls);
    for (Call& call : sequence)
        if (call.slot == GROUNDEL_COMMAND && call.command == 13)
            call.arg = 0; // a pointer to the bar value
    EXPECT_EQ(sequence, expected);
    EXPECT_EQ(calls.front().arg, actorArg);

    // 32 bare parts (occupation 3, sex 2), then the same 32 worn.
    auto bare = CallsOf(calls, GROUNDEL_COMMAND, 8);
    auto worn = CallsOf(calls, GROUNDEL_COMMAND, 7);
    ASSERT_EQ(bare.size(), 32u);
    ASSERT_EQ(worn.size(), 32u);
    // Part 15 of occupation 3 and sex 2, for example, has resource 3000 + 150 + 2 = 3152, both as
    // a bare part and as a worn one.
    for (int part = 0; part < 32; ++part)
    {
        EXPECT_EQ(bare[part].arg, part);
        EXPECT_EQ(bare[part].data, 3000 + part * 10 + 2);
        EXPECT_EQ(worn[part].data, 3000 + part * 10 + 2);
    }
    auto sets = CallsOf(calls, GROUNDEL_COMMAND, 1);
    EXPECT_STREQ(sets[1].text, "walker");
    // The position travels as one 64-bit value with x in the lower half and y in the upper. GetLoc
    // below packs the same pair into 32 bits, 16 for each: 50 * 65536 + 40 = 3276840.
    EXPECT_EQ(sets[0].value, 40 | 50LL << 32);
    ASSERT_EQ(lib.hub.scene.calls.size(), 1u);
    EXPECT_TRUE(lib.hub.scene.calls[0].add);
    EXPECT_EQ(lib.hub.scene.calls[0].x, 40);
    EXPECT_EQ(lib.hub.scene.calls[0].y, 50);
    DWORD loc = 0;
    actor->GetLoc(&loc);
    EXPECT_EQ(loc, 40u | 50u << 16);
}

TEST(ActorTest, CreateRefusesAZeroPositionAndMissingSystems)
{
    // One zero coordinate is enough for a refusal; both need not be zero. The context itself is
    // still accepted, so it is Create that has to stop, and no view may remain.
    for (auto [x, y] : {std::pair{0, 50}, {40, 0}})
    {
        ActorLibrary lib;
        Owned<CActor> actor(new CActor);
        auto context = PublicContext("nowhere", x, y);
        ASSERT_TRUE(actor->OnSetPublicContext(context.data(), 116));
        EXPECT_FALSE(actor->Create());
        ASSERT_EQ(lib.hub.trace.lines.size(), 1u);
        EXPECT_EQ(lib.hub.trace.lines[0].text, "nowhere创建失败，坐标为零坐标！");
        EXPECT_EQ(lib.hub.trace.lines[0].colour, 0x7B0092);
        EXPECT_EQ(actor->GetMapItemView(), nullptr);
    }
    {
        ActorHubOptions options;
        options.map.itemClassFactory = false;
        ActorLibrary lib(options);
        Owned<CActor> actor(new CActor);
        auto context = PublicContext();
        actor->OnSetPublicContext(context.data(), 116);
        EXPECT_FALSE(actor->Create());
    }
    {
        ActorLibrary lib;
        // The next view creation fails, so with a valid position and all systems present Create
        // has to stop at the view.
        lib.hub.FailViews(1);
        Owned<CActor> actor(new CActor);
        auto context = PublicContext();
        actor->OnSetPublicContext(context.data(), 116);
        EXPECT_FALSE(actor->Create());
    }
    {
        ActorHubOptions options;
        options.config = false;
        ActorLibrary lib(options);
        // The inner scope below releases the actor before the views are counted again, so a view
        // made before the lack of a configuration stopped Create must be gone by then.
        int views = lib.hub.LiveViews();
        {
            Owned<CActor> actor(new CActor);
            auto context = PublicContext();
            actor->OnSetPublicContext(context.data(), 116);
            EXPECT_FALSE(actor->Create());
        }
        EXPECT_EQ(lib.hub.LiveViews(), views);
    }
}

TEST(ActorTest, RideEffectAndLookFollowGuardianAndRideValues)
{
    struct Row
    {
        const char* name;
        int guardian, rideFrom, rideTo;
        bool dead;
        std::vector<std::pair<long long, long long>> effects;
        std::vector<std::pair<int, long long>> part15;
    };
    // Effects follow from the ride value: 2 shows 729, while 7 has none to show. The look follows
    // from the guardian level: level 3 has 7003, which gives way to 0 while a ride value is set
    // and returns when it is 0 again. Level 12 has no record, so part 15 is left alone, and at
    // level 0 nothing is sent. A dead player gets the look change but no effect.
    const Row rows[] = {
        {"mount", 3, 0, 2, false, {{1, 729}}, {{8, 0}, {7, 0}}},
        {"dismount", 3, 2, 0, false, {{0, 729}}, {{16, 7003}, {7, 7003}}},
        {"unknown effect", 3, 2, 7, false, {{0, 729}}, {{8, 0}, {7, 0}}},
        {"dead", 3, 0, 2, true, {}, {{8, 0}, {7, 0}}},
        {"no guardian", 0, 0, 2, false, {}, {}},
        {"guardian without record", 12, 2, 0, false, {{0, 729}}, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        ActorLibrary lib;
        Owned<CActor> actor(MakeActor(lib, PublicContext()));
        actor->SetPropNum(THINGPROP_GUARDIAN_LEVEL, row.guardian);
        actor->SetPropNum(THINGPROP_RIDE_EFFECT, row.rideFrom);
        actor->SetDead(row.dead);
        // The starting values are set first and the calls counted after them, so the comparison
        // covers the change from rideFrom to rideTo alone.
        size_t from = lib.hub.ViewCalls(actor->GetMapItemView()).size();
        actor->SetPropNum(THINGPROP_RIDE_EFFECT, row.rideTo);
        auto calls = lib.hub.ViewCalls(actor->GetMapItemView());
        EXPECT_EQ(Effects(calls, from), row.effects);
        EXPECT_EQ(Part15(calls, from), row.part15);
        EXPECT_EQ(actor->GetPropNum(THINGPROP_RIDE_EFFECT), row.rideTo);
    }
}

TEST(ActorTest, LookOfAGuardianAtCreation)
{
    // Without a ride the look of guardian level 4, 7000 + 4, is put on. With ride 3 the effect 730
    // is shown and part 15 gets resource 0, twice.
    for (auto [ride, effects, part15] : {std::tuple{0, std::vector<std::pair<long long, long long>>{},
                                                    std::vector<std::pair<int, long long>>{{8, 7004}}},
                                         std::tuple{3, std::vector<std::pair<long long, long long>>{{1, 730}},
                                                    std::vector<std::pair<int, long long>>{{8, 0}, {8, 0}}}})
    {
        ActorLibrary lib;
        auto context = PublicContext();
        int guardian = 4;
        // The guardian level sits at 96 and the ride effect at 104, so both are in the block
        // before Create makes the view. The test above changes them on a view that already exists.
        std::memcpy(context.data() + 96, &guardian, 4);
        std::memcpy(context.data() + 104, &ride, 4);
        Owned<CActor> actor(MakeActor(lib, context));
        auto calls = lib.hub.ViewCalls(actor->GetMapItemView());
        EXPECT_EQ(Effects(calls), effects) << ride;
        auto parts = Part15(calls);
        // The bare part 15 of the body loop comes first.
        parts.erase(parts.begin());
        std::erase_if(parts, [](auto& p) { return p.first == 7; });
        EXPECT_EQ(parts, part15) << ride;
    }
}

TEST(ActorTest, LightEffectFollowsTheAdvancementLevel)
{
    ActorLibrary lib;
    Owned<CActor> actor(MakeActor(lib, PublicContext()));
    IMapItemView* view = actor->GetMapItemView();
    auto contextWith = [](int level) {
        auto context = PublicContext();
        std::memcpy(context.data() + 100, &level, 4);
        return context;
    };
    struct Step
    {
        int level;
        std::vector<std::pair<long long, long long>> effects;
    };
    // Light effect 900 + level * 10 + occupation 3.
    const Step steps[] = {{2, {{1, 923}}}, {2, {}}, {3, {{0, 923}, {1, 933}}}, {0, {{0, 933}}}, {0, {}}};
    // With occupation 3, level 2 gives 900 + 20 + 3 = 923. An unchanged level sends nothing, a
    // changed one hides the old effect before showing the new, and 0 just hides.
    for (const Step& step : steps)
    {
        size_t from = lib.hub.ViewCalls(view).size();
        auto context = contextWith(step.level);
        ASSERT_TRUE(actor->OnSetPublicContext(context.data(), 116));
        EXPECT_EQ(Effects(lib.hub.ViewCalls(view), from), step.effects) << step.level;
        EXPECT_EQ(actor->IsAdvanced(), step.level != 0 ? TRUE : FALSE);
    }
    // 0x4040 forces the light and shows the ride effect before the response.
    auto context = contextWith(2);
    actor->OnSetPublicContext(context.data(), 116);
    actor->SetPropNum(THINGPROP_GUARDIAN_LEVEL, 1);
    actor->SetPropNum(THINGPROP_RIDE_EFFECT, 5);
    things_test::EventListener listener;
    listener.Listen(lib.hub.m_pEventServer, THINGMSG_ACTION_SHOW_EFFECTS, 3,
                    static_cast<IThing*>(actor.get()));
    // Counted after the light, the guardian level and the ride effect are in place, so the list
    // below holds what the response alone sends.
    size_t from = lib.hub.ViewCalls(view).size();
    actor->FireResponse(THINGMSG_ACTION_SHOW_EFFECTS, nullptr, 0);
    // The light is hidden and shown again although the level is unchanged, where the steps above
    // sent nothing for a repeated level. The 732 belongs to ride effect 5.
    std::vector<std::pair<long long, long long>> forced = {{0, 923}, {1, 923}, {1, 732}};
    EXPECT_EQ(Effects(lib.hub.ViewCalls(view), from), forced);
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].kind, BELLVAR_RESPONSE);
    EXPECT_EQ(listener.heard[0].source, static_cast<IThing*>(actor.get()));
}

TEST(ActorTest, HeadImageIsMadeOncePerKey)
{
    ActorLibrary lib;
    Owned<CActor> actor(MakeActor(lib, PublicContext()));
    // The count already includes the actor's own map view, which is why it ends at views - 1 once
    // the actor is gone.
    int views = lib.hub.LiveViews();
    actor->SetPropNum(THINGPROP_HEAD_KEY, 12);
    actor->GetHeadImage();
    actor->GetHeadImage();
    EXPECT_EQ(lib.hub.LiveViews(), views + 1);
    actor->SetPropNum(THINGPROP_HEAD_KEY, 13);
    actor->GetHeadImage();
    EXPECT_EQ(lib.hub.LiveViews(), views + 1);
    // A failed view leaves no head view behind, and the next call tries again.
    actor->SetPropNum(THINGPROP_HEAD_KEY, 14);
    lib.hub.FailViews(1);
    EXPECT_EQ(actor->GetHeadImage(), nullptr);
    // The head view for 13 is gone although its successor could not be made, so the count falls
    // back to where it started.
    EXPECT_EQ(lib.hub.LiveViews(), views);
    actor->GetHeadImage();
    EXPECT_EQ(lib.hub.LiveViews(), views + 1);
    actor.reset();
    EXPECT_EQ(lib.hub.LiveViews(), views - 1);
}

TEST(ActorTest, MessagesGoAsVoteThenAction)
{
    ActorLibrary lib;
    Owned<CActor> actor(MakeActor(lib, PublicContext()));
    things_test::EventListener listener;
    listener.Listen(lib.hub.m_pEventServer, 0x4003, 3, static_cast<IThing*>(actor.get()));
    EXPECT_TRUE(actor->OnMessage(0x4003, "ab", 2));
    listener.answer = FALSE;
    // A refused vote stops the message: OnMessage returns FALSE and no action follows. That leaves
    // three entries, a vote and an action from the first call and a lone vote from the second.
    EXPECT_FALSE(actor->OnMessage(0x4003, "ab", 2));
    std::vector<int> kinds;
    for (auto& heard : listener.heard)
        kinds.push_back(heard.kind);
    EXPECT_EQ(kinds, (std::vector<int>{BELLVAR_VOTE, BELLVAR_ACTION, BELLVAR_VOTE}));
}

TEST(ActorTest, ReleaseLeavesTableMapAndViews)
{
    ActorLibrary lib;
    // Counted before the actor exists, so after the release both its map view and its head view
    // must be gone.
    int views = lib.hub.LiveViews();
    CActor* actor = MakeActor(lib, PublicContext("leaver"));
    // MakeActor bypasses the factory, so the table entry is made by hand. Without it the release
    // would write the trace that the stranger below gets.
    lib.hub.world.table.Add(actor);
    actor->SetPropNum(THINGPROP_HEAD_KEY, 3);
    actor->GetHeadImage();
    things_test::EventListener listener;
    listener.Listen(lib.hub.m_pEventServer, THINGMSG_ACTION_RELEASE, 3, static_cast<IThing*>(actor));
    IMapItemView* view = actor->GetMapItemView();
    actor->Release();
    EXPECT_TRUE(lib.hub.world.table.things.empty());
    EXPECT_FALSE(lib.hub.scene.Shows(view));
    EXPECT_EQ(lib.hub.LiveViews(), views);
    EXPECT_EQ(listener.heard.size(), 2u); // vote and action 0x4041
    EXPECT_TRUE(lib.TakeTrace().empty());

    // Not in the table: the table's trace.
    actor = MakeActor(lib, PublicContext("stranger"));
    actor->Release();
    EXPECT_EQ(lib.TakeTrace(), std::vector<std::string>{"从ThingTable中清除失败！stranger"});
}

TEST(ActorTest, ReleaseWithoutAMapLeavesTheTableAlone)
{
    ActorHubOptions options;
    options.map.mapScene = false;
    ActorLibrary lib(options);
    int views = lib.hub.LiveViews();
    CActor* actor = MakeActor(lib, PublicContext());
    lib.hub.world.table.Add(actor);
    actor->Release();
    // Without a map scene Release leaves the table as it is and writes no trace, but it still
    // frees the views.
    EXPECT_EQ(lib.hub.world.table.things.size(), 1u);
    EXPECT_EQ(lib.hub.LiveViews(), views);
    EXPECT_TRUE(lib.TakeTrace().empty());
    // The entry still points to the released actor, so it is taken out by hand before the hub is
    // torn down.
    lib.hub.world.table.things.clear();
}

TEST(ActorTest, PartArrayKeepsOnePartPerId)
{
    ActorLibrary lib;
    Owned<CActor> actor(new CActor);
    // live counts the parts that exist, so the test can tell which calls release a part and which
    // merely refuse or detach it.
    struct CountedPart final : CMinimalPart
    {
        CountedPart(DWORD id, int& live) : CMinimalPart(id), m_Live(live) { ++m_Live; }
        ~CountedPart() override { --m_Live; }
        int& m_Live;
    };
    int live = 0;
    auto* a = new CountedPart(THINGPART_EQUIP, live);
    auto* b = new CountedPart(THINGPART_EQUIP, live);
    auto* c = new CountedPart(THINGPART_MAX, live);
    EXPECT_FALSE(actor->AddPart(nullptr));
    EXPECT_TRUE(actor->AddPart(a));
    // The id is taken, so b is refused, and c is refused because THINGPART_MAX is no usable id. A
    // refused part stays with the caller.
    EXPECT_FALSE(actor->AddPart(b));
    EXPECT_FALSE(actor->AddPart(c));
    EXPECT_EQ(actor->GetPart(THINGPART_EQUIP), a);
    EXPECT_EQ(actor->GetPart(THINGPART_MAX), nullptr);
    EXPECT_FALSE(actor->RemovePart(THINGPART_MAX));
    // Removing detaches the part without releasing it: a still counts as live and is released by
    // the test at the end. The freed id can then take b.
    EXPECT_TRUE(actor->RemovePart(THINGPART_EQUIP));
    EXPECT_EQ(actor->GetPart(THINGPART_EQUIP), nullptr);
    EXPECT_TRUE(actor->AddPart(b));
    b = nullptr;
    actor.reset(); // releases b
    EXPECT_EQ(live, 2);
    a->Release();
    c->Release();
    EXPECT_EQ(live, 0);
}

TEST(ActorTest, VisitorAndActorSlots)
{
    ActorLibrary lib;
    struct Visitor final : IThingVisitor
    {
        int VisitHero() override { return 10; }
        int VisitActor() override { return 11; }
        int VisitMonster() override { return 12; }
        int VisitGoods() override { return 13; }
        int VisitChunnel() override { return 18; }
        int VisitBox() override { return 23; }
        int VisitStall(int) override { return 24; }
    } visitor;
    Owned<CActor> actor(new CActor);
    Owned<CHero> hero(new CHero);
    // Each visit method returns its own number, so the result shows which one Accept called: 11
    // for the actor and 10 for the hero.
    EXPECT_EQ(actor->Accept(&visitor), 11);
    EXPECT_EQ(hero->Accept(&visitor), 10);
    EXPECT_EQ(actor->Accept(nullptr), 0);
    int count = 5;
    EXPECT_EQ(actor->GetPrivateRecords(&count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(actor->GetPrivateData8(), nullptr);
    auto context = PrivateContext();
    hero->OnSetPrivateContext(context.data(), 661);
    EXPECT_EQ(hero->GetPrivateRecords(&count), hero->GetBlock() + 325);
    EXPECT_EQ(count, 8);
    // The three spans compared here lie back to back in the context: 104 bytes from 437, 8 from
    // 541 and 32 from 549. They end at 581, the shorter of the two lengths a hero accepts.
    EXPECT_EQ(0, std::memcmp(hero->GetPrivateData8(), context.data() + 541, 8));
    EXPECT_EQ(0, std::memcmp(hero->GetPrivateData32(), context.data() + 549, 32));
    EXPECT_EQ(0, std::memcmp(hero->GetPrivateData104(), context.data() + 437, 104));
    EXPECT_EQ(actor->GetThingClassInfo()->GetValue(), THINGCLASS_ACTOR | CThingClassInfo::CREATURE);
    EXPECT_EQ(actor->Command(1, 0, 0), FALSE);
    EXPECT_EQ(actor->ChangeState(4, 0, 0), FALSE);
}

// The server's refresh of one property (0x1035) as the real listener hears it.
std::vector<unsigned char> Refresh(int kind, WORD id = 0, int value = 0)
{
    // The message is packed without padding: the kind at 0, a two-byte id at 1 and a four-byte
    // value at 3, seven bytes in all. The fields are copied bytewise because their offsets are not
    // aligned.
    std::vector<unsigned char> bytes(7);
    bytes[0] = static_cast<unsigned char>(kind);
    std::memcpy(bytes.data() + 1, &id, sizeof id);
    std::memcpy(bytes.data() + 3, &value, sizeof value);
    return bytes;
}

// The advancement level (60) from the server brings the light at once: the
// hero takes the level, another player keeps its own (it takes 60 only with
// its context) and so its light.
TEST(ActorTest, TheServersAdvancementLevelRefreshesTheLight)
{
    ActorLibrary lib;
    auto heroContext = PrivateContext();
    auto otherContext = PublicContext();
    Owned<IThing> hero(lib.factory->CreateThingByPrivateContext(
        THINGCLASS_ACTOR, 0x56, THINGCLASS_ACTOR << 16, heroContext.data(), 661));
    Owned<IThing> other(lib.factory->CreateThingByPublicContext(
        THINGCLASS_ACTOR, 0x57, THINGCLASS_ACTOR << 16, otherContext.data(), 116));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(other, nullptr);
    lib.TakeTrace();
    struct Step
    {
        IThing* player;
        int level;
        std::vector<std::pair<long long, long long>> effects;
    };
    // Light effect 900 + level * 10 + occupation (the hero's 2, the other's 3).
    const Step steps[] = {
        {hero.get(), 3, {{1, 932}}}, {hero.get(), 3, {}},  {hero.get(), 5, {{0, 932}, {1, 952}}},
        {hero.get(), 0, {{0, 952}}}, {other.get(), 3, {}},
    };
    for (const Step& step : steps)
    {
        // The player is held as an IThing, and the map view is reached through another interface
        // of the same object, so the cast is made at run time.
        IMapItemView* view = dynamic_cast<IMapThing*>(step.player)->GetMapItemView();
        size_t from = lib.hub.ViewCalls(view).size();
        auto refresh = Refresh(1, THINGPROP_ADVANCED, step.level);
        step.player->OnMessage(0x1035, refresh.data(), static_cast<int>(refresh.size()));
        EXPECT_EQ(Effects(lib.hub.ViewCalls(view), from), step.effects) << step.level;
    }
    // The one line comes from the other player's refused set of 60; the hero's four refreshes are
    // silent.
    EXPECT_EQ(lib.TakeTrace(),
              std::vector<std::string>{"error : CActor::SetPropNum : Invalid Propertiy ID[ 60 ]!"});
}

// While its ride part says it rides, a refreshed player sits in the riding
// posture (2), whatever its posture property says.
TEST(ActorTest, ARefreshedRiderSitsInTheRidingPosture)
{
    ActorLibrary lib;
    auto context = PublicContext(); // posture byte 20: a plain posture
    Owned<IThing> actor(lib.factory->CreateThingByPublicContext(THINGCLASS_ACTOR, 0x57,
                                                                THINGCLASS_ACTOR << 16, context.data(), 116));
    ASSERT_NE(actor, nullptr);
    IMapItemView* view = dynamic_cast<IMapThing*>(actor.get())->GetMapItemView();
    // Sends the message first and counts the calls after it, so the postures returned come from
    // the refresh alone and not from what the message itself may have sent.
    auto postures = [&](WORD message, std::vector<unsigned char> payload) {
        actor->OnMessage(message, payload.data(), static_cast<int>(payload.size()));
        size_t from = lib.hub.ViewCalls(view).size();
        auto refresh = Refresh(9); // a kind that changes nothing: only the view is refreshed
        actor->OnMessage(0x1035, refresh.data(), static_cast<int>(refresh.size()));
        std::vector<SGroundelCall> calls = lib.hub.ViewCalls(view);
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(from));
        std::vector<long long> shown; // property 1: the posture
        for (const SGroundelCall& call : CallsOf(calls, GROUNDEL_COMMAND, 1))
            if (call.arg == 1)
                shown.push_back(call.value);
        return shown;
    };
    std::vector<unsigned char> rides(16);
    const DWORD list[4] = {7, 1, 7, 100}; // riding 7; one ride, 7 with look 100
    std::memcpy(rides.data(), list, sizeof list);
    // The same refresh runs three times and only the ride message before it differs: after 0x1061
    // with the list the posture shown is 2, and after an empty 0x1060 it is 1 again, so the riding
    // posture does not outlast the ride.
    EXPECT_EQ(postures(0x1060, {}), std::vector<long long>{1});
    EXPECT_EQ(postures(0x1061, rides), std::vector<long long>{2});
    EXPECT_EQ(postures(0x1060, {}), std::vector<long long>{1});
}
