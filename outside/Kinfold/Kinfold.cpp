// Clan system stand-in: creates the object and deletes it on Release.
#include "outside/Kinfold/IClanSystem.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};

class CClanSystem final : public IClanSystem
{
public:
    CClanSystem() { ++g_live; }
    ~CClanSystem() { --g_live; }
    void Release() override { delete this; }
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
