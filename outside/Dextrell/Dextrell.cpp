// Skill manager stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the caller).
#include "outside/Dextrell/ISkillManager.h"
#include "things/IThingPart.h"
#include "things/ThingPartIds.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

// The skill part a creature receives from this library: it keeps its master
// and listens to nothing.
class CSkillPart final : public IThingPart
{
public:
    CSkillPart() { ++g_parts; }
    ~CSkillPart() { --g_parts; }
    CSkillPart(const CSkillPart&) = delete;
    CSkillPart& operator=(const CSkillPart&) = delete;

    BOOL Create(IThing* master, const char*, int) override
    {
        m_pMaster = master;
        return master ? TRUE : FALSE;
    }
    void Release() override { delete this; }
    DWORD GetPartID() override { return THINGPART_SKILL; }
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

class CSkillManager final : public ISkillManager
{
public:
    CSkillManager() { ++g_live; }
    ~CSkillManager() { --g_live; }
    void Release() override { delete this; }
    IThingPart* CreatePart() override { return new CSkillPart; }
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
