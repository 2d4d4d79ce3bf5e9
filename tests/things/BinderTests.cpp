// The bind monitor: its subscription, the server's bind list and the minute
// countdown on the real event server and timer axis.
#include "tests/things/PartTestHub.h"
#include "things/CContainerBinder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace part_test;

namespace {
const WORD kBind = 0x106E;

// Entry i has its id in byte 2 + 4i and its minutes, low byte first, in bytes 4 + 4i and 5 + 4i;
// the count is byte 14. A third entry {255, 0xFFFF} thus fills bytes 10, 12 and 13. Pass at most
// three entries, since a fourth would run into the count and past the end. The count is given
// apart from the entries so that a test can make the two disagree.
std::vector<unsigned char> BindMessage(std::initializer_list<std::pair<int, int>> entries, int count,
                                       size_t length = 16)
{
    // Bytes past the 16th keep 0xEE, so a message that is too long ends in something other than
    // zeros.
    std::vector<unsigned char> data(length, 0xEE);
    for (size_t i = 0; i < length && i < 16; ++i)
        data[i] = 0;
    int i = 0;
    for (auto [id, minutes] : entries)
    {
        data[2 + 4 * i] = static_cast<unsigned char>(id);
        data[4 + 4 * i] = static_cast<unsigned char>(minutes & 0xFF);
        data[5 + 4 * i] = static_cast<unsigned char>(minutes >> 8);
        ++i;
    }
    if (length > 14)
        data[14] = static_cast<unsigned char>(count);
    return data;
}

void Send(PartCreature& master, const std::vector<unsigned char>& data)
{
    master.OnMessage(kBind, data.data(), static_cast<int>(data.size()));
}

// Keeps the subscription for exactly one scope. The destructor body runs before the member binder
// is destroyed, so the server never holds a dead sink. Declare it after the library and the
// master, which it uses until its end.
struct BinderOn
{
    explicit BinderOn(PartCreature& master)
    {
        binder.SetMaster(&master);
        binder.SubscribeBindMsg();
    }
    ~BinderOn() { binder.UnsubscribeBindMsg(); }
    CContainerBinder binder;
};
} // namespace

TEST(Binder, FollowsTheMastersBindMessagesOnly)
{
    PartLibrary library;
    PartTestHub& hub = library.hub;
    PartCreature master(THINGCLASS_ACTOR, 1), other(THINGCLASS_ACTOR, 2);
    // Counts are taken against this number, so whatever the library or the creatures subscribe for
    // themselves does not matter.
    const size_t before = hub.Subscriptions().size();
    {
        BinderOn on(master);
        auto live = hub.Subscriptions();
        ASSERT_EQ(live.size(), before + 1);
        const BellvarSubscription& s = live.back();
        EXPECT_EQ(s.kind, BELLVAR_ACTION);
        EXPECT_EQ(s.sink, static_cast<IActionSink*>(&on.binder));
        EXPECT_EQ(s.message, kBind);
        EXPECT_EQ(s.srcType, 3);
        // The cast goes through IThing because the source is compared as a bare address, and with
        // several base classes the address of the creature may differ from that of its IThing
        // part.
        EXPECT_EQ(s.source, static_cast<void*>(static_cast<IThing*>(&master)));
        EXPECT_STREQ(s.description, "CContainerBinder::SubscribeBindMsg");

        Send(other, BindMessage({{6, 3}}, 1));
        EXPECT_EQ(on.binder.GetBindNum(), 0);
        Send(master, BindMessage({{6, 3}}, 1));
        EXPECT_EQ(on.binder.GetBindNum(), 1);
    }
    EXPECT_EQ(hub.Subscriptions().size(), before);

    // No master: a null source would hear everyone, so nothing is subscribed.
    CContainerBinder lost;
    lost.SubscribeBindMsg();
    EXPECT_EQ(hub.Subscriptions().size(), before);
    // Unsubscribing what was never subscribed must do no harm, as nothing was registered for this
    // binder.
    lost.UnsubscribeBindMsg();
}

TEST(Binder, WithoutAnEventServerSubscribesNothing)
{
    PartLibrary library({.eventServer = false});
    PartCreature master;
    CContainerBinder binder;
    binder.SetMaster(&master);
    binder.SubscribeBindMsg();
    binder.UnsubscribeBindMsg();
    EXPECT_EQ(binder.GetBindNum(), 0);
}

TEST(Binder, OnlyAWhole16ByteMessageWithAtMostThreeEntriesReplacesTheRecords)
{
    PartLibrary library;
    PartCreature master;
    BinderOn on(master);
    CContainerBinder& binder = on.binder;
    // Two known records come first, so that a rejected message shows as no change: the count stays
    // 2, 6 stays bound and 9 does not appear.
    Send(master, BindMessage({{6, 3}, {2, 1}}, 2));
    ASSERT_EQ(binder.GetBindNum(), 2);

    struct Case
    {
        const char* name;
        std::vector<unsigned char> message;
    } ignored[] = {
        {"15 bytes", BindMessage({{9, 9}}, 1, 15)},
        {"17 bytes", BindMessage({{9, 9}}, 1, 17)},
        {"empty", {}},
        // Entries past the third would lie beyond the message.
        {"count 4", BindMessage({{9, 9}, {9, 9}, {9, 9}}, 4)},
        {"count 255", BindMessage({{9, 9}}, 255)},
    };
    for (const Case& c : ignored)
    {
        SCOPED_TRACE(c.name);
        // An empty vector may return any pointer from data(), so the empty case passes an explicit
        // null with length 0.
        master.OnMessage(kBind, c.message.empty() ? nullptr : c.message.data(),
                         static_cast<int>(c.message.size()));
        EXPECT_EQ(binder.GetBindNum(), 2);
        EXPECT_TRUE(binder.IsBound(6));
        EXPECT_FALSE(binder.IsBound(9));
    }

    // A valid list replaces the old one instead of joining it, so 6 is gone afterwards. Id 255 and
    // 0xFFFF minutes must come back unsigned, not as -1.
    Send(master, BindMessage({{9, 40}, {1, 2}, {255, 0xFFFF}}, 3));
    ASSERT_EQ(binder.GetBindNum(), 3);
    EXPECT_EQ(binder.GetBindRemain(9), 40);
    EXPECT_EQ(binder.GetBindRemain(255), 0xFFFF);
    EXPECT_FALSE(binder.IsBound(6));

    // Another message id of the master is not a bind list.
    std::vector<unsigned char> other = BindMessage({}, 0);
    // This message is well formed and has count 0, so it would empty the records if the binder did
    // not look at the id.
    master.OnMessage(0x106F, other.data(), 16);
    EXPECT_EQ(binder.GetBindNum(), 3);

    Send(master, BindMessage({}, 0));
    EXPECT_EQ(binder.GetBindNum(), 0);
    EXPECT_FALSE(binder.IsBound(9));
}

