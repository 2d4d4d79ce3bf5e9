// Thing messages at the event server, and client messages to the server.
#include "outside/Basemix/BasemixTestHooks.h"
#include "tests/things/ThingsTestHub.h"
#include "things/CBufferArchive.h"
#include "things/ClientMessage.h"
#include "things/ThingEvents.h"

#include <gtest/gtest.h>

using namespace things_test;

namespace {
struct SourceCase
{
    const char* name;
    DWORD classId;
    // The event source type that the thing's messages and subscriptions must carry for this class.
    BYTE type;
};
const SourceCase kSources[] = {
    {"player or hero", THINGCLASS_ACTOR, 3},
    {"monster", THINGCLASS_MONSTER, 4},
    {"goods", THINGCLASS_GOODS, 6},
    {"portal", THINGCLASS_CHUNNEL, 9},
    {"box", THINGCLASS_BOX, 10},
    {"stall", THINGCLASS_STALL, 15},
};
} // namespace

// A message no listener of the library hears.
TEST(ThingsMessages, AMessageIsAVoteThenAnActionWithItsClassSourceType)
{
    // Declared before the library, so it is destroyed after it and outlives its use.
    TestHub hub;
    InProcessLibrary library(hub);
    const char payload[3] = {7, 8, 9};
    for (const SourceCase& c : kSources)
    {
        SCOPED_TRACE(c.name);
        TestThing thing(c.classId);
        // Events carry the IThing pointer as their source, so this is the address to subscribe
        // with and to compare.
        IThing* source = &thing;
        EventListener exact;    // its class's own type: a leaf, so nothing else reaches it
        EventListener anyThing; // type 1 hears every thing
        exact.Listen(hub.m_pEventServer, 0x10F5, c.type, source);
        // The null source means any thing of that type, not one in particular.
        anyThing.Listen(hub.m_pEventServer, 0x10F5, EVENT_SRC_THING, nullptr);

        EXPECT_TRUE(thing.OnMessage(0x10F5, payload, 3));
        // One call reaches the listener twice, the vote first. Nobody refuses it, so the action
        // follows and OnMessage returns true.
        ASSERT_EQ(exact.heard.size(), 2u);
        EXPECT_EQ(exact.heard[0].kind, BELLVAR_VOTE);
        EXPECT_EQ(exact.heard[1].kind, BELLVAR_ACTION);
        for (const auto& h : exact.heard)
        {
            EXPECT_EQ(h.message, 0x10F5);
            EXPECT_EQ(h.source, source);
            EXPECT_EQ(h.data, payload);
            EXPECT_EQ(h.length, 3);
        }
        EXPECT_EQ(anyThing.heard.size(), 2u);

        // OnMessage does not send the response; it is fired separately and comes in as the third
        // entry.
        thing.FireResponse(0x10F5, nullptr, 0);
        ASSERT_EQ(exact.heard.size(), 3u);
        EXPECT_EQ(exact.heard[2].kind, BELLVAR_RESPONSE);
        EXPECT_EQ(anyThing.heard.size(), 3u);
        // Both listeners are locals of this round while the hub lives on, so all six subscriptions
        // are taken back before they go out of scope.
        hub.m_pEventServer->UnsubscribeVote(&exact, 0x10F5, c.type, source);
        hub.m_pEventServer->UnsubscribeAction(&exact, 0x10F5, c.type, source);
        hub.m_pEventServer->UnsubscribeResponse(&exact, 0x10F5, c.type, source);
        hub.m_pEventServer->UnsubscribeVote(&anyThing, 0x10F5, EVENT_SRC_THING, nullptr);
        hub.m_pEventServer->UnsubscribeAction(&anyThing, 0x10F5, EVENT_SRC_THING, nullptr);
        hub.m_pEventServer->UnsubscribeResponse(&anyThing, 0x10F5, EVENT_SRC_THING, nullptr);
    }
}

