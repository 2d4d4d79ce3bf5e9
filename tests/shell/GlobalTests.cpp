// The hub's start-up and shutdown with the real libraries, one child process
// per case: the hub and the holders are the program's own static objects.
#include "outside/Panelry/Panelry.h"
#include "platform/include/PlatformControl.h"
#include "shell/Globals.h"
#include "tests/common/TestSupport.h"
#include "tests/fixtures/HubView.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
namespace fs = std::filesystem;

// A module folder with every library of the program but the one left out.
std::string ModuleFolderWithout(const test::TempFolder& root, const std::string& missing)
{
    std::string folder = root / "bin";
    fs::create_directories(folder);
    // The iterator does not descend into subfolders, so the fixtures folder below is not linked.
    // With "Tickrow" missing, libTickrow.so is skipped and every other .so gets a link, which
    // makes a load of Tickrow fail while the rest still succeed.
    for (const auto& entry : fs::directory_iterator(test::BinDir()))
        if (entry.path().extension() == ".so" && entry.path().filename() != "lib" + missing + ".so")
            fs::create_symlink(entry.path(), folder + "/" + entry.path().filename().string());
    return folder;
}

// Starts the hub in the current directory, so the caller must have switched to its copy of the
// sample tree first. Only the first font comes from the caller: passing null there tests the font
// check, while the second font is still created here.
BOOL CreateHub(ITTFont* font1)
{
    char workDir[MAX_PATH];
    GetCurrentDirectoryA(sizeof workDir, workDir);
    ITTFont* font2 = XFontCreate::GetInstance()->CreateFontA("宋体", 12, 0, 0, 0, 1, 1024);
    return g.Create(nullptr, workDir, nullptr, nullptr, font1, font2, nullptr);
}

ITTFont* Font()
{
    return XFontCreate::GetInstance()->CreateFontA("宋体", 12, 0, 0, 0, 0, 1024);
}

// One way to make the start-up fail. Each row sets exactly one cause: a missing library, a missing
// file or a null font.
struct StepCase
{
    // Besides naming the test, this is compared with "timer", "fonts" and "scripts" in the checks
    // below, so renaming one of those rows changes what is checked.
    const char* name;
    const char* missingLibrary; // or null
    const char* missingFile;    // or null: a file of the load that is gone
    bool nullFont;
    // A text here must match the last message box exactly. The one row with null is the font step,
    // which must show no box at all.
    const char* box; // the step's box, or null
};

// In the order of the start-up.
const StepCase kSteps[] = {
    {"timer", "Tickrow", nullptr, false, "Create Axis Failed!"},
    {"resmgr", "Hoardwin", nullptr, false, "Create resmgr Failed!"},
    {"script", "Novaleaf", nullptr, false, "Create script Update Failed!"},
    {"fonts", nullptr, nullptr, true, nullptr},
    {"events", "Bellvar", nullptr, false, "Create Event Server Failed!"},
    {"skills", "Dextrell", nullptr, false, "Create skill module Failed!"},
    {"scripts", nullptr, "Data/Scp/monster.cse", false, "load all script failed!"},
    {"items", "Groundel", nullptr, false, "Create item factory Failed!"},
    {"things", "Entrava", nullptr, false, "Create thing factory Failed!"},
    {"cooldowns", "Recharra", nullptr, false, "Create Cold Timer system Failed!"},
    {"pk", "Fraymark", nullptr, false, "Create pk system Failed!"},
    {"status", "Condara", nullptr, false, "Create state system Failed!"},
    {"effects", "Glimmar", nullptr, false, "Create effect factory Failed!"},
    {"medicine", "Tonicar", nullptr, false, "Create medicine client Failed!"},
    {"workskill", "Craftlin", nullptr, false, "Create work skill system Failed!"},
    {"filter", "Sievron", nullptr, false, "Create keyword filter Failed!"},
};

// The libraries bound by the start-up, in its order.
const char* const kLibraries[] = {"Tickrow",  "Hoardwin", "Novaleaf", "Bellvar",  "Dextrell",
                                  "Groundel", "Entrava",  "Recharra", "Sonnary",  "Fraymark",
                                  "Condara",  "Glimmar",  "Tonicar",  "Craftlin", "Sievron"};

// The first library asked for after the failing one, or null.
const char* LaterLibraryLoaded(const StepCase& step)
{
    // The libraries after the failing one must not have been asked for.
    bool after = false;
    // For the "pk" row the flag turns on at Fraymark, so Condara, Glimmar, Tonicar, Craftlin and
    // Sievron must all have a load count of zero. Sonnary stands in this list although it has no
    // row of its own.
    for (const char* library : kLibraries)
    {
        // This test comes before the flag is set, so the failing library itself is not judged,
        // only those behind it.
        if (after && PlatformModuleLoadCount(library) > 0)
            return library;
        if (step.missingLibrary && std::string(library) == step.missingLibrary)
            after = true;
        // The font step names no library. It fails after Novaleaf is bound, so Bellvar is the
        // first one that must stay untouched.
        if (std::string(step.name) == "fonts" && std::string(library) == "Novaleaf")
            after = true;
        // The missing script file stops the start-up after Dextrell, which makes Groundel the
        // first library that must not be loaded.
        if (std::string(step.name) == "scripts" && std::string(library) == "Dextrell")
            after = true;
    }
    return nullptr;
}

