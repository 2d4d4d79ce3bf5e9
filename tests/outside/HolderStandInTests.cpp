// The stand-ins the library holders bind, loaded by file name and called
// through their factories, and the fixture libraries of the failure paths.
#include "outside/Amicor/IFriendSystem.h"
#include "outside/Bartrel/INpcTradeSystem.h"
#include "outside/Chirrum/IChatService.h"
#include "outside/Cohorra/ITeamModule.h"
#include "outside/Condara/IStatusSystem.h"
#include "outside/Craftlin/IWorkSkillSystem.h"
#include "outside/Dextrell/ISkillManager.h"
#include "outside/Fraymark/IPKSystem.h"
#include "outside/Glimmar/IEffectFactory.h"
#include "outside/Chartel/ChartelTestHooks.h"
#include "outside/Chartel/IMapScene.h"
#include "outside/Groundel/GroundelTestHooks.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Groundel/IMapItemView.h"
#include "outside/Hoardwin/IResMgr.h"
#include "outside/Holdcask/IContainerManager.h"
#include "outside/Kinfold/IClanSystem.h"
#include "outside/Ledgerim/IAccountSystem.h"
#include "outside/Mingarra/IInteractSystem.h"
#include "outside/Packwold/IPackwold.h"
#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "outside/Playcore/Playcore.h"
#include "outside/Recharra/ICooldownSystem.h"
#include "outside/Sievron/IWordFilter.h"
#include "outside/Sonnary/ISoundSystem.h"
#include "outside/Tonicar/IMedicineSystem.h"
#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"
#include "tests/fixtures/FixtureFactories.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {
// Signature Library::Count assumes for the counting exports, such as SonnaryLiveObjects or
// FixtureFactoryCalls: no arguments and an int result.
typedef int (*CountProc)();

// Gives the untyped address from GetProcAddress its real signature. Nothing checks the match, so
// Proc must be the type the library was built with. A null address stays null, which
// Library::Count relies on to notice a missing export.
template <typename Proc> Proc As(FARPROC proc)
{
    return reinterpret_cast<Proc>(proc);
}

// Calls the operation at this place of the object's table, as a holder
// compiled against the slot number would.
void CallSlot(void* object, int slot)
{
    // An object with virtual operations begins with a pointer to its table, so reading the
    // object's first word gives the table, and the slot number indexes it from 0. Slot 6 is
    // therefore the seventh operation. The cast fits operations that take nothing but the object
    // itself.
    typedef void (*SlotProc)(void*);
    SlotProc* table = *static_cast<SlotProc**>(object);
    table[slot](object);
}

// Outcome of one factory call. The number of objects is also the number of live objects the
// library should report afterwards, so a factory without an output argument must leave the list
// empty.
struct Made
{
    BOOL result = 0;
    std::vector<void*> objects; // what the factory wrote, in argument order
};

// What a factory made that writes one object through its last pointer
// argument: call passes the pointer on and returns the factory's result.
template <class Object, class Call> Made One(Call call)
{
    // Starts as null so that a factory that refuses and writes nothing shows up as a null object,
    // which is what the refusal check compares with.
    Object* o = nullptr;
    BOOL r = call(&o);
    // Converting the interface pointer to void* keeps its address, so CallSlot later finds the
    // same table that the interface pointer leads to.
    return Made{r, {o}};
}

// One row of the factory table: what to load, what to call and how to undo it. The lambdas in
// create capture nothing, which lets them be stored as plain function pointers; the factory
// address and the version therefore come in as arguments.
struct StandInCase
{
    // Serves three purposes: the file name without its extension, the prefix of the LiveObjects
    // export and the first half of the test's name.
    const char* library;
    const char* exportName;
    DWORD version;   // 0: the factory takes none
    // 0 is a real slot, the first in the table, so "nothing to release" has to be negative. In
    // version, by contrast, 0 is the value that means none.
    int releaseSlot; // -1: the client releases nothing
    // Each factory orders its arguments differently, so each row makes its own typed call and
    // hides it behind this common signature.
    Made (*create)(FARPROC factory, DWORD version);
};

