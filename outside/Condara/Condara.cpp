// Status system stand-in: creates the object and deletes it on Release.
#include "outside/Condara/IStatusSystem.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};

class CStatusSystem final : public IStatusSystem
{
public:
    CStatusSystem() { ++g_live; }
    ~CStatusSystem() { --g_live; }
    void Release() override { delete this; }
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
