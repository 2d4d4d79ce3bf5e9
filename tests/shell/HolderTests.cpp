// Every library holder through its failure paths and its success, with the
// real stand-ins and fixture libraries copied under the library's file name.
#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "platform/include/PlatformControl.h"
#include "shell/CControllerHelper.h"
#include "include/shell/CIResMgrHelper.h"
#include "include/shell/CTimerAxisHelper.h"
#include "shell/Globals.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {
// One holder seen through the same few operations.
struct Bound
{
    // Calls the holder's own Create with the arguments fixed in its row, so the tests need not
    // know the differing signatures.
    std::function<BOOL()> create;
    std::function<void()> release;
    std::function<bool()> hasInterface;
    std::function<std::string()> error; // the E style's field
};

// Keeps one holder on the heap. The lambdas made by Adapt share it, and it is destroyed when the
// last copy of their Bound is gone.
template <class H> struct Owned
{
    std::unique_ptr<H> holder = std::make_unique<H>();
};

// Wraps a holder of any type into the common operations. The row supplies how to create and
// inspect it; the release is worked out here from the type itself.
template <class H>
Bound Adapt(std::function<BOOL(H&)> create, std::function<bool(H&)> hasInterface,
            std::function<std::string(H&)> error = nullptr)
{
    // std::function needs copyable captures, so the lambdas hold a shared pointer. All of them
    // then act on the same holder: what create binds is what hasInterface and release see.
    auto owned = std::make_shared<Owned<H>>();
    Bound b;
    b.create = [owned, create] { return create(*owned->holder); };
    b.release = [owned] {
        // Decided at compile time, so a type without Release still compiles and its release does
        // nothing.
        if constexpr (requires(H & h) { h.Release(); })
            owned->holder->Release(); // the keyword filter's holder has none
    };
    b.hasInterface = [owned, hasInterface] { return hasInterface(*owned->holder); };
    // The error reader is optional. Without one the std::function is empty and must not be called,
    // so an empty string is returned instead.
    b.error = [owned, error] { return error ? error(*owned->holder) : std::string(); };
    return b;
}

// How a holder reports a failure, as ExpectFailure checks it. D writes to the debug output, E
// fills its error field and writes no debug output, and M writes to the debug output and also
// shows one message box.
enum class Style
{
    D,
    E,
    M
};
// What a second Create on a bound holder is expected to do. Whatever the answer, the holder must
// still have its interface afterwards.
enum class Second
{
    Again,   // a second Create calls the factory again and succeeds
    Once,    // returns 1 without calling the factory
    Refused, // returns 0 (fresh module)
};

// Everything the tests need to know about one holder. The texts are compared exactly, spelling and
// punctuation included, so they must follow the holder's own strings character by character.
struct Row
{
    // Used to build the library's file name, its module name and the name of its LiveObjects
    // export, and also as the test's name. It must therefore be unique in the table and contain
    // only characters allowed in a test name.
    const char* library;
    Style style;
    const char* loadFailed;
    const char* exportMissing;
    const char* factoryFailed;
    // The text expected when the factory throws. It is null for the E style, where a fixed
    // "Unknown Error!" is expected instead.
    const char* otherFailure; // D and M
    const char* caption;      // M
    const char* otherCaption; // M
    Second second;
    // When false, the test does not ask that the interface is gone after Release, nor that the
    // library's objects are.
    bool releases; // Release calls the interface's release slot
    // Creates a new holder on each call, so no test inherits a bound one from another.
    std::function<Bound()> make;
};

// Copies the text, so the result stays valid after the holder changes or goes away. The field must
// not be null, because a std::string cannot be made from a null pointer.
std::string ErrorOf(const char* field)
{
    return field;
}

// Gives the rows the hub as the interface pointer that most of the holders' Create methods take.
IGlobal* Hub()
{
    return &g;
}

