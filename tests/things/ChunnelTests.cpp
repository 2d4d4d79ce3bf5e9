// Portals made by the real library from a server context: their view on the
// map, their context, their messages and their release.
#include "outside/Groundel/IMapItemView.h"
#include "tests/things/MapThingTestHub.h"
#include "things/CChunnel.h"
#include "include/things/IThingVisitor.h"
#include "include/things/ThingMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>

using namespace map_test;
using things_test::EventListener;

namespace {
// The second half carries the class number in its upper 16 bits.
const THING_UID kUid = {0x77, THINGCLASS_CHUNNEL << 16};

// Builds the bytes a server would send for a portal. A length other than 168 gives a buffer of
// that size, with the block cut off or zeros after it, for the tests of refused contexts.
std::vector<unsigned char> Context(const char* name, short x, short y, int length = 168)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(length), 0);
    SCHUNNEL_PROPERTY p{};
    // The server may fill the whole field without a terminator.
    std::memcpy(p.szName, name, std::min(std::strlen(name), sizeof p.szName));
    p.nX = x;
    p.nY = y;
    p.dwViewContext = 0xA1B2C3D4u;
    p.dwParam = 0x1234;
    p.dwDataCount = 3;
    // Each data byte holds its own index, so reading data[119] as 119 shows that the whole array
    // arrived in place.
    for (int i = 0; i < 120; ++i)
        p.data[i] = static_cast<BYTE>(i);
    // The smaller of both sizes is copied: 100 bytes for a 100-byte context, the whole block for a
    // longer one.
    std::memcpy(bytes.data(), &p, std::min<size_t>(bytes.size(), sizeof p));
    return bytes;
}

// Each visit returns a number of its own, so the result of Accept tells which method the thing
// called. A portal must give 8.
class CountingVisitor final : public IThingVisitor
{
  public:
    int VisitHero() override { return 1; }
    int VisitActor() override { return 2; }
    int VisitMonster() override { return 3; }
    int VisitGoods() override { return 4; }
    int VisitChunnel() override { return 8; }
    int VisitBox() override { return 13; }
    int VisitStall(int value) override { return 1400 + value; }
};
} // namespace

TEST(Chunnel, IsMadeFromItsContextAndShownOnTheMap)
{
    MapLibrary lib;
    auto context = Context("传送门", 120, -3);
    auto* chunnel = static_cast<IChunnel*>(lib.CreatePublic(THINGCLASS_CHUNNEL, kUid, context.data(), 168));
    ASSERT_NE(chunnel, nullptr);
    EXPECT_EQ(chunnel->GetUID(), kUid);
    EXPECT_EQ(chunnel->GetThingClassID(), THINGCLASS_CHUNNEL);
    EXPECT_EQ(chunnel->GetThingClassInfo()->GetThingClassID(), static_cast<DWORD>(THINGCLASS_CHUNNEL));

    IMapItemView* view = chunnel->GetMapItemView();
    ASSERT_NE(view, nullptr);
    SGroundelViewInfo info = lib.hub.View(view);
    EXPECT_EQ(info.type, 32);
    EXPECT_EQ(info.contextLength, 4);
    // The view's context is raw bytes, so the four of them are copied into a DWORD and not read
    // through a cast pointer.
    DWORD viewContext;
    std::memcpy(&viewContext, info.context, 4);
    EXPECT_EQ(viewContext, 0xA1B2C3D4u);
    EXPECT_EQ(info.thing, static_cast<IThing*>(chunnel));
    EXPECT_EQ(info.flags, 2u | 256u);
    EXPECT_EQ(info.markColour, 0xFFFF00u);
    EXPECT_EQ(info.x, 120);
    EXPECT_EQ(info.y, -3);
    // Exactly one call reached the map: making the portal adds its view once, at the position from
    // the context.
    ASSERT_EQ(lib.hub.scene.calls.size(), 1u);
    EXPECT_TRUE(lib.hub.scene.calls[0].add);
    EXPECT_EQ(lib.hub.scene.calls[0].x, 120);
    EXPECT_EQ(lib.hub.scene.calls[0].y, -3);
    EXPECT_TRUE(lib.hub.scene.Shows(view));

    DWORD loc = 0;
    chunnel->GetLoc(&loc);
    // The low word is x and the high word y: 120 is 0x0078, and -3 as a 16-bit number is 0xFFFD.
    EXPECT_EQ(loc, 0xFFFD0078u);
    EXPECT_EQ(chunnel->GetChunnelParam(), 0x1234u);
    int count = 0;
    const BYTE* data = chunnel->GetChunnelData(&count);
    // The count is the server's 3, yet the pointer leads to the full 120 bytes, as the next check
    // reads the last one.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(data[119], 119);
    EXPECT_STREQ(static_cast<const SCHUNNEL_PROPERTY*>(chunnel->GetContext())->szName, "传送门");
    CountingVisitor visitor;
    EXPECT_EQ(chunnel->Accept(&visitor), 8);
    chunnel->Release();
}

