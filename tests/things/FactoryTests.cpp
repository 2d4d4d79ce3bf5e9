// The factory's creators and the creation message, with the library's code linked in.
#include "tests/things/ThingsTestHub.h"
#include "things/ThingCreators.h"
#include "things/ThingEvents.h"

#include <gtest/gtest.h>

#include <memory>

using namespace things_test;

namespace {
// What the creator put into a table was handed, and what it made.
struct Made
{
    // The starting values differ from what the test passes, so a creator that was never called
    // cannot look like a correct call.
    DWORD uidLow = 0, uidHigh = 0;
    const void* context = nullptr;
    int length = -1;
    int calls = 0;
    std::unique_ptr<TestThing> thing;
};
// Global because a creator is a plain function pointer and has no argument through which a test
// could hand it state.
Made g_made;

// Returns a borrowed pointer: g_made stays the owner, so the thing must not be deleted by whoever
// receives it.
IThing* MadeCreator(DWORD uidLow, DWORD uidHigh, const void* context, int length)
{
    ++g_made.calls;
    g_made.uidLow = uidLow;
    g_made.uidHigh = uidHigh;
    g_made.context = context;
    g_made.length = length;
    return g_made.thing.get();
}

// Puts MadeCreator into one entry of a table for the test's length.
class TableEntry
{
  public:
    // Remembers the old creator and the destructor puts it back, even when a failed assertion
    // leaves the test early. The tables are global, so a leftover entry would reach later tests.
    TableEntry(THING_CREATOR* table, DWORD classId) : m_pEntry(&table[classId]), m_old(*m_pEntry)
    {
        *m_pEntry = MadeCreator;
    }
    ~TableEntry() { *m_pEntry = m_old; }

  private:
    THING_CREATOR* m_pEntry;
    THING_CREATOR m_old;
};
} // namespace

// Silence needs three things at once: the public table, a monster descriptor and type 16. The rows
// around the silent one change one of these at a time, and each time the message returns.
TEST(ThingsFactory, ANewThingGetsItsCreationMessageUnlessItIsASilentMonster)
{
    struct Case
    {
        const char* name;
        bool isPrivate;
        DWORD tableId;
        DWORD thingClass; // what the made thing's descriptor says
        int monsterType;
        bool creationMessage;
    } cases[] = {
        {"hero", true, 1, THINGCLASS_ACTOR, 0, true},
        {"goods, private", true, 4, THINGCLASS_GOODS, 0, true},
        {"player", false, 1, THINGCLASS_ACTOR, 0, true},
        {"monster", false, 2, THINGCLASS_MONSTER, 5, true},
        {"monster of type 16", false, 2, THINGCLASS_MONSTER, 16, false},
        {"type 16 is no monster's type here", false, 2, THINGCLASS_ACTOR, 16, true},
        {"type 16 in the private table", true, 2, THINGCLASS_MONSTER, 16, true},
        {"portal", false, 5, THINGCLASS_CHUNNEL, 0, true},
        {"box", false, 6, THINGCLASS_BOX, 0, true},
        {"stall", false, 7, THINGCLASS_STALL, 0, true},
    };
    const char context[12] = {1, 2, 3};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestHub hub;
        InProcessLibrary library(hub);
        ASSERT_TRUE(library.built);
        // Drops the counts and thing of the previous row.
        g_made = Made{};
        g_made.thing = std::make_unique<TestThing>(c.thingClass, c.monsterType);
        IThing* source = g_made.thing.get();
        EventListener listener;
        // Listening starts before the creation and names this very object as source, so a message
        // sent from another source would not be heard.
        listener.Listen(hub.m_pEventServer, 0x4037, ThingEventSourceType(c.thingClass), source);
        TableEntry entry(c.isPrivate ? g_PrivateThingCreators : g_PublicThingCreators, c.tableId);

        IThing* made = c.isPrivate
                           ? library.factory->CreateThingByPrivateContext(c.tableId, 0x11, 0x22, context, 12)
                           : library.factory->CreateThingByPublicContext(c.tableId, 0x11, 0x22, context, 12);

        EXPECT_EQ(made, source);
        EXPECT_EQ(g_made.calls, 1);
        EXPECT_EQ(g_made.uidLow, 0x11u);
        EXPECT_EQ(g_made.uidHigh, 0x22u);
        // Compares addresses, not bytes: the creator must get the caller's own buffer.
        EXPECT_EQ(g_made.context, context);
        EXPECT_EQ(g_made.length, 12);
        if (c.creationMessage)
        {
            // The vote comes first and the action second; the action carries the caller's context
            // on.
            ASSERT_EQ(listener.heard.size(), 2u);
            EXPECT_EQ(listener.heard[0].kind, BELLVAR_VOTE);
            EXPECT_EQ(listener.heard[1].kind, BELLVAR_ACTION);
            EXPECT_EQ(listener.heard[1].data, context);
            EXPECT_EQ(listener.heard[1].length, 12);
        }
        else
        {
            EXPECT_TRUE(listener.heard.empty());
            EXPECT_TRUE(g_made.thing->messages.empty());
        }
        // The last trace line is still the one from building the library, so creating the thing
        // added none.
        EXPECT_EQ(hub.trace.Texts().back(), "Finish build thing action CSC manager!"); // nothing failed
        // g_made outlives this row's hub and library, so the thing is let go while both still
        // stand.
        g_made.thing.reset();
    }
}
