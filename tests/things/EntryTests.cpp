// The library's export, loaded by file name as the program loads it.
#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"
#include "tests/things/HubBase.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace things_test;

namespace {
// What a version 2 build traces, in order. The success test compares the whole list, so a lost,
// added or reordered line fails it. The missing event server test reuses the first four lines,
// because the action manager is announced (line four) before its build fails, and puts the failure
// line after them.
const std::vector<std::string> kBuildLines = {
    "Start to create thingclassfactory project!",
    "Start Buid client factory!",
    "Finish Buid client factory!",
    "Start build action manager!",
    "Finish build action manager!",
    "Start build action CSC manager!",
    "Finish build action CSC manager!",
    "Start build thing action CSC manager!",
    "Finish build thing action CSC manager!",
};

// The event source type of each thing class, as the library fires them.
BYTE SourceTypeOf(DWORD classId)
{
    // A class outside these four gives source type 0; the payload test below passes only the four
    // listed.
    switch (classId)
    {
    case THINGCLASS_ACTOR:
        return EVENT_SRC_ACTOR;
    case THINGCLASS_MONSTER:
        return EVENT_SRC_MONSTER;
    case THINGCLASS_GOODS:
        return EVENT_SRC_GOODS;
    case THINGCLASS_BOX:
        return EVENT_SRC_BOX;
    default:
        return 0;
    }
}

// Only ever compared, never dereferenced. Being neither null nor a real factory, it also shows up
// a Create that clears the out pointer when it refuses.
IThingFactory* const kUntouched = reinterpret_cast<IThingFactory*>(0x5A5A);
} // namespace

