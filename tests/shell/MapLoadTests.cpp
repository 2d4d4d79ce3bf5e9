// Loading and changing maps with the real libraries, in a copy of the sample.
#include "config/CConfigManager.h"
#include "outside/Chartel/IMapScene.h"
#include "outside/Tickrow/TickrowTestClock.h"
#include "shell/CurrentMapId.h"
#include "tests/shell/MapTestSupport.h"

#include <climits>

namespace {
// Runs real map changes through g_MapHolder in a copy of the sample and checks what they leave in
// the shared hub g: the view, the map id, the base tick and the libraries loaded or freed. Each
// test takes its folder from InSampleCopy, needs StartUp to succeed, and only then calls ChangeMap
// with a map id and a point. The outcome is read back from the view or from the cursor test. A
// further ChangeMap replaces the view of the one before, so a view pointer must be fetched again
// after each change.
WORD Rgb565(int r, int g, int b)
{
    // Keeps the top 5, 6 and 5 bits: (48, 96, 40) gives 6, 24 and 5, packed as 0x3305.
    return static_cast<WORD>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// RECT has no comparison of its own, so the four edges are compared one by one.
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(MapLoad, TheViewIsBuiltFromTheRecordAndItsFilesAndPublished)
{
    map::InSampleCopy([](const test::TempFolder&, const std::string&) {
        map::RecordingTrace trace;
        ASSERT_TRUE(map::StartUp(trace));
        // GetModuleHandleA finds only a library that is already loaded, so this has to follow
        // StartUp.
        auto setClock = reinterpret_cast<PFN_TickrowSetTestClock>(
            GetProcAddress(GetModuleHandleA("Tickrow.dll"), "TickrowSetTestClock"));
        ASSERT_NE(setClock, nullptr);
        // Set before the change, so that the base tick checked below can come only from this clock
        // value.
        setClock(g.m_TimerAxisHelper.GetInterface(), 123456);

        ASSERT_TRUE(g_MapHolder.ChangeMap(1, 7680, 2560));
        ASSERT_NE(g.m_pMapScene, nullptr);
        EXPECT_EQ(g.m_pMapScene, g_MapHolder.m_ChartelHelper.m_pMapScene);
        EXPECT_EQ(g_MapHolder.m_dwMapId, 1u);
        EXPECT_EQ(CurrentMapId::Get(), 1);
        EXPECT_EQ(g.m_pWorld->GetControllerExtra(), 1u);
        EXPECT_EQ(g.m_dwBaseTick, 123456u); // the world took the base tick anew

        SChartelSceneInfo info = map::SceneInfo(g.m_pMapScene);
        // The 800 by 600 view is centred on the point: 7680 - 400 = 7280 and 2560 - 300 = 2260.
        EXPECT_TRUE(SameRect(info.view, {7280, 2260, 8080, 2860}));
        EXPECT_TRUE(SameRect(info.minimap, {650, 0, 800, 150}));
        EXPECT_STREQ(info.mapFile, "Map\\XinShou.map");
        EXPECT_STREQ(info.itemFile, "Map\\XinShou.mai");
        EXPECT_STREQ(info.worldMapFile, "Map\\World.bmp");
        EXPECT_EQ(std::string(info.pictureFolder), std::string(g.m_szWorkDir) + "/Data/res/grd");
        EXPECT_EQ(std::string(info.minimapPath),
                  std::string(g.m_szWorkDir) + "/Data/res/grd/Map\\XinShou_s.bmp");
        EXPECT_STREQ(info.mapName, "新手村");
        EXPECT_EQ(info.useDynamic, 0);
        EXPECT_EQ(info.minimapRate, 16);
        EXPECT_NE(info.itemClassFactory, nullptr);
        // The view must hold the very factory that the hub publishes, not another instance.
        EXPECT_EQ(info.itemClassFactory, g.m_pItemClassFactory);
        EXPECT_EQ(info.trace, &trace);
        // What the map files say.
        EXPECT_EQ(info.tilesWide, 256);
        EXPECT_EQ(info.tilesHigh, 256);
        EXPECT_EQ(info.ground, Rgb565(48, 96, 40));
        EXPECT_EQ(info.items, 3);

        // The three files and the file system were released.
        EXPECT_EQ(map::LiveObjects("Packwold.dll", "PackwoldLiveObjects"), 0);
        EXPECT_TRUE(trace.Starting("Load Map").empty());
        EXPECT_TRUE(trace.Starting("Packwold").empty());
    });
}

TEST(MapLoad, EveryMapOfTheSampleLoadsWithTheSizeOfItsRecord)
{
    map::InSampleCopy([](const test::TempFolder&, const std::string&) {
        map::RecordingTrace trace;
        ASSERT_TRUE(map::StartUp(trace));
        int count = g_ConfigManager.GetMapInfoCount();
        EXPECT_EQ(count, 3);
        // One element more than the expected count. The size goes in through room as the capacity,
        // and room is then the number of records the loop visits.
        std::vector<SMAP_INFO> maps(static_cast<size_t>(count) + 1);
        unsigned room = static_cast<unsigned>(maps.size());
        ASSERT_TRUE(g_ConfigManager.GetMapInfoList(maps.data(), &room));
        for (unsigned i = 0; i < room; ++i)
        {
            const SMAP_INFO& m = maps[i];
            // The maps are changed one after another with no shutdown between them, so this also
            // covers replacing each view by the next.
            ASSERT_TRUE(g_MapHolder.ChangeMap(m.nMapID, 0, 0)) << m.nMapID;
            SChartelSceneInfo info = map::SceneInfo(g.m_pMapScene);
            EXPECT_EQ(info.tilesWide, m.nMapSizeTile[0]) << m.nMapID;
            EXPECT_EQ(info.tilesHigh, m.nMapSizeTile[1]) << m.nMapID;
            EXPECT_EQ(g_MapHolder.m_dwMapId, static_cast<DWORD>(m.nMapID));
        }
        EXPECT_TRUE(trace.Starting("Load Map").empty());
        EXPECT_TRUE(PlatformMessageBoxJournal().empty());
    });
}

TEST(MapChange, ClearsTheThingsThenReplacesTheViewAndLeavesTheTimerAxis)
{
    map::InSampleCopy([](const test::TempFolder&, const std::string&) {
        map::RecordingTrace trace;
        ASSERT_TRUE(map::StartUp(trace));
        ASSERT_TRUE(g_MapHolder.ChangeMap(1, 0, 0));
        // Stands in the world's thing table to record when the change releases it and whether the
        // view was still published then.
        map::WitnessThing thing(0x11, 0x00010000);
        g.m_pWorld->GetThingTable()->Add(&thing);
        ITimerAxis* axis = g.m_TimerAxisHelper.GetInterface();
        // Drops the events of the first load, so the journal below holds only those of the change.
        PlatformResetModuleCounts();

        ASSERT_TRUE(g_MapHolder.ChangeMap(2, 960, 1280));
        // The thing went first, while the old view was still there; then the
        // map view library was freed and loaded again, and nothing else.
        EXPECT_EQ(thing.releases, 1);
        EXPECT_TRUE(thing.viewPublished);
        EXPECT_EQ(thing.eventsBefore, 0u);
        EXPECT_EQ(PlatformModuleJournal(), (std::vector<std::string>{"free chartel", "load chartel"}));
        EXPECT_EQ(g.m_pWorld->GetThingTable()->Find(0x11, 0x00010000), nullptr);

        SChartelSceneInfo info = map::SceneInfo(g.m_pMapScene);
        EXPECT_STREQ(info.mapName, g_ConfigManager.GetMapInfo(2)->szMapName);
        EXPECT_STREQ(info.mapFile, "Map\\LuoXia.map");
        EXPECT_EQ(info.items, 1);
        EXPECT_EQ(g_MapHolder.m_dwMapId, 2u);
        EXPECT_EQ(CurrentMapId::Get(), 2);
        // The same pointer as before the change shows that the timer axis was kept, not built
        // again.
        EXPECT_EQ(g.m_TimerAxisHelper.GetInterface(), axis);
        EXPECT_EQ(g.m_pWorld, &g.m_World);
        EXPECT_NE(g.GetController(), nullptr);
        // Only the new view is alive.
        EXPECT_EQ(map::LiveObjects("Chartel.dll", "ChartelLiveObjects"), 1);
    });
}

struct ViewCase
{
    int x;
    int y;
    // In these cases 1 goes with an 800 by 600 view and 0 with 1024 by 768.
    int clientType;
    RECT expected;
};

// The view's corner is the point less half the view, raised to 0 if negative, with the size kept.
// For type 0, (511, 385) gives 511 - 512 = -1, so left is 0, and 385 - 384 = 1, so top is 1. At
// INT_MAX the right edge would overflow, so it stops at INT_MAX and the left edge moves back to
// INT_MAX - 1024.
TEST(MapLoad, TheViewRectangleSurroundsThePointAndStartsAtZeroOrMore)
{
    const ViewCase cases[] = {
        {100, 50, 1, {0, 0, 800, 600}}, // both edges shifted, the size kept
        {2000, 1500, 0, {1488, 1116, 2512, 1884}},
        {400, 300, 1, {0, 0, 800, 600}},
        {401, 301, 1, {1, 1, 801, 601}},
        {511, 385, 0, {0, 1, 1024, 769}},
        {-5, 7, 1, {0, 0, 800, 600}},
        // Points from the server at the ends of the range stay inside int.
        {INT_MAX, INT_MIN, 0, {INT_MAX - 1024, 0, INT_MAX, 768}},
        {INT_MIN, INT_MAX, 1, {0, INT_MAX - 600, 800, INT_MAX}},
    };
    map::InSampleCopy([&](const test::TempFolder&, const std::string&) {
        map::RecordingTrace trace;
        ASSERT_TRUE(map::StartUp(trace));
        for (const ViewCase& c : cases)
        {
            // Must be set before the change, since the view's size is settled when the map loads.
            g.m_nClientType = c.clientType;
            ASSERT_TRUE(g_MapHolder.ChangeMap(1, c.x, c.y)) << c.x << "," << c.y;
            const RECT* view = g.m_pMapScene->GetViewRect();
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(SameRect(*view, c.expected))
                << c.x << "," << c.y << " gave " << view->left << "," << view->top << "," << view->right
                << "," << view->bottom;
        }
    });
}

struct CursorCase
{
    const char* name;
    POINT client;
    bool mainActive;
    BOOL expected;
    // Compared only where expected is TRUE; the zeros in the other cases are never read.
    POINT tile;
};

// A tile is 64 by 32 map pixels. Client (100, 100) is map point (7792, 100), tile (121, 3). Client
// x 600 is map x 8292, column 129, past the last column, 127. Client x 800 is the first column
// right of the 800-wide view.
TEST(MapScene, TheCursorCountsOnlyOverAValidTileOfTheActiveMainWindow)
{
    // Map 3 is 128 tiles across: a view from map x 7692 ends past it.
    const CursorCase cases[] = {
        {"ValidTile", {100, 100}, true, TRUE, {121, 3}},
        {"TileBeyondTheMap", {600, 100}, true, FALSE, {0, 0}},
        {"BesideTheView", {800, 100}, true, FALSE, {0, 0}},
        {"AnotherWindowActive", {100, 100}, false, FALSE, {0, 0}},
    };
    map::InSampleCopy([&](const test::TempFolder&, const std::string&) {
        map::RecordingTrace trace;
        ASSERT_TRUE(map::StartUp(trace));
        g.m_nClientType = 1;
        ASSERT_TRUE(g_MapHolder.ChangeMap(3, 8092, 300));
        HWND other = CreateMainWindow800(GetModuleHandleA(nullptr));
        for (const CursorCase& c : cases)
        {
            // Set in every round, so no case depends on the window the last one left active.
            SetActiveWindow(c.mainActive ? g.m_hWnd : other);
            POINT screen = c.client;
            // The cases give client points, but SetCursorPos takes screen points.
            ClientToScreen(g.m_hWnd, &screen);
            SetCursorPos(screen.x, screen.y);
            // Starts at a tile no case expects, so a call that returns TRUE without filling it in
            // is caught.
            POINT tile = {-1, -1};
            EXPECT_EQ(IsCursorInMapScene(&tile), c.expected) << c.name;
            if (c.expected)
            {
                EXPECT_EQ(tile.x, c.tile.x) << c.name;
                EXPECT_EQ(tile.y, c.tile.y) << c.name;
            }
        }
    });
}
} // namespace
