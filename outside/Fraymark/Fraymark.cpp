// Player-combat system stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the caller).
#include "outside/Fraymark/IPKSystem.h"
#include "things/IThingPart.h"
#include "things/ThingPartIds.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

// The player-combat part a creature receives from this library: it keeps its master
// and listens to nothing.
class CPKPart final : public IThingPart
{
public:
    CPKPart() { ++g_parts; }
    ~CPKPart() { --g_parts; }
    CPKPart(const CPKPart&) = delete;
    CPKPart& operator=(const CPKPart&) = delete;

    BOOL Create(IThing* master, const char*, int) override
    {
        m_pMaster = master;
        return master ? TRUE : FALSE;
    }
    void Release() override { delete this; }
    DWORD GetPartID() override { return THINGPART_PK; }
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

class CPKSystem final : public IPKSystem
{
public:
    CPKSystem() { ++g_live; }
    ~CPKSystem() { --g_live; }
    void Release() override { delete this; }
    IThingPart* CreatePart(IThing* master, const char* context, int length) override
    {
        IThingPart* part = new CPKPart;
        if (part->Create(master, context, length))
            return part;
        part->Release();
        return nullptr;
    }
};
} // namespace

extern "C" BOOL CreatePKSystem(IPKSystem** out, IGlobal*)
{
    if (!out)
        return 0;
    *out = new CPKSystem;
    return 1;
}

// For tests: systems created and not yet released.
extern "C" int FraymarkLiveObjects()
{
    return g_live;
}

// For tests: parts created and not yet released.
extern "C" int FraymarkLiveParts()
{
    return g_parts;
}
