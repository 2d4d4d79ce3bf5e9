// The view proxy over a real view of the item class factory: what each
// operation hands the view, and that a proxy without a view calls nothing.
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Groundel/IMapItemView.h"
#include "tests/things/MapThingTestHub.h"
#include "things/CMapItemViewHelper.h"

#include <gtest/gtest.h>

#include <functional>

using namespace map_test;

namespace {
// One row of the table test: an operation to run on the proxy and the single record it should
// leave in the view's call log.
struct Forward
{
    const char* name;
    std::function<void(CMapItemViewHelper&)> run;
    int slot;
    int command;
    long long arg;   // compared unless kAny
    long long value; // the logged value (see GroundelTestHooks.h)
};

// Wider than 32 bits, so it cannot be confused with an argument that a row really expects.
const long long kAny = 0x7FFFFFFFFFFFLL;

// Packs x into the low 32 bits and y into the high 32. Going through unsigned keeps a negative x
// from spreading its sign over y: Pair(-1, 0) is 0xFFFFFFFF, while Pair(1, -1) is
// 0xFFFFFFFF00000001.
long long Pair(int x, int y)
{
    return static_cast<long long>(static_cast<unsigned>(x)) | static_cast<long long>(y) << 32;
}

// The context is two zero ints, 8 bytes in all. The caller releases the view.
IMapItemView* NewView(MapThingTestHub& hub, int type = 12)
{
    int context[2] = {0, 0};
    return hub.m_pItemClassFactory->CreateView(type, context, 8);
}

// Some values are derived. SetPos splits 0xFFFF0001 into x = 1 from the low half and y = -1 from
// the signed high half. Name colours are packed as 5-6-5 bits: green 63 << 5 plus blue 31 is
// 0x07FF, and red 31 << 11 is 0xF800. Mark colours stay 24 bits wide, but the odd row expects
// 0xFFD02D where its plain bytes would be 0xFFD22C, so the parts do not pass through unchanged.
const Forward kForwards[] = {
    {"SetPosture", [](CMapItemViewHelper& v) { v.SetPosture(9); }, GROUNDEL_COMMAND, 1, 1, 9},
    {"SetPos", [](CMapItemViewHelper& v) { v.SetPos(0xFFFF0001u); }, GROUNDEL_COMMAND, 1, 2, Pair(1, -1)},
    {"SetNameColorRGB", [](CMapItemViewHelper& v) { v.SetNameColorRGB(0, 255, 255); }, GROUNDEL_COMMAND, 1, 5,
     0x07FF},
    {"SetNameColor", [](CMapItemViewHelper& v) { v.SetNameColor(0xFF0000); }, GROUNDEL_COMMAND, 1, 5, 0xF800},
    {"SetWeaponKind", [](CMapItemViewHelper& v) { v.SetWeaponKind(4); }, GROUNDEL_COMMAND, 1, 7, 4},
    {"SetAttackSound", [](CMapItemViewHelper& v) { v.SetAttackSound(81); }, GROUNDEL_COMMAND, 1, 8, 81},
    {"SetBeHitSound", [](CMapItemViewHelper& v) { v.SetBeHitSound(82); }, GROUNDEL_COMMAND, 1, 9, 82},
    {"SetRideID", [](CMapItemViewHelper& v) { v.SetRideID(3); }, GROUNDEL_COMMAND, 1, 12, 3},
    {"SetDirection",
     [](CMapItemViewHelper& v) {
         // Static, so the address handed over stays valid after the lambda returns. The log is
         // expected to show the 6 it points to, not the address.
         static int direction = 6;
         v.SetDirection(&direction);
     },
     GROUNDEL_COMMAND, 1, 13, 6},
    {"SetVipLevel", [](CMapItemViewHelper& v) { v.SetVipLevel(5); }, GROUNDEL_COMMAND, 1, 16, 5},
    {"SetVipFlag", [](CMapItemViewHelper& v) { v.SetVipFlag(2); }, GROUNDEL_COMMAND, 1, 17, 2},
    {"GetActionState", [](CMapItemViewHelper& v) { EXPECT_EQ(v.GetActionState(), 0); }, GROUNDEL_COMMAND, 2,
     11, 0},
    {"PlayDie", [](CMapItemViewHelper& v) { v.PlayDie(1, nullptr); }, GROUNDEL_COMMAND, 5, 1, 0},
    {"SetPart", [](CMapItemViewHelper& v) { v.SetPart(3, 700); }, GROUNDEL_COMMAND, 7, 3, 0},
    {"SetNudePart", [](CMapItemViewHelper& v) { v.SetNudePart(4, 701); }, GROUNDEL_COMMAND, 8, 4, 0},
    {"SetPartShow", [](CMapItemViewHelper& v) { v.SetPartShow(5, 702); }, GROUNDEL_COMMAND, 16, 5, 0},
    {"Command9", [](CMapItemViewHelper& v) { v.Command9(); }, GROUNDEL_COMMAND, 9, 0, 0},
    {"Command10", [](CMapItemViewHelper& v) { v.Command10(); }, GROUNDEL_COMMAND, 10, 0, 0},
    {"PlaceAt", [](CMapItemViewHelper& v) { v.PlaceAt(7, -8); }, GROUNDEL_COMMAND, 11, kAny, Pair(7, -8)},
    {"Command25", [](CMapItemViewHelper& v) { v.Command25(9, 10); }, GROUNDEL_COMMAND, 25, kAny, Pair(9, 10)},
    {"SetSpecialPosture", [](CMapItemViewHelper& v) { v.SetSpecialPosture(); }, GROUNDEL_COMMAND, 18, 1, 0},
    {"EndSkillAnimation", [](CMapItemViewHelper& v) { v.EndSkillAnimation(); }, GROUNDEL_COMMAND, 22, 0, 0},
    {"EndSkillAnimationEx", [](CMapItemViewHelper& v) { v.EndSkillAnimationEx(); }, GROUNDEL_COMMAND, 24, 0,
     0},
    {"AddFlag", [](CMapItemViewHelper& v) { v.AddFlag(256); }, GROUNDEL_ADD_FLAG, 0, 256, 0},
    {"RemoveFlag", [](CMapItemViewHelper& v) { v.RemoveFlag(2); }, GROUNDEL_REMOVE_FLAG, 0, 2, 0},
    {"SetMarkColor", [](CMapItemViewHelper& v) { v.SetMarkColor(0x123456); }, GROUNDEL_SET_MARK, 0, 0x123456,
     0},
    {"SetMarkColorRGB cyan", [](CMapItemViewHelper& v) { v.SetMarkColorRGB(0, 255, 255); }, GROUNDEL_SET_MARK,
     0, 0x00FFFF, 0},
    {"SetMarkColorRGB odd", [](CMapItemViewHelper& v) { v.SetMarkColorRGB(255, 210, 44); }, GROUNDEL_SET_MARK,
     0, 0xFFD02D, 0},
};
} // namespace

