// Status system stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the caller).
#include "outside/Condara/IStatusSystem.h"
#include "outside/Condara/IStatusPart.h"
#include "outside/common/CStandInPart.h"
#include "include/things/ThingPartIds.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

// No creature has a status here.
class CStatusPart final : public CStandInPartOf<IStatusPart>
{
  public:
    explicit CStatusPart(std::atomic<int>& live) : CStandInPartOf(THINGPART_STATUS, live) {}
    int HasStatus(int) override { return 0; }
};

class CStatusSystem final : public IStatusSystem
{
  public:
    CStatusSystem() { ++g_live; }
    ~CStatusSystem() { --g_live; }
    void Release() override { delete this; }
    IThingPart* CreatePart() override { return new CStatusPart(g_parts); }
};
} // namespace

extern "C" BOOL CreateStatusSysObject(IStatusSystem** out, IGlobal*, int)
{
    if (!out)
        return 0;
    *out = new CStatusSystem;
    return 1;
}

// For tests: systems created and not yet released.
extern "C" int CondaraLiveObjects()
{
    return g_live;
}

// For tests: parts created and not yet released.
extern "C" int CondaraLiveParts()
{
    return g_parts;
}
