// Work-skill system stand-in: creates the object and deletes it on Release.
#include "outside/Craftlin/IWorkSkillSystem.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};

class CWorkSkillSystem final : public IWorkSkillSystem
{
public:
    CWorkSkillSystem() { ++g_live; }
    ~CWorkSkillSystem() { --g_live; }
    void Release() override { delete this; }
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
