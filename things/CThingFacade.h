// The facade: IThingFacade over the program's hub, with the distance table
// and the random pool.
#pragma once

#include "things/CDistanceTable.h"
#include "things/CRandomPool.h"
#include "things/IThingFacade.h"

// Gives the things code a single object through which to reach the program's services. The facade
// stores no hub pointer: service getters look the hub up when called and can return null, so
// callers test each result. The distance table and the random pool are its own members and last as
// long as the facade does.
class CThingFacade final : public IThingFacade
{
  public:
    CThingFacade() = default;

    IScriptLoader* GetScriptManager() override;
    IResMgr* GetResMgr() override;
    const char* GetWorkDirectory() override;
    IEventServer* GetEventServer() override;
    BOOL SetTimer(DWORD timerId, ITimerSink* sink, DWORD interval, const char* description) override;
    void KillTimer(DWORD timerId, ITimerSink* sink) override;
    IConfigManager* GetConfigManager() override;
    // Not null, unlike the service getters, because the table is a member. The facade keeps
    // ownership, and the pointer must not be used after the facade is gone.
    CDistanceTable* GetDistanceTable() override { return &m_DistanceTable; }
    IMapScene* GetMapScene() override;
    IThingTable* GetThingTable() override;
    IClientWorld* GetWorld() override;
    IItemClassFactory* GetItemClassFactory() override;
    DWORD GetClientTick() override;
    DWORD GetRandom() override;
    IThing* GetThing(DWORD uidLow, DWORD uidHigh) override;
    ICooldownSystem* GetCooldownSystem() override;
    IContainerManager* GetContainerManager() override;
    IThing* GetGoods(DWORD uidLow, DWORD uidHigh) override;
    IStatusSystem* GetStatusSystem() override;
    IPKSystem* GetPKSystem() override;
    IEffectFactory* GetEffectFactory() override;
    IWorkSkillSystem* GetWorkSkillSystem() override;
    ISkillManager* GetSkillManager() override;
    IThing* GetEquipment(DWORD uidLow, DWORD uidHigh) override;
    IClanSystem* GetClanSystem() override;

    // TRUE when the hero's metasoul column (part 30) holds the thing; any
    // missing link gives FALSE.
    BOOL IsInHeroMetasoulColumn(IThing* thing);

  private:
    CDistanceTable m_DistanceTable;
    // Callers of GetRandom on this facade share the one pool, so a draw by one affects what the
    // next receives.
    CRandomPool m_RandomPool;
};
