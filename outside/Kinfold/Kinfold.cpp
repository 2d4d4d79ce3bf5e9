// Clan system stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the caller).
#include "outside/Kinfold/IClanSystem.h"
#include "things/IThingPart.h"
#include "things/ThingPartIds.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

// The clan part a creature receives from this library: it keeps its master
// and listens to nothing.
class CClanPart final : public IThingPart
{
public:
    CClanPart() { ++g_parts; }
    ~CClanPart() { --g_parts; }
    CClanPart(const CClanPart&) = delete;
    CClanPart& operator=(const CClanPart&) = delete;

    BOOL Create(IThing* master, const char*, int) override
    {
        m_pMaster = master;
        return master ? TRUE : FALSE;
    }
    void Release() override { delete this; }
    DWORD GetPartID() override { return THINGPART_CLAN; }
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

class CClanSystem final : public IClanSystem
{
public:
    CClanSystem() { ++g_live; }
    ~CClanSystem() { --g_live; }
    void Release() override { delete this; }
    IThingPart* CreatePart() override { return new CClanPart; }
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
