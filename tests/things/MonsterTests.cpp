// Monsters made by the real library from the server's contexts: their
// context lengths and properties, their views by type, their parts, and
// their end (also while a delivery to them is under way).
#include "include/config/SMONSTER_CONFIG.h"
#include "include/config/SPET_TITLE.h"
#include "include/things/IThingPart.h"
#include "include/things/ThingPartIds.h"
#include "tests/things/GoodsTestConfig.h"
#include "tests/things/MapThingTestHub.h"
#include "things/CMonster.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace map_test;
using namespace things_test;

namespace {
// Monster rows by id: the type and a few columns.
class MonsterConfig final : public GoodsConfig
{
  public:
    // The column constants count from one, hence the - 1 on each index. The look is derived from
    // the id, so row 101 has look 801, and a test can tell from the view which row was used.
    // Adding an id again replaces its row.
    void Add(int id, int type)
    {
        SMONSTER_CONFIG& row = monsters[id];
        row = {};
        snprintf(row.szName, sizeof row.szName, "row%d", id);
        row.lColumn[MONSTER_COLUMN_ID - 1] = id;
        row.lColumn[MONSTER_COLUMN_LOOK - 1] = 700 + id;
        row.lColumn[MONSTER_COLUMN_HEAD_RES - 1] = 900;
        row.lColumn[MONSTER_COLUMN_TYPE - 1] = type;
        row.lColumn[MONSTER_COLUMN_LEVEL - 1] = 12;
        row.lColumn[MONSTER_COLUMN_MAXIMUM - 1] = 300;
        row.lColumn[MONSTER_COLUMN_PROP10 - 1] = 4;
        row.lColumn[MONSTER_COLUMN_PROP60 - 1] = 2;
    }
    // An unknown id gets the shared empty row, not null, so a caller has to judge the row by its
    // contents. GetPetTitle differs: there an unknown id gives null.
    SMONSTER_CONFIG* GetMonsterConfig(int id) override
    {
        auto it = monsters.find(id);
        return it == monsters.end() ? &m_none : &it->second;
    }
    SPET_TITLE* GetPetTitle(int id) override
    {
        auto it = titles.find(id);
        return it == titles.end() ? nullptr : &it->second;
    }

    std::map<int, SMONSTER_CONFIG> monsters;
    std::map<int, SPET_TITLE> titles;

  private:
    SMONSTER_CONFIG m_none{};
};

// The class sits in the upper 16 bits of the high part, as in the uid of TestPlayer.
const THING_UID kUid = {0x77, THINGCLASS_MONSTER << 16};

// A full public context whose fields mostly carry values of their own, so that a mixed-up property
// shows in a test. Both coordinates must be nonzero for creation to succeed; the failure test
// passes 0 on purpose.
SMONSTER_PROPERTY_PUBLIC Public(int monsterId, short x = 5, short y = 6)
{
    SMONSTER_PROPERTY_PUBLIC p{};
    snprintf(p.szName, sizeof p.szName, "wolf");
    p.nX = x;
    p.nY = y;
    p.nCurrent = 80;
    p.nProp9 = 9;
    p.nMonsterID = monsterId;
    p.nProp2005 = 2005;
    p.byPosture = 1;
    p.byDirection = 3;
    p.byProp59 = 59;
    return p;
}

// Copies the first length bytes of an object. A length below the object's size gives a cut
// context; a larger one would read past its end.
std::vector<unsigned char> Bytes(const void* data, size_t length)
{
    const auto* p = static_cast<const unsigned char*>(data);
    return std::vector<unsigned char>(p, p + length);
}

// Gives each test a loaded library and a table with one row per monster type, the row id being 100
// plus the type. The status and cooldown systems are switched on because monsters carry parts from
// them, and creation fails without the status system. The config is declared before lib, so it
// outlives the library and the hub that point to it.
class Monsters : public ::testing::Test
{
  protected:
    Monsters() : lib(MapHubOptions{.creatureSystems = true})
    {
        for (int type : {0, 1, 6, 8, 16, 17, 18, 19, 20})
            config.Add(100 + type, type);
        lib.hub.m_pConfigManager = &config;
    }
    // Runs before the members are destroyed, so the hub no longer points at the config while it is
    // taken down.
    ~Monsters() override { lib.hub.m_pConfigManager = nullptr; }