TEST(ThingsEntry, Version2BuildsInOrderAndReleaseLeavesNoSubscription)
{
    // The hub is declared before the library, so it is destroyed after it, also when an assertion
    // ends the test early.
    TestHub hub;
    EntravaLibrary library;
    ASSERT_TRUE(library.Loaded());
    IThingFactory* factory = nullptr;

    EXPECT_EQ(library.Create(2, &hub, &factory), TRUE);
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(hub.trace.Texts(), kBuildLines);
    for (const TraceLine& line : hub.trace.lines)
        EXPECT_EQ(line.colour, 0xFF0000) << line.text;

    // The two creature managers (10 local, 18 server listeners), then the
    // thing action manager; among them the box and the goods messages.
    auto live = hub.Subscriptions();
    // 10 + 18 + 1 = 29. This is an assertion because live[28] is read below.
    ASSERT_EQ(live.size(), 29u);
    int boxes = 0, goods = 0;
    for (size_t i = 0; i < live.size(); ++i)
    {
        EXPECT_EQ(live[i].kind, BELLVAR_ACTION);
        EXPECT_EQ(live[i].source, nullptr);
        // Creation order is part of the check: indices 0-9 are the local listeners, 10-27 the
        // server listeners and 28 the thing action manager.
        EXPECT_STREQ(live[i].description, i < 10   ? "CCreatureActionManager::Create"
                                          : i < 28 ? "CreatureActionCSCManager::Create"
                                                   : "CThingActionCSCManager::Build");
        // Each true comparison adds 1, so a right message number under another source type is not
        // counted.
        boxes += live[i].message == 0x103B && live[i].srcType == EVENT_SRC_THING;
        goods += live[i].message == 0x107F && live[i].srcType == EVENT_SRC_GOODS;
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(goods, 1);
    EXPECT_EQ(live[28].message, 0x1002);
    EXPECT_EQ(live[28].srcType, EVENT_SRC_THING);

    // The factory must go before Free, as its code lives in the library.
    factory->Release();
    EXPECT_TRUE(hub.Subscriptions().empty());
    EXPECT_TRUE(library.Free());

    // The event server outlives the library: firing now reaches nothing of it.
    CountingThing thing(THINGCLASS_ACTOR);
    char none = 0;
    // The same message with a length of 0 releases an actor's thing while the library listens, as
    // the payload test shows. No release here therefore means that no listener stayed behind.
    EXPECT_TRUE(
        hub.m_pEventServer->FireAction(&none, 0, 0x1002, EVENT_SRC_ACTOR, static_cast<IThing*>(&thing)));
    EXPECT_EQ(thing.releases, 0);
}

TEST(ThingsEntry, OtherVersionsAreRefusedAndLeaveTheOutPointer)
{
    // Both neighbours of the accepted version 2, and the two ends of the DWORD range.
    for (DWORD version : {0u, 1u, 3u, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(version);
        TestHub hub;
        EntravaLibrary library;
        IThingFactory* factory = kUntouched;
        EXPECT_EQ(library.Create(version, &hub, &factory), FALSE);
        EXPECT_EQ(factory, kUntouched);
        // The start line is traced before the version is judged, so a refusal leaves two lines and
        // not one.
        EXPECT_EQ(hub.trace.Texts(), (std::vector<std::string>{"Start to create thingclassfactory project!",
                                                               "VERSION_THING_FACTORY Version error!"}));
        EXPECT_TRUE(hub.Subscriptions().empty());
    }
}

TEST(ThingsEntry, NoHubOrNoOutPointerBuildsNothingAndTracesNothing)
{
    TestHub hub;
    EntravaLibrary library;
    // Cleared after the library is loaded, so the journal check below covers just the two Create
    // calls.
    PlatformClearJournals();
    IThingFactory* factory = kUntouched;
    EXPECT_EQ(library.Create(2, nullptr, &factory), FALSE);
    EXPECT_EQ(factory, kUntouched);
    EXPECT_EQ(library.Create(2, &hub, nullptr), FALSE);
    EXPECT_TRUE(hub.trace.lines.empty());
    EXPECT_TRUE(PlatformDebugOutputJournal().empty());
}

TEST(ThingsEntry, MissingEventServerFailsTheFirstManagerAndKeepsTheFactory)
{
    TestHub hub({.eventServer = false});
    EntravaLibrary library;
    IThingFactory* factory = nullptr;

    EXPECT_EQ(library.Create(2, &hub, &factory), FALSE);
    // FALSE does not mean that there is no factory: the out pointer is already filled, and the
    // caller still has to release it before freeing the library.
    ASSERT_NE(factory, nullptr);
    std::vector<std::string> expected(kBuildLines.begin(), kBuildLines.begin() + 4);
    expected.push_back("Failed build action manager!");
    EXPECT_EQ(hub.trace.Texts(), expected);

    factory->Release();
    EXPECT_TRUE(library.Free());
}

TEST(ThingsEntry, AMainActionWithoutPayloadReleasesItsThing)
{
    TestHub hub;
    EntravaLibrary library;
    IThingFactory* factory = nullptr;
    ASSERT_TRUE(library.Create(2, &hub, &factory));
    const char payload[2] = {1, 2};

    // A release needs both a data pointer and a length of 0. Two bytes of payload, or a null
    // pointer with length 0, leave the thing alone.
    struct Case
    {
        const char* name;
        const void* data;
        int length;
        int releases;
    } cases[] = {
        {"no payload", payload, 0, 1},
        {"a payload", payload, 2, 0},
        {"no data at all", nullptr, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (DWORD classId : {THINGCLASS_ACTOR, THINGCLASS_MONSTER, THINGCLASS_GOODS, THINGCLASS_BOX})
        {
            // A new thing for each case and class, so that releases do not add up across rounds.
            CountingThing thing(classId);
            IThing* source = &thing;
            hub.m_pEventServer->FireAction(c.data, c.length, 0x1002, SourceTypeOf(classId), source);
            EXPECT_EQ(thing.releases, c.releases) << classId;
        }
    }
    factory->Release();
}

TEST(ThingsEntry, TheProgramExitsCleanlyWithTheLibraryFreedOrStillLoaded)
{
    for (bool freeFirst : {true, false})
    {
        SCOPED_TRACE(freeFirst);
        // The checks run in a child because std::exit ends the whole process.
        test::ChildResult result = test::RunChecksInChild([freeFirst] {
            TestHub hub;
            EntravaLibrary library;
            IThingFactory* factory = nullptr;
            ASSERT_TRUE(library.Create(2, &hub, &factory));
            ASSERT_TRUE(factory);
            factory->Release();
            if (freeFirst)
            {
                ASSERT_TRUE(library.Free());
            }
            // std::exit does not destroy the locals of this lambda. With freeFirst false the
            // library is therefore still loaded when the static destructors run.
            std::exit(0); // the library's and the program's static destructors run here
        });
        EXPECT_EQ(result, 0);
    }
}
