// Market stalls made by the real library from a server context: the view,
// the slogan banner drawn from "StallSlogan.bmp", and the release.
#include "outside/Groundel/IMapItemView.h"
#include "outside/Bellvar/IEventServer.h"
#include "include/things/ThingMessages.h"
#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "tests/common/BmpFile.h"
#include "tests/common/TestSupport.h"
#include "tests/things/MapThingTestHub.h"
#include "things/CStall.h"
#include "include/things/IThingVisitor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>

using namespace map_test;

namespace {
// The low half is an arbitrary number; the class id sits in the upper 16 bits of the high half,
// where the uid keeps its class.
const THING_UID kUid = {0x55, THINGCLASS_STALL << 16};
const int kImageWidth = 20;
const int kImageHeight = 6;

// A 24-bit picture whose column x has red x * 8 and blue 8: RGB565 x << 11 | 1.
std::string SloganImage()
{
    // Every column gets its own colour, so a pixel of the banner tells which image column it came
    // from. Column 5 has red 40, which is 5 in the five red bits of RGB565, and blue 8 becomes 1.
    // The highest red is 19 * 8 = 152, which still fits its byte.
    return test::BmpBytes(kImageWidth, kImageHeight,
                          [](int x, int) { return static_cast<uint32_t>(x * 8) << 16 | 8; });
}

WORD ImageColumn(int x)
{
    // The 16-bit pixel expected for that image column: column 5 gives 5 << 11 | 1 = 0x2801.
    return static_cast<WORD>(x << 11 | 1);
}

std::vector<unsigned char> Context(const char* slogan, DWORD type, short x = 30, short y = 31)
{
    // Zeroed first, so a slogan shorter than its field is terminated by what follows it.
    SSTALL_PROPERTY p{};
    // The server may fill the whole field without a terminator.
    std::memcpy(p.szSlogan, slogan, std::min(std::strlen(slogan), sizeof p.szSlogan));
    p.nX = x;
    p.nY = y;
    p.dwType = type;
    // The two halves of the owner's uid, low first; GetOwnerUID has to join them to
    // 0x0001000000001234.
    p.dwOwnerLow = 0x1234;
    p.dwOwnerHigh = 0x10000;
    std::vector<unsigned char> bytes(sizeof p);
    std::memcpy(bytes.data(), &p, sizeof p);
    return bytes;
}

IStall* MakeStall(MapLibrary& lib, const std::vector<unsigned char>& context)
{
    // A refused creation comes back as null, and the cast keeps it null, so callers can test the
    // result directly.
    return static_cast<IStall*>(
        lib.CreatePublic(THINGCLASS_STALL, kUid, context.data(), static_cast<int>(context.size())));
}

// The value a Command 1 of that property logged last, or -1.
long long Property(MapLibrary& lib, IMapItemView* view, int property, std::string* text = nullptr)
{
    // The loop does not stop at the first match, so a later command for the same property wins.
    // Without a match the value stays -1 and the caller's text is left as it was.
    long long value = -1;
    for (const SGroundelCall& call : lib.hub.ViewCalls(view))
        if (call.slot == GROUNDEL_COMMAND && call.command == 1 && call.arg == property)
        {
            value = call.value;
            if (text)
                *text = call.text;
        }
    return value;
}

// The banner's pixels of row 0, read through a canvas of the canvas library.
std::vector<WORD> Row(IBitmap* banner)
{
    HMODULE pictrel = LoadLibraryA("Pictrel.dll");
    auto canvasOf =
        reinterpret_cast<BOOL (*)(DWORD, ICanvas**, ITrace*)>(GetProcAddress(pictrel, "CreateICanvas"));
    auto bitmapOf = reinterpret_cast<PFN_CreateIBitmap>(GetProcAddress(pictrel, "CreateIBitmap"));
    ICanvas* canvas = nullptr;
    IBitmap* target = nullptr;
    std::vector<WORD> row;
    // Each step runs only if the one before it succeeded. After a failure the row stays empty and
    // the comparison with the expected pixels fails, instead of a null pointer being used.
    if (canvasOf && bitmapOf && canvasOf(1, &canvas, nullptr) && bitmapOf(1, &target, nullptr) &&
        target->Create(banner->GetWidth(), banner->GetHeight()))
    {
        // The canvas needs a bitmap to draw on, so the target goes in before the banner is drawn.
        // It has the banner's size, so row 0 is copied at full width.
        canvas->SetBitmap(target);
        canvas->DrawBitmap(0, 0, banner);
        const WORD* bits = canvas->GetBits(0);
        if (bits)
            row.assign(bits, bits + banner->GetWidth());
        // Taken off the canvas before the target is released, so the canvas is not left holding a
        // bitmap that is gone.
        canvas->SetBitmap(nullptr);
    }
    if (target)
        target->Release();
    if (canvas)
        canvas->Release();
    // Comes last: the canvas and the target run code of this library, so both must be released
    // before the handle is given up.
    FreeLibrary(pictrel);
    return row;
}

// Builds the row the banner should show: image columns 0 to 3 at the left, columns 16 to 19 at the
// right, and columns 4 to 16 repeated between them.
std::vector<WORD> ExpectedRow(int width)
{
    std::vector<WORD> row(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
    {
        // The middle starts again after 13 pixels: x = 16 takes column 16, x = 17 takes column 4
        // again.
        int from = x < 4 ? x : 4 + (x - 4) % 13;
        // The right end overrides the middle wherever that stands in its cycle. At width 30, x =
        // 26 takes column 16 and x = 29 column 19; at width 8 there is no middle at all.
        if (x >= width - 4)
            from = kImageWidth - 4 + (x - (width - 4));
        row[static_cast<size_t>(x)] = ImageColumn(from);
    }
    return row;
}

class StallFolder
{
  public:
    explicit StallFolder(bool withImage = true) : cwd(folder.Path())
    {
        if (withImage)
            WriteImage();
    }
    // The image loader keeps each picture by the path it found: the folders
    // of the tests name the file in their own letter case, so that one test's
    // picture is not another's.
    void WriteImage(const char* name = "stallslogan.bmp")
    {
        test::WriteFile(folder.Path() + "/" + name, SloganImage());
    }

    // Declared before cwd, which is built from its path. Members are destroyed in reverse order,
    // so cwd ends while the folder object still exists.
    test::TempFolder folder;
    test::ScopedCwd cwd;
};
} // namespace

// Follows a stall of each banner type from its context to its view, its place in the scene and its
// release, after which no view, thing, subscription or banner may remain.
TEST(Stall, BannerStallsAreShownWithTheirSloganOnTheMap)
{
    struct Case
    {
        DWORD type;
        long long colour;
    };
    for (Case c : {Case{7, 0x07E0}, Case{13, 0xFFE0}})
    {
        SCOPED_TRACE(c.type);
        StallFolder folder;
        MapLibrary lib;
        // The slogan's measured width decides the banner's: 22 plus 4 pixels for each end gives
        // the 30 checked below.
        lib.hub.font.width = 22;
        IStall* stall = MakeStall(lib, Context("卖东西", c.type));
        ASSERT_NE(stall, nullptr);
        EXPECT_EQ(stall->GetThingClassInfo()->GetThingClassID(), static_cast<DWORD>(THINGCLASS_STALL));
        EXPECT_EQ(stall->GetOwnerUID(), 0x0001000000001234ull);
        IMapItemView* view = stall->GetMapItemView();
        SGroundelViewInfo info = lib.hub.View(view);
        EXPECT_EQ(info.type, 33);
        // Of the whole property, the view is given just the four bytes of the type as its context.
        EXPECT_EQ(info.contextLength, 4);
        EXPECT_EQ(info.context[0], c.type);
        EXPECT_EQ(info.thing, static_cast<IThing*>(stall));
        EXPECT_EQ(info.flags, 0x82u);
        std::string slogan;
        // The number logged with the slogan does not matter here, just that the command was given;
        // the text is what counts.
        EXPECT_NE(Property(lib, view, 1, &slogan), -1);
        EXPECT_EQ(slogan, "卖东西");
        EXPECT_EQ(Property(lib, view, 3), c.colour);
        // The banner travels to the view as a pointer inside the command's integer value, so it is
        // cast back before use.
        auto* banner = reinterpret_cast<IBitmap*>(static_cast<intptr_t>(Property(lib, view, 4)));
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->GetWidth(), 30);
        EXPECT_EQ(banner->GetHeight(), kImageHeight);
        ASSERT_EQ(lib.hub.scene.calls.size(), 1u);
        EXPECT_EQ(lib.hub.scene.calls[0].x, 30);
        EXPECT_EQ(lib.hub.scene.calls[0].y, 31);
        EXPECT_TRUE(lib.hub.scene.Shows(view));
        // Loading a library that is already in the process gives the same module, so the count
        // includes the objects the stall has made.
        HMODULE pictrel = LoadLibraryA("Pictrel.dll");
        auto liveObjects = reinterpret_cast<int (*)()>(GetProcAddress(pictrel, "PictrelLiveObjects"));
        ASSERT_NE(liveObjects, nullptr);
        // Taken while the banner exists, so the difference after the release is the banner alone.
        const int withBanner = liveObjects();
        things_test::EventListener released;
        released.Listen(lib.hub.m_pEventServer, THINGMSG_ACTION_RELEASE, EVENT_SRC_STALL, stall);
        stall->Release();
        ASSERT_EQ(released.heard.size(), 2u); // vote and action of the release message
        EXPECT_EQ(released.heard[0].message, THINGMSG_ACTION_RELEASE);
        // The test's own three subscriptions name the stall too and must go before the count at
        // the end can be zero. The stall is released by now and serves just as an address.
        lib.hub.m_pEventServer->UnsubscribeVote(&released, THINGMSG_ACTION_RELEASE, EVENT_SRC_STALL, stall);
        lib.hub.m_pEventServer->UnsubscribeAction(&released, THINGMSG_ACTION_RELEASE, EVENT_SRC_STALL, stall);
        lib.hub.m_pEventServer->UnsubscribeResponse(&released, THINGMSG_ACTION_RELEASE, EVENT_SRC_STALL,
                                                    stall);
        EXPECT_EQ(liveObjects(), withBanner - 1) << "the banner goes with the stall";
        FreeLibrary(pictrel);
        EXPECT_FALSE(lib.hub.scene.Shows(view));
        EXPECT_EQ(lib.hub.LiveViews(), 0);
        EXPECT_TRUE(lib.hub.world.table.things.empty());
        EXPECT_EQ(lib.hub.SubscriptionsNaming(stall), 0);
    }
}

