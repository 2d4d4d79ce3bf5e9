// The world's thing table and the five receivers, fed real message bytes
// through the real controller library.
#include "platform/include/PlatformControl.h"
#include "shell/CThingTable.h"
#include "shell/Globals.h"
#include "include/shell/ServerMessages.h"
#include "tests/common/TestSupport.h"
#include "tests/common/NullThings.h"
#include "include/things/IThingFactory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {
// One record serves both recorders. For a thing, message is the action of OnMessage and 0 for a
// context; for the factory it holds the class id.
struct Call
{
    std::string what;
    int message;
    std::string bytes;
};

// A thing that records what reaches it; its Release removes it from the
// table, as every thing's does.
class RecordingThing : public test::NullThing<>
{
  public:
    // Without a table, Release only counts, which suits tests that remove their entries by hand.
    RecordingThing(DWORD low, DWORD high, IThingTable* table = nullptr)
        : NullThing(THING_UID{low, high}), m_table(table)
    {
    }
    void Release() override
    {
        ++releases;
        // Uses the uid of the moment, not the one the thing was added with, so after SetUID this
        // would ask for a different entry.
        if (m_table && !keepEntry)
            m_table->RemoveByUID(uid.dwLow, uid.dwHigh);
    }
    BOOL OnSetPrivateContext(const void* c, int n) override { return Record("private", 0, c, n); }
    BOOL OnSetPublicContext(const void* c, int n) override { return Record("public", 0, c, n); }
    BOOL OnMessage(WORD message, const void* d, int n) override { return Record("message", message, d, n); }

    BOOL Record(const char* what, int message, const void* data, int length)
    {
        // The bytes are copied into a string of their own, so they can be compared after the
        // message's buffer is gone. The length is explicit, which keeps zero bytes.
        calls.push_back(
            {what, message, std::string(static_cast<const char*>(data), static_cast<size_t>(length))});
        return TRUE;
    }
    std::vector<Call> calls;
    int releases = 0;
    bool keepEntry = false;

  private:
    IThingTable* m_table;
};

// Both ways of creating a thing end in Make, which notes the request under its kind. The things
// stay owned here, while the world's table holds plain pointers to them.
class RecordingFactory : public IThingFactory
{
  public:
    IThing* CreateThingByPrivateContext(DWORD id, DWORD low, DWORD high, const void* c, int n) override
    {
        return Make("private", id, low, high, c, n);
    }
    IThing* CreateThingByPublicContext(DWORD id, DWORD low, DWORD high, const void* c, int n) override
    {
        return Make("public", id, low, high, c, n);
    }
    void Release() override {}

    IThing* Make(const char* kind, DWORD id, DWORD low, DWORD high, const void* c, int n)
    {
        // Noted before the failure check, so a request that is about to be refused is recorded
        // too.
        requests.push_back({kind, static_cast<int>(id), std::string(static_cast<const char*>(c), size_t(n))});
        if (fail)
            return nullptr;
        // The thing gets the world's table for its Release but is not added here; joining the
        // table is left to the receiver. Holding it by unique_ptr keeps its address fixed while
        // the vector grows.
        things.push_back(std::make_unique<RecordingThing>(low, high, g.m_World.GetThingTable()));
        return things.back().get();
    }
    std::vector<Call> requests;
    std::vector<std::unique_ptr<RecordingThing>> things;
    bool fail = false;
};

typedef int (*DeliverProc)(IController*, int, int, const void*, DWORD);

// Builds strings that may contain zero bytes, which a plain literal would cut short: Bytes({0, 1,
// 2}) is three bytes long.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

// The head of a context message for uid (low, high) and a class id.
std::string ContextHead(DWORD low, DWORD high, WORD classId)
{
    STHING_CONTEXT_HEAD head = {low, high, classId, 0};
    return std::string(reinterpret_cast<const char*>(&head), sizeof head);
}

std::string ActionHead(DWORD low, DWORD high, WORD action)
{
    // The tests count on 4 + 4 + 2 = 10 bytes, the shortest action message. Padding behind the
    // action would reach the thing as data, and the check for empty data would fail.
    STHING_ACTION_HEAD head = {low, high, action};
    return std::string(reinterpret_cast<const char*>(&head), sizeof head);
}

