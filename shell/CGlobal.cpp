#include "shell/CGlobal.h"
#include "include/config/ConfigLibrary.h"
#include "include/config/IConfigManager.h"
#include "shell/CurrentMapId.h"
#include "shell/Globals.h"
#include "common/TraceFormat.h"

#include <cstdio>

namespace {
// A failing step of Create: its text in a box without owner and caption.
BOOL Fail(const char* text)
{
    MessageBoxA(nullptr, text, "", MB_OK);
    return FALSE;
}
} // namespace

CGlobal::CGlobal()
{
    m_nClientType = static_cast<int>(GetPrivateProfileIntA("Option", "ClientType", 1, ".\\config.ini"));
}

// The holders were built after the hub, so at exit their destructors have
// released everything already: running Release here would reach destroyed objects.
CGlobal::~CGlobal() = default;

ICooldownSystem* CGlobal::GetCooldownSystem()
{
    return g_RecharraHelper.GetInterface();
}

ISoundSystem* CGlobal::GetSoundSystem()
{
    return g_SoundHelper.GetInterface();
}

IChatService* CGlobal::GetChatService()
{
    return g_ChirrumHelper.GetInterface();
}

IController* CGlobal::GetController()
{
    return g_MapHolder.m_ControllerHelper.GetInterface();
}

IFriendSystem* CGlobal::GetFriendSystem()
{
    return g_AmicorHelper.GetInterface1();
}

IInteractSystem* CGlobal::GetInteractSystem()
{
    return g_MingarraHelper.GetInterface();
}

IContainerManager* CGlobal::GetContainerManager()
{
    return g_ContainerMgrHelper.GetInterface();
}

IPKSystem* CGlobal::GetPKSystem()
{
    return g_PKSystemHelper.GetInterface();
}

ITeamModule* CGlobal::GetTeamModule()
{
    return g_CohorraHelper.GetInterface();
}

IStatusSystem* CGlobal::GetStatusSystem()
{
    return g_StatusSysHelper.GetInterface();
}

IEffectFactory* CGlobal::GetEffectFactory()
{
    return g_EffectFactoryHelper.GetInterface();
}

IMedicineSystem* CGlobal::GetMedicineSystem()
{
    return g_TonicarHelper.GetInterface();
}

IWorkSkillSystem* CGlobal::GetWorkSkillSystem()
{
    return g_WorkSkillSysHelper.GetInterface();
}

INpcTradeSystem* CGlobal::GetNpcTradeSystem()
{
    return g_BartrelHelper.GetInterface();
}

IWordFilter* CGlobal::GetWordFilter()
{
    return g_SievronHelper.GetInterface();
}

IClanSystem* CGlobal::GetClanSystem()
{
    return g_KinfoldHelper.GetInterface();
}

void CGlobal::SetScreenUpdate(BOOL on)
{
    g_GameApp.SetScreenUpdate(on);
}

ILoginInfo* CGlobal::GetLoginInfo()
{
    return &g_LoginInfo;
}

IFriendSystem2* CGlobal::GetFriendSystem2()
{
    return g_AmicorHelper.GetInterface2();
}

IAccountSystem* CGlobal::GetAccountSystem()
{
    return g_LedgerimHelper.GetInterface();
}

IFriendSystem3* CGlobal::GetFriendSystem3()
{
    return g_AmicorHelper.GetInterface3();
}

int CGlobal::SetSharedValue1(int value)
{
    m_nSharedValue1 = value;
    return 1;
}

