#include "tests/things/GoodsTestWorld.h"
#include "things/CMetasoulManager.h"
#include "include/things/IGoods.h"

#include <cstring>

namespace things_test
{
TestTarget::TestTarget(DWORD id) : classId(id)
{
    info.SetThingClassID(id);
    info.SetCreature();
}

BOOL TestTarget::OnMessage(WORD message, const void* data, int length)
{
    if (message == 0x403E && data)
    {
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
    if (m_glimmar)
        FreeLibrary(m_glimmar);
    hub.m_pWorld = nullptr;
    hub.m_pConfigManager = nullptr;
}

IGoods* GoodsWorld::Create(bool privateContext, const std::vector<unsigned char>& context, DWORD uidLow,
                           DWORD uidHigh)
{
    IThingFactory* factory = library->factory;
    IThing* thing = privateContext
                        ? factory->CreateThingByPrivateContext(THINGCLASS_GOODS, uidLow, uidHigh, context.data(),
                                                               static_cast<int>(context.size()))
                        : factory->CreateThingByPublicContext(THINGCLASS_GOODS, uidLow, uidHigh, context.data(),
                                                              static_cast<int>(context.size()));
    return dynamic_cast<IGoods*>(thing);
}

std::vector<int> GoodsWorld::TakeAskedEffects()
{
    if (!m_asked)
        return {};
    std::vector<int> all(static_cast<size_t>(m_asked(nullptr, 0)));
    m_asked(all.data(), static_cast<int>(all.size()));
    std::vector<int> fresh(all.begin() + m_askedSeen, all.end());
    m_askedSeen = static_cast<int>(all.size());
    return fresh;
}

void GoodsWorld::FailEffects(std::vector<int> ids)
{
    if (m_failing)
        m_failing(ids.data(), static_cast<int>(ids.size()));
}

ContextBytes& ContextBytes::U8(int v)
{
    bytes.push_back(static_cast<unsigned char>(v));
    return *this;
}

ContextBytes& ContextBytes::U16(int v)
{
    return U8(v & 0xFF).U8(v >> 8 & 0xFF);
}

ContextBytes& ContextBytes::U32(DWORD v)
{
    return U16(static_cast<int>(v & 0xFFFF)).U16(static_cast<int>(v >> 16));
}

ContextBytes& ContextBytes::Text(const char* text, int width)
{
    for (int i = 0; i < width; ++i)
        U8(i < static_cast<int>(strlen(text)) ? static_cast<unsigned char>(text[i]) : 0);
    return *this;
}

ContextBytes& ContextBytes::Zeros(int n)
{
    bytes.insert(bytes.end(), static_cast<size_t>(n), 0);
    return *this;
}

ContextBytes& ContextBytes::Head(DWORD goodsId, DWORD number, DWORD flags, DWORD param, int metasoulFlags)
{
    return U32(goodsId).U32(number).U32(flags).U32(param).U8(metasoulFlags);
}

ContextBytes& ContextBytes::Equipment(DWORD cur, DWORD max, std::vector<int> effects, DWORD level, DWORD param,
                                      const char* inscription, int inscriptionFlag, DWORD inscriptionEffect, int zl,
                                      int prop10)
{
    U32(cur).U32(max);
    effects.resize(10);
    for (int id : effects)
        U16(id);
    U32(level).U32(param).Text(inscription, 17).U8(inscriptionFlag).U32(inscriptionEffect);
    return U8(zl).U8(prop10).Zeros(8);
}

ContextBytes& ContextBytes::Metasoul(DWORD id, std::vector<int> gems, int extra)
{
    U32(id).Zeros(35);
    gems.resize(4);
    for (int g : gems)
        U16(g);
    return U16(extra).Zeros(5);
}
} // namespace things_test