// Each row becomes a test of its own. To add a library, give the version its factory accepts,
// since the next higher one must be refused, and the slot that frees what it hands out. A library
// with two factories has two rows, as Pictrel does.
const StandInCase kStandIns[] = {
    {"Hoardwin", "CreateResMgr", 5, 6,
     [](FARPROC f, DWORD v) {
         return One<IResMgr>([&](auto o) { return As<PFN_CreateResMgr>(f)(v, nullptr, o); });
     }},
    {"Groundel", "CreateItemClassFactory", 3, 2,
     [](FARPROC f, DWORD v) {
         // The output pointer comes before the trailing null here, whereas CreateResMgr above
         // takes it last. Swapping the two would leave the object pointer null.
         return One<IItemClassFactory>(
             [&](auto o) { return As<PFN_CreateItemClassFactory>(f)(v, o, nullptr); });
     }},
    {"Dextrell", "CreateSkillManager", 1, 11,
     [](FARPROC f, DWORD v) {
         return One<ISkillManager>([&](auto o) { return As<PFN_CreateSkillManager>(f)(v, o, nullptr); });
     }},
    {"Recharra", "CreateRecharraSysObject", 0, 0,
     [](FARPROC f, DWORD) {
         return One<ICooldownSystem>([&](auto o) {
             return As<PFN_CreateRecharraSysObject>(f)(o, nullptr, nullptr, "data\\scp\\Recharra.res",
                                                       nullptr);
         });
     }},
    {"Sonnary", "CreateSound", 0, 5,
     [](FARPROC f, DWORD) {
         return One<ISoundSystem>([&](auto o) { return As<PFN_CreateSound>(f)(nullptr, o, 16); });
     }},
    {"Fraymark", "CreatePKSystem", 0, 0,
     [](FARPROC f, DWORD) {
         return One<IPKSystem>([&](auto o) { return As<PFN_CreatePKSystem>(f)(o, nullptr); });
     }},
    {"Condara", "CreateStatusSysObject", 0, 0,
     [](FARPROC f, DWORD) {
         return One<IStatusSystem>([&](auto o) { return As<PFN_CreateStatusSysObject>(f)(o, nullptr, 0); });
     }},
    {"Glimmar", "CreateEffectFactory", 0, 0,
     [](FARPROC f, DWORD) {
         return One<IEffectFactory>([&](auto o) { return As<PFN_CreateEffectFactory>(f)(o, nullptr, 0); });
     }},
    {"Craftlin", "CreateWorkSkillSystemObject", 0, 0,
     [](FARPROC f, DWORD) {
         return One<IWorkSkillSystem>(
             [&](auto o) { return As<PFN_CreateWorkSkillSystemObject>(f)(o, nullptr, 0); });
     }},
    {"Sievron", "CreateSievron", 0, -1,
     [](FARPROC f, DWORD) { return One<IWordFilter>([&](auto o) { return As<PFN_CreateSievron>(f)(o); }); }},
    {"Tonicar", "CreateTonicar", 2, -1,
     [](FARPROC f, DWORD v) {
         return One<IMedicineSystem>([&](auto o) { return As<PFN_CreateTonicar>(f)(v, nullptr, o); });
     }},
    {"Playcore", "CreatePlaycore", 2, -1,
     [](FARPROC f, DWORD v) {
         // This factory has no output argument, so the list is empty: the test then expects a live
         // count of 0 after a successful call, and a refusal shows in the result alone.
         return Made{As<PFN_CreatePlaycore>(f)(v, nullptr), {}};
     }},
    {"Chirrum", "CreateChirrum", 1, 4,
     [](FARPROC f, DWORD v) {
         return One<IChatService>([&](auto o) { return As<PFN_CreateChirrum>(f)(v, nullptr, o); });
     }},
    {"Mingarra", "CreateMingarra", 1, 4,
     [](FARPROC f, DWORD v) {
         return One<IInteractSystem>([&](auto o) { return As<PFN_CreateMingarra>(f)(v, nullptr, o); });
     }},
    {"Amicor", "CreateAmicor", 1, 0,
     [](FARPROC f, DWORD v) {
         // One call fills three pointers of different types, too many for One. All three start as
         // null and go into the list in argument order, so the test expects three live objects and
         // calls slot 0 on each.
         IFriendSystem* a = nullptr;
         IFriendSystem2* b = nullptr;
         IFriendSystem3* c = nullptr;
         BOOL r = As<PFN_CreateAmicor>(f)(v, nullptr, &a, &b, &c);
         return Made{r, {a, b, c}};
     }},
    {"Holdcask", "CreateContainerMgr", 0, 0,
     [](FARPROC f, DWORD) {
         return One<IContainerManager>([&](auto o) { return As<PFN_CreateContainerMgr>(f)(o, nullptr); });
     }},
    {"Cohorra", "CreateCohorra", 1, 0,
     [](FARPROC f, DWORD v) {
         return One<ITeamModule>([&](auto o) { return As<PFN_CreateCohorra>(f)(v, nullptr, o); });
     }},
    {"Bartrel", "CreateNpcBartrel", 1, 0,
     [](FARPROC f, DWORD v) {
         return One<INpcTradeSystem>([&](auto o) { return As<PFN_CreateNpcBartrel>(f)(v, nullptr, o); });
     }},
    {"Kinfold", "getKinfoldInstance", 1, 0,
     [](FARPROC f, DWORD v) {
         return One<IClanSystem>([&](auto o) { return As<PFN_getKinfoldInstance>(f)(v, nullptr, o); });
     }},
    {"Ledgerim", "CreateLedgerim", 1, 10,
     [](FARPROC f, DWORD v) {
         return One<IAccountSystem>([&](auto o) { return As<PFN_CreateLedgerim>(f)(v, o); });
     }},
    {"Pictrel", "CreateICanvas", 1, 28,
     [](FARPROC f, DWORD v) {
         return One<ICanvas>([&](auto o) { return As<PFN_CreateICanvas>(f)(v, o, nullptr); });
     }},
    {"Pictrel", "CreateIBitmap", 1, 28,
     [](FARPROC f, DWORD v) {
         return One<IBitmap>([&](auto o) { return As<PFN_CreateIBitmap>(f)(v, o, nullptr); });
     }},
    {"Packwold", "CreatePackwold", 1, 7,
     [](FARPROC f, DWORD v) {
         // The current folder is enough here, because no file is opened through this object; the
         // Packwold test below passes a folder with a real file in it.
         return One<IPackwold>([&](auto o) { return As<PFN_CreatePackwold>(f)(v, ".", 0, nullptr, o, 0); });
     }},
};