// Builds the table anew on each call without creating any holder; that happens only through make.
// The tests refer to rows by index, so each call must give the same rows in the same order.
std::vector<Row> Rows()
{
    return {
        {"Sonnary", Style::D, "Can not load Sonnary.dll", "Can not GetProcAddress('CreateSound')",
         "call fail in function : CreateSound()", "CreateSound::Create() : catch error\r\n", nullptr, nullptr,
         Second::Again, true,
         [] {
             return Adapt<CSoundHelper>([](CSoundHelper& h) { return h.Create(16, Hub()); },
                                        [](CSoundHelper& h) { return h.GetInterface() != nullptr; });
         }},
        {"Groundel", Style::D, "Can not load Groundel.dll", "Can not GetProAddress('CreateItemClassFactory')",
         "CreateItemClassFactory() catch error!", "CreateItemClassFactory() catch error\r\n", nullptr,
         nullptr, Second::Again, true,
         [] {
             return Adapt<CItemClassFactoryHelper>(
                 [](CItemClassFactoryHelper& h) { return h.Create(Hub()); },
                 [](CItemClassFactoryHelper& h) { return h.GetInterface() != nullptr; });
         }},
        {"Dextrell", Style::D, "Can not load Dextrell.dll", "Can not GetProAddress('CreateSkillManager')",
         "CreateSkillManager() catch error!", "CreateSkillManager() catch error\r\n", nullptr, nullptr,
         Second::Again, true,
         [] {
             return Adapt<CSkillHelper>([](CSkillHelper& h) { return h.Create(Hub()); },
                                        [](CSkillHelper& h) { return h.GetInterface() != nullptr; });
         }},
        {"Recharra", Style::E, "Can't load Recharra.dll", "Can't GetProcAddress('CreateRecharraSysObject')",
         "CreateRecharraSysObject() error!", nullptr, nullptr, nullptr, Second::Again, true,
         [] {
             return Adapt<CRecharraHelper>(
                 [](CRecharraHelper& h) {
                     // The two leading interfaces are null here, unlike in the hub's start-up;
                     // this test needs the holder's own handling of the library, not a working
                     // cooldown setup.
                     return h.Create(nullptr, nullptr, "data\\scp\\Recharra.res", Hub());
                 },
                 [](CRecharraHelper& h) { return h.GetInterface() != nullptr; },
                 [](CRecharraHelper& h) { return ErrorOf(h.m_szError); });
         }},
        {"Fraymark", Style::E, "Can't load Fraymark.dll", "Can't GetProcAddress('CreatePKSystem')",
         "CreatePKSystem() error!", nullptr, nullptr, nullptr, Second::Again, true,
         [] {
             return Adapt<CPKSystemHelper>([](CPKSystemHelper& h) { return h.Create(Hub()); },
                                           [](CPKSystemHelper& h) { return h.GetInterface() != nullptr; },
                                           [](CPKSystemHelper& h) { return ErrorOf(h.m_szError); });
         }},
        {"Condara", Style::E, "Can't load Condara.dll", "Can't GetProcAddress('CreateStatusSysObject')",
         "CreateStatusSysObject() error!", nullptr, nullptr, nullptr, Second::Again, true,
         [] {
             return Adapt<CStatusSysHelper>([](CStatusSysHelper& h) { return h.Create(Hub(), 0); },
                                            [](CStatusSysHelper& h) { return h.GetInterface() != nullptr; },
                                            [](CStatusSysHelper& h) { return ErrorOf(h.m_szError); });
         }},
        {"Glimmar", Style::E, "Can't load Glimmar.dll", "Can't GetProcAddress('CreateEffectFactory')",
         "CreateEffectFactory() error!", nullptr, nullptr, nullptr, Second::Again, true,
         [] {
             return Adapt<CEffectFactoryHelper>(
                 [](CEffectFactoryHelper& h) { return h.Create(Hub(), 0); },
                 [](CEffectFactoryHelper& h) { return h.GetInterface() != nullptr; },
                 [](CEffectFactoryHelper& h) { return ErrorOf(h.m_szError); });
         }},
        {"Craftlin", Style::E, "Can't load Craftlin.dll",
         "Can't GetProcAddress('CreateWorkSkillSystemObject')", "CreateWorkSkillSystemObject() error!",
         nullptr, nullptr, nullptr, Second::Again, true,
         [] {
             return Adapt<CWorkSkillSysHelper>(
                 [](CWorkSkillSysHelper& h) { return h.Create(Hub()); },
                 [](CWorkSkillSysHelper& h) { return h.GetInterface() != nullptr; },
                 [](CWorkSkillSysHelper& h) { return ErrorOf(h.m_szError); });
         }},
        {"Holdcask", Style::E, "Can't load Holdcask.dll", "Can't GetProcAddress('CreateContainerMgr')",
         "CreateContainerMgr() error!", nullptr, nullptr, nullptr, Second::Again, true,
         [] {
             return Adapt<CContainerMgrHelper>(
                 [](CContainerMgrHelper& h) { return h.Create(Hub()); },
                 [](CContainerMgrHelper& h) { return h.GetInterface() != nullptr; },
                 [](CContainerMgrHelper& h) { return ErrorOf(h.m_szError); });
         }},
        {"Bellvar", Style::E, "Can't load Bellvar.dll", "Can't GetProcAddress('CreateEventServer')",
         "CreateEventServer() error!", nullptr, nullptr, nullptr, Second::Once, true,
         [] {
             // Marked Once: a second Create must succeed without the count of live objects
             // changing.
             return Adapt<CEventServerHelper>(
                 [](CEventServerHelper& h) { return h.Create(nullptr, nullptr, "Data\\Scp\\Event.res", 1); },
                 [](CEventServerHelper& h) { return h.GetInterface() != nullptr; },
                 [](CEventServerHelper& h) { return ErrorOf(h.m_szError); });
         }},
        {"Novaleaf", Style::E, "Can't load Novaleaf.dll", "Can't GetProcAddress('CreateNovaleafManager')",
         "CreateNovaleafManager() error!", nullptr, nullptr, nullptr, Second::Again, true,
         [] {
             return Adapt<CNovaleafManagerHelper>(
                 [](CNovaleafManagerHelper& h) { return h.Create(nullptr, nullptr); },
                 [](CNovaleafManagerHelper& h) { return h.GetInterface() != nullptr; },
                 [](CNovaleafManagerHelper& h) { return ErrorOf(h.m_szError); });
         }},
        {"Sievron", Style::D, "Cann't load Sievron.dll!", "Cann't get process CreateSievron!",
         "Create Sievron error!", "Sievron unknow error!", nullptr, nullptr, Second::Refused, false,
         [] {
             // The one holder that refuses a second Create. The interface from the first call must
             // survive the refusal.
             return Adapt<CSievronHelper>([](CSievronHelper& h) { return h.Create(); },
                                          [](CSievronHelper& h) { return h.GetInterface() != nullptr; });
         }},
        {"Tonicar", Style::M, "Can not load Tonicar.dll", "Can not GetProAddress('CreateTonicar')",
         "CreateTonicar() catch error!", "CreateTonicar() catch error\r\n", "ERROR!! load Tonicar.dll failed",
         "ERROR!! load Tonicar.dll failed", Second::Again, false,
         [] {
             // Release is not expected to clear the interface here, which is why the row has false
             // for it.
             return Adapt<CTonicarHelper>([](CTonicarHelper& h) { return h.Create(Hub()); },
                                          [](CTonicarHelper& h) { return h.GetInterface() != nullptr; });
         }},
        {"Playcore", Style::M, "Can not load Playcore.dll", "Can not GetProAddress('CreatePlaycore')",
         "CreatePlaycore() catch error!", "CreatePlaycore() catch error\r\n", "ERROR!! Playcore Create()!",
         "Playcore Create Error", Second::Again, false,
         [] {
             // No interface: bound while the real library is loaded.
             return Adapt<CPlaycoreHelper>(
                 [](CPlaycoreHelper& h) { return h.Create(Hub()); },
                 [](CPlaycoreHelper& h) {
                     // Being loaded is not enough, since the failure tests put a fixture under
                     // this library's name. Asking for an export of the real library tells the two
                     // apart, and the IsLoaded check comes first so that no lookup is made without
                     // a module.
                     return h.IsLoaded() && GetProcAddress(h.m_hModule, "PlaycoreLiveObjects") != nullptr;
                 });
         }},
        {"Chirrum", Style::D, "Can not load Chirrum.dll", "Can not GetProAddress('CreateChirrum')",
         "CreateChirrum() catch error!", "CreateChirrum() catch error\r\n", nullptr, nullptr, Second::Again,
         true,
         [] {
             return Adapt<CChirrumHelper>([](CChirrumHelper& h) { return h.Create(Hub()); },
                                          [](CChirrumHelper& h) { return h.GetInterface() != nullptr; });
         }},
        {"Mingarra", Style::D, "Can not load Mingarra.dll", "Can not GetProAddress('CreateMingarra')",
         "CreateMingarra() catch error!", "CreateMingarra() catch error\r\n", nullptr, nullptr, Second::Once,
         true,
         [] {
             return Adapt<CMingarraHelper>([](CMingarraHelper& h) { return h.Create(Hub()); },
                                           [](CMingarraHelper& h) { return h.GetInterface() != nullptr; });
         }},
        {"Amicor", Style::D, "Can not load Amicor.dll", "Can not GetProAddress('CreateAmicor')",
         "CreateAmicor() catch error!", "CreateAmicor() catch error\r\n", nullptr, nullptr, Second::Once,
         true,
         [] {
             // This holder has several interfaces; the third stands for all of them here. The case
             // where some of them fail has its own test, TwoOfThreeInterfacesFail.
             return Adapt<CAmicorHelper>([](CAmicorHelper& h) { return h.Create(Hub()); },
                                         [](CAmicorHelper& h) { return h.GetInterface3() != nullptr; });
         }},
        {"Cohorra", Style::D, "Can not load Cohorra.dll", "Can not GetProAddress('CreateCohorra')",
         "CreateCohorra() catch error!", "CreateCohorra() catch error\r\n", nullptr, nullptr, Second::Once,
         true,
         [] {
             return Adapt<CCohorraHelper>([](CCohorraHelper& h) { return h.Create(Hub()); },
                                          [](CCohorraHelper& h) { return h.GetInterface() != nullptr; });
         }},
        {"Steerly", Style::D, "Can not load Steerly.dll", "Can not GetProAddress('dllCreateController')",
         "dllCreateController() catch error", "dllCreateController() catch error\r\n", nullptr, nullptr,
         Second::Again, true,
         [] {
             return Adapt<CControllerHelper>(
                 [](CControllerHelper& h) { return h.Create(Hub()); },
                 [](CControllerHelper& h) { return h.GetInterface() != nullptr; });
         }},
        {"Bartrel", Style::D, "Can not load Bartrel.dll", "Can not GetProAddress('CreateNpcBartrel')",
         "CreateNpcBartrel() catch error!", "CreateNpcBartrel() catch error\r\n", nullptr, nullptr,
         Second::Once, true,
         [] {
             return Adapt<CBartrelHelper>([](CBartrelHelper& h) { return h.Create(Hub()); },
                                          [](CBartrelHelper& h) { return h.GetInterface() != nullptr; });
         }},
        {"Kinfold", Style::D, "Load Kinfold.dll failed !", "Not Find getKinfoldInstance !",
         "getKinfoldInstance() Failed!", "getKinfoldInstance() catch error\r\n", nullptr, nullptr,
         Second::Once, true,
         [] {
             return Adapt<CKinfoldHelper>([](CKinfoldHelper& h) { return h.Create(Hub()); },
                                          [](CKinfoldHelper& h) { return h.GetInterface() != nullptr; });
         }},
        {"Ledgerim", Style::D, "Can not load Ledgerim.dll", "Can not GetProAddress('CreateLedgerim')",
         "CreateLedgerim() catch error!", "CreateLedgerim() catch error\r\n", nullptr, nullptr, Second::Once,
         true,
         [] {
             // Takes no hub, unlike most of the rows.
             return Adapt<CLedgerimHelper>([](CLedgerimHelper& h) { return h.Create(); },
                                           [](CLedgerimHelper& h) { return h.GetInterface() != nullptr; });
         }},
        {"Hoardwin", Style::D, "Can not load Hoardwin.dll", "Can not GetProcAddress('CreateResMgr')",
         "CreateResMgr() error", "CIResMgrHelper::Create() : catch error\r\n", nullptr, nullptr,
         Second::Again, true,
         [] {
             // This Create returns a pointer, which the comparison turns into the yes or no that
             // Bound expects.
             return Adapt<CIResMgrHelper>([](CIResMgrHelper& h) { return h.Create(nullptr) != nullptr; },
                                          [](CIResMgrHelper& h) { return h.GetInterface() != nullptr; });
         }},
        {"Logvane", Style::D, "Can not load Logvane.dll", "Can not GetProcAddress('CreateTraceObject')!",
         "CreateTraceObject() catch error!", "ITraceHelper::Create() : catch error!\r\n", nullptr, nullptr,
         Second::Again, true,
         [] {
             // The interface is reached through GetTrace here, not GetInterface. The file name is
             // relative, so it resolves against the temporary folder the fixture has made current.
             return Adapt<ITraceHelper>(
                 [](ITraceHelper& h) { return h.Create(nullptr, 2, nullptr, 0, "trace.txt", 0); },
                 [](ITraceHelper& h) { return h.GetTrace() != nullptr; });
         }},
    };
}