TEST(Chunnel, ReleaseLeavesNothingBehind)
{
    MapLibrary lib;
    auto context = Context("gate", 10, 20);
    IThing* thing = lib.CreatePublic(THINGCLASS_CHUNNEL, kUid, context.data(), 168);
    ASSERT_NE(thing, nullptr);
    EventListener listener;
    listener.Listen(lib.hub.m_pEventServer, THINGMSG_ACTION_RELEASE, EVENT_SRC_CHUNNEL, thing);
    // Fetched while the portal lives. After the release the pointer serves only as a key for
    // asking the scene, since the view is gone by then.
    IMapItemView* view = static_cast<IMapThing*>(thing)->GetMapItemView();
    // Drops the lines written so far, so that the check for an empty trace covers the release
    // alone.
    lib.hub.TakeTrace();

    thing->Release();
    ASSERT_EQ(listener.heard.size(), 2u); // vote and action of the release message
    EXPECT_EQ(listener.heard[1].source, thing);
    EXPECT_TRUE(lib.hub.world.table.things.empty());
    EXPECT_FALSE(lib.hub.scene.Shows(view));
    // The removal must name the tile the portal was added on.
    EXPECT_EQ(lib.hub.scene.calls.back().x, 10);
    EXPECT_EQ(lib.hub.scene.calls.back().y, 20);
    EXPECT_EQ(lib.hub.LiveViews(), 0);
    EXPECT_TRUE(lib.hub.TakeTrace().empty());
    // Only the test's listener named it; unsubscribe and nothing is left.
    lib.hub.m_pEventServer->UnsubscribeVote(&listener, THINGMSG_ACTION_RELEASE, EVENT_SRC_CHUNNEL, thing);
    lib.hub.m_pEventServer->UnsubscribeAction(&listener, THINGMSG_ACTION_RELEASE, EVENT_SRC_CHUNNEL, thing);
    lib.hub.m_pEventServer->UnsubscribeResponse(&listener, THINGMSG_ACTION_RELEASE, EVENT_SRC_CHUNNEL, thing);
    EXPECT_EQ(lib.hub.SubscriptionsNaming(thing), 0);
}

// Lengths one below and one above 168, and zero, are refused by both setters, and the portal goes
// on with the context it was made from.
TEST(Chunnel, ContextsOfAnotherLengthAreRefusedAndTheOldOneKept)
{
    MapLibrary lib;
    auto context = Context("old", 1, 2);
    IThing* thing = lib.CreatePublic(THINGCLASS_CHUNNEL, kUid, context.data(), 168);
    ASSERT_NE(thing, nullptr);
    lib.hub.TakeTrace();
    for (int length : {167, 169, 0})
    {
        SCOPED_TRACE(length);
        // One byte more than the length passed, so that the pointer is not null even for length 0
        // and the refusal comes from the length alone.
        auto other = Context("new", 5, 6, length + 1);
        EXPECT_FALSE(thing->OnSetPublicContext(other.data(), length));
        EXPECT_FALSE(thing->OnSetPrivateContext(other.data(), length));
        // Two lines, one for each setter: the public one ends in the same message as the private
        // one, and a wrong length is logged with the text for a null buffer.
        EXPECT_EQ(lib.hub.TakeTrace(),
                  std::vector<std::string>(2, "CChunnel::OnSetPrivateContext Failed! [buf == NULL]"));
    }
    // The reverse case: the right length with no buffer.
    EXPECT_FALSE(thing->OnSetPublicContext(nullptr, 168));
    EXPECT_STREQ(static_cast<const SCHUNNEL_PROPERTY*>(static_cast<IChunnel*>(thing)->GetContext())->szName,
                 "old");
    thing->Release();
}

// Creation fails as a whole when the context is refused: the caller gets null, no view stays alive
// and the map is never called.
TEST(Chunnel, AShortContextMakesNoPortal)
{
    MapLibrary lib;
    auto context = Context("short", 1, 2, 100);
    EXPECT_EQ(lib.CreatePublic(THINGCLASS_CHUNNEL, kUid, context.data(), 100), nullptr);
    EXPECT_EQ(lib.hub.LiveViews(), 0);
    EXPECT_TRUE(lib.hub.scene.calls.empty());
}

TEST(Chunnel, AnUnterminatedNameIsCutAtItsField)
{
    MapLibrary lib;
    auto context = Context("", 1, 2);
    // Fills all 32 bytes of the name field, so the text has no terminator of its own. The portal
    // keeps 31 characters and ends them itself.
    std::memset(context.data(), 'A', 32);
    auto* chunnel = static_cast<IChunnel*>(lib.CreatePublic(THINGCLASS_CHUNNEL, kUid, context.data(), 168));
    ASSERT_NE(chunnel, nullptr);
    EXPECT_EQ(std::strlen(static_cast<const SCHUNNEL_PROPERTY*>(chunnel->GetContext())->szName), 31u);
    chunnel->Release();
}

