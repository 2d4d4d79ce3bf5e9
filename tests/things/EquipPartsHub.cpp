/*
 * Stands a player up in a hub with configuration, goods, parts and a map-item view. The
 * constructor wires player, configuration and tip listener into the hub. The Make methods encode a
 * context as bytes, have the factory build goods from it and register them by uid, so the
 * destructor can release whatever a test has left. AddView and MakeSoulEquipment load a further
 * library only on demand, and teardown runs in dependency order. TakeCalls and TakeTips hand out
 * only what arrived since their last call, so a test can check one step at a time.
 */
#include "tests/things/EquipPartsHub.h"
#include "include/things/IEquipment.h"
#include "include/things/IThingFactory.h"
#include "include/things/ThingTypes.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Glimmar/IEffectFactory.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Groundel/IMapItemView.h"
#include "tests/things/ContextBytes.h"
#include "things/CMetasoulManager.h"
#include "things/GoodsTypes.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace things_test;
using namespace part_test;

namespace equip_test {
SNEWDEMON_INFO* GuardianTable::GetInfo(int level)
{
    auto it = looks.find(level);
    if (it == looks.end())
        return nullptr;
    // One member serves each answer, so a second call overwrites what an earlier pointer shows.
    // Clearing it first keeps fields of the former level from leaking through.
    info = {};
    info.nLevel = level;
    info.nLookResID = it->second;
    return &info;
}

void EquipConfig::GetFreeWeaponSound(int occupation, int* attack, int* beHit)
{
    // Outside 0-5 neither output is written, so the caller's starting values survive. Occupation
    // 1, the player's own, gives 101 and 201.
    if (occupation < 0 || occupation > 5)
        return;
    *attack = 100 + occupation;
    *beHit = 200 + occupation;
}

SCASTELLAN_GOWN* EquipConfig::GetCastellanGown(int title, int occupation)
{
    auto it = gowns.find({title, occupation});
    return it == gowns.end() ? nullptr : &it->second;
}

BOOL ClanPart::Create(IThing* master, const char*, int)
{
    m_pMaster = master;
    return TRUE;
}

BOOL ClanPart::HasRank(int rank)
{
    // Noted before the answer and without merging duplicates, so a test sees the order and number
    // of questions even for ranks not held.
    asked.push_back(rank);
    return ranks.count(rank) ? TRUE : FALSE;
}

int RidePart::OnNotify(int code, int a, int b)
{
    notices.emplace_back(code, a, b);
    return 0;
}

void TipListener::OnAction(IEvent* event)
{
    int length = 0;
    const char* data = static_cast<const char*>(event->GetData(&length));
    // Only a payload of exactly 256 bytes counts as a tip. The strnlen bound stops at the buffer's
    // end when there is no terminator; another length leaves a "<length N>" entry, which makes the
    // comparison in a test fail visibly.
    if (data && length == 256)
        tips.emplace_back(data, strnlen(data, 256));
    else
        tips.emplace_back("<length " + std::to_string(length) + ">");
}

EquipWorld::EquipWorld(PartHubOptions options, DWORD masterClass)
    : library(options), player(masterClass, 0x77)
{
    hub.m_pConfigManager = &config;
    player.props[THINGPROP_EQUIP_CONTAINER] = 60;
    player.props[THINGPROP_COSTUME_CONTAINER] = 70;
    player.props[THINGPROP_PACKAGE_CONTAINER] = 61;
    player.props[THINGPROP_METASOUL_CONTAINER] = 77;
    player.props[THINGPROP_LEVEL] = 50;
    player.props[THINGPROP_OCCUPATION] = 1;
    player.props[THINGPROP_SEX] = 1;
    hub.AddThing(&player);
    // A hub without an event server gets no subscription, and the tip list then stays empty.
    if (hub.m_pEventServer)
        hub.m_pEventServer->SubscribeAction(&tips, 0x403E, EVENT_SRC_ACTOR, static_cast<IThing*>(&player),
                                            "Test::Tips");
}

EquipWorld::~EquipWorld()
{
    // The arguments must match those of the constructor's subscription: same sink, event, source
    // type and source.
    if (hub.m_pEventServer)
        hub.m_pEventServer->UnsubscribeAction(&tips, 0x403E, EVENT_SRC_ACTOR, static_cast<IThing*>(&player));
    player.Release();
    // Goods leave the table when released: what is still there is the test's.
    for (auto [low, high] : m_Goods)
        if (IThing* goods = hub.world.table.Find(low, high))
            goods->Release();
    hub.RemoveThing(&player);
    // Metasouls hold effects: they go before the effect library.
    g_MetasoulManager.Clear();
    // The hub's pointer goes first, so nothing can reach the effect factory through the hub once
    // it is released.
    hub.effectFactory = nullptr;
    if (m_pEffects)
        m_pEffects->Release();
    // Unloaded only after the release above, whose code lies in this library.
    if (m_Glimmar)
        FreeLibrary(m_Glimmar);
    // The order is view, then the factory that made it, then the library holding the code of both.
    if (player.view)
        player.view->Release();
    if (m_pViews)
        m_pViews->Release();
    if (m_Groundel)
        FreeLibrary(m_Groundel);
    // config is declared after library and so is destroyed before it; clearing the pointer keeps
    // the hub from holding a dead address in between.
    hub.m_pConfigManager = nullptr;
}

ClanPart* EquipWorld::AddClan()
{
    auto* clan = new ClanPart;
    // Create keeps the player as master, which GetMaster then returns.
    clan->Create(&player, nullptr, 0);
    player.AddPart(clan);
    return clan;
}

RidePart* EquipWorld::AddRide()
{
    auto* ride = new RidePart;
    player.AddPart(ride);
    return ride;
}

void EquipWorld::AddView()
{
    m_Groundel = LoadLibraryA("Groundel.dll");
    auto create =
        reinterpret_cast<PFN_CreateItemClassFactory>(GetProcAddress(m_Groundel, "CreateItemClassFactory"));
    // On failure the view is not set here and TakeCalls returns an empty list. The library handle
    // is already stored, so the destructor still frees it.
    if (!create || !create(3, &m_pViews, &hub) || !m_pViews)
        return;
    int context[2] = {0, 0};
    player.view = m_pViews->CreateView(12, context, 8);
    m_pCalls = reinterpret_cast<PFN_GroundelViewCalls>(GetProcAddress(m_Groundel, "GroundelViewCalls"));
    // Calls made while the view was being created count as seen, so the first TakeCalls starts
    // after them.
    m_nCallsSeen = m_pCalls ? m_pCalls(player.view, nullptr, 0) : 0;
}

std::vector<ViewCall> EquipWorld::TakeCalls()
{
    if (!player.view || !m_pCalls)
        return {};
    // With no buffer the hook only tells how many calls there are; the second call below fills a
    // vector of that size.
    int count = m_pCalls(player.view, nullptr, 0);
    // The view keeps only its latest 256 calls: a world draws fewer.
    EXPECT_LT(count, 256);
    std::vector<SGroundelCall> all(static_cast<size_t>(count));
    m_pCalls(player.view, all.data(), count);
    std::vector<ViewCall> calls;
    // Resumes at the first unseen entry: with 3 seen and 7 in total, entries 3 to 6 are looked at.
    // Those that are not commands are dropped, yet still count as seen.
    for (int i = m_nCallsSeen; i < count; ++i)
        if (all[i].slot == GROUNDEL_COMMAND)
            calls.push_back({all[i].command, all[i].arg, all[i].command == 1 ? all[i].value : all[i].data});
    m_nCallsSeen = count;
    return calls;
}

SEQUIPMENT_CONFIG& EquipWorld::Record(int goodsId, const char* name, int subclass, std::vector<int> places)
{
    SEQUIPMENT_CONFIG& record = config.AddGoods(goodsId, name, 1, subclass);
    // The last place given fills the remaining slots: {2, 5} becomes 2, 5, 5, {2} becomes 2, 2, 2,
    // and an empty list becomes three times -1. Places past the third are ignored.
    for (size_t i = 0; i < 3; ++i)
        record.nPlace[i] = places.empty() ? -1 : places[i < places.size() ? i : places.size() - 1];
    return record;
}

IGoods* EquipWorld::MakeGoods(const std::vector<unsigned char>& context, DWORD uidLow, bool privateContext)
{
    int length = static_cast<int>(context.size());
    IThing* thing = privateContext
                        ? library.factory->CreateThingByPrivateContext(THINGCLASS_GOODS, uidLow, 0x40000,
                                                                       context.data(), length)
                        : library.factory->CreateThingByPublicContext(THINGCLASS_GOODS, uidLow, 0x40000,
                                                                      context.data(), length);
    if (!thing)
        return nullptr;
    hub.AddThing(thing);
    m_Goods.emplace_back(uidLow, 0x40000);
    // Null if the thing made is not goods; it is registered by then, so the destructor still
    // releases it.
    return dynamic_cast<IGoods*>(thing);
}

IEquipment* EquipWorld::MakeEquipment(int goodsId, DWORD uidLow, int level)
{
    std::vector<unsigned char> context =
        ContextBytes()
            .Head(static_cast<DWORD>(goodsId), 1, GOODS_FLAG_EQUIPPABLE, 0, 0)
            .Equipment(30, 50, {}, static_cast<DWORD>(level), 0, "", 0, 0, 2, 6)
            .bytes;
    return dynamic_cast<IEquipment*>(MakeGoods(context, uidLow));
}

IEquipment* EquipWorld::MakeSoulEquipment(int goodsId, DWORD uidLow)
{
    // Metasouls are made with the effect factory.
    if (!m_Glimmar)
    {
        m_Glimmar = LoadLibraryA("Glimmar.dll");
        auto create =
            reinterpret_cast<PFN_CreateEffectFactory>(GetProcAddress(m_Glimmar, "CreateEffectFactory"));
        if (create)
            create(&m_pEffects, &hub, 0);
        // Must be set before the goods below are made, since building their metasoul needs it.
        // Later calls reuse the same factory.
        hub.effectFactory = m_pEffects;
    }
    // The flag in the head announces the metasoul appended at the end. Its id derives from the
    // goods' uid, 5 giving 0x90005, so different goods carry different souls.
    ContextBytes b =
        ContextBytes()
            .Head(static_cast<DWORD>(goodsId), 1, GOODS_FLAG_EQUIPPABLE, 0, GOODS_METASOUL_FOLLOWS)
            .Equipment(30, 50, {}, 0, 0, "", 0, 0, 2, 6)
            .Metasoul(0x90000 + uidLow);
    return dynamic_cast<IEquipment*>(MakeGoods(b.bytes, uidLow, false));
}

IEquipment* EquipWorld::MakeCostume(int goodsId, DWORD uidLow)
{
    // Laid out by hand: nine double words, eight words and a closing double word, 56 bytes in all,
    // with the goods id first.
    ContextBytes b;
    b.U32(static_cast<DWORD>(goodsId)).U32(0).U32(0).U32(11).U32(22);
    b.U32(GOODS_FLAG_EQUIPPABLE).U32(33).U32(4).U32(5);
    for (int i = 0; i < 8; ++i)
        b.U16(0);
    b.U32(0);
    return dynamic_cast<IEquipment*>(MakeGoods(b.bytes, uidLow));
}

HoldcaskGoods EquipWorld::Entry(IGoods* goods, int place) const
{
    HoldcaskGoods entry = {};
    entry.place = place;
    entry.uidLow = goods->GetUID().dwLow;
    entry.uidHigh = goods->GetUID().dwHigh;
    entry.goodsId = static_cast<int>(goods->GetGoodsID());
    entry.number = 1;
    // A name too long for the field is cut, and the terminator is kept.
    snprintf(entry.name, sizeof entry.name, "%s", goods->GetName());
    return entry;
}

std::vector<std::string> EquipWorld::TakeTips()
{
    std::vector<std::string> taken;
    // The swap empties the listener's list, so no tip is handed out twice.
    taken.swap(tips.tips);
    return taken;
}

std::vector<unsigned char> LookMessage(DWORD flag, std::map<int, std::pair<DWORD, int>> places)
{
    ContextBytes b;
    b.U32(flag);
    // Writes 16 entries of five bytes whatever the map holds, 84 bytes with the flag. Places not
    // in the map become zeros, keys outside 0-15 are ignored, and a level keeps its low byte only:
    // 300 goes out as 44.
    for (int place = 0; place < 16; ++place)
    {
        auto it = places.find(place);
        b.U32(it == places.end() ? 0 : it->second.first);
        b.U8(it == places.end() ? 0 : it->second.second & 0xFF);
    }
    return b.bytes;
}
} // namespace equip_test
