// Player-combat system stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the caller).
#include "outside/Fraymark/IPKSystem.h"
#include "outside/common/CStandInPart.h"
#include "include/things/ThingPartIds.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

class CPKSystem final : public IPKSystem
{
  public:
    CPKSystem() { ++g_live; }
    ~CPKSystem() { --g_live; }
    void Release() override { delete this; }
    IThingPart* CreatePart(IThing* master, const char* context, int length) override
    {
        IThingPart* part = new CStandInPart(THINGPART_PK, g_parts);
        if (part->Create(master, context, length))
            return part;
        part->Release();
        return nullptr;
    }
};
} // namespace

extern "C" BOOL CreatePKSystem(IPKSystem** out, IGlobal*)
{
    if (!out)
        return 0;
    *out = new CPKSystem;
    return 1;
}

// For tests: systems created and not yet released.
extern "C" int FraymarkLiveObjects()
{
    return g_live;
}

// For tests: parts created and not yet released.
extern "C" int FraymarkLiveParts()
{
    return g_parts;
}
