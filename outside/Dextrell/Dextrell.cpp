// Skill manager stand-in: creates the object and deletes it on Release.
#include "outside/Dextrell/ISkillManager.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};

class CSkillManager final : public ISkillManager
{
public:
    CSkillManager() { ++g_live; }
    ~CSkillManager() { --g_live; }
    void Release() override { delete this; }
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
