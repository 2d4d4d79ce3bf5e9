// The service hub as every module sees it: 26 operations in slot order and
// public members in declaration order. Entrava and the outside libraries read
// these members at their places, so neither order may change.
#pragma once

#include "platform/include/windows.h"
#include "include/shell/CCanvasHelper.h"
#include "include/shell/CIResMgrHelper.h"
#include "include/shell/CPackwoldHelper.h"
#include "include/shell/CTimerAxisHelper.h"
#include "include/shell/ITraceHelper.h"

// Forward declarations are enough for these types because the hub only passes or stores pointers
// to them. The helper holders are members by value, so the compiler needs their full size and
// their headers are included above.
struct ICooldownSystem;
struct ISoundSystem;
struct IChatService;
struct IController;
struct IFriendSystem;
struct IFriendSystem2;
struct IFriendSystem3;
struct IInteractSystem;
struct IContainerManager;
struct IPKSystem;
struct ITeamModule;
struct IStatusSystem;
struct IEffectFactory;
struct IMedicineSystem;
struct IWorkSkillSystem;
struct INpcTradeSystem;
struct IWordFilter;
struct IClanSystem;
struct ILoginInfo;
struct IAccountSystem;
struct ICanvas;
struct IMapScene;
struct INetLink;
struct IThingFactory;
struct IClientWorld;
struct IScriptLoader;
struct IItemClassFactory;
struct IActor;
struct IWindowManager;
struct IGameApp;
struct ITTFont;
struct IConfigManager;
struct IEventServer;
struct ISkillManager;

class IGlobal
{
  public:
    // Callers in other modules reach an operation by its slot number, fixed when they were
    // compiled. An operation inserted or moved here would send their later calls to the wrong
    // function without any build error.
    virtual ICooldownSystem* GetCooldownSystem() = 0;
    virtual ISoundSystem* GetSoundSystem() = 0;
    virtual IChatService* GetChatService() = 0;
    virtual IController* GetController() = 0;
    virtual IFriendSystem* GetFriendSystem() = 0;
    virtual IInteractSystem* GetInteractSystem() = 0;
    virtual IContainerManager* GetContainerManager() = 0;
    virtual IPKSystem* GetPKSystem() = 0;
    virtual ITeamModule* GetTeamModule() = 0;
    virtual IStatusSystem* GetStatusSystem() = 0;
    virtual IEffectFactory* GetEffectFactory() = 0;
    virtual IMedicineSystem* GetMedicineSystem() = 0;
    virtual IWorkSkillSystem* GetWorkSkillSystem() = 0;
    virtual INpcTradeSystem* GetNpcTradeSystem() = 0;
    virtual IWordFilter* GetWordFilter() = 0;
    virtual IClanSystem* GetClanSystem() = 0;
    virtual void SetScreenUpdate(BOOL on) = 0;
    virtual ILoginInfo* GetLoginInfo() = 0;
    virtual IFriendSystem2* GetFriendSystem2() = 0;
    virtual IAccountSystem* GetAccountSystem() = 0;
    virtual IFriendSystem3* GetFriendSystem3() = 0;
    // The two pairs differ: the first has its getter before its setter and the setter returns an
    // int, while the second has its setter first and returns nothing. Making them alike would swap
    // slots.
    virtual int GetSharedValue1() = 0;
    virtual int SetSharedValue1(int value) = 0;
    virtual void SetSharedValue2(int value) = 0;
    virtual int GetSharedValue2() = 0;
    virtual int GetClientType() = 0;

    // The three arrays take 260 + 256 + 64 = 580 bytes after the table pointer. In a 64-bit build
    // they end at offset 588, so the window handle starts at 592 after 4 bytes of padding.
    // Changing an array's size can move every member behind it.
    char m_szWorkDir[260] = {};
    char m_szSpare1[256] = {};
    char m_szSpare2[64] = {};
    HWND m_hWnd = nullptr;
    ICanvas* m_pCanvas = nullptr;
    IMapScene* m_pMapScene = nullptr;
    INetLink* m_pNetLink = nullptr;
    IThingFactory* m_pThingFactory = nullptr;
    IClientWorld* m_pWorld = nullptr;
    // The holders lie inside the hub by value, so a field added to one of them moves all the
    // members declared after it.
    ITraceHelper m_TraceHelper;
    CPackwoldHelper m_PackwoldHelper;
    CIResMgrHelper m_ResMgrHelper;
    IScriptLoader* m_pScriptManager = nullptr;
    CTimerAxisHelper m_TimerAxisHelper;
    IItemClassFactory* m_pItemClassFactory = nullptr;
    CCanvasHelper m_CanvasHelper;
    IActor* m_pHero = nullptr;
    IWindowManager* m_pWindowManager = nullptr;
    IGameApp* m_pGameApp = nullptr;
    ITTFont* m_pFont1 = nullptr;
    ITTFont* m_pFont2 = nullptr;
    IConfigManager* m_pConfigManager = nullptr;
    // With the reserved word after it this fills 8 bytes, so the next pointer follows without a
    // gap in 32-bit and 64-bit builds.
    DWORD m_dwBaseTick = 0;
    DWORD m_dwReserved = 0;
    IEventServer* m_pEventServer = nullptr;
    ISkillManager* m_pSkillManager = nullptr;

  protected:
    // Protected, like the destructor, so a hub exists only as the base of a derived object and
    // cannot be deleted through an IGlobal pointer. The destructor is not virtual and so takes no
    // slot.
    IGlobal() = default;
    ~IGlobal() = default; // the member holders are destroyed in reverse order
};
