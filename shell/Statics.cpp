// Every program-wide object, in the order they must be constructed; their
// destructors run in the reverse order at exit.
#include "shell/Globals.h"

HINSTANCE g_hInstance = nullptr;
std::atomic<BOOL> g_bRunning{TRUE};

CGlobal g;
CMapHolder g_MapHolder;
ITraceHelper g_TraceHelper;
CCriticalSection g_CriticalSection;
CGameApp g_GameApp;
CCrashHandlerHelper g_CrashHandlerHelper;
CLoginInfo g_LoginInfo;
ITraceHelper g_Trace;
CCrashReportSink g_CrashReportSink;