    // Returns null when the library refuses the context. The default uid is the same for every
    // monster, so the tests release one before they make the next.
    IMonster* Make(const std::vector<unsigned char>& context, THING_UID uid = kUid)
    {
        return static_cast<IMonster*>(
            lib.CreatePublic(THINGCLASS_MONSTER, uid, context.data(), static_cast<int>(context.size())));
    }
    IMonster* Make(const SMONSTER_PROPERTY_PUBLIC& p) { return Make(Bytes(&p, sizeof p)); }

    // Command 1 values the view got for a property, in order.
    std::vector<long long> Set(IMapItemView* view, int property)
    {
        std::vector<long long> values;
        for (const SGroundelCall& c : lib.hub.ViewCalls(view))
            if (c.slot == GROUNDEL_COMMAND && c.command == 1 && c.arg == property)
                values.push_back(c.value);
        return values;
    }
    // Gives the argument and data of each matching command in the order the view received them, so
    // a test can compare the whole exchange at once.
    std::vector<std::pair<intptr_t, intptr_t>> Commands(IMapItemView* view, int command)
    {
        std::vector<std::pair<intptr_t, intptr_t>> found;
        for (const SGroundelCall& c : lib.hub.ViewCalls(view))
            if (c.slot == GROUNDEL_COMMAND && c.command == command)
                found.push_back({c.arg, c.data});
        return found;
    }

    MonsterConfig config;
    MapLibrary lib;
};
} // namespace

// Checks one monster from creation to release. Properties 4, 8, 10 and 60 must come from the table
// row (12, 300, 4 and 2), the other listed ones from the public context. The release must then
// take the view off the scene and leave no view, table entry or subscription behind.
TEST_F(Monsters, AreMadeWithTheirTableValuesViewAndParts)
{
    IMonster* monster = Make(Public(101));
    ASSERT_NE(monster, nullptr);
    struct PropCase
    {
        int id, value;
    };
    for (PropCase c : std::initializer_list<PropCase>{{4, 12},
                                                      {7, 80},
                                                      {8, 300},
                                                      {9, 9},
                                                      {10, 4},
                                                      {39, 1},
                                                      {40, 3},
                                                      {59, 59},
                                                      {60, 2},
                                                      {2001, 101},
                                                      {2005, 2005}})
        EXPECT_EQ(monster->GetPropNum(c.id), c.value) << c.id;
    EXPECT_STREQ(monster->GetName(), "wolf");
    EXPECT_EQ(monster->GetMonsterID(), 101);
    EXPECT_EQ(monster->GetMonsterType(), 1);
    EXPECT_TRUE(monster->IsAdvanced());
    for (DWORD id : {THINGPART_STATUS, THINGPART_CONJURE, THINGPART_COOLDOWN, THINGPART_PET})
        EXPECT_NE(monster->GetPart(id), nullptr) << id;

    IMapItemView* view = monster->GetMapItemView();
    ASSERT_NE(view, nullptr);
    SGroundelViewInfo info = lib.hub.View(view);
    EXPECT_EQ(info.type, 11);
    int look = 0;
    // The view's context starts with the look, here 700 + 101 = 801 from the row.
    memcpy(&look, info.context, sizeof look);
    EXPECT_EQ(look, 801);
    EXPECT_EQ(info.thing, static_cast<IThing*>(monster));
    EXPECT_EQ(info.flags, 2u);
    EXPECT_EQ(info.x, 5);
    EXPECT_EQ(info.y, 6);
    EXPECT_TRUE(lib.hub.scene.Shows(view));
    EXPECT_EQ(Commands(view, 9).size(), 1u);
    // The creation message set the posture from property 39.
    EXPECT_EQ(Set(view, 1), (std::vector<long long>{1}));
    DWORD loc = 0;
    // The tile is packed with x in the low word and y in the high word: 5 and 6 give 0x60005.
    EXPECT_EQ(*monster->GetLoc(&loc), 5u | 6u << 16);

    monster->Release();
    // The view is gone by now; Shows only compares the pointer and does not follow it.
    EXPECT_FALSE(lib.hub.scene.Shows(view));
    EXPECT_EQ(lib.hub.LiveViews(), 0);
    EXPECT_TRUE(lib.hub.world.table.things.empty());
    EXPECT_EQ(lib.hub.SubscriptionsNaming(monster), 0);
}

