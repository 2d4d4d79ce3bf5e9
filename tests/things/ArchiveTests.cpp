// The bounded archive every client message and read context goes through,
// and the small records beside it.
#include "outside/Basemix/BasemixTestHooks.h"
#include "tests/things/ThingsTestHub.h"
#include "things/CBufferArchive.h"
#include "include/things/SGUID.h"
#include "things/ThingGlobals.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace things_test;

namespace {
// The library's trace goes to a recording trace for the test's length.
class ArchiveTest : public ::testing::Test
{
  protected:
    // Tests that loop over cases call this again by hand, so it must bear repeating: it empties
    // both logs and takes the global trace off before attaching m_trace once more. Otherwise one
    // case's reports would be counted in the next.
    void SetUp() override
    {
        m_trace.lines.clear();
        g_ThingTrace.Release();
        g_ThingTrace.Attach(&m_trace);
        BasemixSysLogClear();
    }
    // m_trace is a member of the fixture, so the global must let go of it before the fixture is
    // destroyed.
    void TearDown() override { g_ThingTrace.Release(); }

    // A report has to reach both the trace and the system log, so the two counts are compared
    // before one of them is returned.
    int Reports() const
    {
        EXPECT_EQ(static_cast<int>(m_trace.lines.size()), BasemixSysLogCount());
        return static_cast<int>(m_trace.lines.size());
    }

    RecordingTrace m_trace;
};
} // namespace