// The exports are cast to this type without any check by the compiler, so the libraries must
// declare them with the same signature.
typedef int (*CountProc)();

// How many objects of the library are alive, or -1 when it does not say.
int LiveObjects(const char* library)
{
    HMODULE module = GetModuleHandleA((std::string(library) + ".dll").c_str());
    // A library that is not loaded has no objects and counts as 0; -1 is kept for one that is
    // loaded but has no such export. The success test relies on the difference.
    if (!module)
        return 0;
    auto count =
        reinterpret_cast<CountProc>(GetProcAddress(module, (std::string(library) + "LiveObjects").c_str()));
    return count ? count() : -1;
}

// Answers -1 when the module is not loaded or is not a factory fixture. Expecting exactly 1
// therefore also requires that the module is still loaded after the failed Create.
int FixtureCalls(const char* library)
{
    HMODULE module = GetModuleHandleA((std::string(library) + ".dll").c_str());
    auto count =
        module ? reinterpret_cast<CountProc>(GetProcAddress(module, "FixtureFactoryCalls")) : nullptr;
    return count ? count() : -1;
}

// Runs each test once per row, with the row's index as the parameter. The tests share one process,
// so SetUp and TearDown have to put the platform's journals, counts and module folder back in
// order.
class Holders : public ::testing::TestWithParam<size_t>
{
  protected:
    void SetUp() override
    {
        row = Rows()[GetParam()];
        // ExpectFailure compares the journals as a whole, so a line left by an earlier test would
        // fail this one.
        PlatformClearJournals();
        PlatformResetModuleCounts();
    }
    void TearDown() override
    {
        // Assigning an empty Bound drops the last reference to the holder and so destroys it. This
        // has to happen before the filter's library is unloaded below, while the code it points to
        // is still there.
        bound = Bound();
        // The keyword filter's holder never frees its library: unload it here.
        if (std::string(row.library) == "Sievron")
            while (HMODULE module = GetModuleHandleA("Sievron.dll"))
                FreeLibrary(module);
        // Null returns to the default folder, where the real libraries are found. The success test
        // sets no folder itself and depends on this.
        PlatformSetModuleFolder(nullptr);
    }

