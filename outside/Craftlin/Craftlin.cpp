// Work-skill system stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the caller).
#include "outside/Craftlin/IWorkSkillSystem.h"
#include "things/IThingPart.h"
#include "things/ThingPartIds.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

// The work-skill part a creature receives from this library: it keeps its master
// and listens to nothing.
class CWorkSkillPart final : public IThingPart
{
public:
    CWorkSkillPart() { ++g_parts; }
    ~CWorkSkillPart() { --g_parts; }
    CWorkSkillPart(const CWorkSkillPart&) = delete;
    CWorkSkillPart& operator=(const CWorkSkillPart&) = delete;

    BOOL Create(IThing* master, const char*, int) override
    {
        m_pMaster = master;
        return master ? TRUE : FALSE;
    }
    void Release() override { delete this; }
    DWORD GetPartID() override { return THINGPART_WORKSKILL; }
    IThing* GetMaster() override { return m_pMaster; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return TRUE; }
    BOOL GetContextA(char*, int* length) override { return NoContext(length); }
    BOOL GetContextB(char*, int* length) override { return NoContext(length); }
    BOOL GetContextC(char*, int* length) override { return NoContext(length); }
    int OnNotify(int, int, int) override { return 0; }
    BOOL SetContextB(const char*, int) override { return TRUE; }

private:
    static BOOL NoContext(int* length)
    {
        if (length)
            *length = 0;
        return FALSE;
    }

    IThing* m_pMaster = nullptr;
};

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
        *out = new CWorkSkillPart;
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