// Loads a library by file name for the length of a test.
class Library
{
  public:
    // A failed load leaves m_module null and does not throw, so a test has to assert Module() if
    // it wants to stop there. Proc and Count cope with the null.
    explicit Library(const std::string& name) : m_module(LoadLibraryA((name + ".dll").c_str())) {}
    ~Library() { Free(); }
    // A copy would hold the same handle, and both destructors would free it.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    HMODULE Module() const { return m_module; }
    // A null handle is answered here and not passed on, so a failed load cannot find a symbol in
    // some other module.
    FARPROC Proc(const char* name) const { return m_module ? GetProcAddress(m_module, name) : nullptr; }
    // Calls a counting export by name. A missing library or export gives -1, which no test expects
    // as a count, so it fails the comparison and does not pass for "no objects left".
    int Count(const std::string& name) const
    {
        CountProc count = As<CountProc>(Proc(name.c_str()));
        return count ? count() : -1;
    }
    // Can be called early to watch what unloading does, and again by the destructor without harm.
    void Free()
    {
        if (m_module)
            FreeLibrary(m_module);
        // Without this the destructor would free the handle a second time after an early Free.
        m_module = nullptr;
    }

  private:
    // Null after a failed load and after Free.
    HMODULE m_module;
};

// Holds no state; it only ties the test body to the row type that GetParam returns.
class StandIns : public ::testing::TestWithParam<StandInCase>
{
};

// Follows a factory through its whole life by means of the library's own live count. For Amicor
// the count goes 0, 3 after the call, 0 after three releases, and stays 0 when version 2 is asked
// for instead of 1.
TEST_P(StandIns, FactoryHandsOutWhatTheReleaseSlotFrees)
{
    const StandInCase& c = GetParam();
    // Unloads the library when the test ends, so the next row that uses the same library can start
    // from a count of 0.
    Library library(c.library);
    ASSERT_NE(library.Module(), nullptr);
    FARPROC factory = library.Proc(c.exportName);
    ASSERT_NE(factory, nullptr);
    const std::string live = std::string(c.library) + "LiveObjects";
    // Also proves that the counting export exists, since a missing one gives -1. A count above 0
    // would mean that objects of an earlier test were still around and would spoil the numbers
    // below.
    ASSERT_EQ(library.Count(live), 0);

    Made made = c.create(factory, c.version);
    EXPECT_EQ(made.result, 1);
    for (void* object : made.objects)
        EXPECT_NE(object, nullptr);
    // Catches a factory that makes more objects than it hands out as well as one that hands out
    // the same object twice.
    EXPECT_EQ(library.Count(live), static_cast<int>(made.objects.size()));

    if (c.releaseSlot >= 0)
    {
        // The null check is needed because the expectation above does not end the test, and
        // CallSlot reads through the pointer.
        for (void* object : made.objects)
            if (object)
                CallSlot(object, c.releaseSlot);
        EXPECT_EQ(library.Count(live), 0);
    }

    // A factory that takes no version has nothing to refuse.
    if (c.version)
    {
        // Not necessarily 0: Tonicar has no release slot, so its object from the first call is
        // still counted here, and the refused call must leave the count at 1.
        const int before = library.Count(live);
        // One above the accepted version, for example 6 for Hoardwin, whose row says 5.
        Made refused = c.create(factory, c.version + 1);
        EXPECT_EQ(refused.result, 0);
        for (void* object : refused.objects)
            EXPECT_EQ(object, nullptr);
        EXPECT_EQ(library.Count(live), before);
    }
}

