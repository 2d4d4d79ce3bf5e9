// The property record list and the block buffers.
#include "things/CBufferReader.h"
#include "things/CBufferWriter.h"
#include "things/CPropRecordList.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Packs each word as four bytes, lowest first, whatever the host's byte order: Block({12, 1})
// gives 12, 0, 0, 0, 1, 0, 0, 0.
std::vector<char> Block(std::initializer_list<unsigned> words)
{
    std::vector<char> bytes;
    for (unsigned w : words)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>(w >> (8 * i)));
    return bytes;
}
} // namespace

// The used size starts at 4 for the total word. An integer record adds 5 bytes of head and 4 of
// data, so one record makes 13 and a second would make 22.
TEST(ThingsPropRecords, TheBudgetCountsFiveBytesAndTheDataPerRecord)
{
    CPropRecordList list(20);
    EXPECT_EQ(list.GetSize(), 4);
    EXPECT_TRUE(list.Set(CPropRecord(1, 77)));
    EXPECT_EQ(list.GetSize(), 13);
    EXPECT_FALSE(list.Set(CPropRecord(2, 5))); // 22 > 20
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(list.Set(CPropRecord(1, 78))); // same id: no growth
    EXPECT_EQ(list.Find(1)->GetInt(), 78);

    CPropRecordList none; // budget 4
    EXPECT_FALSE(none.Set(CPropRecord(1, 1)));
    EXPECT_FALSE(none.SetMaxSize(4)); // the used bytes must lie below the budget
    EXPECT_TRUE(none.SetMaxSize(13));
    EXPECT_TRUE(none.Set(CPropRecord(1, 1))); // used == budget is allowed
    // With 13 bytes now in use, the budget accepted above is refused. Set allows used == budget,
    // while SetMaxSize wants used < budget.
    EXPECT_FALSE(none.SetMaxSize(13));
}

