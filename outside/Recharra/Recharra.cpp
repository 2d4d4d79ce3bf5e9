// Cooldown system stand-in: creates the object and deletes it on Release.
#include "outside/Recharra/ICooldownSystem.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};

class CCooldownSystem final : public ICooldownSystem
{
public:
    CCooldownSystem() { ++g_live; }
    ~CCooldownSystem() { --g_live; }
    void Release() override { delete this; }
};
} // namespace

extern "C" BOOL CreateRecharraSysObject(ICooldownSystem** out, ITrace*, IScriptLoader*, const char*, IGlobal*)
{
    if (!out)
        return 0;
    *out = new CCooldownSystem;
    return 1;
}

// For tests: systems created and not yet released.
extern "C" int RecharraLiveObjects()
{
    return g_live;
}
