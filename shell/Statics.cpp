// Every program-wide object, in the order they must be constructed; their
// destructors run in the reverse order at exit.
#include "shell/Globals.h"

#include "include/config/ConfigLibrary.h"
#include "shell/CFrameButtonHandler.h"
#include "shell/CFrameButtons.h"
#include "shell/CProfileManager.h"

HINSTANCE g_hInstance = nullptr;
std::atomic<BOOL> g_bRunning{TRUE};

CGlobal g;
CLogFile g_LogFile; // never opened: writes nothing
CMapHolder g_MapHolder;
ITraceHelper g_TraceHelper;
CCriticalSection g_CriticalSection;
CGameApp g_GameApp;
// The library holders (the configuration manager, second among them, lives in
// the configuration library).
CThingFactoryHelper g_ThingFactoryHelper;
CNovaleafManagerHelper NovaleafManagerHelper;
CItemClassFactoryHelper g_ItemClassFactoryHelper;
CEventServerHelper m_EventServerHelper;
CSkillHelper g_SkillHelper;
CRecharraHelper g_RecharraHelper;
CPlaycoreHelper g_PlaycoreHelper;
CSoundHelper g_SoundHelper;
CChirrumHelper g_ChirrumHelper;
CMingarraHelper g_MingarraHelper;
CAmicorHelper g_AmicorHelper;
CContainerMgrHelper g_ContainerMgrHelper;
CPKSystemHelper g_PKSystemHelper;
CCohorraHelper g_CohorraHelper;
CStatusSysHelper g_StatusSysHelper;
CEffectFactoryHelper g_EffectFactoryHelper;
CTonicarHelper g_TonicarHelper;
CCrashHandlerHelper g_CrashHandlerHelper; // loads the crash-dump library at once
CWorkSkillSysHelper g_WorkSkillSysHelper;
CBartrelHelper g_BartrelHelper;
CSievronHelper g_SievronHelper;
CKinfoldHelper g_KinfoldHelper;
CLedgerimHelper g_LedgerimHelper;
// The profile log, opened here and closed at exit, and the profile tree's root.
CLogFile g_ProfileLog;
namespace {
struct CProfileLogLifetime
{
    CProfileLogLifetime() { CProfileManager::OpenLog(); }
    ~CProfileLogLifetime() { CProfileManager::CloseLog(); }
} s_ProfileLogLifetime;
} // namespace
CProfileNode g_ProfileRoot("_ROOT_", nullptr);
CLoginInfo g_LoginInfo;
ITraceHelper g_Trace;
// The configuration tables reach the hub and the trace through these.
namespace {
const bool s_ConfigHubSet = (SetConfigHub(&g, &g_Trace), true);
} // namespace
CCrashReportSink g_CrashReportSink;
// The main window's caption buttons and what their clicks do.
CFrameButtons g_FrameButtons;
CFrameButtonHandler g_FrameButtonHandler;