class World : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The controller comes first: the export is later looked up with GetModuleHandleA, which
        // finds a library already loaded but does not load one.
        ASSERT_TRUE(g_MapHolder.m_ControllerHelper.Create(&g));
        g.m_pWorld = &g.m_World;
        g.m_pThingFactory = &factory;
        g.m_World.Create();
        deliver =
            reinterpret_cast<DeliverProc>(GetProcAddress(GetModuleHandleA("Steerly.dll"), "SteerlyDeliver"));
        ASSERT_NE(deliver, nullptr);
        // Whatever the setup traced is thrown away, since the tests compare the whole list of
        // traces.
        PlatformClearJournals();
    }
    void TearDown() override
    {
        // The world is cleared while known and the factory's things are still alive, because
        // clearing calls their Release. The globals are reset as well, since they outlast the
        // fixture.
        g.m_World.Clear();
        g_MapHolder.Release(); // with the controller a failed map change set aside
        g.m_pWorld = nullptr;
        g.m_pThingFactory = nullptr;
        known.reset();
    }
    // Delivers one message as if it had come from the server and returns the receiver's answer, 1
    // or 0. An empty string goes out as a null pointer with length 0, so the receivers meet that
    // form too.
    int Send(int subId, const std::string& bytes)
    {
        return deliver(g.GetController(), MAINMSG_ROOTTHING, subId, bytes.empty() ? nullptr : bytes.data(),
                       static_cast<DWORD>(bytes.size()));
    }
    std::vector<std::string> Traces() const
    {
        std::vector<std::string> lines;
        // Line ends can stand in the journal as entries of their own. Leaving them out lets a test
        // compare with the texts alone.
        for (const std::string& line : PlatformDebugOutputJournal())
            if (line != "\r\n")
                lines.push_back(line);
        return lines;
    }
    // Meant for one call a test: a second would destroy the first thing while the table still
    // points to it.
    RecordingThing& AddKnown(DWORD low, DWORD high)
    {
        known = std::make_unique<RecordingThing>(low, high, g.m_World.GetThingTable());
        g.m_World.GetThingTable()->Add(known.get());
        return *known;
    }

    RecordingFactory factory;
    DeliverProc deliver = nullptr;
    std::unique_ptr<RecordingThing> known;
};

TEST_F(World, ShortMessagesAreRefusedWithTheirText)
{
    struct Case
    {
        int subId;
        // The smallest length that is accepted. The fee message's 140 is 12 bytes in front of a
        // text field of 128.
        size_t shortest;
        const char* text;
    } cases[] = {
        {ROOTTHING_SC_MAIN_ACTION, 10, "Error : CMainActionDataReceiver::OnReceived() : buffer size error!"},
        {ROOTTHING_SC_PRIVATE_CONTEXT, 12,
         "Error : CPrivateContextDataReceiver::OnReceived() : buffer size error!"},
        {ROOTTHING_SC_PUBLIC_CONTEXT, 12,
         "Error : CPublicContextDataReceiver::OnReceived() : buffer size error!"},
        {ROOTTHING_SC_CHANGE_MAP, 16, "Error : CChangeMapDataReceiver::OnReceived() : buffer size error!"},
        {ROOTTHING_SC_COUNT_FEE, 140, "Error : CCountFeeDataReceiver::OnReceived() : buffer size error!"},
    };
    // Two lengths are tried for each receiver, nothing at all and one byte too few; for the main
    // action these are 0 and 9. Either must give exactly one trace line.
    for (const Case& c : cases)
        for (size_t length : {size_t(0), c.shortest - 1})
        {
            PlatformClearJournals();
            EXPECT_EQ(Send(c.subId, std::string(length, '\0')), 0) << c.subId << "/" << length;
            EXPECT_EQ(Traces(), std::vector<std::string>{c.text}) << c.subId << "/" << length;
        }
    EXPECT_TRUE(factory.requests.empty());
}

