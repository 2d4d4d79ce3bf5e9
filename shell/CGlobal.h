// The service hub g.
#pragma once

#include "shell/CClientWorld.h"
#include "shell/IGlobal.h"

class CGlobal : public IGlobal
{
public:
    CGlobal();
    ~CGlobal();

    ICooldownSystem* GetCooldownSystem() override { return nullptr; }
    ISoundSystem* GetSoundSystem() override { return nullptr; }
    IChatService* GetChatService() override { return nullptr; }
    IController* GetController() override;
    IFriendSystem* GetFriendSystem() override { return nullptr; }
    IInteractSystem* GetInteractSystem() override { return nullptr; }
    IContainerManager* GetContainerManager() override { return nullptr; }
    IPKSystem* GetPKSystem() override { return nullptr; }
    ITeamModule* GetTeamModule() override { return nullptr; }
    IStatusSystem* GetStatusSystem() override { return nullptr; }
    IEffectFactory* GetEffectFactory() override { return nullptr; }
    IMedicineSystem* GetMedicineSystem() override { return nullptr; }
    IWorkSkillSystem* GetWorkSkillSystem() override { return nullptr; }
    INpcTradeSystem* GetNpcTradeSystem() override { return nullptr; }
    IWordFilter* GetWordFilter() override { return nullptr; }
    IClanSystem* GetClanSystem() override { return nullptr; }
    void SetScreenUpdate(BOOL) override {}
    ILoginInfo* GetLoginInfo() override;
    IFriendSystem* GetFriendSystem2() override { return nullptr; }
    IAccountSystem* GetAccountSystem() override { return nullptr; }
    IFriendSystem* GetFriendSystem3() override { return nullptr; }
    int GetSharedValue1() override { return m_nSharedValue1; }
    int SetSharedValue1(int value) override;
    void SetSharedValue2(int value) override { m_nSharedValue2 = value; }
    int GetSharedValue2() override { return m_nSharedValue2; }
    int GetClientType() override { return m_nClientType; }

    BOOL Create(HINSTANCE instance, const char* workDir, HWND window, ICanvas* canvas, ITTFont* font1,
                ITTFont* font2, ITrace* trace);
    void Release();

    CClientWorld m_World;
    int m_nSharedValue1 = 0;
    int m_nSharedValue2 = 0;
    int m_nClientType = 1;
};
