/*
 * Holds the configuration manager and the two pointers through which the configuration code
 * reaches the rest of the program. SetConfigHub stores them without taking ownership, and the
 * accessors read the hub anew at each call, so a service put into the hub later is seen without
 * another SetConfigHub.
 */
#include "config/ConfigHub.h"

#include "config/CConfigManager.h"
#include "include/shell/IGlobal.h"

// The program's one configuration manager.
CConfigManager g_ConfigManager;

namespace {
IGlobal* s_pHub = nullptr;
ITraceHelper* s_pTrace = nullptr;
} // namespace

void SetConfigHub(IGlobal* hub, ITraceHelper* trace)
{
    s_pHub = hub;
    s_pTrace = trace;
}

ITraceHelper* ConfigTrace()
{
    return s_pTrace;
}

IScriptLoader* ConfigScriptLoader()
{
    return s_pHub ? s_pHub->m_pScriptManager : nullptr;
}

IConfigManager* ConfigManagerOfHub()
{
    return s_pHub ? s_pHub->m_pConfigManager : nullptr;
}

IActor* ConfigHero()
{
    return s_pHub ? s_pHub->m_pHero : nullptr;
}

IClientWorld* ConfigWorld()
{
    return s_pHub ? s_pHub->m_pWorld : nullptr;
}

IEffectFactory* ConfigEffectFactory()
{
    return s_pHub ? s_pHub->GetEffectFactory() : nullptr;
}

int ConfigClientType()
{
    return s_pHub ? s_pHub->GetClientType() : 0;
}

IConfigManager* GetConfigManager()
{
    // Works without a hub, unlike ConfigManagerOfHub, which returns the manager the hub points to.
    return &g_ConfigManager;
}

BOOL LoadAllConfiguration()
{
    return g_ConfigManager.LoadAll();
}
