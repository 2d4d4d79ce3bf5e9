// The map view library's files, read through the packed file system: what a
// good map gives, and a clear line for each malformed one.
#include "outside/Chartel/IMapScene.h"
#include "outside/Packwold/IPackwold.h"
#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "tests/shell/MapTestSupport.h"

#include <optional>

namespace {
// Feeds small map and item files to the Chartel library through the Packwold file system and
// checks the result: a view with the right size, ground and items, or null and a trace line naming
// the fault. SetUp creates the file system over a temporary folder, and Load writes the files,
// opens them and builds the view. A test must release the view it gets before TearDown counts live
// objects. The table of bad files runs through the same fixture, and both libraries report into
// the shared m_trace, so the order of their lines is checked too.
class MapFiles : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_hPackwold = LoadLibraryA("Packwold.dll");
        m_hChartel = LoadLibraryA("Chartel.dll");
        auto create = reinterpret_cast<PFN_CreatePackwold>(GetProcAddress(m_hPackwold, "CreatePackwold"));
        m_load = reinterpret_cast<PFN_dllLoadChartel>(GetProcAddress(m_hChartel, "dllLoadChartel"));
        // A failed assertion here skips the test body, but TearDown still runs, with m_files still
        // null.
        ASSERT_TRUE(create && m_load);
        ASSERT_TRUE(create(1, m_folder.Path().c_str(), 0, &m_trace, &m_files, 0));
    }
    void TearDown() override
    {
        // The file system goes before the counts below, or it could itself be counted as a live
        // object.
        if (m_files)
            m_files->Release();
        // Both counts are taken while the libraries are still loaded. They also hold for the
        // refused files, so a load that fails halfway must leave no object behind.
        EXPECT_EQ(map::LiveObjects("Packwold.dll", "PackwoldLiveObjects"), 0);
        EXPECT_EQ(map::LiveObjects("Chartel.dll", "ChartelLiveObjects"), 0);
        FreeLibrary(m_hChartel);
        FreeLibrary(m_hPackwold);
    }

    // The view of the map whose files are written with these contents (null: no such file).
    IMapScene* Load(const std::optional<std::string>& map, const std::optional<std::string>& items)
    {
        // An empty string still writes a file of zero bytes; only a missing value leaves the file
        // out.
        if (map)
            test::WriteFile(m_folder / "Map/T.map", *map);
        if (items)
            test::WriteFile(m_folder / "Map/T.mai", *items);
        // A file that was not written comes back as null and is handed on as null, so the library
        // itself has to deal with it.
        IPackwoldFile* mapFile = m_files->OpenFile("Map\\T.map");
        IPackwoldFile* itemFile = m_files->OpenFile("Map\\T.mai");
        RECT view = {0, 0, 800, 600};
        RECT minimap = {650, 0, 800, 150};
        IMapScene* scene =
            m_load(4, mapFile, itemFile, nullptr, "", "T", &view, &minimap, "", 0, 16, nullptr, &m_trace);
        // These references are dropped as soon as the load returns, so the view has to work
        // without the caller's hold on the files.
        if (mapFile)
            mapFile->Release();
        if (itemFile)
            itemFile->Release();
        return scene;
    }

    test::TempFolder m_folder;
    map::RecordingTrace m_trace;
    HMODULE m_hPackwold = nullptr;
    HMODULE m_hChartel = nullptr;
    PFN_dllLoadChartel m_load = nullptr;
    IPackwold* m_files = nullptr;
};

