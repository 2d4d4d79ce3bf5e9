// The library's one gateway to the program: every operation reads IGlobal
// at the time of the call, so it sees what the program has bound so far.
#pragma once

#include "platform/include/windows.h"

struct IScriptLoader;
struct IResMgr;
struct IEventServer;
struct ITimerSink;
struct IConfigManager;
struct IMapScene;
struct IThingTable;
struct IClientWorld;
struct IItemClassFactory;
struct IThing;
struct ICooldownSystem;
struct IContainerManager;
struct IStatusSystem;
struct IPKSystem;
struct IEffectFactory;
struct IWorkSkillSystem;
struct ISkillManager;
struct IClanSystem;
class CDistanceTable;

struct IThingFacade
{
    virtual IScriptLoader* GetScriptManager() = 0;
    virtual IResMgr* GetResMgr() = 0;
    virtual const char* GetWorkDirectory() = 0;
    virtual IEventServer* GetEventServer() = 0;
    // FALSE without a timer axis.
    virtual BOOL SetTimer(DWORD timerId, ITimerSink* sink, DWORD interval, const char* description) = 0;
    virtual void KillTimer(DWORD timerId, ITimerSink* sink) = 0;
    virtual IConfigManager* GetConfigManager() = 0;
    virtual CDistanceTable* GetDistanceTable() = 0;
    virtual IMapScene* GetMapScene() = 0;
    virtual IThingTable* GetThingTable() = 0; // null without a world
    virtual IClientWorld* GetWorld() = 0;
    virtual IItemClassFactory* GetItemClassFactory() = 0;
    // Milliseconds since the world took its base tick; 0 without a timer axis.
    virtual DWORD GetClientTick() = 0;
    virtual DWORD GetRandom() = 0;
    virtual IThing* GetThing(DWORD uidLow, DWORD uidHigh) = 0;
    virtual ICooldownSystem* GetCooldownSystem() = 0;
    virtual IContainerManager* GetContainerManager() = 0;
    // GetThing, kept only when the thing's descriptor says goods.
    virtual IThing* GetGoods(DWORD uidLow, DWORD uidHigh) = 0;
    virtual IStatusSystem* GetStatusSystem() = 0;
    virtual IPKSystem* GetPKSystem() = 0;
    virtual IEffectFactory* GetEffectFactory() = 0;
    virtual IWorkSkillSystem* GetWorkSkillSystem() = 0;
    virtual ISkillManager* GetSkillManager() = 0;
    // GetGoods, kept only when the descriptor says equipment.
    virtual IThing* GetEquipment(DWORD uidLow, DWORD uidHigh) = 0;
    virtual IClanSystem* GetClanSystem() = 0;
};