    // A module folder holding only the given fixture under the library's name.
    void UseFixture(const char* fixture)
    {
        std::string dir = folder / fixture;
        std::filesystem::create_directories(dir);
        // For Sonnary and "FixtureModule", libFixtureModule.so is copied to libSonnary.so in a
        // subfolder named after the fixture. When no fixture is named, nothing is copied and the
        // folder stays empty, so the load must fail.
        if (fixture[0])
            std::filesystem::copy_file(test::BinDir() + "/fixtures/lib" + fixture + ".so",
                                       dir + "/lib" + row.library + ".so");
        PlatformSetModuleFolder(dir.c_str());
    }

    // The failure reported as the holder's style gives it.
    void ExpectFailure(const char* text, bool other)
    {
        // Stays empty for the E style, so such a holder must not have written any debug output.
        std::vector<std::string> debug;
        std::vector<PlatformMessageBox> boxes = PlatformMessageBoxJournal();
        if (row.style == Style::E)
        {
            // The caller's text is not looked at when the factory threw, so FactoryThrows may pass
            // null.
            EXPECT_EQ(bound.error(), other ? "Unknown Error!" : text);
        }
        else if (other)
        {
            // A caught exception is reported as a single entry whose text usually carries its own
            // line break. The expected failures instead write the text and the line break as two
            // separate entries.
            debug = {row.otherFailure};
            // This holder's exception text has no line break of its own, so the break follows as a
            // second entry.
            if (std::string(row.library) == "Sievron")
                debug.push_back("\r\n");
        }
        else
            debug = {text, "\r\n"};
        EXPECT_EQ(PlatformDebugOutputJournal(), debug);
        if (row.style == Style::M)
        {
            // Must be an ASSERT: the lines below read the first box, which would not exist if the
            // list were empty.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].owner, nullptr);
            EXPECT_EQ(boxes[0].caption, other ? row.otherCaption : row.caption);
            // After an exception only the caption and type of the box are checked, not its text.
            if (!other)
            {
                EXPECT_EQ(boxes[0].text, text);
            }
            EXPECT_EQ(boxes[0].type, other ? MB_ICONINFORMATION : MB_OK);
        }
        else
        {
            EXPECT_TRUE(boxes.empty());
        }
        // Whatever the style and the cause, a failed Create must leave no interface behind.
        EXPECT_FALSE(bound.hasInterface());
    }