TEST_F(World, AKnownUidGetsTheRestOfTheMessage)
{
    RecordingThing& thing = AddKnown(0x11, 0x00010022);
    EXPECT_EQ(Send(ROOTTHING_SC_PRIVATE_CONTEXT, ContextHead(0x11, 0x00010022, 7) + "abc"), 1);
    // A head with nothing behind it is still a full message: the thing is called, with empty data.
    EXPECT_EQ(Send(ROOTTHING_SC_PUBLIC_CONTEXT, ContextHead(0x11, 0x00010022, 2)), 1);
    EXPECT_EQ(Send(ROOTTHING_SC_MAIN_ACTION, ActionHead(0x11, 0x00010022, 0x1005) + Bytes({0, 1, 2})), 1);
    EXPECT_EQ(Send(ROOTTHING_SC_MAIN_ACTION, ActionHead(0x11, 0x00010022, 0x1002)), 1);
    ASSERT_EQ(thing.calls.size(), 4u);
    EXPECT_EQ(thing.calls[0].what, "private");
    EXPECT_EQ(thing.calls[0].bytes, "abc");
    EXPECT_EQ(thing.calls[1].what, "public");
    EXPECT_EQ(thing.calls[1].bytes, "");
    EXPECT_EQ(thing.calls[2].message, 0x1005);
    EXPECT_EQ(thing.calls[2].bytes, Bytes({0, 1, 2}));
    EXPECT_EQ(thing.calls[3].message, 0x1002);
    EXPECT_EQ(thing.calls[3].bytes, "");
    EXPECT_TRUE(factory.requests.empty()); // whatever class id the head says
    EXPECT_TRUE(Traces().empty());
}

TEST_F(World, AnUnknownUidGoesToTheFactoryAndJoinsTheTable)
{
    EXPECT_EQ(Send(ROOTTHING_SC_PUBLIC_CONTEXT, ContextHead(0x5, 0x00020000, 2) + "ctx"), 1);
    EXPECT_EQ(Send(ROOTTHING_SC_PRIVATE_CONTEXT, ContextHead(0x6, 0x00010000, 1)), 1);
    ASSERT_EQ(factory.requests.size(), 2u);
    EXPECT_EQ(factory.requests[0].what, "public");
    EXPECT_EQ(factory.requests[0].message, 2);
    EXPECT_EQ(factory.requests[0].bytes, "ctx");
    EXPECT_EQ(factory.requests[1].what, "private");
    // The recording factory does not touch the table, so finding the uid shows that the receiver
    // added what it was given.
    EXPECT_NE(g.m_World.GetThingTable()->Find(0x5, 0x00020000), nullptr);
    EXPECT_NE(g.m_World.GetThingTable()->Find(0x6, 0x00010000), nullptr);
}

TEST_F(World, FailuresTraceTheUidLowHalfFirst)
{
    // The low half is printed first, in eight hexadecimal digits, then the high half: 0xABCDEF01
    // and 0x00070002 become ABCDEF0100070002. The action is printed in decimal, so 0x1002 appears
    // as 4098. An action for an unknown uid fails without a thing being created.
    factory.fail = true;
    EXPECT_EQ(Send(ROOTTHING_SC_PRIVATE_CONTEXT, ContextHead(0xABCDEF01, 0x00070002, 7)), 0);
    EXPECT_EQ(Send(ROOTTHING_SC_PUBLIC_CONTEXT, ContextHead(0x1, 0x2, 9)), 0);
    EXPECT_EQ(Send(ROOTTHING_SC_MAIN_ACTION, ActionHead(0x10, 0x20, 0x1002)), 0);
    EXPECT_EQ(Traces(),
              (std::vector<std::string>{
                  "Error : CPrivateContextDataReceiver::OnReceived() : can not create uid = "
                  "ABCDEF0100070002, ThingClassID = 7",
                  "Error : CPublicContextDataReceiver::OnReceived() : can not create uid = "
                  "0000000100000002, ThingClassID = 9",
                  "Error : CMainActionDataReceiver::OnReceived() : ROOTTHING_SC_MAIN_ACTION, can not find "
                  "uid = 0000001000000020, MSG=4098",
              }));
    // No factory: nothing to ask, nothing traced.
    g.m_pThingFactory = nullptr;
    PlatformClearJournals();
    EXPECT_EQ(Send(ROOTTHING_SC_PRIVATE_CONTEXT, ContextHead(0x1, 0x2, 1)), 0);
    EXPECT_TRUE(Traces().empty());
}

