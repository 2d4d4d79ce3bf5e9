// Clan system stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the caller).
#include "outside/Kinfold/IClanSystem.h"
#include "outside/common/CStandInPart.h"
#include "outside/Kinfold/IClanPart.h"
#include "include/things/ThingPartIds.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

// Nobody holds a lord's title here.
class CClanPart final : public CStandInPartOf<IClanPart>
{
  public:
    explicit CClanPart(std::atomic<int>& live) : CStandInPartOf(THINGPART_CLAN, live) {}
    int IsLord() override { return 0; }
    BOOL HasRank(int) override { return FALSE; }
};

class CClanSystem final : public IClanSystem
{
  public:
    CClanSystem() { ++g_live; }
    ~CClanSystem() { --g_live; }
    void Release() override { delete this; }
    IThingPart* CreatePart() override { return new CClanPart(g_parts); }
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