    Row row;
    Bound bound;
    test::TempFolder folder;
    // Declared after the folder, so it is set up once the folder exists and is undone before the
    // folder is destroyed.
    test::ScopedCwd cwd{folder.Path()};
};

TEST_P(Holders, LibraryMissing)
{
    UseFixture("");
    bound = row.make();
    EXPECT_FALSE(bound.create());
    ExpectFailure(row.loadFailed, false);
    // A failed attempt does not count as a load.
    EXPECT_EQ(PlatformModuleLoadCount(row.library), 0);
}

// The fixture loads under the right name but lacks the factory's export, so the failure comes from
// the lookup and not from the load.
TEST_P(Holders, ExportMissing)
{
    UseFixture("FixtureModule");
    bound = row.make();
    EXPECT_FALSE(bound.create());
    ExpectFailure(row.exportMissing, false);
}

TEST_P(Holders, FactoryAnswersZero)
{
    UseFixture("FixtureFactoryZero");
    bound = row.make();
    EXPECT_FALSE(bound.create());
    ExpectFailure(row.factoryFailed, false);
    // One call means the holder reached the factory and did not try again after the zero.
    EXPECT_EQ(FixtureCalls(row.library), 1);
}

// The exception must be caught inside Create: the test expects a plain FALSE and the style's
// report for unexpected errors, not an exception passed on to the caller.
TEST_P(Holders, FactoryThrows)
{
    UseFixture("FixtureFactoryThrow");
    bound = row.make();
    EXPECT_FALSE(bound.create());
    ExpectFailure(nullptr, true);
    EXPECT_EQ(FixtureCalls(row.library), 1);
}

