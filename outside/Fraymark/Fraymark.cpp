// Player-combat system stand-in: creates the object and deletes it on Release.
#include "outside/Fraymark/IPKSystem.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};

class CPKSystem final : public IPKSystem
{
public:
    CPKSystem() { ++g_live; }
    ~CPKSystem() { --g_live; }
    void Release() override { delete this; }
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
