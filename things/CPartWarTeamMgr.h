// A player's war team (hero and other players): what message 0x1093 last
// said of the war-team id, name, value and icon; name and icon show as the
// player's head title.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "include/things/IWarTeamPart.h"
#include "things/PartNameText.h"

class CPartWarTeamMgr : public IWarTeamPart, public IActionSink
{
  public:
    CPartWarTeamMgr() = default;
    CPartWarTeamMgr(const CPartWarTeamMgr&) = delete;
    CPartWarTeamMgr& operator=(const CPartWarTeamMgr&) = delete;

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
    DWORD GetPartID() override;
    IThing* GetMaster() override { return m_pMaster; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return TRUE; }
    BOOL GetContextA(char* buffer, int* length) override;
    BOOL GetContextB(char* buffer, int* length) override;
    BOOL GetContextC(char* buffer, int* length) override;
    int OnNotify(int, int, int) override { return 0; }
    BOOL SetContextB(const char*, int) override { return TRUE; }

    DWORD GetWarTeamID() override { return m_dwID; }
    BOOL HasWarTeam() override { return m_dwID != 0 ? TRUE : FALSE; }
    const char* GetWarTeamName() override { return m_szName; }
    // The head title follows the messages; nothing is redrawn here.
    void RefreshWarTeamView() override {}
    int GetWarTeamValue() override { return m_nValue; }
    int GetWarTeamIcon() override { return m_nIconID; }
    virtual ~CPartWarTeamMgr() = default;

    void OnAction(IEvent* event) override;

  private:
    // The friend library's picture for the icon id; unchanged without the library.
    void TakeIconValue();
    // No war team: no name, value, icon or picture.
    void ClearIfNone();

    IThing* m_pMaster = nullptr;
    DWORD m_dwID = 0;
    char m_szName[PART_NAME_BUFFER] = {};
    int m_nValue = 0;
    int m_nIconID = -1;
    int m_nIconValue = 0;
};
