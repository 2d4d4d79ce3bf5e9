// Skill manager stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the caller).
#include "outside/Dextrell/ISkillManager.h"
#include "outside/common/CStandInPart.h"
#include "include/things/ThingPartIds.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

class CSkillManager final : public ISkillManager
{
  public:
    CSkillManager() { ++g_live; }
    ~CSkillManager() { --g_live; }
    void Release() override { delete this; }
    IThingPart* CreatePart() override { return new CStandInPart(THINGPART_SKILL, g_parts); }
};
} // namespace

extern "C" BOOL CreateSkillManager(DWORD version, ISkillManager** out, IGlobal*)
{
    if (version != 1 || !out)
        return 0;
    *out = new CSkillManager;
    return 1;
}

// For tests: managers created and not yet released.
extern "C" int DextrellLiveObjects()
{
    return g_live;
}

// For tests: parts created and not yet released.
extern "C" int DextrellLiveParts()
{
    return g_parts;
}
