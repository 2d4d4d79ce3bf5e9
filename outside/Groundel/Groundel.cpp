// Item class factory stand-in: creates the object and deletes it on Release.
#include "outside/Groundel/IItemClassFactory.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};

class CItemClassFactory final : public IItemClassFactory
{
public:
    CItemClassFactory() { ++g_live; }
    ~CItemClassFactory() { --g_live; }
    void Release() override { delete this; }
};
} // namespace

extern "C" BOOL CreateItemClassFactory(DWORD version, IItemClassFactory** out, IGlobal*)
{
    if (version != 3 || !out)
        return 0;
    *out = new CItemClassFactory;
    return 1;
}

// For tests: factories created and not yet released.
extern "C" int GroundelLiveObjects()
{
    return g_live;
}
