/*
 * Wires the program's service hub: Create stores the window, canvas and fonts, then builds the
 * libraries through a list of startup steps whose results go into the hub's pointers. Most getters
 * ask a global holder at the time of the call, so they cache nothing and follow what the holder
 * has at that moment. Release takes libraries down again, with the world cleared first.
 * CurrentMapId::Set at the end relies on the hub, since it accepts a map only after the
 * configuration and the sound system are up.
 */
#include "shell/CGlobal.h"
#include "include/config/ConfigLibrary.h"
#include "include/config/IConfigManager.h"
#include "shell/CurrentMapId.h"
#include "shell/Globals.h"
#include "common/StartupSteps.h"
#include "common/TraceFormat.h"

#include <cstdio>

CGlobal::CGlobal()
{
    // Read once at construction, so a later edit of the file has no effect on a running hub. A
    // missing file or key gives 1, the same value as the member's initializer.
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
    // The controller's helper is a member of the map holder rather than a global of its own.
    return g_MapHolder.m_ControllerHelper.GetInterface();
}

// One holder supplies three interfaces; GetFriendSystem2 and GetFriendSystem3 go to the same
// g_AmicorHelper.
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
    // The address of a global object, so unlike a holder's interface it is never null.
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
    // A null directory becomes an empty string, and a path longer than the field is cut but still
    // terminated.
    snprintf(m_szWorkDir, sizeof m_szWorkDir, "%s", workDir ? workDir : "");
    if (trace)
        m_TraceHelper.Attach(trace);
    // Taken after the attach, because the steps below pass this pointer on to libraries they
    // create.
    ITrace* ownTrace = m_TraceHelper.GetTrace();

    // Filled by the second step and captured by reference, so the script and event server steps,
    // which come later, see the created manager.
    IResMgr* resMgr = nullptr;
    // Holds 258 characters and the terminator. With C:\Game as work directory the path becomes
    // C:\Game\Data\Scp\Event.res; snprintf cuts a longer one, and only a negative result, an
    // encoding error, empties it.
    char eventFile[MAX_PATH - 1];
    if (snprintf(eventFile, sizeof eventFile, "%s\\Data\\Scp\\Event.res", m_szWorkDir) < 0)
        eventFile[0] = '\0';
    // The order follows the dependencies: the script manager needs the resource manager, the
    // cooldown system needs the script manager, and the factories that receive this can find the
    // pointers set by earlier steps. Each lambda's result tells whether its step succeeded.
    const BOOL built = RunStartupSteps(
        {
            {"Start m_TimerAxisHelper.Create", "Finish m_TimerAxisHelper.Create", "Create Axis Failed!",
             [&] { return m_TimerAxisHelper.Create(); }},
            {"Start m_ResMgrHelper.Create", "Finish m_ResMgrHelper.Create", "Create resmgr Failed!",
             [&] { return (resMgr = m_ResMgrHelper.Create(ownTrace)) != nullptr; }},
            {"Start NovaleafManagerHelper.Create", "Finish NovaleafManagerHelper.Create",
             "Create script Update Failed!",
             [&] {
                 if (!NovaleafManagerHelper.Create(resMgr, ownTrace))
                     return FALSE;
                 // Stored only after a successful Create, so a failed step leaves the hub pointer
                 // as it was.
                 m_pScriptManager = NovaleafManagerHelper.GetInterface();
                 return TRUE;
             }},
            // Both fonts or nothing: a silent failure.
            {nullptr, nullptr, nullptr,
             [&] {
                 // The pointers are stored before the test, so on failure the hub may hold just
                 // one font.
                 m_pFont1 = font1;
                 m_pFont2 = font2;
                 return font1 && font2;
             }},
            {"Start m_EventServerHelper.Create", "Finish EventServerHelper.Create",
             "Create Event Server Failed!",
             [&] {
                 if (!m_EventServerHelper.Create(resMgr, ownTrace, eventFile, 1))
                     return FALSE;
                 m_pEventServer = m_EventServerHelper.GetInterface();
                 return TRUE;
             }},
            {"Start m_SkillHelper.Create", "Finish g_SkillHelper.Create", "Create skill module Failed!",
             [&] {
                 if (!g_SkillHelper.Create(this))
                     return FALSE;
                 m_pSkillManager = g_SkillHelper.GetInterface();
                 return TRUE;
             }},
            {"Start load all script", "Finish load all script", "load all script failed!",
             [&] {
                 if (!LoadAllConfiguration())
                     return FALSE;
                 m_pConfigManager = GetConfigManager();
                 return TRUE;
             }},
            {"Start item factory Create", "Finish item factory Create", "Create item factory Failed!",
             [&] {
                 if (!g_ItemClassFactoryHelper.Create(this))
                     return FALSE;
                 m_pItemClassFactory = g_ItemClassFactoryHelper.GetInterface();
                 return TRUE;
             }},
            {"Start thing factory Create", "Finish thing factory Create", "Create thing factory Failed!",
             [&] {
                 if (!g_ThingFactoryHelper.Create(this))
                     return FALSE;
                 m_pThingFactory = g_ThingFactoryHelper.GetInterface();
                 return TRUE;
             }},
            {"Start Cold Timer system Create", "Finish Cold Timer system Create",
             "Create Cold Timer system Failed!",
             [&] {
                 return g_RecharraHelper.Create(ownTrace, m_pScriptManager, "data\\scp\\Recharra.res", this);
             }},
            {"Start sound system Create", "Finish sound system Create", "Create sound system Failed!",
             [&] { return g_SoundHelper.Create(16, this); }, true},
            {"Start pk system Create", "Finish pk system Create", "Create pk system Failed!",
             [&] { return g_PKSystemHelper.Create(this); }},
            {"Start state system Create", "Finish state system Create", "Create state system Failed!",
             [&] { return g_StatusSysHelper.Create(this, 0); }},
            {"Start effect factory Create", "Finish effect factory Create", "Create effect factory Failed!",
             [&] { return g_EffectFactoryHelper.Create(this, 0); }},
            {"Start medicine client Create", "Finish medicine client Create",
             "Create medicine client Failed!", [&] { return g_TonicarHelper.Create(this); }},
            {"Start work skill system Create", "Finish work skill system Create",
             "Create work skill system Failed!", [&] { return g_WorkSkillSysHelper.Create(this); }},
            {"Start keyword filter Create", "Finish keyword filter Create", "Create keyword filter Failed!",
             [&] { return g_SievronHelper.Create(); }},
        },
        &g_Trace, StepFailure::Box);
    if (!built)
        return FALSE;

    m_pWorld = &m_World;
    return TRUE;
}

void CGlobal::Release()
{
    // The things hold parts of the libraries released below and are Entrava's
    // code: none may outlive them.
    m_World.Clear();
    // From here on, the helpers that Create built go in the reverse of their creation order,
    // ending with the resource manager and the timer axis, which were created first.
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
    // The hub keeps its own copy of this pointer, so it is cleared along with the holder;
    // otherwise it would point to a released object.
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
    // The hub pointer is tested before GetConfigManager() is dereferenced, and an id without map
    // info is refused. On refusal s_nMapId keeps the previous map.
    if (!g.m_pConfigManager || !g.GetSoundSystem() || !GetConfigManager()->GetMapInfo(mapId))
        return FALSE;
    s_nMapId = mapId;
    return TRUE;
}