// GoogleTest wants each parameter name to be unique and made of letters, digits and underscores.
// The library alone would give Pictrel twice, so the export is added: Pictrel_CreateICanvas and
// Pictrel_CreateIBitmap.
INSTANTIATE_TEST_SUITE_P(Libraries, StandIns, ::testing::ValuesIn(kStandIns),
                         [](const ::testing::TestParamInfo<StandInCase>& info) {
                             return std::string(info.param.library) + "_" + info.param.exportName;
                         });

// Returns the first row of a library; for Pictrel that is the canvas factory. The reference points
// into the constant table and stays valid. An unknown name throws, so a misspelt one fails the
// test that asked.
const StandInCase& CaseOf(const std::string& library)
{
    for (const StandInCase& c : kStandIns)
        if (library == c.library)
            return c;
    throw std::logic_error("no such stand-in: " + library);
}

// Covers two of the rows whose release slot is -1: the client has no way to free these objects, so
// the library must do it when it goes.
TEST(StandInsThatKeepTheirObjects, FreeThemWhenUnloaded)
{
    for (const char* name : {"Tonicar", "Sievron"})
    {
        SCOPED_TRACE(name);
        const StandInCase& c = CaseOf(name);
        const std::string live = std::string(name) + "LiveObjects";
        Library library(name);
        ASSERT_NE(library.Module(), nullptr);
        // Called twice so that the count of 2 shows the library tracks each object it made and not
        // just the latest one. The returned pointers are dropped, as there is nothing to release
        // through them.
        c.create(library.Proc(c.exportName), c.version);
        c.create(library.Proc(c.exportName), c.version);
        EXPECT_EQ(library.Count(live), 2);
        library.Free(); // the leak check of the sanitizer build sees whether they were freed
        Library again(name);
        EXPECT_EQ(again.Count(live), 0); // a fresh copy: the old one was really unloaded
    }
}

// The copy ends at the length or at the end of the text, whichever comes first, and is terminated
// in either case. Length 2 of "Wolf" gives "Wo", 40 gives the whole word, and 0 or -3 gives an
// empty text that still counts as success.
TEST(Sievron, FilterCopiesTheTextBoundedByItsLength)
{
    struct Row
    {
        const char* text;
        int length;
        const char* expected;
    };
    const Row rows[] = {
        {"Wolf", 4, "Wolf"}, {"Wolf", 2, "Wo"}, {"Wolf", 40, "Wolf"}, {"Wolf", 0, ""},
        {"Wolf", -3, ""},    {"", 5, ""},       {"狼王", 4, "狼王"}, // GBK: two bytes per character
    };
    Library library("Sievron");
    IWordFilter* filter = nullptr;
    // The filter is not released at the end; as its row in kStandIns says, the client releases
    // nothing.
    ASSERT_EQ(As<PFN_CreateSievron>(library.Proc("CreateSievron"))(&filter), 1);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text);
        char output[256];
        // With every byte set to x there is no zero in the buffer by chance, so the comparison
        // below finds the right end only where Filter wrote the terminator itself.
        memset(output, 'x', sizeof output);
        EXPECT_EQ(filter->Filter(row.text, output, row.length, 0), TRUE);
        EXPECT_STREQ(output, row.expected);
    }
    // A missing text is the failing case, as opposed to an empty one: it returns FALSE and must
    // leave the caller's buffer as it was.
    char output[8] = "kept";
    EXPECT_EQ(filter->Filter(nullptr, output, 4, 0), FALSE);
    EXPECT_STREQ(output, "kept");
}

