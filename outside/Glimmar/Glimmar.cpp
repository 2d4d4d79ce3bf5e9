// Effect factory stand-in: makes effects whose value is their id, records
// every id asked for and refuses the ids a test names.
#include "outside/Glimmar/IEffectFactory.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace {
std::atomic<int> g_live{0};
std::atomic<int> g_liveEffects{0};
// Guards g_failing and g_asked, which every factory in the process shares; the two counters are
// atomic so that they can be read without it.
std::mutex g_lock;
std::vector<int> g_failing;
std::vector<int> g_asked;

class CEffect final : public IEffect
{
  public:
    explicit CEffect(int id) : m_id(id) { ++g_liveEffects; }
    ~CEffect() { --g_liveEffects; }
    void Reserved0() override {}
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    int GetEffectValue() override { return m_id; }
    void Reserved7() override {}
    void Release() override { delete this; }

  private:
    int m_id;
};

class CEffectFactory final : public IEffectFactory
{
  public:
    CEffectFactory() { ++g_live; }
    ~CEffectFactory() { --g_live; }
    void Release() override { delete this; }
    BOOL CreateEffect(int effectId, IEffect** out) override
    {
        std::lock_guard<std::mutex> hold(g_lock);
        // The id is recorded before the checks, so refused ids and calls with a null out also show
        // up in GlimmarAskedIds.
        g_asked.push_back(effectId);
        if (!out || std::find(g_failing.begin(), g_failing.end(), effectId) != g_failing.end())
            return 0;
        *out = new CEffect(effectId);
        return 1;
    }
    // An effect's value is its id, so id 12034 raises attribute 12 (12034 / 1000) by 34 (12034 %
    // 1000).
    int GetEffectPropIndex(int effectValue) override { return effectValue / 1000; }
    int GetEffectPropValue(int effectValue) override { return effectValue % 1000; }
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

extern "C" int GlimmarLiveEffects()
{
    return g_liveEffects;
}

extern "C" void GlimmarSetFailingIds(const int* ids, int count)
{
    std::lock_guard<std::mutex> hold(g_lock);
    // The new list replaces the old one. A null ids or a count of 0 or less gives an empty range,
    // so no id is refused any more.
    g_failing.assign(ids, ids + (ids && count > 0 ? count : 0));
}

extern "C" int GlimmarAskedIds(int* out, int capacity)
{
    std::lock_guard<std::mutex> hold(g_lock);
    int n = static_cast<int>(g_asked.size());
    // capacity limits only the copying. The return value is the full number of ids, so a null out
    // can be used to ask for the size first.
    for (int i = 0; out && i < n && i < capacity; ++i)
        out[i] = g_asked[static_cast<size_t>(i)];
    return n;
}