TEST_F(World, WithoutAWorldNothingIsRead)
{
    // The world object itself is still there; only the pointer is taken away. With the pointer
    // set, the action for an unknown uid would have left a trace, so the silence shows that the
    // receivers stop earlier.
    g.m_pWorld = nullptr;
    EXPECT_EQ(Send(ROOTTHING_SC_PRIVATE_CONTEXT, ContextHead(0x1, 0x2, 1)), 0);
    EXPECT_EQ(Send(ROOTTHING_SC_MAIN_ACTION, ActionHead(0x1, 0x2, 3)), 0);
    EXPECT_TRUE(Traces().empty());
    EXPECT_TRUE(factory.requests.empty());
}

TEST_F(World, ChangeMapTypesOtherThanOneChangeNothing)
{
    RecordingThing& thing = AddKnown(0x1, 0x2);
    // Both types answer 1 and release nothing. The bytes added behind the 16 of the struct show
    // that a longer message is accepted.
    for (DWORD type : {0u, 2u})
    {
        SCHANGE_MAP_DATA change = {type, 1, 10, 20};
        std::string bytes(reinterpret_cast<const char*>(&change), sizeof change);
        EXPECT_EQ(Send(ROOTTHING_SC_CHANGE_MAP, bytes + "extra"), 1);
    }
    EXPECT_EQ(thing.releases, 0);
    EXPECT_TRUE(PlatformMessageBoxJournal().empty());

    // A map the configuration does not know fails with its box; the world was cleared first.
    SCHANGE_MAP_DATA change = {1, 987654, -5, 7};
    EXPECT_EQ(
        Send(ROOTTHING_SC_CHANGE_MAP, std::string(reinterpret_cast<const char*>(&change), sizeof change)), 0);
    // The count of one shows that the clearing happened although the load failed, so a failed
    // change leaves the old things gone.
    EXPECT_EQ(thing.releases, 1);
    // The map holder may show its own box first; the receiver's comes last.
    auto boxes = PlatformMessageBoxJournal();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "地图载入失败:MapID = 987654, x = -5, y = 7");
    EXPECT_EQ(boxes.back().caption, "载入地图失败");
    EXPECT_EQ(boxes.back().type, MB_ICONWARNING);
}

TEST_F(World, PlayTimeTextIsBoundedByTheMessage)
{
    // No terminator inside the message: the text ends with the message.
    std::string message = std::string(12, '\0') + std::string(128, 'x');
    // At 12 + 128 = 140 bytes this is the shortest message accepted, and its text fills the field
    // to the last byte. Reading on for a terminator would run past the message.
    EXPECT_EQ(Send(ROOTTHING_SC_COUNT_FEE, message), 1);
    EXPECT_EQ(std::string(g_GameApp.GetFeeText()), std::string(128, 'x'));
    std::string terminated = std::string(12, '\0') + "剩余时长" + std::string(140, '\0');
    EXPECT_EQ(Send(ROOTTHING_SC_COUNT_FEE, terminated), 1);
    // The expected value is what the packed colour gives back, not the exact components: 210
    // returns as 208 (D0) and 44 as 45 (2D).
    EXPECT_EQ(g_GameApp.m_FeeColor.ToRGB(), 0xFFD02Du); // packed from (255, 210, 44)
}