TEST(ThingsMessages, ARefusedVoteStopsTheAction)
{
    TestHub hub;
    InProcessLibrary library(hub);
    TestThing thing(THINGCLASS_MONSTER);
    EventListener listener;
    // The listener now answers every vote with a refusal.
    listener.answer = FALSE;
    // Subscribed for creatures in general with no source, which is enough to hear a monster.
    listener.Listen(hub.m_pEventServer, 0x102D, EVENT_SRC_CREATURE, nullptr);

    EXPECT_FALSE(thing.OnMessage(0x102D, nullptr, 0));
    // It listens for the action too, so a single entry proves that the action was not fired.
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0].kind, BELLVAR_VOTE);
}

// With no server to ask, a message counts as refused, and subscribing and unsubscribing report
// failure instead of using a null pointer.
TEST(ThingsMessages, WithoutAnEventServerNothingIsFiredOrSubscribed)
{
    TestHub hub({.eventServer = false});
    InProcessLibrary library(hub);
    TestThing thing(THINGCLASS_ACTOR);
    EventListener listener;
    EXPECT_FALSE(thing.OnMessage(0x1035, nullptr, 0));
    EXPECT_FALSE(thing.SubscribeAction(0x1035, &listener, "Test::Listen"));
    EXPECT_FALSE(thing.UnsubscribeAction(0x1035, &listener));
}

TEST(ThingsMessages, SubscriptionsNameTheThingAndItsTypeAndGoAway)
{
    TestHub hub;
    InProcessLibrary library(hub);
    for (const SourceCase& c : kSources)
    {
        SCOPED_TRACE(c.name);
        TestThing thing(c.classId);
        EventListener listener;
        // One subscription of each kind. The response uses another message number, so it must be
        // matched by its own number when it is taken back.
        EXPECT_TRUE(thing.SubscribeVote(0x1067, &listener, "Part::Create"));
        EXPECT_TRUE(thing.SubscribeAction(0x1067, &listener, "Part::Create"));
        EXPECT_TRUE(thing.SubscribeResponse(0x106E, &listener, "Part::Create"));
        auto live = hub.Subscriptions();
        int named = 0;
        for (const BellvarSubscription& s : live)
            if (s.source == static_cast<IThing*>(&thing))
            {
                ++named;
                // The caller passes no source type: the thing works it out from its class.
                EXPECT_EQ(s.srcType, c.type);
            }
        EXPECT_EQ(named, 3);

        EXPECT_TRUE(thing.UnsubscribeVote(0x1067, &listener));
        EXPECT_TRUE(thing.UnsubscribeAction(0x1067, &listener));
        EXPECT_TRUE(thing.UnsubscribeResponse(0x106E, &listener));
        // Asks the hub again, because the list above was taken before the three were removed.
        for (const BellvarSubscription& s : hub.Subscriptions())
            EXPECT_NE(s.source, static_cast<IThing*>(&thing));
    }
}