// A context one byte short must be refused whole, and a direction out of range must be brought
// into 0 to 8 instead of being refused. The public direction is a byte, so it can only be too
// large (200 becomes 8), while the private one is an int and can be negative too (-1 becomes 0).
TEST_F(Monsters, ContextLengthsAndDirectionsAsTabled)
{
    struct LengthCase
    {
        const char* name;
        bool isPrivate;
        int length;
        int direction;
        bool applied;
        int directionAfter;
    };
    const LengthCase kCases[] = {
        {"public 64", false, 64, 3, true, 3},
        {"public 63", false, 63, 3, false, 0},
        {"public direction 200", false, 64, 200, true, 8},
        {"private 68", true, 68, 4, true, 4},
        {"private 67", true, 67, 4, false, 3},
        {"private direction 9", true, 68, 9, true, 8},
        {"private direction -1", true, 68, -1, true, 0},
    };
    for (const LengthCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Drops the lines of the case before, so that at(0) below is this case's own failure.
        lib.hub.TakeTrace();
        if (!c.isPrivate)
        {
            SMONSTER_PROPERTY_PUBLIC p = Public(101);
            p.byDirection = static_cast<BYTE>(c.direction);
            IMonster* monster = Make(Bytes(&p, static_cast<size_t>(c.length)));
            EXPECT_EQ(monster != nullptr, c.applied);
            if (monster)
            {
                EXPECT_EQ(monster->GetPropNum(40), c.directionAfter);
                monster->Release();
            }
            else
                EXPECT_EQ(lib.hub.TakeTrace().at(0),
                          "CMonster::OnSetPublicContext Failed! [nLen < sizeof(SMONSTER_PROPERTY_PUBLIC)]");
            continue;
        }
        // A private context is applied to a monster that already exists. After a refused one, the
        // direction 3 and the name "wolf" from the public context must still be there.
        IMonster* monster = Make(Public(101));
        ASSERT_NE(monster, nullptr);
        SMONSTER_PROPERTY_PRIVATE p{};
        snprintf(p.szName, sizeof p.szName, "boar");
        p.nX = 7;
        p.nY = 8;
        p.nMonsterID = 101;
        p.nDirection = c.direction;
        p.nCurrent = 33;
        EXPECT_EQ(monster->OnSetPrivateContext(&p, c.length) != FALSE, c.applied);
        EXPECT_EQ(monster->GetPropNum(40), c.directionAfter);
        EXPECT_STREQ(monster->GetName(), c.applied ? "boar" : "wolf");
        monster->Release();
    }
}

// Tries a row of each listed type and compares the view's type, its mark and name colours and the
// number of subscriptions. Type 17 is the one that listens for itself, so it is expected to have 1
// + 2 = 3 subscriptions and the others 2.
TEST_F(Monsters, TheTypeChoosesTheViewAndItsColours)
{
    struct TypeCase
    {
        int type;
        int viewType;
        DWORD mark;           // 0: none set
        long long nameColour; // -1: none set
        int subscriptions;    // of the monster itself
    };
    // Colours go through RGB565 on their way to the view.
    const TypeCase kCases[] = {
        {1, 11, 0xFF0000, -1, 0},
        {20, 11, 0xFF0000, -1, 0},
        {6, 11, 0x7F00FF, -1, 0},
        {8, 11, 0xFFA500, 0xFC40, 0},
        {18, 24, 0xFFA500, 0xFC40, 0},
        {19, 23, 0, -1, 0},
        {0, 11, 0, -1, 0},
        {17, 11, 0, -1, 1},
    };
    for (const TypeCase& c : kCases)
    {
        SCOPED_TRACE(c.type);
        IMonster* monster = Make(Public(100 + c.type));
        ASSERT_NE(monster, nullptr);
        IMapItemView* view = monster->GetMapItemView();
        SGroundelViewInfo info = lib.hub.View(view);
        EXPECT_EQ(info.type, c.viewType);
        EXPECT_EQ(info.markColour, c.mark);
        auto names = Set(view, 5);
        // The last value counts, since the colour may be set more than once; -1 stands for a view
        // that was never given one.
        EXPECT_EQ(names.empty() ? -1 : names.back(), c.nameColour);
        // Besides its own, the summon and pet parts each hear their message from it.
        EXPECT_EQ(lib.hub.SubscriptionsNaming(monster), c.subscriptions + 2);
        monster->Release();
        // The subscriptions of the parts must end with the monster as well, not just its own.
        EXPECT_EQ(lib.hub.SubscriptionsNaming(monster), 0);
    }
}