// The code depends on the container id and not on the place in the list: 6, 7 and 9 give 4900, 2
// and 8 give 4312. Id 6 is listed with 3 and then 9 minutes, and the first record wins, so 3 is
// returned. An unbound id gives code -1 and 0 minutes. Two messages are needed because one holds
// three entries at most.
TEST(Binder, CodesFollowTheContainerIdAndLookupsTakeTheFirstRecord)
{
    PartLibrary library;
    PartCreature master;
    BinderOn on(master);
    CContainerBinder& binder = on.binder;
    Send(master, BindMessage({{6, 3}, {2, 1}, {6, 9}}, 3));
    struct Case
    {
        int id;
        BOOL bound;
        int code, remain;
    } cases[] = {
        {6, TRUE, 4900, 3},
        {2, TRUE, 4312, 1},
        {5, FALSE, -1, 0},
        {-1, FALSE, -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(binder.IsBound(c.id), c.bound);
        EXPECT_EQ(binder.GetBindCode(c.id), c.code);
        EXPECT_EQ(binder.GetBindRemain(c.id), c.remain);
    }
    Send(master, BindMessage({{7, 1}, {9, 1}, {8, 1}}, 3));
    EXPECT_EQ(binder.GetBindCode(7), 4900);
    EXPECT_EQ(binder.GetBindCode(9), 4900);
    EXPECT_EQ(binder.GetBindCode(8), 4312);
}

// Tick takes absolute times, so a monitor started at 1000 is due at 61000, 121000 and so on. After
// the list arrives, two minutes take 3 down to 1 and 1 down to 0, where it stays. 0x8000 is
// negative as a signed 16-bit number, so the countdown skips it, yet the lookup still returns it
// as 32768.
TEST(Binder, TheMonitorTakesAMinuteAMinuteDownToZeroAndLeavesNegativeCounts)
{
    PartLibrary library;
    PartTestHub& hub = library.hub;
    PartCreature master;
    BinderOn on(master);
    CContainerBinder& binder = on.binder;
    hub.Tick(1000);
    EXPECT_TRUE(binder.StartBindMonitor());

    // Before the first bind list the ticks change nothing.
    hub.Tick(61000);
    Send(master, BindMessage({{6, 3}, {2, 1}, {4, 0x8000}}, 3));
    for (DWORD minute : {2u, 3u})
        hub.Tick(1000 + minute * 60000);
    EXPECT_EQ(binder.GetBindRemain(6), 1);
    EXPECT_EQ(binder.GetBindRemain(2), 0);
    EXPECT_EQ(binder.GetBindRemain(4), 0x8000);
    hub.Tick(241000);
    hub.Tick(301000);
    EXPECT_EQ(binder.GetBindRemain(6), 0);
    EXPECT_EQ(binder.GetBindRemain(2), 0);
    EXPECT_EQ(binder.GetBindRemain(4), 0x8000);

    // A list of count 0 empties the records; the countdown goes on for the next.
    Send(master, BindMessage({}, 0));
    Send(master, BindMessage({{3, 5}}, 1));
    hub.Tick(361000);
    EXPECT_EQ(binder.GetBindRemain(3), 4);

    binder.StopBindMonitor();
    hub.Tick(421000);
    EXPECT_EQ(binder.GetBindRemain(3), 4);
}

// The monitor is not stopped before the binder is destroyed, so its destructor has to take the
// timer off the axis.
TEST(Binder, ABinderThatGoesTakesItsTimerWithIt)
{
    PartLibrary library;
    PartTestHub& hub = library.hub;
    PartCreature master;
    hub.Tick(1000);
    auto binder = std::make_unique<CContainerBinder>();
    binder->SetMaster(&master);
    binder->StartBindMonitor();
    binder.reset();
    // The axis would call the freed binder here (the sanitizer build sees it).
    hub.Tick(61000);
    hub.Tick(121000);
}

TEST(Binder, ALoneBinderWithoutATimerAxisStillAnswers)
{
    PartLibrary library({.timerAxis = false});
    CContainerBinder binder;
    // Starting reports success even though there is no axis to put a timer on, and stopping
    // afterwards must cope with that too.
    EXPECT_TRUE(binder.StartBindMonitor());
    binder.StopBindMonitor();
    EXPECT_EQ(binder.GetBindNum(), 0);
    EXPECT_EQ(binder.GetBindCode(6), -1);
}