TEST(ThingTable, AddFindRemoveAndGrowth)
{
    CThingTable table;
    EXPECT_EQ(table.GetBucketCount(), 1543u);
    RecordingThing a(0x401, 1), b(0x001, 1), c(0x401, 2), sameAsA(0x401, 1);
    EXPECT_EQ(table.Add(&a), &a);
    EXPECT_EQ(table.Add(&b), &b);
    EXPECT_EQ(table.Add(&c), &c);
    // Adding a second thing with a uid already present returns the stored one and leaves the count
    // at 3, so a caller can tell from the pointer that its own thing was not taken.
    EXPECT_EQ(table.Add(&sameAsA), &a); // the stored one stays
    EXPECT_EQ(table.GetCount(), 3u);
    EXPECT_EQ(table.Find(0x401, 2), &c); // shares a bucket with a and b, told apart by all 64 bits
    EXPECT_EQ(table.Find(0x401, 3), nullptr);
    // The answer is 1 when an entry went and 0 when there was none, as the repeated call shows.
    EXPECT_EQ(table.RemoveByUID(0x401, 1), 1);
    EXPECT_EQ(table.Find(0x401, 1), nullptr);
    EXPECT_EQ(table.RemoveByUID(0x401, 1), 0);
    EXPECT_EQ(table.Remove(&c), 1);
    EXPECT_EQ(*table.GetAll(), std::vector<IThing*>{&b});
    // Removes b, whose uid is (1, 1), so that the table is empty and the growth below can be
    // counted exactly.
    table.RemoveByUID(1, 1);

    std::vector<std::unique_ptr<RecordingThing>> many;
    for (DWORD i = 0; i < 1544; ++i)
    {
        many.push_back(std::make_unique<RecordingThing>(i, 7, &table));
        table.Add(many.back().get());
        // The table may hold as many things as it has buckets. With i = 1542 it has 1543 things
        // and stays; the next one, the 1544th, makes it grow to 3079.
        EXPECT_EQ(table.GetBucketCount(), i < 1543 ? 1543u : 3079u) << i;
    }
    for (DWORD i = 0; i < 1544; i += 97)
        EXPECT_EQ(table.Find(i, 7), many[i].get());
    EXPECT_EQ(table.GetAll()->size(), 1544u);
    table.Clear();
    EXPECT_EQ(table.GetCount(), 0u);
    // These things take their own entries out during Clear, and still each is released exactly
    // once.
    for (auto& thing : many)
        EXPECT_EQ(thing->releases, 1);
}

TEST(ThingTable, ClearEndsWhenAReleaseLeavesItsEntry)
{
    CThingTable table;
    RecordingThing stubborn(1, 1, &table), normal(2, 1, &table);
    // This thing counts its release but leaves its entry in place. Clear has to drop the entry
    // itself, or it would meet the same thing again without end.
    stubborn.keepEntry = true;
    table.Add(&stubborn);
    table.Add(&normal);
    table.Clear();
    EXPECT_EQ(table.GetCount(), 0u);
    EXPECT_EQ(stubborn.releases, 1);
    EXPECT_EQ(normal.releases, 1);
    table.Clear(); // empty: calls nothing
    EXPECT_EQ(stubborn.releases, 1);
}
// Things that remove themselves by Remove (this) as they are released, one of
// them taking another with it: each entry goes once, the one taken along is
// not released.
TEST(ThingTable, ClearWithThingsRemovingThemselvesAndOthers)
{
    CThingTable table;
    struct SelfRemoving : RecordingThing
    {
        // The base gets no table, so the removal is left to the override below. The member
        // declared here is needed because the base's m_table is private.
        SelfRemoving(DWORD low, IThingTable* table) : RecordingThing(low, 3), m_table(table) {}
        void Release() override
        {
            ++releases;
            EXPECT_EQ(m_table->Remove(this), 1);
            if (m_pAlong)
                EXPECT_EQ(m_table->Remove(m_pAlong), 1);
        }
        IThingTable* m_table;
        IThing* m_pAlong = nullptr;
    };
    std::vector<std::unique_ptr<SelfRemoving>> things;
    // 3000 things are more than the 1543 buckets at the start, so the clearing is tried on a table
    // that has grown.
    for (DWORD i = 0; i < 3000; ++i)
        things.push_back(std::make_unique<SelfRemoving>(i, &table));
    for (auto& thing : things)
        table.Add(thing.get());
    things[0]->m_pAlong = things[2999].get(); // in table order 0 comes before 2999
    table.Clear();
    EXPECT_EQ(table.GetCount(), 0u);
    // Thing 2999 was taken out by thing 0 before its turn, so it expects no release and the others
    // one. A walk that had kept a pointer to it would release it all the same.
    for (size_t i = 0; i < things.size(); ++i)
        EXPECT_EQ(things[i]->releases, i == 2999 ? 0 : 1) << i;
    EXPECT_EQ(table.Find(5, 3), nullptr);
}