// Each refusal must give its reason as the first trace line and leave no view behind. One zero
// coordinate is enough to fail. Row 555 is not in the table, so the config answers with its empty
// row, which has to be treated as missing.
TEST_F(Monsters, CreationFailuresAreTracedAndLeaveNothing)
{
    struct FailCase
    {
        const char* name;
        int monsterId;
        short x, y;
        bool config;
        const char* trace;
    };
    const FailCase kCases[] = {
        {"x zero", 101, 0, 6, true, "wolf创建失败，坐标为零坐标！"},
        {"y zero", 101, 5, 0, true, "wolf创建失败，坐标为零坐标！"},
        {"unknown row", 555, 5, 6, true, "wolf创建失败，无法取得配置数值"},
        {"no configuration", 101, 5, 6, false, "wolf创建失败，无法取得数据中心"},
    };
    for (const FailCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        lib.hub.m_pConfigManager = c.config ? &config : nullptr;
        // Cleared for each case, because lines[0] has to be the first line this creation wrote.
        lib.hub.trace.lines.clear();
        EXPECT_EQ(Make(Public(c.monsterId, c.x, c.y)), nullptr);
        ASSERT_FALSE(lib.hub.trace.lines.empty());
        EXPECT_EQ(lib.hub.trace.lines[0].text, c.trace);
        EXPECT_EQ(lib.hub.trace.lines[0].colour, 0x7B0092);
        EXPECT_EQ(lib.hub.LiveViews(), 0);
        EXPECT_TRUE(lib.hub.scene.shown.empty());
    }
    // The last case left the hub without a config, and the next creation must get as far as the
    // parts.
    lib.hub.m_pConfigManager = &config;

    // Without the status library the parts made before are ended with the monster.
    IStatusSystem* status = lib.hub.TakeStatus();
    lib.hub.trace.lines.clear();
    EXPECT_EQ(Make(Public(101)), nullptr);
    // Given back before the checks, so the hub holds its status system again whatever they find.
    lib.hub.GiveStatus(status);
    auto texts = lib.hub.trace.Texts();
    // Searched for among all the lines, as the reason need not come first here. The uid is printed
    // low part first: 00000077, then 00020000 with the class in its upper half.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "取得状态部件系统失败！[uid = 0000007700020000] [wolf]"),
              texts.end());
    EXPECT_EQ(lib.hub.LiveViews(), 0);
}

