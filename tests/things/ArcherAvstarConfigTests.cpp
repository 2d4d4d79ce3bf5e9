// The archer costume rule: its file, its reading, and what it lets an archer
// wear; the export fails without it.
#include "include/things/IEquipment.h"
#include "include/things/ThingTypes.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "tests/common/TestSupport.h"
#include "tests/things/ContextBytes.h"
#include "tests/things/GoodsTestWorld.h"
#include "things/ArcherAvstarConfig.h"

#include <gtest/gtest.h>

using namespace things_test;

namespace {
// The path is relative, so the real loader finds the file only while the working folder is the
// test's own. The fake loader uses the same text as its map key, so the spelling must match to the
// backslash.
const char* const kFile = "Data\\Scp\\ArcherAvstarConfig.cse";

// The real script loader, over a file in a fresh working folder.
class RealLoader
{
  public:
    // Members are initialised before this body runs, so the working folder is already switched
    // when the loader is created. If the export is not found, loader stays null, which the first
    // test asserts against.
    RealLoader()
    {
        m_Module = LoadLibraryA("Novaleaf.dll");
        auto create =
            reinterpret_cast<PFN_CreateNovaleafManager>(GetProcAddress(m_Module, "CreateNovaleafManager"));
        if (create)
            create(&loader, nullptr, &trace);
    }
    ~RealLoader()
    {
        // Release comes before FreeLibrary because the loader's code lives in the DLL. The members
        // outlive this body, so trace is still there during the release.
        if (loader)
            loader->Release();
        if (m_Module)
            FreeLibrary(m_Module);
    }
    void Write(const std::string& content)
    {
        test::WriteFile(folder / "Data/Scp/ArcherAvstarConfig.cse", content);
    }

    RecordingTrace trace;
    IScriptLoader* loader = nullptr;
    // Must stay above cwd, which is built from its path. Destruction runs in reverse, so cwd ends
    // before the folder does.
    test::TempFolder folder;
    test::ScopedCwd cwd{folder.Path()};

  private:
    HMODULE m_Module = nullptr;
};
} // namespace

TEST(ArcherAvstarConfig, TheFileListsColumnZeroOfEveryRowHeaderIncluded)
{
    RealLoader real;
    ASSERT_NE(real.loader, nullptr);
    // A header word reads as 0, "12abc" as 12; duplicates collapse; other
    // columns are not read.
    real.Write("编号\t名称\r\n3001\t天衣\r\n12abc\t7\r\n3001\r\n\r\n-4\t99\r\n");
    TestHub hub;
    // Set before the library is built, because the build itself loads the costume file.
    hub.m_pScriptManager = real.loader;
    InProcessLibrary library(hub);
    ASSERT_TRUE(library.built);
    // Column zero gives 0 from the header, 3001 twice, 12 and -4; 7 and 99 stand only in the
    // second column, so they must be refused.
    for (int id : {0, 12, 3001, -4})
        EXPECT_TRUE(g_ArcherAvstarConfig.CanArcherWear(id)) << id;
    for (int id : {7, 99, 3002, 1})
        EXPECT_FALSE(g_ArcherAvstarConfig.CanArcherWear(id)) << id;
    EXPECT_TRUE(real.trace.lines.empty());

    // A reload replaces the set; a null table leaves it as it is.
    real.Write("5005\n");
    // The config is a global, so this load works on the set left by the build: 5005 comes in and
    // 3001 goes out.
    ASSERT_TRUE(real.loader->LoadScript(kFile, &g_ArcherAvstarConfig));
    EXPECT_TRUE(g_ArcherAvstarConfig.CanArcherWear(5005));
    EXPECT_FALSE(g_ArcherAvstarConfig.CanArcherWear(3001));
    EXPECT_FALSE(g_ArcherAvstarConfig.OnScriptLoaded(nullptr, nullptr, kFile));
    EXPECT_FALSE(g_ArcherAvstarConfig.OnScriptReloaded(nullptr, nullptr, kFile));
    EXPECT_TRUE(g_ArcherAvstarConfig.CanArcherWear(5005));

    // An empty file: no costume for an archer.
    real.Write("");
    // Loading an empty file still succeeds. Even 0 is refused now, since there is no header row to
    // yield it.
    ASSERT_TRUE(real.loader->LoadScript(kFile, &g_ArcherAvstarConfig));
    EXPECT_FALSE(g_ArcherAvstarConfig.CanArcherWear(5005));
    EXPECT_FALSE(g_ArcherAvstarConfig.CanArcherWear(0));
}

