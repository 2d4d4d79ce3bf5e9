#include "shell/SystemInfo.h"
#include "shell/Globals.h"
#include "shell/TraceFormat.h"

void TraceSystemInfo()
{
    TraceFormat(&g_Trace, "******BEGIN TRACE SYSTEM INFO******");
    TraceFormat(&g_Trace, "%s", "");
    TraceFormat(&g_Trace, "******END TRACE SYSTEM INFO******");
    TraceFormat(&g_Trace, "%s", "");
}