TEST(Stall, TheBannerIsTiledFromTheSloganImage)
{
    StallFolder folder;
    // Width 0 leaves the two ends alone, 1 and 9 show part of the 13-pixel middle, and 22 makes it
    // start over after 13 and stop 9 pixels into the second round.
    for (int width : {0, 9, 22, 1})
    {
        SCOPED_TRACE(width);
        MapLibrary lib;
        lib.hub.font.width = width;
        IStall* stall = MakeStall(lib, Context("x", 7));
        ASSERT_NE(stall, nullptr);
        IBitmap* banner = static_cast<CStall*>(stall)->GetBanner();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->GetWidth(), width + 8);
        EXPECT_EQ(Row(banner), ExpectedRow(width + 8));
        stall->Release();
    }
}

TEST(Stall, OtherTypesGetAViewThatNeverReachesTheMap)
{
    StallFolder folder(false); // no image needed
    MapLibrary lib;
    IStall* stall = MakeStall(lib, Context("plain", 5));
    ASSERT_NE(stall, nullptr);
    IMapItemView* view = stall->GetMapItemView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(lib.hub.View(view).flags, 0u);
    EXPECT_EQ(lib.hub.ViewCalls(view).size(), 1u); // SetThing only
    EXPECT_TRUE(lib.hub.scene.calls.empty());
    // Empties the trace, so the check after the release sees just the lines the release itself
    // writes.
    lib.hub.TakeTrace();
    stall->Release();
    EXPECT_TRUE(lib.hub.scene.calls.empty()); // not on the map, so not taken off it
    EXPECT_TRUE(lib.hub.TakeTrace().empty());
    EXPECT_EQ(lib.hub.LiveViews(), 0);
}

