// Clan system stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the caller).
#include "outside/Kinfold/IClanSystem.h"
#include "outside/common/CStandInPart.h"
#include "include/things/ThingPartIds.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

class CClanSystem final : public IClanSystem
{
  public:
    CClanSystem() { ++g_live; }
    ~CClanSystem() { --g_live; }
    void Release() override { delete this; }
    IThingPart* CreatePart() override { return new CStandInPart(THINGPART_CLAN, g_parts); }
};
} // namespace

extern "C" BOOL getKinfoldInstance(DWORD version, IGlobal*, IClanSystem** out)
{
    if (version != 1 || !out)
        return 0;
    *out = new CClanSystem;
    return 1;
}

// For tests: systems created and not yet released.
extern "C" int KinfoldLiveObjects()
{
    return g_live;
}

// For tests: parts created and not yet released.
extern "C" int KinfoldLiveParts()
{
    return g_parts;
}