// Fixes who owns what: the canvas remembers the pointer given to SetBitmap, but the caller still
// has to release the bitmap.
TEST(Pictrel, CanvasKeepsItsBitmapButDoesNotReleaseIt)
{
    Library library("Pictrel");
    ICanvas* canvas = nullptr;
    IBitmap* bitmap = nullptr;
    ASSERT_EQ(As<PFN_CreateICanvas>(library.Proc("CreateICanvas"))(1, &canvas, nullptr), 1);
    ASSERT_EQ(As<PFN_CreateIBitmap>(library.Proc("CreateIBitmap"))(1, &bitmap, nullptr), 1);

    // A usual size is accepted; a zero side, a negative side and a width of 16385 are each
    // refused.
    EXPECT_EQ(bitmap->Create(800, 600), TRUE);
    EXPECT_EQ(bitmap->Create(0, 600), FALSE);
    EXPECT_EQ(bitmap->Create(800, -1), FALSE);
    EXPECT_EQ(bitmap->Create(16385, 1), FALSE);

    EXPECT_EQ(canvas->GetBitmap(), nullptr);
    canvas->SetBitmap(bitmap);
    EXPECT_EQ(canvas->GetBitmap(), bitmap);
    // The canvas goes first on purpose. If it released its bitmap too, the count would fall from 2
    // to 0 here instead of 1, and the bitmap's own release below would touch a dead object.
    canvas->Release();
    EXPECT_EQ(library.Count("PictrelLiveObjects"), 1);
    bitmap->Release();
    EXPECT_EQ(library.Count("PictrelLiveObjects"), 0);
}

// Uses three libraries together: Groundel makes the item views, Chartel's scene places and draws
// them, and Pictrel supplies the canvas whose pixels are inspected.
TEST(Chartel, KeepsPlacesDrawsAndRemovesTheViewsItIsGiven)
{
    // The code behind an object lives in its library, so these must outlive the objects. They
    // unload when the test ends, after the releases at its bottom.
    Library groundel("Groundel");
    Library chartel("Chartel");
    Library pictrel("Pictrel");
    IItemClassFactory* factory = nullptr;
    ASSERT_TRUE(
        As<PFN_CreateItemClassFactory>(groundel.Proc("CreateItemClassFactory"))(3, &factory, nullptr));
    // Four by four tiles of 64 x 32 pixels; the bitmap below has the same 256 x 128 size.
    RECT viewRect = {0, 0, 256, 128};
    IMapScene* scene = As<PFN_ChartelMakeScene>(chartel.Proc("ChartelMakeScene"))(&viewRect);
    ASSERT_NE(scene, nullptr);
    // Test hook that answers whether the scene holds a view and, if so, on which tile. It lets the
    // placement be checked apart from the drawing.
    auto tileOf = As<PFN_ChartelViewTile>(chartel.Proc("ChartelViewTile"));
    const int context = 7;
    IMapItemView* view = factory->CreateView(19, &context, sizeof context);
    IMapItemView* other = factory->CreateView(19, &context, sizeof context);

    // One call on the scene. The rows build on each other and must stay in order: the refused
    // additions of the second view leave it free to be added at 0, 0 later, and its second removal
    // fails because the first succeeded.
    struct Step
    {
        const char* name;
        bool add;
        IMapItemView* view;
        int x, y;
        BOOL expected;
    } const steps[] = {
        {"a view on a tile of the map", true, view, 2, 1, TRUE},
        {"the same view again", true, view, 3, 3, FALSE},
        {"a tile off the map", true, other, 256, 0, FALSE},
        {"a negative tile", true, other, 0, -1, FALSE},
        {"no view", true, nullptr, 1, 1, FALSE},
        {"a second view", true, other, 0, 0, TRUE},
        {"removed wherever it moved", false, other, 9, 9, TRUE},
        {"removed twice", false, other, 0, 0, FALSE},
    };
    for (const Step& step : steps)
    {
        int xy[2] = {step.x, step.y};
        BOOL result = step.add ? scene->AddItem(xy, step.view, 0) : scene->RemoveItem(xy, step.view, 0);
        // The step's name is in the message because the rows share this one line.
        EXPECT_EQ(result, step.expected) << step.name;
    }
    // The first view is still on 2, 1, so the refused second addition at 3, 3 did not move it. The
    // other view was added and removed again and is no longer found.
    POINT tile = {};
    EXPECT_TRUE(tileOf(scene, view, &tile));
    EXPECT_EQ(tile.x, 2);
    EXPECT_EQ(tile.y, 1);
    EXPECT_FALSE(tileOf(scene, other, &tile));

    // The shown view is drawn as a mark in the middle of its tile (2, 1).
    ICanvas* canvas = nullptr;
    IBitmap* bitmap = nullptr;
    ASSERT_EQ(As<PFN_CreateICanvas>(pictrel.Proc("CreateICanvas"))(1, &canvas, nullptr), 1);
    ASSERT_EQ(As<PFN_CreateIBitmap>(pictrel.Proc("CreateIBitmap"))(1, &bitmap, nullptr), 1);
    // The bitmap gets its size before the scene draws, since the pixels read below lie at fixed
    // places within 256 x 128.
    ASSERT_TRUE(bitmap->Create(256, 128));
    canvas->SetBitmap(bitmap);
    scene->Draw(canvas, nullptr);
    // Row 2, pixel 2 is near the corner of tile 0, 0, away from the middle where a mark would be,
    // so it gives the colour of bare ground to compare with.
    const WORD ground = canvas->GetBits(2)[2];
    // GetBits takes the row and the index picks the pixel. The middle of tile 2, 1 is at x = 2 *
    // 64 + 32 = 160 and y = 1 * 32 + 16 = 48.
    const WORD mark = canvas->GetBits(32 + 16)[128 + 32];
    EXPECT_NE(mark, ground);
    // The middle of tile 0, 0, where the second view stood until it was removed.
    EXPECT_EQ(canvas->GetBits(16)[32], ground) << "nothing on an empty tile";
    int xy[2] = {2, 1};
    EXPECT_TRUE(scene->RemoveItem(xy, view, 0));
    // Draws onto the same bitmap, which still shows the mark, so this passes only if drawing
    // paints the ground anew.
    scene->Draw(canvas, nullptr);
    EXPECT_EQ(canvas->GetBits(32 + 16)[128 + 32], ground) << "a removed view is not drawn";

    canvas->Release();
    bitmap->Release();
    view->Release();
    other->Release();
    scene->Release();
    factory->Release();
}