TEST(Stall, AMissingSloganImageFailsBannerStallsUntilItAppears)
{
    // The lambda adds up its failed checks and returns the number, since the result handed back by
    // the child is what the parent compares with 0.
    test::ChildResult failures = test::RunInChild([] {
        int failed = 0;
        StallFolder folder(false);
        MapLibrary lib;
        // A comparison adds 1 when it is true, so a stall made without its image counts as a
        // failure.
        failed += MakeStall(lib, Context("a", 7)) != nullptr;
        failed += MakeStall(lib, Context("b", 13)) != nullptr;
        IStall* plain = MakeStall(lib, Context("c", 5));
        failed += plain == nullptr;
        // The plain stall's view is the one that may be left: both refused banner stalls must have
        // given theirs back.
        failed += lib.hub.LiveViews() != 1;
        // The same library now finds the picture, so the earlier misses must not have been
        // remembered. The lookup has to ignore letter case for this name to match.
        folder.WriteImage("STALLSLOGAN.BMP");
        IStall* banner = MakeStall(lib, Context("d", 7));
        failed += banner == nullptr;
        if (banner)
            banner->Release();
        if (plain)
            plain->Release();
        failed += lib.hub.LiveViews() != 0;
        return failed;
    });
    EXPECT_EQ(failures, 0);
}