// Clear releases in table order (buckets ascending, each chain from its head),
// also a thing that a release adds to a bucket the walk has passed.
TEST(ThingTable, ClearReleasesInTableOrder)
{
    CThingTable table;
    std::vector<IThing*> released;
    struct OrderThing : RecordingThing
    {
        OrderThing(DWORD low, std::vector<IThing*>* log, IThingTable* table)
            : RecordingThing(low, 1, table), m_log(log), m_table(table)
        {
        }
        void Release() override
        {
            // Logged before the base removes the entry and before a new thing is added, so the log
            // holds the order in which Clear made its calls.
            m_log->push_back(this);
            RecordingThing::Release();
            if (m_pAddOnRelease)
                m_table->Add(std::exchange(m_pAddOnRelease, nullptr));
        }
        std::vector<IThing*>* m_log;
        IThingTable* m_table;
        IThing* m_pAddOnRelease = nullptr;
    };
    OrderThing a(5, &released, &table), b(0x405, &released, &table), c(2, &released, &table),
        d(0x3FF, &released, &table), late(1, &released, &table);
    for (OrderThing* thing : {&a, &b, &c, &d})
        table.Add(thing);
    std::vector<IThing*> order = *table.GetAll();
    // The order fits buckets chosen by the low ten bits: 2, then 5, then 0x3FF. 0x405 falls into
    // bucket 5 too, and b stands before a because a new entry goes to the head of its chain.
    EXPECT_EQ(order, (std::vector<IThing*>{&c, &b, &a, &d}));
    b.m_pAddOnRelease = &late; // bucket 1, before the walk's place
    table.Clear();
    // late comes straight after b although its bucket was passed, and before a, which was next in
    // b's chain. After a release Clear therefore has to look again from the front.
    EXPECT_EQ(released, (std::vector<IThing*>{&c, &b, &late, &a, &d}));
    EXPECT_EQ(table.GetCount(), 0u);
}
} // namespace

// Growing re-links every chain from its head onto the heads of the new
// buckets, each entry by its thing's uid of now: a chain comes out reversed,
// and a thing whose uid changed moves to its new bucket.
TEST(ThingTable, GrowthRelinksEachChainFromItsHead)
{
    CThingTable table;
    RecordingThing first(5, 1), second(0x405, 1), third(0x805, 1), moved(6, 1);
    for (RecordingThing* thing : {&first, &second, &third, &moved})
        table.Add(thing);
    // The uid changes while the thing is in the table, which moves nothing yet; its entry stays in
    // bucket 6 until the growth.
    moved.SetUID(0xC05, 1); // bucket 5 from now on
    std::vector<std::unique_ptr<RecordingThing>> fillers;
    // The low halves run from 0x10 to 0x3EF, so the fillers stay out of bucket 5 and the buckets
    // before it. The high half goes up after 0x3E0 things to keep the uids distinct. Growth comes
    // at the 1544th thing, that is after 1540 fillers.
    for (DWORD i = 0; table.GetBucketCount() == 1543u; ++i)
    {
        fillers.push_back(std::make_unique<RecordingThing>(0x10 + i % 0x3E0, 2 + i / 0x3E0));
        table.Add(fillers.back().get());
    }
    std::vector<IThing*> all = *table.GetAll();
    std::vector<IThing*> head(all.begin(), all.begin() + 4);
    // Before the growth the chain reads third, second, first. Taken from its head and put onto a
    // new head one by one, it becomes first, second, third; moved follows from the later bucket 6
    // and so lands in front.
    EXPECT_EQ(head, (std::vector<IThing*>{&moved, &first, &second, &third}));
    EXPECT_EQ(all.size(), fillers.size() + 4);
    EXPECT_EQ(table.Find(0xC05, 1), nullptr); // still indexed under the uid it was added with
    EXPECT_EQ(table.Find(6, 1), nullptr);
    table.Clear(); // before the things go
}