TEST(Chunnel, DataIsHandedOutEvenWithACountOfZero)
{
    MapLibrary lib;
    auto context = Context("zero", 1, 2);
    reinterpret_cast<SCHUNNEL_PROPERTY*>(context.data())->dwDataCount = 0;
    auto* chunnel = static_cast<IChunnel*>(lib.CreatePublic(THINGCLASS_CHUNNEL, kUid, context.data(), 168));
    ASSERT_NE(chunnel, nullptr);
    // Starts at -1 so that the zero read below must have been written by the call.
    int count = -1;
    const BYTE* data = chunnel->GetChunnelData(&count);
    EXPECT_EQ(count, 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data[5], 5);
    chunnel->Release();
}

// The server's count is handed on no larger than the bytes the portal holds.
TEST(Chunnel, ADataCountBeyondTheBufferIsClamped)
{
    // 120 is the last count that fits and 121 the first that does not. 0x7FFFFFFF is the largest
    // int, and 0xFFFFFFFF would turn into -1 as an int and slip past a signed comparison with 120.
    for (DWORD claimed : {120u, 121u, 0x7FFFFFFFu, 0xFFFFFFFFu})
    {
        MapLibrary lib;
        auto context = Context("wide", 1, 2);
        reinterpret_cast<SCHUNNEL_PROPERTY*>(context.data())->dwDataCount = claimed;
        auto* chunnel =
            static_cast<IChunnel*>(lib.CreatePublic(THINGCLASS_CHUNNEL, kUid, context.data(), 168));
        ASSERT_NE(chunnel, nullptr);
        int count = -1;
        chunnel->GetChunnelData(&count);
        EXPECT_EQ(count, 120) << claimed;
        chunnel->Release();
    }
}

// Two ways to end up without a view: no factory to ask, or a factory that fails. Either way
// creation returns null, and in the second case the map is shown to be untouched.
TEST(Chunnel, WithoutAViewFactoryOrAViewNoPortalIsMade)
{
    {
        MapHubOptions options;
        options.itemClassFactory = false;
        MapLibrary lib(options);
        auto context = Context("none", 1, 2);
        EXPECT_EQ(lib.CreatePublic(THINGCLASS_CHUNNEL, kUid, context.data(), 168), nullptr);
    }
    MapLibrary lib;
    lib.hub.FailViews(1);
    auto context = Context("none", 1, 2);
    EXPECT_EQ(lib.CreatePublic(THINGCLASS_CHUNNEL, kUid, context.data(), 168), nullptr);
    EXPECT_TRUE(lib.hub.scene.calls.empty());
}

// With no map scene the release skips the map but still takes the portal out of the table and
// frees its view, and it traces no failure.
TEST(Chunnel, WithoutAMapItStillLeavesTheTable)
{
    MapHubOptions options;
    options.mapScene = false;
    MapLibrary lib(options);
    auto context = Context("nomap", 1, 2);
    IThing* thing = lib.CreatePublic(THINGCLASS_CHUNNEL, kUid, context.data(), 168);
    ASSERT_NE(thing, nullptr);
    lib.hub.TakeTrace();
    thing->Release();
    EXPECT_TRUE(lib.hub.world.table.things.empty());
    EXPECT_EQ(lib.hub.LiveViews(), 0);
    EXPECT_TRUE(lib.hub.TakeTrace().empty());
}

TEST(Chunnel, FailedRemovalsAreTraced)
{
    MapLibrary lib;
    auto context = Context("lost", 3, 4);
    IThing* thing = lib.CreatePublic(THINGCLASS_CHUNNEL, kUid, context.data(), 168);
    ASSERT_NE(thing, nullptr);
    // The table and the scene are emptied behind the portal's back, so that both removals in
    // Release find nothing to remove.
    lib.hub.world.table.things.clear();
    lib.hub.scene.shown.clear();
    lib.hub.TakeTrace();
    thing->Release();
    // The order is fixed: the table's failure comes first, then the map's. Both carry the portal's
    // name, and the second its tile as well.
    EXPECT_EQ(lib.hub.TakeTrace(),
              (std::vector<std::string>{"从ThingTable中清除失败！lost", "清除MapItem失败！lost[3, 4]"}));
}

TEST(Chunnel, WithoutAViewItsLocationIsZero)
{
    MapLibrary lib;
    auto context = Context("loc", 3, 4);
    auto* chunnel = static_cast<IChunnel*>(lib.CreatePublic(THINGCLASS_CHUNNEL, kUid, context.data(), 168));
    ASSERT_NE(chunnel, nullptr);
    // Kept because the portal is about to lose its pointer to the view, and the test must release
    // it at the end.
    IMapItemView* view = chunnel->GetMapItemView();
    chunnel->SetMapItemView(nullptr);
    // All bits set beforehand, so that a zero location proves that GetLoc wrote its result.
    DWORD loc = 0xFFFFFFFFu;
    chunnel->GetLoc(&loc);
    EXPECT_EQ(loc, 0u);
    // Forgets the call that added the portal, leaving only what the release does.
    lib.hub.scene.calls.clear();
    chunnel->Release(); // no view: the map is not asked
    EXPECT_TRUE(lib.hub.scene.calls.empty());
    view->Release();
}