TEST_F(MapFiles, AGoodMapGivesItsSizeGroundAndItems)
{
    // The map text mixes CRLF ends, a blank line, a tab, double spaces and comments, while the
    // items use plain LF. The two items sit on the first and the last tile of a 300 by 200 map.
    IMapScene* scene = Load("# a map\r\nchartel-map 1\r\n\r\nsize\t300  200 # tiles\r\nground 255 0 8\r\n",
                            "chartel-items 1\nitem 0 0\nitem 299 199\n");
    ASSERT_NE(scene, nullptr);
    SChartelSceneInfo info = map::SceneInfo(scene);
    EXPECT_EQ(info.tilesWide, 300);
    EXPECT_EQ(info.tilesHigh, 200);
    // Ground 255 0 8 in 5-6-5 bits: 255 >> 3 is 31, shifted by 11 gives 0xF800, green adds 0, and
    // 8 >> 3 adds 1.
    EXPECT_EQ(info.ground, 0xF801);
    EXPECT_EQ(info.items, 2);
    // Tiles count from 0, so 299 is the last column and 300 the first one outside.
    POINT inside = {299, 199}, beyond = {300, 0};
    EXPECT_TRUE(scene->IsValidTile(&inside));
    EXPECT_FALSE(scene->IsValidTile(&beyond));
    EXPECT_TRUE(m_trace.lines.empty());

    // Drawn: the ground between the grid lines, an item's mark in its tile's middle.
    HMODULE pictrel = LoadLibraryA("Pictrel.dll");
    auto createCanvas = reinterpret_cast<PFN_CreateICanvas>(GetProcAddress(pictrel, "CreateICanvas"));
    auto createBitmap = reinterpret_cast<PFN_CreateIBitmap>(GetProcAddress(pictrel, "CreateIBitmap"));
    ICanvas* canvas = nullptr;
    IBitmap* bitmap = nullptr;
    ASSERT_TRUE(createCanvas(1, &canvas, nullptr) && createBitmap(1, &bitmap, nullptr) &&
                bitmap->Create(800, 600));
    canvas->SetBitmap(bitmap);
    scene->Draw(canvas, nullptr);
    HWND window = CreateMainWindow800(GetModuleHandleA(nullptr));
    HDC dc = GetDC(window);
    canvas->BlitToDC(dc, 0, 0, 0, 0, 800, 600);
    ReleaseDC(window, dc);
    PlatformWindowPixels pixels = PlatformReadWindowPixels(window);
    ASSERT_EQ(pixels.width, 800);
    // Pixels are stored row by row, so point (x, y) is at y * 800 + x. The view starts at map
    // point (0, 0), so window and map points agree here.
    EXPECT_EQ(pixels.pixels[static_cast<size_t>(10) * 800 + 10], 0xF801); // ground
    EXPECT_NE(pixels.pixels[static_cast<size_t>(16) * 800 + 32], 0xF801); // the mark on tile (0, 0)
    DestroyWindow(window);
    canvas->Release();
    bitmap->Release();
    FreeLibrary(pictrel);
    scene->Release();
}

TEST_F(MapFiles, WithoutAnItemFileTheMapHasNoItems)
{
    IMapScene* scene = Load("chartel-map 1\nsize 10 10\n", std::nullopt);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(map::SceneInfo(scene).items, 0);
    // 40 >> 3 is 5, 80 >> 2 is 20 and 40 >> 3 is 5, which pack to 0x2800 + 0x280 + 5.
    EXPECT_EQ(map::SceneInfo(scene).ground, 0x2A85); // the default ground (40, 80, 40)
    scene->Release();
}

struct BadFile
{
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    std::optional<std::string> map;   // none: no map file
    std::optional<std::string> items; // none: no item file
    const char* line;                 // what the map view says
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const BadFile& c, std::ostream* os)
{
    *os << c.name;
}

