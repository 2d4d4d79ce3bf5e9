// Resource manager stand-in: creates the object and deletes it on Release.
#include "outside/Hoardwin/IResMgr.h"

#include <atomic>

namespace {
std::atomic<int> g_live{0};

class CResMgr final : public IResMgr
{
  public:
    CResMgr() { ++g_live; }
    ~CResMgr() { --g_live; }
    void Release() override { delete this; }
};
} // namespace

extern "C" BOOL CreateResMgr(DWORD version, ITrace*, IResMgr** out)
{
    if (version != 5 || !out)
        return 0;
    *out = new CResMgr;
    return 1;
}

// For tests: managers created and not yet released.
extern "C" int HoardwinLiveObjects()
{
    return g_live;
}
