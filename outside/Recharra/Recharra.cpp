// Cooldown system stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the caller).
#include "outside/Recharra/ICooldownSystem.h"
#include "outside/common/CStandInPart.h"
#include "include/things/ThingPartIds.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

class CCooldownSystem final : public ICooldownSystem
{
  public:
    CCooldownSystem() { ++g_live; }
    ~CCooldownSystem() { --g_live; }
    void Release() override { delete this; }
    IThingPart* CreatePart() override { return new CStandInPart(THINGPART_COOLDOWN, g_parts); }
};
} // namespace

extern "C" BOOL CreateRecharraSysObject(ICooldownSystem** out, ITrace*, IScriptLoader*, const char*, IGlobal*)
{
    if (!out)
        return 0;
    *out = new CCooldownSystem;
    return 1;
}

// For tests: systems created and not yet released.
extern "C" int RecharraLiveObjects()
{
    return g_live;
}

// For tests: parts created and not yet released.
extern "C" int RecharraLiveParts()
{
    return g_parts;
}