TEST(ArcherAvstarConfig, WithoutTheFileOrALoaderTheExportFails)
{
    {
        RealLoader real; // the working folder has no Data folder
        TestHub hub;
        hub.m_pScriptManager = real.loader;
        InProcessLibrary library(hub);
        EXPECT_FALSE(library.built);
        std::vector<std::string> lines = hub.trace.Texts();
        // Stops the test before size() - 2 could wrap around on a short, unsigned count.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], "加载Data\\Scp\\ArcherAvstarConfig.cse脚本不成功！");
        EXPECT_EQ(lines.back(), "Failed ArcherAvstarConfig!");
        EXPECT_EQ(real.trace.lines.size(), 1u); // the loader says why
    }
    {
        TestHub hub;
        hub.m_pScriptManager = nullptr;
        InProcessLibrary library(hub);
        EXPECT_FALSE(library.built);
        std::vector<std::string> lines = hub.trace.Texts();
        ASSERT_GE(lines.size(), 2u);
        // With no loader the config adds no line of its own, so the line before the failure is the
        // one from the preceding build step.
        EXPECT_EQ(lines[lines.size() - 2], "Finish build thing action CSC manager!");
        EXPECT_EQ(lines.back(), "Failed ArcherAvstarConfig!");
    }
    {
        // The hub's loader hands the file as given.
        TestHub hub;
        hub.scripts.files[kFile] = {"3001\tx", "3003"};
        InProcessLibrary library(hub);
        EXPECT_TRUE(library.built);
        // One entry means the build asked the loader for this script alone, and once.
        EXPECT_EQ(hub.scripts.asked, std::vector<std::string>{kFile});
        EXPECT_TRUE(g_ArcherAvstarConfig.CanArcherWear(3003));
    }
}

TEST(ArcherAvstarConfig, AnArcherWearsOnlyTheListedCostumes)
{
    const DWORD kCostume = 3001;
    struct Case
    {
        int profession;
        bool listed;
        // Only profession 5 depends on the list; profession 1 may wear the costume either way.
        BOOL result;
    } cases[] = {{5, true, TRUE}, {5, false, FALSE}, {1, false, TRUE}, {1, true, TRUE}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.profession << (c.listed ? " listed" : " not listed"));
        GoodsWorld world;
        // The item's id is kCostume + 1, that is 3002, so the listed case names 3002 and the other
        // holds only 1.
        world.hub.scripts.files[kFile] = {c.listed ? "3002" : "1", "1"};
        // Without this load the global set could still hold 3002 from the case before.
        ASSERT_TRUE(g_ArcherAvstarConfig.Load());
        // Made as plain equipment, judged by the costume record of its id.
        world.config.AddGoods(kCostume + 1, "天衣", 1, 0);
        std::vector<unsigned char> context = ContextBytes()
                                                 .Head(kCostume + 1, 1, GOODS_FLAG_EQUIPPABLE, 0, 0)
                                                 .Equipment(30, 50, {}, 0, 0, "", 0, 0, 2, 6)
                                                 .bytes;
        auto* item = dynamic_cast<IEquipment*>(world.Create(true, context));
        ASSERT_NE(item, nullptr);
        // The record is held by reference, so the places set below reach the config that CanEquip
        // consults. They are 5 to match the place passed to it.
        SEQUIPMENT_CONFIG& record = world.config.AddGoods(kCostume + 1, "天衣", 1, 16);
        record.nPlace[0] = record.nPlace[1] = record.nPlace[2] = 5;

        TestTarget target(THINGCLASS_ACTOR);
        target.props[THINGPROP_OCCUPATION] = c.profession;
        target.props[THINGPROP_SEX] = 1;
        EXPECT_EQ(item->CanEquip(&target, 5), c.result);
        if (c.result)
            EXPECT_TRUE(target.tips.empty());
        else
            EXPECT_EQ(target.tips, std::vector<std::string>{"该天衣当前职业暂时无法穿戴，天衣装备失败！"});
        item->Release();
    }
}
