// Status system stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the caller).
#include "outside/Condara/IStatusSystem.h"
#include "things/IThingPart.h"
#include "things/ThingPartIds.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

// The status part a creature receives from this library: it keeps its master
// and listens to nothing.
class CStatusPart final : public IThingPart
{
public:
    CStatusPart() { ++g_parts; }
    ~CStatusPart() { --g_parts; }
    CStatusPart(const CStatusPart&) = delete;
    CStatusPart& operator=(const CStatusPart&) = delete;

    BOOL Create(IThing* master, const char*, int) override
    {
        m_pMaster = master;
        return master ? TRUE : FALSE;
    }
    void Release() override { delete this; }
    DWORD GetPartID() override { return THINGPART_STATUS; }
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

class CStatusSystem final : public IStatusSystem
{
public:
    CStatusSystem() { ++g_live; }
    ~CStatusSystem() { --g_live; }
    void Release() override { delete this; }
    IThingPart* CreatePart() override { return new CStatusPart; }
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