BOOL CGlobal::Create(HINSTANCE, const char* workDir, HWND window, ICanvas* canvas, ITTFont* font1,
                     ITTFont* font2, ITrace* trace)
{
    m_hWnd = window;
    m_pCanvas = canvas;
    snprintf(m_szWorkDir, sizeof m_szWorkDir, "%s", workDir ? workDir : "");
    if (trace)
        m_TraceHelper.Attach(trace);
    ITrace* ownTrace = m_TraceHelper.GetTrace();

    TraceFormat(&g_Trace, "Start m_TimerAxisHelper.Create");
    if (!m_TimerAxisHelper.Create())
        return Fail("Create Axis Failed!");
    TraceFormat(&g_Trace, "Finish m_TimerAxisHelper.Create");

    TraceFormat(&g_Trace, "Start m_ResMgrHelper.Create");
    IResMgr* resMgr = m_ResMgrHelper.Create(ownTrace);
    if (!resMgr)
        return Fail("Create resmgr Failed!");
    TraceFormat(&g_Trace, "Finish m_ResMgrHelper.Create");

    TraceFormat(&g_Trace, "Start NovaleafManagerHelper.Create");
    if (!NovaleafManagerHelper.Create(resMgr, ownTrace))
        return Fail("Create script Update Failed!");
    m_pScriptManager = NovaleafManagerHelper.GetInterface();
    TraceFormat(&g_Trace, "Finish NovaleafManagerHelper.Create");

    m_pFont1 = font1;
    m_pFont2 = font2;
    if (!font1 || !font2)
        return FALSE;

    char eventFile[MAX_PATH - 1];
    if (snprintf(eventFile, sizeof eventFile, "%s\\Data\\Scp\\Event.res", m_szWorkDir) < 0)
        eventFile[0] = '\0';
    TraceFormat(&g_Trace, "Start m_EventServerHelper.Create");
    if (!m_EventServerHelper.Create(resMgr, ownTrace, eventFile, 1))
        return Fail("Create Event Server Failed!");
    m_pEventServer = m_EventServerHelper.GetInterface();
    TraceFormat(&g_Trace, "Finish EventServerHelper.Create");

    TraceFormat(&g_Trace, "Start m_SkillHelper.Create");
    if (!g_SkillHelper.Create(this))
        return Fail("Create skill module Failed!");
    m_pSkillManager = g_SkillHelper.GetInterface();
    TraceFormat(&g_Trace, "Finish g_SkillHelper.Create");

    TraceFormat(&g_Trace, "Start load all script");
    if (!LoadAllConfiguration())
        return Fail("load all script failed!");
    m_pConfigManager = GetConfigManager();
    TraceFormat(&g_Trace, "Finish load all script");

    TraceFormat(&g_Trace, "Start item factory Create");
    if (!g_ItemClassFactoryHelper.Create(this))
        return Fail("Create item factory Failed!");
    m_pItemClassFactory = g_ItemClassFactoryHelper.GetInterface();
    TraceFormat(&g_Trace, "Finish item factory Create");

    TraceFormat(&g_Trace, "Start thing factory Create");
    if (!g_ThingFactoryHelper.Create(this))
        return Fail("Create thing factory Failed!");
    m_pThingFactory = g_ThingFactoryHelper.GetInterface();
    TraceFormat(&g_Trace, "Finish thing factory Create");

    TraceFormat(&g_Trace, "Start Cold Timer system Create");
    if (!g_RecharraHelper.Create(ownTrace, m_pScriptManager, "data\\scp\\Recharra.res", this))
        return Fail("Create Cold Timer system Failed!");
    TraceFormat(&g_Trace, "Finish Cold Timer system Create");

    TraceFormat(&g_Trace, "Start sound system Create");
    if (g_SoundHelper.Create(16, this))
        TraceFormat(&g_Trace, "Finish sound system Create");
    else
        TraceFormat(&g_Trace, "Create sound system Failed!");

    TraceFormat(&g_Trace, "Start pk system Create");
    if (!g_PKSystemHelper.Create(this))
        return Fail("Create pk system Failed!");
    TraceFormat(&g_Trace, "Finish pk system Create");

    TraceFormat(&g_Trace, "Start state system Create");
    if (!g_StatusSysHelper.Create(this, 0))
        return Fail("Create state system Failed!");
    TraceFormat(&g_Trace, "Finish state system Create");

    TraceFormat(&g_Trace, "Start effect factory Create");
    if (!g_EffectFactoryHelper.Create(this, 0))
        return Fail("Create effect factory Failed!");
    TraceFormat(&g_Trace, "Finish effect factory Create");

    TraceFormat(&g_Trace, "Start medicine client Create");
    if (!g_TonicarHelper.Create(this))
        return Fail("Create medicine client Failed!");
    TraceFormat(&g_Trace, "Finish medicine client Create");

    TraceFormat(&g_Trace, "Start work skill system Create");
    if (!g_WorkSkillSysHelper.Create(this))
        return Fail("Create work skill system Failed!");
    TraceFormat(&g_Trace, "Finish work skill system Create");

    TraceFormat(&g_Trace, "Start keyword filter Create");
    if (!g_SievronHelper.Create())
        return Fail("Create keyword filter Failed!");
    TraceFormat(&g_Trace, "Finish keyword filter Create");

    m_pWorld = &m_World;
    return TRUE;
}

void CGlobal::Release()
{
    // The things hold parts of the libraries released below and are Entrava's
    // code: none may outlive them.
    m_World.Clear();
    g_BartrelHelper.Release();
    g_WorkSkillSysHelper.Release();
    g_TonicarHelper.Release();
    g_EffectFactoryHelper.Release();
    g_StatusSysHelper.Release();
    g_CohorraHelper.Release();
    g_PKSystemHelper.Release();
    g_SoundHelper.Release();
    g_PlaycoreHelper.Release();
    g_RecharraHelper.Release();
    g_ThingFactoryHelper.Release();
    m_pThingFactory = nullptr;
    g_ItemClassFactoryHelper.Release();
    m_pItemClassFactory = nullptr;
    g_SkillHelper.Release();
    m_pSkillManager = nullptr;
    NovaleafManagerHelper.Release();
    m_pScriptManager = nullptr;
    g_ChirrumHelper.Release();
    g_MingarraHelper.Release();
    g_MapHolder.Release();
    m_ResMgrHelper.Release();
    m_TimerAxisHelper.Release();
}

int CurrentMapId::s_nMapId = 0;

BOOL CurrentMapId::Set(int mapId)
{
    if (!g.m_pConfigManager || !g.GetSoundSystem() || !GetConfigManager()->GetMapInfo(mapId))
        return FALSE;
    s_nMapId = mapId;
    return TRUE;
}
