/*
 * Answers requests for the program's services by reading g_pGlobal at each call. No service
 * pointer is cached here, so one that is null now may be found by a later call. Without the global
 * the getters return null, the work directory is an empty string and the timer calls do nothing.
 * Lookups by uid narrow in steps: GetEquipment filters the result of GetGoods, which filters that
 * of GetThing, which asks the world's thing table.
 */
#include "things/CThingFacade.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "include/shell/IClientWorld.h"
#include "include/shell/IGlobal.h"
#include "include/shell/IThingTable.h"
#include "include/things/IThing.h"
#include "include/things/IThingClass.h"
#include "include/things/IActor.h"
#include "include/things/IContainerPart.h"
#include "include/things/ThingPartIds.h"
#include "outside/Holdcask/IContainer.h"
#include "things/ThingGlobals.h"

namespace {
ITimerAxis* TimerAxis()
{
    return g_pGlobal ? g_pGlobal->m_TimerAxisHelper.m_pTimerAxis : nullptr;
}

// Seeding on the first draw of the process, not per facade.
bool g_bRandomSeeded = false;
} // namespace

IScriptLoader* CThingFacade::GetScriptManager()
{
    return g_pGlobal ? g_pGlobal->m_pScriptManager : nullptr;
}

IResMgr* CThingFacade::GetResMgr()
{
    return g_pGlobal ? g_pGlobal->m_ResMgrHelper.m_pResMgr : nullptr;
}

const char* CThingFacade::GetWorkDirectory()
{
    return g_pGlobal ? g_pGlobal->m_szWorkDir : "";
}

IEventServer* CThingFacade::GetEventServer()
{
    return g_pGlobal ? g_pGlobal->m_pEventServer : nullptr;
}

// FALSE may also mean that there is no timer axis yet; the sink was then not registered, and the
// caller has to ask again later.
BOOL CThingFacade::SetTimer(DWORD timerId, ITimerSink* sink, DWORD interval, const char* description)
{
    ITimerAxis* axis = TimerAxis();
    return axis ? axis->SetTimer(timerId, sink, interval, description) : FALSE;
}

void CThingFacade::KillTimer(DWORD timerId, ITimerSink* sink)
{
    if (ITimerAxis* axis = TimerAxis())
        axis->KillTimer(timerId, sink);
}

IConfigManager* CThingFacade::GetConfigManager()
{
    return g_pGlobal ? g_pGlobal->m_pConfigManager : nullptr;
}

IMapScene* CThingFacade::GetMapScene()
{
    return g_pGlobal ? g_pGlobal->m_pMapScene : nullptr;
}

IThingTable* CThingFacade::GetThingTable()
{
    IClientWorld* world = GetWorld();
    return world ? world->GetThingTable() : nullptr;
}

IClientWorld* CThingFacade::GetWorld()
{
    return g_pGlobal ? g_pGlobal->m_pWorld : nullptr;
}

IItemClassFactory* CThingFacade::GetItemClassFactory()
{
    return g_pGlobal ? g_pGlobal->m_pItemClassFactory : nullptr;
}

// The axis tick counted from m_dwBaseTick: at tick 5000 with a base of 1200 the result is 3800.
// Without a timer axis it is 0, which a caller can't tell from the moment of the base tick itself.
DWORD CThingFacade::GetClientTick()
{
    ITimerAxis* axis = TimerAxis();
    // g_pGlobal needs no test of its own here, since TimerAxis gives a non-null axis only when the
    // global is set.
    return axis ? axis->GetTick() - g_pGlobal->m_dwBaseTick : 0;
}

DWORD CThingFacade::GetRandom()
{
    if (!g_bRandomSeeded)
    {
        g_bRandomSeeded = true;
        m_RandomPool.SeedFromCounter();
    }
    return m_RandomPool.Next();
}

IThing* CThingFacade::GetThing(DWORD uidLow, DWORD uidHigh)
{
    IThingTable* table = GetThingTable();
    return table ? table->Find(uidLow, uidHigh) : nullptr;
}

ICooldownSystem* CThingFacade::GetCooldownSystem()
{
    return g_pGlobal ? g_pGlobal->GetCooldownSystem() : nullptr;
}

IContainerManager* CThingFacade::GetContainerManager()
{
    return g_pGlobal ? g_pGlobal->GetContainerManager() : nullptr;
}

// Null both for an unknown uid and for a thing whose class id is not THINGCLASS_GOODS, so the uid
// of another class of thing is not taken for goods.
IThing* CThingFacade::GetGoods(DWORD uidLow, DWORD uidHigh)
{
    IThing* thing = GetThing(uidLow, uidHigh);
    if (!thing)
        return nullptr;
    IThingClass* info = thing->GetThingClassInfo();
    return info && info->GetThingClassID() == THINGCLASS_GOODS ? thing : nullptr;
}

IStatusSystem* CThingFacade::GetStatusSystem()
{
    return g_pGlobal ? g_pGlobal->GetStatusSystem() : nullptr;
}

IPKSystem* CThingFacade::GetPKSystem()
{
    return g_pGlobal ? g_pGlobal->GetPKSystem() : nullptr;
}

IEffectFactory* CThingFacade::GetEffectFactory()
{
    return g_pGlobal ? g_pGlobal->GetEffectFactory() : nullptr;
}

IWorkSkillSystem* CThingFacade::GetWorkSkillSystem()
{
    return g_pGlobal ? g_pGlobal->GetWorkSkillSystem() : nullptr;
}

ISkillManager* CThingFacade::GetSkillManager()
{
    return g_pGlobal ? g_pGlobal->m_pSkillManager : nullptr;
}

// The class id is settled by GetGoods; only the equipment bit is tested here. Goods of another
// kind give null, just like an unknown uid.
IThing* CThingFacade::GetEquipment(DWORD uidLow, DWORD uidHigh)
{
    IThing* goods = GetGoods(uidLow, uidHigh);
    if (!goods)
        return nullptr;
    IThingClass* info = goods->GetThingClassInfo();
    return info && info->IsEquipment() ? goods : nullptr;
}

IClanSystem* CThingFacade::GetClanSystem()
{
    return g_pGlobal ? g_pGlobal->GetClanSystem() : nullptr;
}

BOOL CThingFacade::IsInHeroMetasoulColumn(IThing* thing)
{
    IActor* hero = g_pGlobal ? g_pGlobal->m_pHero : nullptr;
    if (!thing || !hero)
        return FALSE;
    // The cast is not checked at run time: it relies on the part under THINGPART_METASOUL being an
    // IContainerPart.
    auto* column = static_cast<IContainerPart*>(hero->GetPart(THINGPART_METASOUL));
    IContainer* container = column ? column->GetContainer() : nullptr;
    if (!container)
        return FALSE;
    // The container is searched by uid, not by pointer, so the thing needs its uid set before this
    // call.
    THING_UID uid = thing->GetUID();
    return container->HoldsGoods(uid.dwLow, uid.dwHigh) ? TRUE : FALSE;
}