// The client centres the map view on the point of property 6: the middle of
// the view's tile on the map view's 64 x 32 grid, where its mark is drawn.
TEST(Groundel, AViewAnswersItsTileAndTheMapPointOfTheTilesMiddle)
{
    Library groundel("Groundel");
    IItemClassFactory* factory = nullptr;
    ASSERT_TRUE(
        As<PFN_CreateItemClassFactory>(groundel.Proc("CreateItemClassFactory"))(3, &factory, nullptr));
    const int context = 1;
    IMapItemView* view = factory->CreateView(12, &context, sizeof context);
    // The point is x * 64 + 32 and y * 32 + 16. For tile 100, 80 that is 6400 + 32 = 6432 and 2560
    // + 16 = 2576; for column 4095 it is 262080 + 32 = 262112, which no longer fits in 16 bits.
    struct Case
    {
        int x, y;
        POINT point;
    } const cases[] = {{0, 0, {32, 16}}, {100, 80, {6432, 2576}}, {4095, 1, {262112, 48}}};
    for (const Case& c : cases)
    {
        int xy[2] = {c.x, c.y};
        // The same operation writes and reads: 1 as the first argument sets property 2, the tile,
        // and 2 reads a property back into the given memory.
        view->Command(1, 2, xy);
        // No case uses -1, so a read that reports success without writing anything is caught. The
        // point below starts the same way.
        int tile[2] = {-1, -1};
        EXPECT_EQ(view->Command(2, 2, tile), 1);
        EXPECT_EQ(tile[0], c.x);
        EXPECT_EQ(tile[1], c.y);
        POINT point = {-1, -1};
        EXPECT_EQ(view->Command(2, 6, &point), 1);
        EXPECT_EQ(point.x, c.point.x) << c.x;
        EXPECT_EQ(point.y, c.point.y) << c.y;
    }
    view->Release();
    factory->Release();
}