// Goes through a holder's normal life with the real library: create, create again, release,
// release again. Each step is checked against what the row expects.
TEST_P(Holders, SuccessCreateTwiceReleaseTwice)
{
    bound = row.make();
    ASSERT_TRUE(bound.create());
    EXPECT_TRUE(bound.hasInterface());
    EXPECT_TRUE(PlatformDebugOutputJournal().empty());
    EXPECT_TRUE(PlatformMessageBoxJournal().empty());
    // Taken between the two Create calls as the value to compare with. It is -1 for a library that
    // does not tell its count.
    int live = LiveObjects(row.library);

    BOOL again = bound.create();
    switch (row.second)
    {
    case Second::Once:
        EXPECT_TRUE(again);
        EXPECT_EQ(LiveObjects(row.library), live); // the factory did not run
        break;
    case Second::Refused:
        EXPECT_FALSE(again);
        break;
    // The live count is not compared here, because the factory runs again and may change it.
    case Second::Again:
        EXPECT_TRUE(again);
        break;
    }
    EXPECT_TRUE(bound.hasInterface());

    bound.release();
    // Fails only if the row promises a release and the interface is still there.
    EXPECT_FALSE(bound.hasInterface() && row.releases);
    // A count of 0 or -1 after the first Create gives nothing to observe, so the check is left out
    // then.
    if (row.releases && live > 0)
    {
        EXPECT_EQ(LiveObjects(row.library), 0) << "the release slot did not run";
    }
    // Recorded after the first release. The second must add nothing to it, whether the holder
    // frees its library or keeps it loaded.
    int frees = PlatformModuleFreeCount(row.library);
    bound.release();
    EXPECT_EQ(PlatformModuleFreeCount(row.library), frees);
}

