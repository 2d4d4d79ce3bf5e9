// Effect factory stand-in: creates the object and deletes it on Release.
#include "outside/Glimmar/IEffectFactory.h"

#include <atomic>

namespace
{
std::atomic<int> g_live{0};

class CEffectFactory final : public IEffectFactory
{
public:
    CEffectFactory() { ++g_live; }
    ~CEffectFactory() { --g_live; }
    void Release() override { delete this; }
};
} // namespace

extern "C" BOOL CreateEffectFactory(IEffectFactory** out, IGlobal*, int)
{
    if (!out)
        return 0;
    *out = new CEffectFactory;
    return 1;
}

// For tests: factories created and not yet released.
extern "C" int GlimmarLiveObjects()
{
    return g_live;
}