// The view records the commands it gets for tests to look at. The record has to stay bounded, or a
// view commanded in each frame would grow for as long as it lives.
TEST(Groundel, AViewCommandedEveryFrameKeepsOnlyItsLatestCalls)
{
    Library groundel("Groundel");
    IItemClassFactory* factory = nullptr;
    ASSERT_TRUE(
        As<PFN_CreateItemClassFactory>(groundel.Proc("CreateItemClassFactory"))(3, &factory, nullptr));
    auto calls = As<PFN_GroundelViewCalls>(groundel.Proc("GroundelViewCalls"));
    const int context = 1;
    IMapItemView* view = factory->CreateView(12, &context, sizeof context);
    int kept = 0;
    for (int frame = 0; frame < 100000; ++frame)
    {
        // The frame number is the first coordinate, so each recorded call can be told from the
        // others and the order can be checked.
        int xy[2] = {frame, 0};
        // Here the pair's address travels in the second argument as an integer, while the third is
        // null.
        view->Command(11, reinterpret_cast<intptr_t>(xy), nullptr);
        // With no buffer and no room the hook just returns how many calls are kept.
        kept = calls(view, nullptr, 0);
        // The limit is already broken at this point, so the remaining frames would add nothing;
        // the expectation after the loop reports the count.
        if (kept > 256)
            break;
    }
    EXPECT_EQ(kept, 256);
    std::vector<SGroundelCall> latest(256);
    ASSERT_EQ(calls(view, latest.data(), 256), 256);
    // The oldest kept call comes first: of frames 0 to 99999 the last 256 remain, which are 99744
    // to 99999.
    EXPECT_EQ(latest.front().value, 100000 - 256);
    EXPECT_EQ(latest.back().value, 100000 - 1);
    view->Release();
    factory->Release();
}

// A name is matched without regard to case, and a missing, empty or null name gives null without
// leaving an object behind.
TEST(Packwold, OpensTheFilesOfItsFolderByName)
{
    test::TempFolder folder;
    test::WriteFile(folder / "map/Town.map", "bytes");
    Library library("Packwold");
    IPackwold* files = nullptr;
    ASSERT_EQ(As<PFN_CreatePackwold>(library.Proc("CreatePackwold"))(1, (folder / "map").c_str(), 0, nullptr,
                                                                     &files, 0),
              1);

    IPackwoldFile* file = files->OpenFile("town.MAP");
    EXPECT_NE(file, nullptr);
    EXPECT_EQ(files->OpenFile("Missing.map"), nullptr);
    EXPECT_EQ(files->OpenFile(""), nullptr);
    EXPECT_EQ(files->OpenFile(nullptr), nullptr);
    // The folder object and the one opened file; the three failed calls added nothing.
    EXPECT_EQ(library.Count("PackwoldLiveObjects"), 2);
    // Slot 17 frees the file, and the count shows that it leaves the folder object alone. The
    // check is needed because the expectation above does not end the test.
    if (file)
        CallSlot(file, 17);
    EXPECT_EQ(library.Count("PackwoldLiveObjects"), 1);
    files->Release();
    EXPECT_EQ(library.Count("PackwoldLiveObjects"), 0);
}

// ---- fixture libraries ----

// Pointer arguments point at words holding a mark, so that a write shows.
class MarkedArguments
{
  public:
    MarkedArguments() { m_words.fill(Mark()); }

    // Supplies one argument for a parameter of type A: the address of the next unused word for a
    // pointer, otherwise a zero value. Thus a version argument is 0, and each pointer parameter
    // gets a word of its own.
    template <typename A> A Next()
    {
        // The compile-time branch matters, as the cast need not compile for a parameter that is
        // not a pointer. Past the eighth word at() throws and no address outside the array is
        // handed out.
        if constexpr (std::is_pointer_v<A>)
            return reinterpret_cast<A>(&m_words.at(m_used++));
        else
            return A{};
    }
    // Looks at all the words, including those not handed out, so a write that strays into a
    // neighbouring word shows too.
    bool Untouched() const
    {
        for (void* word : m_words)
            if (word != Mark())
                return false;
        return true;
    }

  private:
    // Not null, so that a factory that clears its output pointer counts as having written. The
    // value is compared but never followed here.
    static void* Mark() { return reinterpret_cast<void*>(static_cast<uintptr_t>(0x5EB7)); }
    // Allows for at most eight pointer parameters in one call.
    std::array<void*, 8> m_words;
    size_t m_used = 0;
};

// Takes the parameter types from the function pointer and fills in one marked argument for each.
// True means that the factory returned something other than zero. C++ leaves open in which order
// the arguments are made, so which word goes to which parameter is not fixed; that is harmless, as
// the words hold the same mark.
template <typename R, typename... A> bool CallMarked(R (*proc)(A...), MarkedArguments& arguments)
{
    return proc(arguments.template Next<A>()...) != R{};
}

// Hides a factory's own signature behind a common one, so that one loop can call them all.
struct FixtureExport
{
    const char* name;
    bool (*call)(FARPROC proc, MarkedArguments& arguments);
};

