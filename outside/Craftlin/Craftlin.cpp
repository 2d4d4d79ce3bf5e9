// Work-skill system stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the caller).
#include "outside/Craftlin/IWorkSkillSystem.h"
#include "outside/common/CStandInPart.h"
#include "include/things/ThingPartIds.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

class CWorkSkillSystem final : public IWorkSkillSystem
{
  public:
    CWorkSkillSystem() { ++g_live; }
    ~CWorkSkillSystem() { --g_live; }
    void Release() override { delete this; }
    BOOL CreatePart(IThingPart** out) override
    {
        if (!out)
            return FALSE;
        *out = new CStandInPart(THINGPART_WORKSKILL, g_parts);
        return TRUE;
    }
};
} // namespace

extern "C" BOOL CreateWorkSkillSystemObject(IWorkSkillSystem** out, IGlobal*, int)
{
    if (!out)
        return 0;
    *out = new CWorkSkillSystem;
    return 1;
}

// For tests: systems created and not yet released.
extern "C" int CraftlinLiveObjects()
{
    return g_live;
}

// For tests: parts created and not yet released.
extern "C" int CraftlinLiveParts()
{
    return g_parts;
}