// The range excludes its end, so the indexes run from 0 to the last row. A row added to the table
// is tested without any change here.
INSTANTIATE_TEST_SUITE_P(EveryHolder, Holders, ::testing::Range<size_t>(0, Rows().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return Rows()[info.param].library;
                         });

// The fixture takes the place of the Amicor library. Having only some of its interfaces must count
// as a failure of the whole Create, with the third one left null.
TEST(FriendsHolder, TwoOfThreeInterfacesFail)
{
    test::TempFolder folder;
    std::filesystem::copy_file(test::BinDir() + "/fixtures/libFixtureFriendsTwo.so", folder / "libAmicor.so");
    PlatformSetModuleFolder(folder.Path().c_str());
    {
        CAmicorHelper holder;
        EXPECT_FALSE(holder.Create(&g));
        EXPECT_EQ(holder.GetInterface3(), nullptr);
    }
    PlatformSetModuleFolder(nullptr);
}

// This holder has its own test because it reports differently: the box shows the system's text for
// the load error, and success also fills a global that GetTimerAxisAux reads.
TEST(TimerAxisHolder, FailureShowsTheSystemTextAndSuccessBindsTheAxis)
{
    test::TempFolder folder;
    // The folder is empty, so the load of the timer library fails.
    PlatformSetModuleFolder(folder.Path().c_str());
    PlatformClearJournals();
    {
        CTimerAxisHelper holder;
        EXPECT_FALSE(holder.Create());
        EXPECT_EQ(PlatformDebugOutputJournal(),
                  (std::vector<std::string>{"Create timer axis catch error\r\n"}));
        auto boxes = PlatformMessageBoxJournal();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "ERROR!! load Tickrow.dll failed");
        // This is the system's message for a module that was not found, including the line break
        // such messages end with.
        EXPECT_EQ(boxes[0].text, "The specified module could not be found.\r\n");
        EXPECT_EQ(boxes[0].type, MB_ICONINFORMATION);
        // The global must stay null after the failure; the second half expects it to be set once
        // Create succeeds.
        EXPECT_EQ(GetTimerAxisAux(), nullptr);
    }
    PlatformSetModuleFolder(nullptr);
    CTimerAxisHelper holder;
    ASSERT_TRUE(holder.Create());
    EXPECT_NE(GetTimerAxisAux(), nullptr);
    holder.Release();
    EXPECT_EQ(holder.GetInterface(), nullptr);
}

