/*
 * Wires the hub's own net link and world into inherited pointers, then starts the services, some
 * only if the options ask for them. Creatures and goods are built over that hub: a creature holds
 * its parts by id and owns the view the hub made for it. Tests write messages with Bytes, move
 * time with Tick and then check what is still subscribed or held.
 */
#include "tests/things/CreaturePartsHub.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Groundel/IMapItemView.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "include/things/IGoods.h"
#include "include/things/IThingPart.h"
#include "tests/things/GoodsTestWorld.h"

#include <cstring>

namespace parts_test {
SNEIDAN_BASE* PartsConfig::FindNeiDanBase(int key, unsigned minimum, SNEIDAN_BASE* out)
{
    // The minimum is logged before the lookup, so failed lookups are logged too; it does not
    // filter the result.
    neiDanMinimums.push_back(minimum);
    auto it = neiDan.find(key);
    if (it == neiDan.end() || !out)
        return nullptr;
    *out = it->second;
    return out;
}

void PartsConfig::AddHorse(int id, SHORSE_LOOK first, SHORSE_LOOK second)
{
    SHORSE_CONFIG& horse = horses[id];
    horse = {};
    horse.nHorseID = id;
    horse.Look[0] = first;
    horse.Look[1] = second;
}

void PartsConfig::AddPetTitle(int id, const char* text)
{
    SPET_TITLE& title = petTitles[id];
    title = {};
    title.nTitleID = id;
    // The record was just zeroed and its last byte is left alone, so a title that is too long is
    // cut but still terminated.
    strncpy(title.szTitle, text, sizeof title.szTitle - 1);
}

PartsHub::PartsHub(PartsHubOptions options)
{
    m_pNetLink = &net;
    m_pWorld = &world;
    if (options.config)
        m_pConfigManager = &config;
    if (options.eventServer)
        MakeEventServer();
    MakeTimerAxis();
    if (options.containers)
        MakeContainers();
    MakeItemClassFactory();
    SetClock(1000);
}

PartsHub::~PartsHub()
{
    if (m_pItemClassFactory)
        m_pItemClassFactory->Release();
    m_pItemClassFactory = nullptr;
}

IMapItemView* PartsHub::MakeView()
{
    int context[2] = {0, 0};
    return m_pItemClassFactory ? m_pItemClassFactory->CreateView(12, context, sizeof context) : nullptr;
}

std::vector<BellvarSubscription> PartsHub::Naming(const void* object) const
{
    std::vector<BellvarSubscription> naming;
    // A subscription is listed once even if the object is both its source and its sink. Addresses
    // are compared, so pass the same base pointer that was subscribed.
    for (const BellvarSubscription& s : Subscriptions())
        if (s.source == object || s.sink == object)
            naming.push_back(s);
    return naming;
}

void PartsHub::Tick(DWORD now)
{
    SetClock(now);
    if (ITimerAxis* axis = m_TimerAxisHelper.m_pTimerAxis)
        axis->OnCheck();
}

IGoods* PartsLibrary::MakeEquipment(DWORD uidLow, int goodsId, int subclass, const char* inscription,
                                    DWORD flags)
{
    hub.config.AddGoods(goodsId, "装备", 1, subclass);
    std::vector<unsigned char> context = things_test::ContextBytes()
                                             .Head(static_cast<DWORD>(goodsId), 1, flags, 0, 0)
                                             .Equipment(1, 1, {}, 0, 0, inscription)
                                             .bytes;
    IThing* thing = library.factory->CreateThingByPrivateContext(
        THINGCLASS_GOODS, uidLow, THINGCLASS_GOODS << 16, context.data(), static_cast<int>(context.size()));
    if (thing)
        hub.world.table.Add(thing);
    return static_cast<IGoods*>(thing);
}

PartsCreature::PartsCreature(PartsHub& hub, DWORD classId, DWORD uidLow, bool withView) : m_Hub(hub)
{
    uid = {uidLow, classId << 16};
    info.SetThingClassID(classId);
    if (classId == THINGCLASS_ACTOR || classId == THINGCLASS_MONSTER)
        info.SetCreature();
    if (withView)
        view = hub.MakeView();
}

PartsCreature::~PartsCreature()
{
    // Parts go while the view still exists; slots emptied by an earlier Release are skipped.
    ReleaseParts();
    if (view)
        view->Release();
}

void PartsCreature::Release()
{
    ++releases;
    ReleaseParts();
}

void PartsCreature::ReleaseParts()
{
    for (IThingPart*& part : parts)
        if (part)
        {
            IThingPart* held = part;
            // The slot is emptied before the release, so a part that looks itself up meanwhile
            // finds null, and a nested pass does not release it twice.
            part = nullptr;
            held->Release();
        }
}

BOOL PartsCreature::AddPart(IThingPart* part)
{
    if (!part || part->GetPartID() >= THINGPART_MAX || parts[part->GetPartID()])
        return FALSE;
    parts[part->GetPartID()] = part;
    return TRUE;
}

BOOL PartsCreature::RemovePart(DWORD id)
{
    if (id >= THINGPART_MAX)
        return FALSE;
    // Only forgets the pointer and does not release the part; an empty slot also gives TRUE.
    parts[id] = nullptr;
    return TRUE;
}

std::vector<SGroundelCall> PartsCreature::TakeViewCalls()
{
    std::vector<SGroundelCall> all = m_Hub.ViewCalls(view);
    // With 5 calls seen and 8 logged, the last 3 are returned; the min gives an empty result if
    // the log has become shorter.
    std::vector<SGroundelCall> fresh(all.begin() + static_cast<long>(std::min(m_nSeenCalls, all.size())),
                                     all.end());
    m_nSeenCalls = all.size();
    return fresh;
}

Bytes& Bytes::U8(int v)
{
    bytes.push_back(static_cast<unsigned char>(v));
    return *this;
}

Bytes& Bytes::U16(int v)
{
    // Low byte first: 0x1077 is stored as 77 10.
    return U8(v & 0xFF).U8(v >> 8 & 0xFF);
}

Bytes& Bytes::U32(DWORD v)
{
    return U16(static_cast<int>(v & 0xFFFF)).U16(static_cast<int>(v >> 16));
}

Bytes& Bytes::Raw(const std::vector<unsigned char>& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
}

Bytes& Bytes::Zeros(int n)
{
    // A negative n would become a huge size here.
    bytes.insert(bytes.end(), static_cast<size_t>(n), 0);
    return *this;
}
} // namespace parts_test