class HubStep : public ::testing::TestWithParam<StepCase>
{
};

// Runs the start-up with one thing taken away and checks the result, the reported box, that
// nothing later was loaded and that nothing earlier was let go. The child process keeps the
// half-started static hub away from the other tests.
TEST_P(HubStep, FailsThereWithItsBoxAndGoesNoFurther)
{
    const StepCase& step = GetParam();
    test::TempFolder root;
    // The step works on a copy because a row may delete a file from it.
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    if (step.missingFile)
        fs::remove(root / ("work/" + std::string(step.missingFile)));
    std::string modules = ModuleFolderWithout(root, step.missingLibrary ? step.missingLibrary : "");
    // The result is 0 when all checks in the child hold. Any other value goes into the failure
    // message below.
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root / "work");
        // What earlier tests of this process left loaded must come from the folder again.
        for (const char* library : kLibraries)
            while (HMODULE module = GetModuleHandleA((std::string(library) + ".dll").c_str()))
                FreeLibrary(module);
        // The folder must be set after the old modules are unloaded and before the hub is created,
        // or a library meant to be missing could still be found.
        PlatformSetModuleFolder(modules.c_str());
        PlatformClearJournals();
        // Resetting after the unloading above leaves just the loads of this start-up for
        // LaterLibraryLoaded to count.
        PlatformResetModuleCounts();
        ASSERT_FALSE(CreateHub(step.nullFont ? nullptr : Font()));
        auto boxes = PlatformMessageBoxJournal();
        // The empty check stands first so that back() is never called on an empty list.
        ASSERT_FALSE(step.box &&
                     (boxes.empty() || boxes.back().text != step.box || boxes.back().caption != "" ||
                      boxes.back().type != MB_OK || boxes.back().owner != nullptr));
        ASSERT_FALSE(step.nullFont && !boxes.empty());
        // Equal to null means no later library was loaded. Otherwise the failure prints the name
        // of the offending one.
        ASSERT_STREQ(LaterLibraryLoaded(step), nullptr);
        // Nothing bound before the failure was released.
        ASSERT_FALSE(std::string(step.name) != "timer" && !g.m_TimerAxisHelper.GetInterface());
        // The world must still be absent in every row, even when the last step, the filter, is the
        // one that fails.
        ASSERT_FALSE(g.m_pWorld);
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << step.name;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, HubStep, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// Sound is the one library of the list whose absence does not stop the start-up: it leaves a debug
// line and a null sound system.
TEST(Hub, WithoutSoundTheStartUpGoesOn)
{
    test::TempFolder root;
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    std::string modules = ModuleFolderWithout(root, "Sonnary");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root / "work");
        PlatformSetModuleFolder(modules.c_str());
        PlatformClearJournals();
        ASSERT_TRUE(CreateHub(Font()));
        ASSERT_FALSE(g.GetSoundSystem());
        // The filter library is the last in the list, so having a word filter shows that the
        // start-up ran past the sound step to its end.
        ASSERT_TRUE(g.GetWordFilter());
        auto debug = PlatformDebugOutputJournal();
        ASSERT_NE(std::find(debug.begin(), debug.end(), "Create sound system Failed!"), debug.end());
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

typedef int (*CountProc)();

// GetModuleHandleA does not load anything, so asking cannot change what is loaded. The answer is 0
// for a library that is not loaded or has no such export, as well as for one with no objects left.
int LiveObjects(const char* library)
{
    HMODULE module = GetModuleHandleA((std::string(library) + ".dll").c_str());
    auto count = module ? reinterpret_cast<CountProc>(
                              GetProcAddress(module, (std::string(library) + "LiveObjects").c_str()))
                        : nullptr;
    return count ? count() : 0;
}

// Fills the hub, releases it and compares the journal of freed modules as a whole, so a missing,
// extra or reordered entry fails.
TEST(Hub, ReleaseEmptiesTheHoldersInItsOrder)
{
    test::TempFolder root;
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root / "work");
        ASSERT_TRUE(CreateHub(Font()));
        // These members must be filled beforehand, or finding them empty after Release would prove
        // nothing.
        ASSERT_TRUE(g.m_pWorld);
        ASSERT_TRUE(g.m_pConfigManager);
        ASSERT_TRUE(g.GetCooldownSystem());
        ASSERT_TRUE(g.GetWordFilter());
        // Drops the entries of the start-up, so the journal compared below starts with the first
        // module that Release frees.
        PlatformResetModuleCounts();
        g.Release();
        std::vector<std::string> expected = {"free tonicar",  "free fraymark", "free sonnary", "free entrava",
                                             "free groundel", "free novaleaf", "free hoardwin"};
        ASSERT_EQ(PlatformModuleJournal(), expected);
        ASSERT_FALSE(g.GetCooldownSystem());
        ASSERT_FALSE(g.GetPKSystem());
        ASSERT_FALSE(g.GetStatusSystem());
        ASSERT_FALSE(g.GetEffectFactory());
        ASSERT_FALSE(g.GetWorkSkillSystem());
        ASSERT_FALSE(g.GetSoundSystem());
        ASSERT_FALSE(g.GetMedicineSystem());
        ASSERT_FALSE(g.m_pThingFactory);
        ASSERT_FALSE(g.m_pScriptManager);
        ASSERT_FALSE(g.m_pSkillManager);
        ASSERT_FALSE(g.m_TimerAxisHelper.GetInterface());
        ASSERT_FALSE(g.m_ResMgrHelper.GetInterface());
        // The libraries kept loaded until exit had their objects released.
        for (const char* library : {"Recharra", "Condara", "Glimmar", "Craftlin", "Dextrell"})
            ASSERT_EQ(LiveObjects(library), 0);
        // A second Release must find nothing left to free, so the journal stays as it was.
        g.Release();
        ASSERT_EQ(PlatformModuleJournal(), expected);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// Hands the hub's address to a separately built library, which copies the members it sees into a
