// A hub with every operation answering nothing: no system, shared values 0,
// the client type a suite sets. Suites give it the members and stand-ins they
// need and override only what differs.
#pragma once

#include "include/shell/IGlobal.h"

namespace test {
// Answers hub calls with fixed values, so code under test that asks for a system gets a null
// pointer. Setters drop their argument: a value passed to SetSharedValue1 or SetSharedValue2 is
// not seen by the matching getter. The client type is the one answer backed by state, read from a
// public field on each call, so a suite can change it between calls.
class NullGlobal : public IGlobal
{
  public:
    NullGlobal() = default;
    virtual ~NullGlobal() = default;
    NullGlobal(const NullGlobal&) = delete;
    NullGlobal& operator=(const NullGlobal&) = delete;

    ICooldownSystem* GetCooldownSystem() override { return nullptr; }
    ISoundSystem* GetSoundSystem() override { return nullptr; }
    IChatService* GetChatService() override { return nullptr; }
    IController* GetController() override { return nullptr; }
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
    ILoginInfo* GetLoginInfo() override { return nullptr; }
    IFriendSystem2* GetFriendSystem2() override { return nullptr; }
    IAccountSystem* GetAccountSystem() override { return nullptr; }
    IFriendSystem3* GetFriendSystem3() override { return nullptr; }
    int GetSharedValue1() override { return 0; }
    // Returns 0 whatever is passed in, so a suite that needs the value kept must override this
    // together with its getter.
    int SetSharedValue1(int) override { return 0; }
    void SetSharedValue2(int) override {}
    int GetSharedValue2() override { return 0; }
    int GetClientType() override { return m_nClientType; }

    // Starts at 1, the type for which RunClient creates the 800 window; other values lead it to
    // the 1024 one.
    int m_nClientType = 1;
};
} // namespace test