// Turns one entry of FIXTURE_FACTORIES into a row. The list passes four values per entry, so the
// macro takes result and args although it needs only the name and the pointer type. The trailing
// comma separates the rows.
#define FIXTURE_EXPORT(name, proc, result, args)                                                             \
    {#name, [](FARPROC f, MarkedArguments& a) { return CallMarked(As<proc>(f), a); }},
const FixtureExport kFixtureExports[] = {FIXTURE_FACTORIES(FIXTURE_EXPORT)};
#undef FIXTURE_EXPORT

// A fixture copied into a module folder of its own under a library's name,
// as the holders' tests use them.
class Fixtures : public ::testing::Test
{
  protected:
    // The module folder is set outside the fixture object and would outlast it, so later tests
    // would go on looking for their libraries in this one's folder.
    void TearDown() override { PlatformSetModuleFolder(nullptr); }
    // Planting FixtureFactoryZero as Hoardwin writes libHoardwin.so, which is then found when
    // Hoardwin.dll is loaded. It has to run before the Library is made.
    void Plant(const char* fixture, const char* library)
    {
        test::WriteFile(m_folder / ("lib" + std::string(library) + ".so"),
                        test::ReadFile(test::BinDir() + "/fixtures/lib" + fixture + ".so"));
        PlatformSetModuleFolder(m_folder.Path().c_str());
    }
    test::TempFolder m_folder;
};

// For the path where a library loads and has its exports but makes nothing: zero as a result and
// no output written, not even with null.
TEST_F(Fixtures, FactoryZeroRefusesEveryFactoryAndWritesNothing)
{
    Plant("FixtureFactoryZero", "Hoardwin");
    Library library("Hoardwin");
    ASSERT_NE(library.Module(), nullptr);
    for (const FixtureExport& e : kFixtureExports)
    {
        SCOPED_TRACE(e.name);
        FARPROC proc = library.Proc(e.name);
        ASSERT_NE(proc, nullptr);
        // New for each export, because every call uses up words and Untouched must speak of this
        // call alone.
        MarkedArguments arguments;
        EXPECT_FALSE(e.call(proc, arguments));
        EXPECT_TRUE(arguments.Untouched());
    }
    // The loop calls each export once, so the library's own counter must match the number of rows.
    // It shows that the calls really reached the fixture.
    EXPECT_EQ(library.Count("FixtureFactoryCalls"), static_cast<int>(std::size(kFixtureExports)));
}

// For the path where a factory fails by exception. The exception has to cross from the loaded
// library into the test and still be caught by its type.
TEST_F(Fixtures, FactoryThrowThrowsARuntimeErrorFromEveryFactory)
{
    Plant("FixtureFactoryThrow", "Sonnary");
    Library library("Sonnary");
    ASSERT_NE(library.Module(), nullptr);
    for (const FixtureExport& e : kFixtureExports)
    {
        SCOPED_TRACE(e.name);
        FARPROC proc = library.Proc(e.name);
        ASSERT_NE(proc, nullptr);
        MarkedArguments arguments;
        EXPECT_THROW(e.call(proc, arguments), std::runtime_error);
    }
    // The calls are counted even though none of them returned.
    EXPECT_EQ(library.Count("FixtureFactoryCalls"), static_cast<int>(std::size(kFixtureExports)));
}

// The awkward case for a holder: the result says success although one of the three pointers was
// not filled, so the result alone is not enough to go by.
TEST_F(Fixtures, FriendsTwoHandsOutTwoOfThreeAndSucceeds)
{
    Plant("FixtureFriendsTwo", "Amicor");
    Library library("Amicor");
    ASSERT_NE(library.Module(), nullptr);
    IFriendSystem* first = nullptr;
    IFriendSystem2* second = nullptr;
    IFriendSystem3* third = nullptr;
    EXPECT_EQ(As<PFN_CreateAmicor>(library.Proc("CreateAmicor"))(1, nullptr, &first, &second, &third), 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(third, nullptr);
    EXPECT_EQ(library.Count("FixtureLiveObjects"), 2);
    // Slot 0 frees these as it does in the Amicor row of kStandIns. The first two must be released
    // even though the third is missing.
    CallSlot(first, 0);
    CallSlot(second, 0);
    EXPECT_EQ(library.Count("FixtureLiveObjects"), 0);
    EXPECT_EQ(library.Count("FixtureFactoryCalls"), 1);
}
} // namespace
