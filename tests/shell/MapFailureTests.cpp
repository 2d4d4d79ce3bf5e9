// A map change that fails, at each place it can fail, and what the map
// holder's shutdown leaves: nothing published but the last map's id.
#include "outside/Chartel/IMapScene.h"
#include "outside/Steerly/IController.h"
#include "shell/CurrentMapId.h"
#include "tests/shell/MapTestSupport.h"

#include <cstdio>

namespace {
struct FailureCase
{
    const char* name;
    int mapId;                              // asked for after map 2 loaded
    const char* library;                    // replaced or left out of the module folder ("" for none)
    const char* fixture;                    // what stands in for it ("" leaves it out)
    void (*spoil)(const std::string& work); // changes the working folder, or null
    std::vector<std::string> debug;         // the debugger output
    std::vector<map::TraceLine> lines;      // the file system's, the map view's and the holder's trace lines
    bool viewLibraryLoaded;                 // the failing load got as far as loading the map view library
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

const map::TraceLine kFailed = map::FailedLine(1, "新手村");

void RemoveMapFile(const std::string& work)
{
    remove((work + "/Data/map/Map/XinShou.map").c_str());
}

void SpoilMapFile(const std::string& work)
{
    test::WriteFile(work + "/Data/map/Map/XinShou.map", "chartel-map 1\nsize 0 10\n");
}

// clang-format off
const FailureCase kCases[] = {
    {"NoRecord", 99, "", "", nullptr, {}, {}, false},
    {"PackedFilesMissing", 1, "Packwold", "", nullptr,
     {"Can not load Packwold.dll", "\r\n"}, {}, false},
    {"PackedFilesWithoutExport", 1, "Packwold", "FixtureModule", nullptr,
     {"Can not GetProcAddress('ProcCreatePackwold')", "\r\n"}, {}, false},
    {"PackedFilesRefuse", 1, "Packwold", "FixtureFactoryZero", nullptr,
     {"CreatePackwold() catch error!", "\r\n"}, {}, false},
    {"PackedFilesThrow", 1, "Packwold", "FixtureFactoryThrow", nullptr,
     {"CreatePackwold() catch error\r\n"}, {}, false},
    {"MapViewMissing", 1, "Chartel", "", nullptr,
     {"can not load Chartel.dll", "\r\n"}, {kFailed}, false},
    {"MapViewWithoutExport", 1, "Chartel", "FixtureModule", nullptr,
     {"Can not GetProcAddress() : dllLoadChartel\r\n"}, {kFailed}, true},
    {"MapFileMissing", 1, "", "", RemoveMapFile, {},
     {{"Packwold: can not open file : Map\\XinShou.map", 0x7B0092}, {"Chartel: no map file", 0x7B0092}, kFailed},
     true},
    {"MapFileMalformed", 1, "", "", SpoilMapFile, {},
     {{"Chartel: Map\\XinShou.map: line 2: size wants two whole numbers from 1 to 4096", 0x7B0092}, kFailed},
     true},
};
// clang-format on

class MapChangeFailure : public ::testing::TestWithParam<FailureCase>
{
};

// After a failed change: the box, nothing published, the map id of the last map.
void ExpectShutDown(DWORD mapId)
{
    std::vector<PlatformMessageBox> boxes = PlatformMessageBoxJournal();
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].text, "LoadMap() failed");
    EXPECT_EQ(boxes[0].caption, "ERROR!");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(g.m_pWorld, nullptr);
    EXPECT_EQ(g.GetController(), nullptr);
    EXPECT_EQ(g.m_pWindowManager, nullptr);
    EXPECT_EQ(g.m_pMapScene, nullptr);
    EXPECT_EQ(g_MapHolder.m_ChartelHelper.m_pMapScene, nullptr);
    EXPECT_EQ(g_MapHolder.m_ChartelHelper.m_hModule, nullptr);
    EXPECT_EQ(g.m_pItemClassFactory, nullptr);
    EXPECT_EQ(g_ItemClassFactoryHelper.GetInterface(), nullptr);
    EXPECT_EQ(g_MapHolder.m_dwMapId, mapId);
    EXPECT_EQ(CurrentMapId::Get(), static_cast<int>(mapId));
    // The client cannot go on: the main window is asked to close.
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, g.m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

TEST_P(MapChangeFailure, ShowsItsBoxSaysWhyAndShutsTheHolderDown)
{
    const FailureCase& c = GetParam();
    map::InSampleCopy([&](const test::TempFolder& root, const std::string& work) {
        map::RecordingTrace trace;
        ASSERT_TRUE(map::StartUp(trace));
        ASSERT_TRUE(g_MapHolder.ChangeMap(2, 960, 1280));
        map::IdleWindowManager windowManager;
        g.m_pWindowManager = &windowManager;
        if (*c.library)
        {
            if (std::string(c.library) == "Packwold")
            {
                // The hub keeps this library from the first map to exit.
                FreeLibrary(g.m_PackwoldHelper.m_hModule);
                g.m_PackwoldHelper.m_hModule = nullptr;
            }
            PlatformSetModuleFolder(map::ModuleFolder(root, c.library, c.fixture).c_str());
        }
        if (c.spoil)
            c.spoil(work);
        map::WitnessThing thing(0x21, 0x00010000);
        g.m_pWorld->GetThingTable()->Add(&thing);
        trace.lines.clear();
        PlatformClearJournals();
        PlatformResetModuleCounts();

        EXPECT_FALSE(g_MapHolder.ChangeMap(c.mapId, 3840, 2560));
        EXPECT_EQ(PlatformDebugOutputJournal(), c.debug);
        std::vector<map::TraceLine> lines;
        for (const map::TraceLine& line : trace.lines)
            for (const char* prefix : {"Packwold", "Chartel", "Load Map"})
                if (line.text.rfind(prefix, 0) == 0)
                    lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(PlatformMessageBoxJournal().size(), 1u);
        ExpectShutDown(2);
        if (std::string(c.library) != "Packwold")
        {
            EXPECT_EQ(map::LiveObjects("Packwold.dll", "PackwoldLiveObjects"), 0);
        }

        // The things went first; the controller's library stays until the
        // holder's release at exit.
        EXPECT_EQ(thing.releases, 1);
        EXPECT_EQ(thing.eventsBefore, 0u);
        std::vector<std::string> events = {"free chartel"};
        if (c.viewLibraryLoaded)
            events.insert(events.end(), {"load chartel", "free chartel"});
        events.push_back("free groundel");
        EXPECT_EQ(map::ModuleEvents({"steerly", "chartel", "groundel"}), events);
        g_MapHolder.Release();
        events.push_back("free steerly");
        EXPECT_EQ(map::ModuleEvents({"steerly", "chartel", "groundel"}), events);
    });
}

INSTANTIATE_TEST_SUITE_P(EachPlace, MapChangeFailure, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(MapHolder, ShutdownClearsTheWorldThenReleasesControllerViewAndItemFactoryInThatOrder)
{
    map::InSampleCopy([](const test::TempFolder&, const std::string&) {
        map::RecordingTrace trace;
        ASSERT_TRUE(map::StartUp(trace));
        ASSERT_TRUE(g_MapHolder.ChangeMap(1, 0, 0));
        map::IdleWindowManager windowManager;
        g.m_pWindowManager = &windowManager;
        map::WitnessThing thing(0x31, 0x00010000);
        g.m_pWorld->GetThingTable()->Add(&thing);
        PlatformResetModuleCounts();

        g_MapHolder.Shutdown();
        EXPECT_EQ(thing.releases, 1);
        EXPECT_TRUE(thing.viewPublished);
        EXPECT_EQ(thing.eventsBefore, 0u);
        EXPECT_EQ(map::ModuleEvents({"steerly", "chartel", "groundel"}),
                  (std::vector<std::string>{"free steerly", "free chartel", "free groundel"}));
        EXPECT_EQ(g.m_pWorld, nullptr);
        EXPECT_EQ(g.GetController(), nullptr);
        EXPECT_EQ(g.m_pWindowManager, nullptr);
        EXPECT_EQ(g.m_pMapScene, nullptr);
        EXPECT_EQ(g.m_pItemClassFactory, nullptr);
        EXPECT_EQ(g_MapHolder.m_dwMapId, 1u);

        // The release at exit finds nothing more to free.
        PlatformResetModuleCounts();
        g_MapHolder.Release();
        EXPECT_TRUE(map::ModuleEvents({"steerly", "chartel", "groundel"}).empty());
    });
}

TEST(MapHolder, AFailedChangeFromTheServerReturnsSafelyIntoTheController)
{
    map::InSampleCopy([](const test::TempFolder&, const std::string& work) {
        // A change of type 1 to map 99, which no record names, at (16, 32).
        test::WriteFile(work + "/session.txt", "0 change-map 01000000 63000000 10000000 20000000\n");
        map::RecordingTrace trace;
        ASSERT_TRUE(map::StartUp(trace));
        ASSERT_TRUE(g_MapHolder.ChangeMap(1, 0, 0));
        map::IdleWindowManager windowManager;
        g.m_pWindowManager = &windowManager;
        PlatformClearJournals();
        PlatformResetModuleCounts();

        g.GetController()->SetBusy(TRUE); // plays the session: the receiver runs inside this call
        EXPECT_EQ(trace.Starting("Steerly: change-map"),
                  (std::vector<map::TraceLine>{{"Steerly: change-map (16 bytes) -> 0", 0x008000}}));
        std::vector<PlatformMessageBox> boxes = PlatformMessageBoxJournal();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].owner, g.m_hWnd);
        EXPECT_EQ(boxes[1].text, "地图载入失败:MapID = 99, x = 16, y = 32");
        EXPECT_EQ(boxes[1].caption, "载入地图失败");
        ExpectShutDown(1);
        EXPECT_EQ(PlatformModuleFreeCount("Steerly"), 0);
        g_MapHolder.Release();
        EXPECT_EQ(PlatformModuleFreeCount("Steerly"), 1);
    });
}
} // namespace