// A replacement is charged only for the difference in data. The first text "ab" takes 3 bytes with
// its terminator, so the list holds 4 + 5 + 3 = 12 before each replacement, and "abcd" needs 14.
TEST(ThingsPropRecords, ReplacingARecordGrowsOrShrinksTheUsedBytes)
{
    struct Case
    {
        const char* name;
        int budget;
        CPropRecord replacement;
        bool taken;
        int size; // afterwards
    } cases[] = {
        {"longer text within the budget", 14, CPropRecord(7, "abcd"), true, 4 + 5 + 5},
        {"longer text past the budget", 13, CPropRecord(7, "abcd"), false, 4 + 5 + 3},
        {"an integer", 13, CPropRecord(7, 9), true, 4 + 5 + 4},
        {"a shorter text", 12, CPropRecord(7, ""), true, 4 + 5 + 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPropRecordList list(c.budget);
        ASSERT_TRUE(list.Set(CPropRecord(7, "ab")));
        EXPECT_EQ(list.Set(c.replacement), c.taken);
        // A refused replacement must leave the old record in place, so the size stays 12 in that
        // case.
        EXPECT_EQ(list.GetSize(), c.size);
        EXPECT_EQ(list.GetCount(), 1);
    }
}

// Both records cost 9 bytes, "abc" as 5 + 4 and the integer as 5 + 4. The size therefore falls
// from 22 to 13, and a failed Remove changes nothing.
TEST(ThingsPropRecords, RemoveGivesBackItsBytes)
{
    CPropRecordList list(100);
    list.Set(CPropRecord(1, "abc"));
    list.Set(CPropRecord(2, 5));
    EXPECT_FALSE(list.Remove(3));
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(list.GetSize(), 13);
    // GetNext walks from a cursor kept in the list, so it is set to the start first; a null result
    // marks the end.
    list.MoveFirst();
    ASSERT_NE(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetNext(), nullptr);
}

TEST(ThingsPropRecords, SavedRecordsLoadBackAndABadBufferIsRefusedBeforeClearing)
{
    CPropRecordList list(64);
    list.Set(CPropRecord(1, 0x11223344));
    list.Set(CPropRecord(2, "name"));
    list.Set(CPropRecord(3, -7));
    ASSERT_EQ(list.GetSize(), 4 + 9 + 10 + 9);

    // One byte less than the 32 needed, which Save must refuse.
    std::vector<char> small(static_cast<size_t>(list.GetSize() - 1));
    EXPECT_FALSE(list.Save(small.data(), static_cast<int>(small.size())));
    std::vector<char> saved(static_cast<size_t>(list.GetSize()));
    ASSERT_TRUE(list.Save(saved.data(), static_cast<int>(saved.size())));
    // The layout is the total (32), then per record a 4-byte id, one kind byte (0 for an integer)
    // and the data, with integers stored lowest byte first.
    EXPECT_EQ(std::vector<char>(saved.begin(), saved.begin() + 13),
              (std::vector<char>{32, 0, 0, 0, 1, 0, 0, 0, 0, 0x44, 0x33, 0x22, 0x11}));

    CPropRecordList copy(64);
    ASSERT_TRUE(copy.Load(saved.data(), static_cast<int>(saved.size())));
    EXPECT_EQ(copy.GetSize(), 32);
    EXPECT_STREQ(copy.Find(2)->GetString(), "name");
    EXPECT_EQ(copy.Find(3)->GetInt(), -7);

    // The saved total is 32, one more than this budget. Record 9 is there to show whether the
    // refusal came before the old contents were dropped.
    CPropRecordList tight(31);
    tight.Set(CPropRecord(9, 9));
    EXPECT_FALSE(tight.Load(saved.data(), static_cast<int>(saved.size())));
    EXPECT_NE(tight.Find(9), nullptr); // refused before anything was cleared
}

// Load fails in two stages. A bad total is refused while the old record is still there, but a
// fault inside the records is met after clearing, so what was read before the fault stays in the
// list.
TEST(ThingsPropRecords, MalformedRecordBuffersAreRefused)
{
    struct Case
    {
        const char* name;
        std::vector<char> buffer;
        bool loaded;
        // A count of 1 after a failure means either that record 50 survived or, in the case of the
        // good record before a cut one, that the new record was kept.
        int count; // records kept
    } cases[] = {
        {"total below its own word", Block({3}), false, 1},
        {"total 0xFFFFFFFF (negative)", Block({0xFFFFFFFFu}), false, 1},
        {"total past the buffer", Block({12, 1}), false, 1},
        {"empty list", Block({4}), true, 0},
        {"record head cut by the total", {7, 0, 0, 0, 1, 0, 0}, false, 0},
        {"integer cut by the total", {11, 0, 0, 0, 1, 0, 0, 0, 0, 5, 5}, false, 0},
        {"text without its terminator", {12, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 'b', 'c'}, false, 0},
        {"unknown kind", {13, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0}, false, 0},
        {"good record, then a cut one", {16, 0, 0, 0, 1, 0, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0}, false, 1},
        {"bytes past the total are not read", {13, 0, 0, 0, 1, 0, 0, 0, 0, 5, 0, 0, 0, 'x', 'y'}, true, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPropRecordList list(64);
        list.Set(CPropRecord(50, 1));
        EXPECT_EQ(list.Load(c.buffer.data(), static_cast<int>(c.buffer.size())), c.loaded);
        EXPECT_EQ(list.GetCount(), c.count);
    }
    CPropRecordList list(64);
    EXPECT_FALSE(list.Load(nullptr, 8));
    // Three bytes cannot hold the 4-byte total.
    EXPECT_FALSE(list.Load("\4\0\0", 3));
}

// A record owns a copy of its text, so changing the source array or the record it was copied from
// has no effect on it. GetInt on a text reads its leading digits, "12ab" giving 12, and the data
// size counts the terminator.
TEST(ThingsPropRecords, RecordsKeepTheirOwnTexts)
{
    char text[] = "12ab";
    CPropRecord record(4, text);
    text[0] = '9';
    EXPECT_STREQ(record.GetString(), "12ab");
    EXPECT_EQ(record.GetInt(), 12);
    EXPECT_EQ(record.GetDataSize(), 5);

    CPropRecord copy(record);
    record.SetInt(4, 0);
    EXPECT_STREQ(copy.GetString(), "12ab");
    // An integer of 0 counts as empty even though the id is 4.
    EXPECT_TRUE(record.IsEmpty());

    struct Case
    {
        const char* name;
        const char* text;
        // The maximum includes the terminator, so 4 keeps three characters. A maximum of 0 or a
        // null text leaves an integer record, whose GetString gives "".
        int maximum;
        const char* stored;
        int kind;
    } cases[] = {
        {"cut to maximum - 1", "abcdef", 4, "abc", CPropRecord::KIND_TEXT},
        {"shorter than the maximum", "ab", 10, "ab", CPropRecord::KIND_TEXT},
        {"maximum 0", "ab", 0, "", CPropRecord::KIND_INT},
        {"null text", nullptr, 10, "", CPropRecord::KIND_INT},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPropRecord r(1, 5);
        r.SetString(1, c.text, c.maximum);
        EXPECT_STREQ(r.GetString(), c.stored);
        EXPECT_EQ(r.GetKind(), c.kind);
    }
    // The id passed in is dropped too: GetID gives 0, not 3.
    CPropRecord unknown(3, 7, "x");
    EXPECT_TRUE(unknown.IsEmpty());
    EXPECT_EQ(unknown.GetID(), 0);
}

// Each entry is an 8-byte head, id and length, followed by its data, so "hello" takes 13 bytes and
// an entry without data takes 8.
TEST(ThingsBlockBuffers, WrittenEntriesReadBackAndASmallBufferLearnsTheSize)
{
    char buffer[64];
    CBufferWriter writer(buffer, sizeof buffer);
    EXPECT_EQ(writer.GetSize(), 4);
    EXPECT_TRUE(writer.Append(1, 5, "hello"));
    EXPECT_TRUE(writer.Append(2, 0, nullptr));
    EXPECT_TRUE(writer.Append(3, 2, "ok"));
    EXPECT_EQ(writer.GetSize(), 4 + 13 + 8 + 10);

    CBufferReader reader;
    ASSERT_TRUE(reader.Attach(buffer, writer.GetSize()));
    char out[8] = {};
    int length = 2;
    // The call still returns the id and moves past the entry, so the next read gives entry 2;
    // length comes back as the size needed.
    EXPECT_EQ(reader.ReadNext(out, &length), 1u); // too small: nothing copied
    EXPECT_EQ(length, 5);
    EXPECT_EQ(out[0], 0);
    // The length is both input and output, so it has to be set to the buffer's size again before
    // each read.
    length = sizeof out;
    EXPECT_EQ(reader.ReadNext(out, &length), 2u);
    EXPECT_EQ(length, 0);
    length = sizeof out;
    EXPECT_EQ(reader.ReadNext(out, &length), 3u);
    EXPECT_EQ(std::string(out, 2), "ok");
    EXPECT_TRUE(reader.IsEnd());
    EXPECT_EQ(reader.ReadNext(out, &length), 0u);

    // Rewinding is how a caller gets the entry it skipped, now with a buffer large enough.
    reader.Rewind();
    length = sizeof out;
    EXPECT_EQ(reader.ReadNext(out, &length), 1u);
    EXPECT_EQ(std::string(out, 5), "hello");
}

// With a capacity of 20, the total word and one head leave 20 - 4 - 8 = 8 bytes for data. A
// refused Append leaves the size at 4.
TEST(ThingsBlockBuffers, TheWriterRefusesWhatDoesNotFit)
{
    struct Case
    {
        const char* name;
        int length;
        const void* data;
        BOOL appended;
    } cases[] = {
        {"exactly to the capacity", 8, "12345678", TRUE},
        {"one byte more", 9, "123456789", FALSE},
        {"negative length", -1, "x", FALSE},
        {"a length whose sum wraps", INT_MAX - 4, "x", FALSE},
        {"null data", 3, nullptr, FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The writer is told of 20 bytes only; the last one is a marker that shows a write past
        // the capacity.
        char buffer[21];
        buffer[20] = '.';
        CBufferWriter writer(buffer, 20);
        EXPECT_EQ(writer.Append(7, c.length, c.data), c.appended);
        EXPECT_EQ(writer.GetSize(), c.appended ? 20 : 4);
        EXPECT_EQ(buffer[20], '.');
    }
    // Three bytes have no room for the total word, so the writer takes a capacity of 0 and leaves
    // the buffer untouched.
    char tiny[3] = {9, 9, 9};
    CBufferWriter ignored(tiny, 3);
    EXPECT_EQ(ignored.GetCapacity(), 0);
    EXPECT_FALSE(ignored.Append(1, 0, nullptr));
    EXPECT_EQ(tiny[0], 9);
}

// Attach compares the first word with the length given, and the entries are checked only as
// ReadNext reaches them. A bad entry yields 0 and puts the reader at its end, so nothing after it
// is read.
TEST(ThingsBlockBuffers, TheReaderNeverLeavesTheTotal)
{
    struct Case
    {
        const char* name;
        std::vector<char> buffer;
        bool attached;
        std::vector<unsigned> ids; // what ReadNext returns until the end
    } cases[] = {
        {"first word disagrees with the length", Block({16, 1, 0}), false, {}},
        {"shorter than its word", {4, 0, 0}, false, {}},
        {"entry head cut", Block({8, 5}), true, {0}},
        {"entry data past the total", Block({16, 5, 100, 0}), true, {0}},
        {"huge entry length", Block({16, 5, 0xFFFFFFF0u, 0}), true, {0}},
        {"good entry, then a cut one", Block({20, 5, 0, 6, 9}), true, {5, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBufferReader reader;
        ASSERT_EQ(reader.Attach(c.buffer.data(), static_cast<int>(c.buffer.size())), c.attached);
        std::vector<unsigned> ids;
        // The bound turns a reader that fails to advance into a failed comparison instead of an
        // endless loop. A refused buffer is at its end at once and gives no ids.
        for (int guard = 0; guard < 10 && !reader.IsEnd(); ++guard)
        {
            char out[4];
            int length = sizeof out;
            ids.push_back(reader.ReadNext(out, &length));
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_TRUE(reader.IsEnd());
    }
    // A reader that was never attached has nothing to read and returns 0.
    CBufferReader reader;
    int length = 4;
    EXPECT_EQ(reader.ReadNext(nullptr, &length), 0u);
}
