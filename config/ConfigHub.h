// The hub and the trace the configuration tables use. The program hands them
// over before anything is loaded; until then every member reads as none.
#pragma once

#include "include/config/ConfigLibrary.h"

class IGlobal;
class ITraceHelper;
struct IActor;
struct IClientWorld;
struct IEffectFactory;
struct IConfigManager;
struct IScriptLoader;

ITraceHelper* ConfigTrace();

IScriptLoader* ConfigScriptLoader();
IConfigManager* ConfigManagerOfHub();
IActor* ConfigHero();
IClientWorld* ConfigWorld();
IEffectFactory* ConfigEffectFactory();
int ConfigClientType();