TEST(Stall, ContextsOfAnotherLengthAreRefused)
{
    StallFolder folder;
    MapLibrary lib;
    lib.hub.TakeTrace();
    auto context = Context("len", 5);
    // The property is 80 bytes long; one byte less, one more and nothing at all are tried.
    for (int length : {79, 81, 0})
    {
        std::vector<unsigned char> bytes(context);
        // Grown to the longest length tried, so that a claimed 81 bytes really are there to read.
        bytes.resize(81);
        EXPECT_EQ(lib.CreatePublic(THINGCLASS_STALL, kUid, bytes.data(), length), nullptr) << length;
        // Taking the trace also empties it, so each round looks at its own first line.
        EXPECT_EQ(lib.hub.TakeTrace().front(), "CStall::OnSetPrivateContext Failed! [buf == NULL]");
    }
    EXPECT_EQ(lib.hub.LiveViews(), 0);
}

TEST(Stall, WithoutAViewTheStallIsNotMade)
{
    StallFolder folder;
    MapLibrary lib;
    // Drops what was written while the library started; the first line left then belongs to the
    // failed creation.
    lib.hub.TakeTrace();
    lib.hub.FailViews(1);
    EXPECT_EQ(MakeStall(lib, Context("v", 7)), nullptr);
    std::vector<std::string> lines = lib.hub.TakeTrace();
    // Asked first, because front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Error! CStall::Create() : Create MapItemView Failed!");
}

TEST(Stall, AnUnterminatedSloganIsCutAtItsField)
{
    StallFolder folder;
    MapLibrary lib;
    auto context = Context("", 7);
    // The slogan is the first field of the property, so this fills all its 64 bytes and leaves no
    // terminator, while position, type and owner behind it stay as they were.
    std::memset(context.data(), 'S', 64);
    IStall* stall = MakeStall(lib, context);
    ASSERT_NE(stall, nullptr);
    std::string slogan;
    Property(lib, stall->GetMapItemView(), 1, &slogan);
    // One of the 64 bytes goes to the terminator.
    EXPECT_EQ(slogan.size(), 63u);
    stall->Release();
}

TEST(Stall, TheVisitorHearsTheStallType)
{
    StallFolder folder;
    MapLibrary lib;
    IStall* stall = MakeStall(lib, Context("t", 5));
    ASSERT_NE(stall, nullptr);
    // Every other method returns 0, so 105 proves two things at once: that VisitStall was the one
    // called, and that it was given the type 5.
    struct Visitor final : IThingVisitor
    {
        int VisitHero() override { return 0; }
        int VisitActor() override { return 0; }
        int VisitMonster() override { return 0; }
        int VisitGoods() override { return 0; }
        int VisitChunnel() override { return 0; }
        int VisitBox() override { return 0; }
        int VisitStall(int value) override { return 100 + value; }
    } visitor;
    EXPECT_EQ(stall->Accept(&visitor), 105);
    stall->Release();
}
