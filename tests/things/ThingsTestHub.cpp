/*
 * Gives tests a thing that records its messages before firing them, and a factory built from the
 * linked library code whose globals are dropped again when the factory goes.
 */
#include "tests/things/ThingsTestHub.h"
#include "things/ThingGlobals.h"
#include "things/ThingLibraryEntry.h"

namespace things_test {
TestThing::TestThing(DWORD classId, int type) : monsterType(type)
{
    info.SetThingClassID(classId);
    if (classId == THINGCLASS_ACTOR || classId == THINGCLASS_MONSTER)
        info.SetCreature();
    // Class id 2 gives a high half of 0x20000, so uids differ by class.
    uid = {0x1234, classId << 16};
}

BOOL TestThing::OnMessage(WORD message, const void* data, int length)
{
    messages.push_back(message);
    return EventedThing::OnMessage(message, data, length);
}

InProcessLibrary::InProcessLibrary(IGlobal& hub)
{
    built = BuildClientThingFactory(VERSION_THING_FACTORY, &hub, &factory);
}

InProcessLibrary::~InProcessLibrary()
{
    if (factory)
        factory->Release();
    g_pGlobal = nullptr;
    g_ThingTrace.Release();
}
} // namespace things_test