// Without a controller the forwarders answer -1 instead of calling through a null pointer. With
// one bound they pass on its answer, here 1, so the caller can tell the two apart.
TEST(ControllerForwarders, AnswerMinusOneWithoutAController)
{
    CControllerHelper holder;
    EXPECT_EQ(holder.OnLButtonUp(0, 0), -1);
    EXPECT_EQ(holder.OnKeyDown(0, 0), -1);
    EXPECT_EQ(holder.OnCommand(1016, 0, 0), -1);
    ASSERT_TRUE(holder.Create(&g));
    EXPECT_EQ(holder.OnLButtonUp(0, 0), 1); // the stand-in declines
    EXPECT_EQ(holder.OnCommand(1016, 0, 0), 1);
}

// Covers three situations in turn: the real canvas library, one that lacks the exports, and none
// at all. The holder has no separate Create to call; each request reports its own failure.
TEST(CanvasHolder, MissingExportAndCanvases)
{
    {
        CCanvasHelper holder;
        ICanvas* canvas = nullptr;
        ASSERT_TRUE(holder.CreateICanvas(&canvas, nullptr));
        EXPECT_NE(canvas, nullptr);
        IBitmap* bitmap = nullptr;
        ASSERT_TRUE(holder.CreateIBitmap(&bitmap, nullptr));
        EXPECT_NE(bitmap, nullptr);
        // Both objects are released while the holder is still in scope, the later one first.
        bitmap->Release();
        canvas->Release();
    }

    test::TempFolder folder;
    std::filesystem::copy_file(test::BinDir() + "/fixtures/libFixtureModule.so", folder / "libPictrel.so");
    PlatformSetModuleFolder(folder.Path().c_str());
    PlatformClearJournals();
    {
        CCanvasHelper other;
        ICanvas* none = nullptr;
        EXPECT_FALSE(other.CreateICanvas(&none, nullptr));
        EXPECT_EQ(PlatformDebugOutputJournal(), (std::vector<std::string>{"Can not Get CreateICanvas!"}));
        // Cleared between the two requests, so the second comparison sees just the line about the
        // bitmap export.
        PlatformClearJournals();
        IBitmap* noBitmap = nullptr;
        EXPECT_FALSE(other.CreateIBitmap(&noBitmap, nullptr));
        EXPECT_EQ(noBitmap, nullptr);
        EXPECT_EQ(PlatformDebugOutputJournal(), (std::vector<std::string>{"Can not Get CreateIBitmap!"}));
    }
    // No canvas library at all.
    test::TempFolder empty;
    PlatformSetModuleFolder(empty.Path().c_str());
    // Clears the lines of the previous part before the next holder exists, so anything it writes
    // from its constructor on is in the list compared below.
    PlatformClearJournals();
    {
        CCanvasHelper missing;
        IBitmap* noBitmap = nullptr;
        EXPECT_FALSE(missing.CreateIBitmap(&noBitmap, nullptr));
        EXPECT_EQ(PlatformDebugOutputJournal(), (std::vector<std::string>{"Can not load Pictrel.dll"}));
    }
    // Goes back to the default folder, since the temporary ones are removed when the test ends and
    // later tests in this process would otherwise look there.
    PlatformSetModuleFolder(nullptr);
}
} // namespace