// Covers clamping, properties that can be read but not written, ids that are not known, and the
// cutting of names.
TEST_F(Monsters, PropertiesReadAndWrittenAsTabled)
{
    IMonster* monster = Make(Public(101));
    ASSERT_NE(monster, nullptr);
    // Empties the trace of creation lines, since the checks below compare everything traced since
    // the last take.
    lib.hub.TakeTrace();
    monster->SetPropNum(40, 12);
    EXPECT_EQ(monster->GetPropNum(40), 8);
    monster->SetPropNum(7, 44);
    EXPECT_EQ(monster->GetPropNum(7), 44);
    for (int id : {59, 60, 2001})
    {
        // These three can be read but not set: each attempt traces one error, and property 59
        // still reads 59 afterwards.
        monster->SetPropNum(id, 1);
        EXPECT_EQ(lib.hub.TakeTrace(),
                  std::vector<std::string>{"error : CMonster::SetPropNum : Invalid Propertiy ID[ " +
                                           std::to_string(id) + " ]!"});
    }
    EXPECT_EQ(monster->GetPropNum(59), 59);
    EXPECT_EQ(monster->GetPropNum(2006), 0);
    EXPECT_EQ(lib.hub.TakeTrace(),
              std::vector<std::string>{"error : CMonster::GetPropNum : Invalid Propertiy ID[ 2006 ]!"});

    IMapItemView* view = monster->GetMapItemView();
    // Property 2006 can be written though reading it is an error. Setting 5 sends the view (1, 5),
    // and setting 0 sends (0, 5): the monster has to remember the old value to name it when it is
    // withdrawn.
    monster->SetPropNum(2006, 5);
    monster->SetPropNum(2006, 0);
    EXPECT_EQ(Commands(view, 12), (std::vector<std::pair<intptr_t, intptr_t>>{{1, 5}, {0, 5}}));

    // The name is cut to 31 characters, and the returned string is already the cut one. An unknown
    // string id gives an empty string, not null.
    EXPECT_STREQ(monster->SetPropStr(1, "a name longer than thirty-one characters"),
                 "a name longer than thirty-one c");
    EXPECT_STREQ(monster->GetName(), "a name longer than thirty-one c");
    EXPECT_STREQ(monster->SetPropStr(2, "x"), "");
    EXPECT_STREQ(monster->GetPropStr(2), "");
    monster->Release();
}

// A pet's public context is the common 64 bytes followed by 20 bytes of its own. Level, maximum
// and look come from that tail and replace the row's values: 20 for 12, 400 for 300 and 4242 for
// 816.
TEST_F(Monsters, APetMonsterComesWithoutCreationMessageAndGetsItsViewFromItsContext)
{
    config.titles[3] = {3, "Brave"};
    config.titles[4] = {4, "Swift"};
    SMONSTER_PROPERTY_PUBLIC p = Public(116);
    p.nProp60 = 0;
    // The packed field is 0x030904; its bytes 3 and 4 are the ids of the two titles added above.
    SMONSTER_PUBLIC_PET pet = {20, 400, 4242, (3 << 16) | (9 << 8) | 4, 0};
    std::vector<unsigned char> context = Bytes(&p, sizeof p);
    std::vector<unsigned char> tail = Bytes(&pet, sizeof pet);
    context.insert(context.end(), tail.begin(), tail.end());
    ASSERT_EQ(context.size(), 84u);

    IMonster* monster = Make(context);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetMonsterType(), 16);
    EXPECT_EQ(monster->GetPropNum(4), 20);
    EXPECT_EQ(monster->GetPropNum(8), 400);
    EXPECT_EQ(monster->GetPropNum(10), 1);
    EXPECT_EQ(monster->GetPropNum(60), 2); // 0 in the context: the table's
    IMapItemView* view = monster->GetMapItemView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(lib.hub.View(view).type, 11);
    int look = 0;
    memcpy(&look, lib.hub.View(view).context, sizeof look);
    EXPECT_EQ(look, 4242);
    // No word filter in this hub: the view stops before its name.
    EXPECT_TRUE(Commands(view, 9).empty());
    monster->Release();

    // A cut pet context keeps only its common part: no view.
    IMonster* cut = Make(std::vector<unsigned char>(context.begin(), context.begin() + 70));
    // 70 bytes hold the common 64 and only 6 of the pet's 20. Creation still succeeds, but
    // property 10 stays 0 and does not fall back to the row's 4.
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->GetMapItemView(), nullptr);
    EXPECT_EQ(cut->GetPropNum(10), 0);
    cut->Release();
}