// view. A difference in member layout between the two sides shows up as a mismatch.
TEST(Hub, ALibraryReadsBackWhatTheProgramSet)
{
    test::TempFolder root;
    test::CopyTree(test::SourceDir() + "/sample", root / "work");
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root / "work");
        ASSERT_TRUE(CreateHub(Font()));
        ITraceHelper* traceHolder = &g.m_TraceHelper;
        // These made-up addresses are compared and must never be dereferenced. Each differs from
        // the others, so two swapped members cannot pass unnoticed.
        traceHolder->Attach(reinterpret_cast<ITrace*>(0x7001));
        g.m_pHero = reinterpret_cast<IActor*>(0x7002);
        g.m_pNetLink = reinterpret_cast<INetLink*>(0x7003);
        g.m_pMapScene = reinterpret_cast<IMapScene*>(0x7004);
        g.m_pWindowManager = reinterpret_cast<IWindowManager*>(0x7005);
        g.m_dwBaseTick = 0x12345678;
        // Switched only after the hub has loaded its own libraries, which are looked up in the
        // folder set before.
        PlatformSetModuleFolder((test::BinDir() + "/fixtures").c_str());
        HMODULE reader = LoadLibraryA("FixtureHubReader.dll");
        auto read =
            reader ? reinterpret_cast<PFN_FixtureReadHub>(GetProcAddress(reader, "FixtureReadHub")) : nullptr;
        ASSERT_TRUE(read);
        // Starting from zero means a field the reader leaves out stays null and fails the check in
        // the loop.
        HubView view = {};
        read(&g, &view);
        void* expected[] = {g.m_pMapScene,
                            g.m_pNetLink,
                            g.m_pWorld,
                            g.m_TraceHelper.GetTrace(),
                            g.m_ResMgrHelper.GetInterface(),
                            g.m_pScriptManager,
                            g.m_TimerAxisHelper.GetInterface(),
                            g.m_pItemClassFactory,
                            g.m_pHero,
                            g.m_pWindowManager,
                            g.m_pFont2,
                            g.m_pConfigManager};
        // Entry for entry the same order as the array above; a new member has to be added to both
        // at the same position.
        void* seen[] = {view.mapScene, view.netLink,       view.world,     view.trace,
                        view.resMgr,   view.scriptManager, view.timerAxis, view.itemClassFactory,
                        view.hero,     view.windowManager, view.font2,     view.configManager};
        for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i)
        {
            ASSERT_EQ(expected[i], seen[i]) << "member " << i;
            // Without this check two nulls would count as a match.
            ASSERT_TRUE(seen[i]) << "member " << i;
        }
        ASSERT_EQ(view.baseTick, 0x12345678);
        ASSERT_EQ(view.eventServer, g.m_pEventServer);
        ASSERT_TRUE(view.eventServer);
        ASSERT_EQ(view.skillManager, g.m_pSkillManager);
        void* slots[] = {g.GetCooldownSystem(), g.GetContainerManager(), g.GetPKSystem(),
                         g.GetStatusSystem(),   g.GetEffectFactory(),    g.GetWorkSkillSystem(),
                         g.GetWordFilter(),     g.GetClanSystem(),       g.GetFriendSystem3()};
        // The bound must equal the number of entries in slots. Only equality is asked here, so an
        // entry may be null on both sides.
        for (size_t i = 0; i < 9; ++i)
            ASSERT_EQ(view.slots[i], slots[i]) << "slot " << i;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(Hub, SharedValuesAndClientType)
{
    // The setter answers 1, not the value stored; the value is read back separately.
    EXPECT_EQ(g.SetSharedValue1(5), 1);
    EXPECT_EQ(g.GetSharedValue1(), 5);
    g.SetSharedValue2(-9);
    EXPECT_EQ(g.GetSharedValue2(), -9);
    // Calls through the interface base, so the answer must come from the same field the program
    // reads directly.
    EXPECT_EQ(static_cast<IGlobal&>(g).GetClientType(), g.m_nClientType);
}
} // namespace