TEST(MapItemView, EachOperationReachesTheViewAsNamed)
{
    InProcessMapLibrary lib;
    for (const Forward& f : kForwards)
    {
        SCOPED_TRACE(f.name);
        // A fresh view for each row, so its log holds nothing from the row before.
        IMapItemView* view = NewView(lib.hub);
        ASSERT_NE(view, nullptr);
        CMapItemViewHelper helper(view);
        f.run(helper);
        std::vector<SGroundelCall> calls = lib.hub.ViewCalls(view);
        // Exactly one call: an operation that reaches the view twice fails here, and an empty log
        // stops the test before calls[0] is read.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].slot, f.slot);
        EXPECT_EQ(calls[0].command, f.command);
        if (f.arg != kAny)
        {
            EXPECT_EQ(calls[0].arg, f.arg);
        }
        EXPECT_EQ(calls[0].value, f.value);
        view->Release();
    }
}

// Eight operations run on one view, and their calls are then checked in order. Nine are expected,
// because SetTitle makes two.
TEST(MapItemView, PointerAndTextArgumentsArriveUnchanged)
{
    InProcessMapLibrary lib;
    IMapItemView* view = NewView(lib.hub);
    CMapItemViewHelper helper(view);
    int points[4] = {1, 2, 3, 4};
    int record = 0;
    helper.SetName("名字");
    helper.WalkPath(points, 2);
    helper.ShowValue(&record);
    helper.SetHPBar(40, 100);
    helper.PlaySkillAnimation(&record);
    helper.PlaySkillAnimationEx(&record);
    helper.SetTitle("title", &record);
    helper.SetThing(nullptr);

    std::vector<SGroundelCall> calls = lib.hub.ViewCalls(view);
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_STREQ(calls[0].text, "名字");
    EXPECT_EQ(calls[0].arg, 3);
    EXPECT_EQ(calls[1].command, 3);
    // Compares addresses, not contents: the proxy must hand on the caller's own array, with the
    // count of 2 points beside it.
    EXPECT_EQ(calls[1].arg, reinterpret_cast<intptr_t>(points));
    EXPECT_EQ(calls[1].data, 2);
    EXPECT_EQ(calls[2].command, 4);
    EXPECT_EQ(calls[2].arg, reinterpret_cast<intptr_t>(&record));
    EXPECT_EQ(calls[2].data, 0);
    EXPECT_EQ(calls[3].command, 13);
    EXPECT_EQ(calls[4].command, 21);
    EXPECT_EQ(calls[5].command, 23);
    EXPECT_EQ(calls[6].command, 34); // the old title goes first
    EXPECT_EQ(calls[7].command, 33);
    EXPECT_EQ(calls[7].arg, reinterpret_cast<intptr_t>("title"));
    EXPECT_EQ(calls[8].slot, GROUNDEL_SET_THING);
    view->Release();
}

