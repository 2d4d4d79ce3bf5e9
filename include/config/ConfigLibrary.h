// The configuration library as the program drives it: it hands over the hub
// and the trace the tables use, then loads every table in the fixed order.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
class ITraceHelper;
struct IConfigManager;

void SetConfigHub(IGlobal* hub, ITraceHelper* trace);
// The program's one manager; it exists before anything is loaded.
IConfigManager* GetConfigManager();
// Every file in order, stopping at the first that fails (with its message).
BOOL LoadAllConfiguration();