namespace {
// Appends the value lowest byte first, as the messages carry it: 253 becomes FD 00 00 00.
void Put32(std::vector<unsigned char>& bytes, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
} // namespace

// Builds each message in a buffer of its own, sends it and compares every byte that reached the
// network link.
TEST(ThingsMessages, ClientMessagesCarryTheHeadAndTheirPayload)
{
    TestHub hub;
    InProcessLibrary library(hub);
    hub.SetClock(5000);
    // The tick sent is the clock less this base, and goes out as D8 0E 00 00 in the longer head.
    hub.m_dwBaseTick = 1200; // tick 3800 = 0x0ED8

    struct Case
    {
        const char* name;
        int bufferSize;
        void (*build)(IArchive&);
        // The short head is six bytes: 5 and 5 as 16-bit numbers, then the message number, low
        // byte first, so 0x1033 ends it as 33 10.
        std::vector<unsigned char> expected;
    } cases[] = {
        {"stand (normal controller)", 1024, [](IArchive& a) { WriteMainActionHead(a, 0x1033); },
         Bytes({5, 0, 5, 0, 0x33, 0x10})},
        {"posture, head only", 1024, [](IArchive& a) { WriteMainActionHead(a, 0x102C); },
         Bytes({5, 0, 5, 0, 0x2C, 0x10})},
        {"box request", 256,
         [](IArchive& a) {
             WriteMainActionHead(a, 0x103B);
             ArchiveWrite(a, DWORD(0x01020304));
             ArchiveWrite(a, DWORD(0x00060000));
             ArchiveWrite(a, int(3));
         },
         Bytes({5, 0, 5, 0, 0x3B, 0x10, 4, 3, 2, 1, 0, 0, 6, 0, 3, 0, 0, 0})},
        {"move request", 1024,
         [](IArchive& a) {
             // The longer head adds the four-byte tick after the message number. A count of 2 and
             // two pairs of shorts follow, where -1 is FF FF and 300 is 2C 01, for 22 bytes in
             // all.
             WriteMainActionHeadEx(a, 0x1003);
             ArchiveWrite(a, int(2));
             const short points[4] = {10, -1, 11, 300};
             a.Write(points, sizeof points);
         },
         Bytes({5, 0, 5, 0, 3, 0x10, 0xD8, 0x0E, 0, 0, 2, 0, 0, 0, 10, 0, 0xFF, 0xFF, 11, 0, 0x2C, 1})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The hub is shared by all cases, so the last message is dropped before the next is
        // counted.
        hub.netLink.sent.clear();
        // The archive writes into this buffer, so it is declared first and outlives the archive.
        std::vector<char> buffer(static_cast<size_t>(c.bufferSize));
        CBufferArchive archive(buffer.data(), c.bufferSize);
        c.build(archive);
        EXPECT_TRUE(SendClientMessage(archive));
        ASSERT_EQ(hub.netLink.sent.size(), 1u);
        EXPECT_EQ(hub.netLink.sent[0], c.expected);
    }
}

TEST(ThingsMessages, AFieldThatDoesNotFitIsReportedAndTheRestGoesOut)
{
    TestHub hub;
    InProcessLibrary library(hub);
    hub.SetClock(100);
    // Both logs are emptied, so the single line expected in each comes from the write that does
    // not fit.
    BasemixSysLogClear();
    hub.trace.lines.clear();

    // 253 points do not fit a 1024-byte buffer after the 14 bytes of head and count.
    std::vector<short> points(2 * 253, 7);
    char buffer[1024];
    CBufferArchive archive(buffer, sizeof buffer);
    WriteMainActionHeadEx(archive, 0x1003);
    ArchiveWrite(archive, int(253));
    // A field is written whole or not at all: nothing of the points goes in, and what was written
    // before stays.
    EXPECT_FALSE(archive.Write(points.data(), static_cast<int>(points.size() * sizeof(short))));
    EXPECT_TRUE(SendClientMessage(archive));

    // What goes out is the ten-byte head with the tick 100 and the count, which still says 253
    // although no points follow.
    std::vector<unsigned char> expected = Bytes({5, 0, 5, 0, 3, 0x10, 100, 0, 0, 0});
    Put32(expected, 253);
    ASSERT_EQ(hub.netLink.sent.size(), 1u);
    EXPECT_EQ(hub.netLink.sent[0], expected);
    ASSERT_EQ(hub.trace.lines.size(), 1u);
    EXPECT_EQ(hub.trace.lines[0].text, "消息长度超过最大消息长度，可能造成数据丢失.");
    EXPECT_EQ(hub.trace.lines[0].colour, 0x7B0092);
    ASSERT_EQ(BasemixSysLogCount(), 1);
    EXPECT_STREQ(BasemixSysLogLine(0), "消息长度超过最大消息长度，可能造成数据丢失.");
}

TEST(ThingsMessages, NothingIsSentWithoutANetworkLinkOrContent)
{
    TestHub hub;
    InProcessLibrary library(hub);
    char buffer[16];
    CBufferArchive empty(buffer, sizeof buffer);
    // Nothing was written to this archive, so it is refused although the link is there.
    EXPECT_FALSE(SendClientMessage(empty));

    CBufferArchive archive(buffer, sizeof buffer);
    WriteMainActionHead(archive, 0x1033);
    // This archive has content, so the missing link alone is the reason for the refusal.
    hub.m_pNetLink = nullptr; // before login
    EXPECT_FALSE(SendClientMessage(archive));
    EXPECT_TRUE(hub.netLink.sent.empty());
}
