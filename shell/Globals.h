// The program-wide objects; all are defined, in construction order, in Statics.cpp.
#pragma once

#include "platform/include/windows.h"
#include "shell/CCriticalSection.h"
#include "shell/CCrashHandlerHelper.h"
#include "shell/CCrashReportSink.h"
#include "shell/CGameApp.h"
#include "shell/CGlobal.h"
#include "shell/CLoginInfo.h"
#include "shell/CMapHolder.h"
#include "shell/Holders.h"
#include "include/shell/ITraceHelper.h"

#include <atomic>

extern CGlobal g;
extern CMapHolder g_MapHolder;
extern ITraceHelper g_TraceHelper;
extern CCriticalSection g_CriticalSection;
extern CGameApp g_GameApp;
extern CLoginInfo g_LoginInfo;
extern ITraceHelper g_Trace;
extern CCrashReportSink g_CrashReportSink;

extern HINSTANCE g_hInstance;
// Read by the cursor thread as well as the main thread.
extern std::atomic<BOOL> g_bRunning;