TEST(MapItemView, GetPosReadsThePositionBack)
{
    InProcessMapLibrary lib;
    IMapItemView* view = NewView(lib.hub);
    CMapItemViewHelper helper(view);
    // The low half, 0x0010, is x = 16 and the high half, 0x0020, is y = 32. The array below starts
    // at -1, so a coordinate that was never written would show.
    helper.SetPos(0x00200010u);
    int xy[2] = {-1, -1};
    helper.GetPos(xy);
    EXPECT_EQ(xy[0], 16);
    EXPECT_EQ(xy[1], 32);
    view->Release();
}

TEST(MapItemView, AddToMapShowsTheViewOnTheScene)
{
    InProcessMapLibrary lib;
    IMapItemView* view = NewView(lib.hub);
    CMapItemViewHelper helper(view);
    // 0xFFFE0005 holds x = 5 in its low half; the high half, 0xFFFE, read as a signed 16-bit
    // number, is y = -2.
    EXPECT_TRUE(helper.AddToMap(0xFFFE0005u));
    ASSERT_EQ(lib.hub.scene.calls.size(), 1u);
    EXPECT_EQ(lib.hub.scene.calls[0].x, 5);
    EXPECT_EQ(lib.hub.scene.calls[0].y, -2);
    EXPECT_EQ(lib.hub.scene.calls[0].flags, 0);
    EXPECT_TRUE(lib.hub.scene.Shows(view));
    EXPECT_FALSE(helper.AddToMap(0)); // the scene's own answer
    // The scene still lists the view, so the list is emptied before the view is released and no
    // pointer to it stays behind.
    lib.hub.scene.shown.clear();
    view->Release();
}

TEST(MapItemView, AddToMapWithoutASceneIsZero)
{
    MapHubOptions options;
    // Has to be set before the library object is built, since its constructor takes the options.
    options.mapScene = false;
    InProcessMapLibrary lib(options);
    IMapItemView* view = NewView(lib.hub);
    CMapItemViewHelper helper(view);
    EXPECT_FALSE(helper.AddToMap(0x00010001u));
    // The view's log stays empty as well: without a scene the proxy gives up before it calls the
    // view.
    EXPECT_TRUE(lib.hub.ViewCalls(view).empty());
    view->Release();
}

// Runs the same operations on a proxy that was given no view. The GetActionState row brings its
// own check for 0, so it is tested inside the loop too.
TEST(MapItemView, WithoutAViewNothingIsCalledAndResultsAreZero)
{
    InProcessMapLibrary lib;
    CMapItemViewHelper helper;
    EXPECT_FALSE(helper.IsValid());
    for (const Forward& f : kForwards)
        f.run(helper);
    // Starts at 7, so the zeros below prove that GetPos writes both coordinates even without a
    // view.
    int xy[2] = {7, 7};
    helper.GetPos(xy);
    EXPECT_EQ(xy[0], 0);
    EXPECT_EQ(xy[1], 0);
    EXPECT_EQ(helper.GetActionState(), 0);
    EXPECT_EQ(helper.SetVipLevel(3), 0);
    EXPECT_EQ(helper.SetNudePart(1, 2), 0);
    EXPECT_FALSE(helper.AddToMap(0x00010001u));
    helper.SetTitle("t", nullptr);
    helper.SetName("n");
    // The hub does have a scene here, so the refusal from AddToMap comes from the missing view.
    EXPECT_TRUE(lib.hub.scene.calls.empty());
    // A result of 0 and not -1 also shows that the hook was found, and that no operation made a
    // view of its own.
    EXPECT_EQ(lib.hub.LiveViews(), 0);
}
