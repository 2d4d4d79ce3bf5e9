// Container manager stand-in: creates the object and deletes it on Release.
#include "outside/Holdcask/IContainerManager.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};

class CContainerManager final : public IContainerManager
{
public:
    CContainerManager() { ++g_live; }
    ~CContainerManager() { --g_live; }
    void Release() override { delete this; }
};
} // namespace

extern "C" BOOL CreateContainerMgr(IContainerManager** out, IGlobal*)
{
    if (!out)
        return 0;
    *out = new CContainerManager;
    return 1;
}

// For tests: managers created and not yet released.
extern "C" int HoldcaskLiveObjects()
{
    return g_live;
}