const char kMap[] = "chartel-map 1\nsize 10 10\n";
const BadFile kBadFiles[] = {
    {"NoMapFile", std::nullopt, std::nullopt, "Chartel: no map file"},
    {"EmptyMapFile", "", std::nullopt, "Chartel: Map\\T.map: the file does not begin with \"chartel-map 1\""},
    {"WrongHeader", "chartel-map 2\nsize 10 10\n", std::nullopt,
     "Chartel: Map\\T.map: line 1: the file does not begin with \"chartel-map 1\""},
    {"Binary", std::string("\x01\x02\xFF\xFE\x00\x80", 6), std::nullopt,
     "Chartel: Map\\T.map: line 1: the file does not begin with \"chartel-map 1\""},
    {"NoSize", "chartel-map 1\nground 1 2 3\n", std::nullopt, "Chartel: Map\\T.map: no size"},
    {"SizeZero", "chartel-map 1\nsize 0 10\n", std::nullopt,
     "Chartel: Map\\T.map: line 2: size wants two whole numbers from 1 to 4096"},
    {"SizeTooLarge", "chartel-map 1\nsize 4097 10\n", std::nullopt,
     "Chartel: Map\\T.map: line 2: size wants two whole numbers from 1 to 4096"},
    {"SizeOneNumber", "chartel-map 1\nsize 10\n", std::nullopt,
     "Chartel: Map\\T.map: line 2: size wants two whole numbers from 1 to 4096"},
    {"SizeNotANumber", "chartel-map 1\nsize 10 1x\n", std::nullopt,
     "Chartel: Map\\T.map: line 2: size wants two whole numbers from 1 to 4096"},
    {"SizeOverflows", "chartel-map 1\nsize 99999999999999999999 10\n", std::nullopt,
     "Chartel: Map\\T.map: line 2: size wants two whole numbers from 1 to 4096"},
    {"SizeTwice", "chartel-map 1\nsize 10 10\nsize 20 20\n", std::nullopt,
     "Chartel: Map\\T.map: line 3: a second size"},
    {"GroundOutOfRange", "chartel-map 1\nsize 10 10\nground 0 256 0\n", std::nullopt,
     "Chartel: Map\\T.map: line 3: ground wants three whole numbers from 0 to 255"},
    {"UnknownKey", "chartel-map 1\nsize 10 10\nwater 3\n", std::nullopt,
     "Chartel: Map\\T.map: line 3: unknown key \"water\""},
    {"ItemsWrongHeader", kMap, "item 1 1\n",
     "Chartel: Map\\T.mai: line 1: the file does not begin with \"chartel-items 1\""},
    {"ItemOutsideTheMap", kMap, "chartel-items 1\nitem 3 3\nitem 10 2\n",
     "Chartel: Map\\T.mai: line 3: item wants a tile of the map"},
    {"ItemNegative", kMap, "chartel-items 1\nitem -1 2\n",
     "Chartel: Map\\T.mai: line 2: item wants a tile of the map"},
    {"ItemUnknownKey", kMap, "chartel-items 1\nnpc 1 1\n",
     "Chartel: Map\\T.mai: line 2: unknown key \"npc\""},
};

// MapFiles is already a Test, so only the parameter interface is added; TestWithParam would bring
// in a second Test base.
class BadMapFile : public MapFiles, public ::testing::WithParamInterface<BadFile>
{
};

TEST_P(BadMapFile, GivesNoViewAndOneLineSayingWhy)
{
    const BadFile& c = GetParam();
    EXPECT_EQ(Load(c.map, c.items), nullptr);
    // Starts with the map view's line, which stays last; the file system's lines are put in front,
    // as the files are opened before the view is built.
    std::vector<map::TraceLine> expected = {{c.line, 0x7B0092}};
    if (!c.map) // the file system says so too
        expected.insert(expected.begin(), {"Packwold: can not open file : Map\\T.map", 0x7B0092});
    // Goes just before the last line, so with both files missing the order is map, items, map
    // view, the order in which Load opens them.
    if (!c.items)
        expected.insert(expected.end() - 1, {"Packwold: can not open file : Map\\T.mai", 0x7B0092});
    EXPECT_EQ(m_trace.lines, expected);
}

INSTANTIATE_TEST_SUITE_P(EachFault, BadMapFile, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });
} // namespace