// At offset 4 a length of INT_MAX makes a sum beyond int, which would pass a plain comparison if
// it wrapped to a negative number. A positive length that does not fit is reported; null data and
// lengths of 0 or less are refused silently.
TEST_F(ArchiveTest, WritesPastTheEndAreRefusedAndReported)
{
    struct Case
    {
        const char* name;
        int capacity;
        int before; // bytes written first
        const void* data;
        int length;
        BOOL written;
        int reports;
    } cases[] = {
        {"ends exactly at the capacity", 8, 4, "abcd", 4, TRUE, 0},
        {"one byte more", 8, 4, "abcde", 5, FALSE, 1},
        {"null data", 8, 0, nullptr, 4, FALSE, 0},
        {"length 0", 8, 0, "a", 0, FALSE, 0},
        {"negative length", 8, 0, "a", -1, FALSE, 0},
        {"a length whose sum with the offset wraps", 8, 4, "a", INT_MAX, FALSE, 1},
        {"the largest negative length", 8, 4, "a", INT_MIN, FALSE, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        char buffer[16];
        // The real buffer has 16 bytes while the archive is told 8, so a write that runs over
        // lands in the dots, where the check of buffer[8] sees it.
        memset(buffer, '.', sizeof buffer);
        CBufferArchive archive(buffer, c.capacity);
        if (c.before)
        {
            ASSERT_TRUE(archive.Write("0123456789", c.before));
        }
        EXPECT_EQ(archive.Write(c.data, c.length), c.written);
        // A refused write is refused whole: "abcde" at offset 4 of 8 leaves the offset at 4
        // instead of moving it by the four bytes that would fit.
        EXPECT_EQ(archive.GetOffset(), c.before + (c.written ? c.length : 0));
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_EQ(buffer[c.capacity], '.'); // nothing past the capacity
        if (c.reports)
        {
            EXPECT_EQ(m_trace.lines[0].text, "消息长度超过最大消息长度，可能造成数据丢失.");
            EXPECT_EQ(m_trace.lines[0].colour, 0x7B0092);
        }
    }
}

TEST_F(ArchiveTest, ReadsPastTheEndAreRefusedAndKeepTheOffset)
{
    const char data[6] = {1, 2, 3, 4, 5, 6};
    struct Case
    {
        const char* name;
        int skip;
        int length;
        BOOL read;
    } cases[] = {
        {"all of it", 0, 6, TRUE},   {"the last byte", 5, 1, TRUE}, {"one past the end", 5, 2, FALSE},
        {"length 0", 0, 0, FALSE},   {"negative", 0, -4, FALSE},    {"huge", 2, INT_MAX, FALSE},
        {"at the end", 6, 1, FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBufferArchive archive(static_cast<const void*>(data), 6);
        archive.Seek(c.skip);
        char out[8] = {};
        EXPECT_EQ(archive.Read(out, c.length), c.read);
        // A refused read consumes nothing: two bytes asked for at offset 5 of 6 leave the offset
        // at 5, so the last byte can still be read.
        EXPECT_EQ(archive.GetOffset(), c.skip + (c.read ? c.length : 0));
        if (c.read)
        {
            EXPECT_EQ(memcmp(out, data + c.skip, static_cast<size_t>(c.length)), 0);
        }
    }
    CBufferArchive archive(static_cast<const void*>(data), 6);
    EXPECT_FALSE(archive.Read(nullptr, 1));
    // No SetUp runs inside the loop, so this covers the reads of the whole test: unlike a write
    // that does not fit, a refused read is silent.
    EXPECT_EQ(Reports(), 0);
}

// Both seeks return the offset they left, or -1 without moving. The capacity itself is a valid
// place with nothing left, so 10 of 10 succeeds and 11 fails. From 3, a delta of INT_MAX gives a
// sum beyond int and must be refused before it can wrap.
TEST_F(ArchiveTest, SeeksStayInsideTheBuffer)
{
    struct Case
    {
        const char* name;
        bool absolute;
        int start;
        int value;
        int result; // the old offset, or -1
        int offset; // afterwards
    } cases[] = {
        {"by 0", false, 3, 0, 3, 3},
        {"back to the start", false, 3, -3, 3, 0},
        {"before the start", false, 3, -4, -1, 3},
        {"to the capacity", true, 3, 10, 3, 10},
        {"past the capacity", true, 3, 11, -1, 3},
        {"to a negative place", true, 3, -1, -1, 3},
        {"by a delta that wraps", false, 3, INT_MAX, -1, 3},
        {"by the largest negative delta", false, 3, INT_MIN, -1, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        char buffer[10];
        CBufferArchive archive(buffer, 10);
        archive.SeekTo(c.start);
        EXPECT_EQ(c.absolute ? archive.SeekTo(c.value) : archive.Seek(c.value), c.result);
        EXPECT_EQ(archive.GetOffset(), c.offset);
        EXPECT_EQ(archive.GetLeft(), 10 - c.offset);
        // At offset 10 this is the address just past the buffer, which may be compared but not
        // read.
        EXPECT_EQ(archive.GetCurPtr(), buffer + c.offset);
    }
}

TEST_F(ArchiveTest, AnArchiveWithoutABufferRefusesEverything)
{
    char buffer[4];
    struct Case
    {
        const char* name;
        void* buffer;
        int length;
    } cases[] = {{"null buffer", nullptr, 4}, {"length 0", buffer, 0}, {"negative length", buffer, -5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        CBufferArchive archive(c.buffer, c.length);
        char out[4];
        EXPECT_FALSE(archive.Write("ab", 2));
        EXPECT_FALSE(archive.Read(out, 1));
        EXPECT_EQ(archive.GetLeft(), 0);
        // The pointer is null even in the cases that passed a real buffer with a length of 0 or
        // less.
        EXPECT_EQ(archive.GetCurPtr(), nullptr);
        EXPECT_EQ(archive.SeekTo(1), -1);
        EXPECT_EQ(Reports(), 1); // the refused write is an overflow like any other
    }
}

TEST_F(ArchiveTest, AnArchiveOverAContextOnlyReads)
{
    const char context[4] = {1, 2, 3, 4};
    CBufferArchive archive(static_cast<const void*>(context), 4);
    // One byte would fit, so it is the const context that refuses the write, and this refusal is
    // not reported.
    EXPECT_FALSE(archive.Write("x", 1));
    DWORD value = 0;
    EXPECT_TRUE(ArchiveRead(archive, value));
    // The bytes are taken in memory order, lowest first: 1, 2, 3, 4 become 0x04030201.
    EXPECT_EQ(value, 0x04030201u);
    EXPECT_EQ(Reports(), 0);
}

// The first field that differs decides, so {9, 0, 0, 0, 0} is not less than {1, 9, 9, 9, 9}. A
// fourth field of 0xFFFFFFFF counts as -1 and sorts before 0.
TEST(ThingsRecords, PetIdsOrderFieldByFieldWithTheFourthSigned)
{
    struct Case
    {
        SGUID a, b;
        BOOL less, equal;
    } cases[] = {
        {{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, FALSE, TRUE},
        {{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, TRUE, FALSE},
        {{0xFFFFFFFFu, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, FALSE, FALSE}, // the first is unsigned
        {{1, 0xFFFF, 0, 0, 0}, {1, 1, 0, 0, 0}, FALSE, FALSE},
        {{1, 1, 0xFFFF, 0, 0}, {1, 1, 1, 0, 0}, FALSE, FALSE},
        {{1, 1, 1, 0xFFFFFFFFu, 0}, {1, 1, 1, 0, 0}, TRUE, FALSE},  // -1 before 0
        {{1, 1, 1, 0, 0xFFFFFFFFu}, {1, 1, 1, 0, 1}, FALSE, FALSE}, // the fifth is unsigned
        {{9, 0, 0, 0, 0}, {1, 9, 9, 9, 9}, FALSE, FALSE},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.a.IsLess(c.b), c.less);
        EXPECT_EQ(c.a.IsEqual(c.b), c.equal);
        if (!c.equal)
        {
            // Of two unequal ids exactly one must be less than the other; both or neither would
            // break any sorted container keyed by them.
            EXPECT_NE(c.a.IsLess(c.b), c.b.IsLess(c.a));
        }
    }
}
