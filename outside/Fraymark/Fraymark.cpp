// Player-combat system stand-in: creates the object and deletes it on Release, and
// makes the part that creatures receive from it (one per call, owned by the caller).
#include "outside/Fraymark/FraymarkTestHooks.h"
#include "outside/Fraymark/IPKPart.h"
#include "outside/Fraymark/IPKSystem.h"
#include "outside/common/CStandInPart.h"
#include "include/things/ThingPartIds.h"

#include <algorithm>
#include <atomic>
#include <array>
#include <mutex>
#include <set>
#include <vector>

namespace {
std::atomic<int> g_live{0};
std::atomic<int> g_parts{0};

class CPKPart;
std::mutex g_lock;
std::set<CPKPart*> g_made; // parts alive, for the test hook

// Keeps what it is told about the player's companions, for tests.
class CPKPart final : public CStandInPartOf<IPKPart>
{
  public:
    CPKPart() : CStandInPartOf(THINGPART_PK, g_parts)
    {
        std::lock_guard<std::mutex> hold(g_lock);
        g_made.insert(this);
    }
    ~CPKPart()
    {
        std::lock_guard<std::mutex> hold(g_lock);
        g_made.erase(this);
    }
    void SetCompanions(int present, int kind) override
    {
        std::lock_guard<std::mutex> hold(g_lock);
        calls.push_back({present, kind});
    }

    std::vector<std::array<int, 2>> calls;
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

extern "C" int FraymarkCompanionCalls(IThingPart* part, int (*out)[2], int capacity)
{
    std::lock_guard<std::mutex> hold(g_lock);
    auto found = std::find_if(g_made.begin(), g_made.end(),
                              [part](CPKPart* made) { return static_cast<IThingPart*>(made) == part; });
    if (found == g_made.end())
        return -1;
    const auto& calls = (*found)->calls;
    int count = static_cast<int>(calls.size());
    for (int i = 0; out && i < count && i < capacity; ++i)
    {
        out[i][0] = calls[static_cast<size_t>(i)][0];
        out[i][1] = calls[static_cast<size_t>(i)][1];
    }
    return count;
}
