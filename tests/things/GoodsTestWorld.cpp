/*
 * Builds and tears down the surroundings in which goods are made, and gives tests a way to create
 * goods and watch their effects. The constructor wires configuration and world into the hub,
 * starts the library on that hub, then loads the effect library and publishes its factory there.
 * Create sends context bytes through the library's factory, while the effect counters and the
 * failure list go through functions exported by the loaded library. Teardown runs in a fixed
 * order, because metasouls and goods hold effects whose code lives in that library.
 */
#include "tests/things/GoodsTestWorld.h"
#include "things/CMetasoulManager.h"
#include "include/things/IGoods.h"

#include <cstring>

namespace things_test {
TestTarget::TestTarget(DWORD id) : classId(id)
{
    info.SetThingClassID(id);
    info.SetCreature();
}

BOOL TestTarget::OnMessage(WORD message, const void* data, int length)
{
    if (message == 0x403E && data)
    {
        // The text is cut at the first zero byte or at length, so a tip without a terminator is
        // not read past its end.
        tips.emplace_back(static_cast<const char*>(data), strnlen(static_cast<const char*>(data), length));
        tipLengths.push_back(length);
    }
    return TRUE;
}

GoodsWorld::GoodsWorld(bool withEffects)
{
    hub.m_pConfigManager = &config;
    hub.m_pWorld = &world;
    library = std::make_unique<InProcessLibrary>(hub);
    m_glimmar = LoadLibraryA("Glimmar.dll");
    m_live = reinterpret_cast<PFN_GlimmarLiveEffects>(GetProcAddress(m_glimmar, "GlimmarLiveEffects"));
    m_asked = reinterpret_cast<PFN_GlimmarAskedIds>(GetProcAddress(m_glimmar, "GlimmarAskedIds"));
    m_failing = reinterpret_cast<PFN_GlimmarSetFailingIds>(GetProcAddress(m_glimmar, "GlimmarSetFailingIds"));
    auto create = reinterpret_cast<PFN_CreateEffectFactory>(GetProcAddress(m_glimmar, "CreateEffectFactory"));
    if (withEffects && create)
        create(&m_effects, &hub, 0);
    hub.effectFactory = m_effects;
    // Called without a buffer it returns the number of ids asked so far; starting from that count
    // keeps earlier requests out of the first TakeAskedEffects.
    if (m_asked)
        m_askedSeen = m_asked(nullptr, 0);
    FailEffects({});
    hub.trace.lines.clear();
}

GoodsWorld::~GoodsWorld()
{
    // Metasouls hold effects: they go before the effect library.
    g_MetasoulManager.Clear();
    FailEffects({});
    library.reset();
    hub.effectFactory = nullptr;
    if (m_effects)
        m_effects->Release();
    // Comes last, since the factory released above runs code from this library.
    if (m_glimmar)
        FreeLibrary(m_glimmar);
    hub.m_pWorld = nullptr;
    hub.m_pConfigManager = nullptr;
}

IGoods* GoodsWorld::Create(bool privateContext, const std::vector<unsigned char>& context, DWORD uidLow,
                           DWORD uidHigh)
{
    IThingFactory* factory = library->factory;
    IThing* thing =
        privateContext
            ? factory->CreateThingByPrivateContext(THINGCLASS_GOODS, uidLow, uidHigh, context.data(),
                                                   static_cast<int>(context.size()))
            : factory->CreateThingByPublicContext(THINGCLASS_GOODS, uidLow, uidHigh, context.data(),
                                                  static_cast<int>(context.size()));
    // A refused creation is a null thing, and the cast passes that on as null.
    return dynamic_cast<IGoods*>(thing);
}

std::vector<int> GoodsWorld::TakeAskedEffects()
{
    if (!m_asked)
        return {};
    std::vector<int> all(static_cast<size_t>(m_asked(nullptr, 0)));
    m_asked(all.data(), static_cast<int>(all.size()));
    // The list only grows, so the new ids are its tail: with 3 already seen and 5 in all, the last
    // two are returned.
    std::vector<int> fresh(all.begin() + m_askedSeen, all.end());
    m_askedSeen = static_cast<int>(all.size());
    return fresh;
}

void GoodsWorld::FailEffects(std::vector<int> ids)
{
    if (m_failing)
        m_failing(ids.data(), static_cast<int>(ids.size()));
}

} // namespace things_test