// Each of the two messages must end the monster from inside its own OnMessage, so the test makes
// no Release call. The pointer must not be followed after that; it only serves to look up leftover
// subscriptions.
TEST_F(Monsters, AMonsterReleasedWhileItsDeliveryIsUnderWayLeavesNothing)
{
    struct EndCase
    {
        const char* name;
        WORD message;
    };
    for (EndCase c : {EndCase{"its death", 0x102D}, EndCase{"its own end", 0x1002}})
    {
        SCOPED_TRACE(c.name);
        IMonster* monster = Make(Public(117));
        ASSERT_NE(monster, nullptr);
        IMapItemView* view = monster->GetMapItemView();
        ASSERT_TRUE(lib.hub.scene.Shows(view));
        // Gives the message a valid address although its length is 0.
        char none = 0;
        // The world hands the server's message to the thing.
        monster->OnMessage(c.message, &none, 0);
        EXPECT_TRUE(lib.hub.scene.shown.empty());
        EXPECT_EQ(lib.hub.LiveViews(), 0);
        EXPECT_TRUE(lib.hub.world.table.things.empty());
        EXPECT_EQ(lib.hub.SubscriptionsNaming(monster), 0);
    }
}

TEST_F(Monsters, TheHeadImageComesFromTheRowsHeadResource)
{
    IMonster* monster = Make(Public(101));
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetHeadImage(), nullptr); // the stand-in's views have no image
    // One view for the map and one for the head. The image is null in either case, so only this
    // count shows that the second call made nothing new.
    EXPECT_EQ(lib.hub.LiveViews(), 2);
    monster->GetHeadImage();
    EXPECT_EQ(lib.hub.LiveViews(), 2); // made once
    monster->Release();
    EXPECT_EQ(lib.hub.LiveViews(), 0);
}

namespace {
// Keeps the bytes of each response it hears.
class ResponseRecorder final : public IResponseSink
{
  public:
    // Copies the bytes, so they can be compared after the event is over. A response without data
    // is kept as an empty entry and still counts as heard.
    void OnResponse(IEvent* event) override
    {
        int length = 0;
        const auto* data = static_cast<const unsigned char*>(event->GetData(&length));
        heard.emplace_back(data, data + (data ? length : 0));
    }
    std::vector<std::vector<unsigned char>> heard;
};
} // namespace

// After the server's look of a dressed monster (type 17, 0x1088 of exactly
// 87 bytes) the monster answers with its summon part's uid (0x4088).
TEST_F(Monsters, ADressedMonsterAnswersItsLookWithItsSummonUid)
{
    // Only type 17 with exactly 87 bytes gets its body parts and answers. One byte less or more is
    // ignored whole, and so is the right length sent to a monster of type 1.
    struct Case
    {
        int monsterId;
        size_t length;
        size_t parts; // bare body parts the view got
        bool answered;
    } const cases[] = {{117, 87, 32, true}, {117, 86, 0, false}, {117, 88, 0, false}, {101, 87, 0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.monsterId) + " " + std::to_string(c.length));
        IMonster* monster = Make(Public(c.monsterId));
        ASSERT_NE(monster, nullptr);
        // The summon message names the uid 0x22/0x11.
        std::vector<unsigned char> summon(20);
        const DWORD uid[2] = {0x11, 0x22};
        // The uid takes bytes 8 to 15 of the 20, low part first. The answer must repeat it in that
        // order, hence 11 0 0 0 22 0 0 0 in expected.
        std::memcpy(summon.data() + 8, uid, sizeof uid);
        monster->OnMessage(0x105E, summon.data(), static_cast<int>(summon.size()));
        ResponseRecorder recorder;
        IEventServer* server = lib.hub.m_pEventServer;
        // Subscribed before the look is sent, because the answer is expected by the time OnMessage
        // returns.
        server->SubscribeResponse(&recorder, 0x4088, 4, static_cast<IThing*>(monster), "Test::Summon");
        std::vector<unsigned char> look(c.length); // a man of occupation 2 wearing nothing
        look[5] = 1;
        look[6] = 2;
        monster->OnMessage(0x1088, look.data(), static_cast<int>(look.size()));
        EXPECT_EQ(Commands(monster->GetMapItemView(), 8).size(), c.parts);
        const std::vector<std::vector<unsigned char>> expected = {{0x11, 0, 0, 0, 0x22, 0, 0, 0}};
        EXPECT_EQ(recorder.heard, c.answered ? expected : std::vector<std::vector<unsigned char>>{});
        // The recorder lives for this pass of the loop only, so the server must let go of it
        // first. The arguments repeat those of the subscription.
        server->UnsubscribeResponse(&recorder, 0x4088, 4, static_cast<IThing*>(monster));
        monster->Release();
    }
}
