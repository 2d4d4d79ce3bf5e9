// The service hub g.
#pragma once

#include "shell/CClientWorld.h"
#include "include/shell/IGlobal.h"

// Gives the rest of the program one object through which it reaches the services, the world and a
// few plain settings. Create fills the service pointers and Release gives libraries back; the
// destructor does not call Release. The getters written inline here return the hub's own fields,
// while most of the others forward to holders.
class CGlobal : public IGlobal
{
  public:
    CGlobal();
    ~CGlobal();

    ICooldownSystem* GetCooldownSystem() override;
    ISoundSystem* GetSoundSystem() override;
    IChatService* GetChatService() override;
    IController* GetController() override;
    IFriendSystem* GetFriendSystem() override;
    IInteractSystem* GetInteractSystem() override;
    IContainerManager* GetContainerManager() override;
    IPKSystem* GetPKSystem() override;
    ITeamModule* GetTeamModule() override;
    IStatusSystem* GetStatusSystem() override;
    IEffectFactory* GetEffectFactory() override;
    IMedicineSystem* GetMedicineSystem() override;
    IWorkSkillSystem* GetWorkSkillSystem() override;
    INpcTradeSystem* GetNpcTradeSystem() override;
    IWordFilter* GetWordFilter() override;
    IClanSystem* GetClanSystem() override;
    void SetScreenUpdate(BOOL on) override;
    ILoginInfo* GetLoginInfo() override;
    IFriendSystem2* GetFriendSystem2() override;
    IAccountSystem* GetAccountSystem() override;
    IFriendSystem3* GetFriendSystem3() override;
    int GetSharedValue1() override { return m_nSharedValue1; }
    int SetSharedValue1(int value) override;
    void SetSharedValue2(int value) override { m_nSharedValue2 = value; }
    int GetSharedValue2() override { return m_nSharedValue2; }
    int GetClientType() override { return m_nClientType; }

    // The instance handle is not used. FALSE means that a startup step failed.
    BOOL Create(HINSTANCE instance, const char* workDir, HWND window, ICanvas* canvas, ITTFont* font1,
                ITTFont* font2, ITrace* trace);
    void Release();

    CClientWorld m_World;
    int m_nSharedValue1 = 0;
    int m_nSharedValue2 = 0;
    // Replaced in the constructor by the ClientType setting, whose default is also 1.
    int m_nClientType = 1;
};
