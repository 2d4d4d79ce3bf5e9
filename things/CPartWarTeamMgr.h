// A player's war team (hero and other players): what message 0x1093 last
// said of the war-team id, name, value and icon; name and icon show as the
// player's head title.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "include/things/CThingPartOf.h"
#include "include/things/IWarTeamPart.h"
#include "include/things/ThingPartIds.h"
#include "things/PartNameText.h"

class CPartWarTeamMgr : public CThingPartOf<IWarTeamPart, TRUE>, public IActionSink
{
  public:
    CPartWarTeamMgr() : CThingPartOf(THINGPART_WARTEAM) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    DWORD GetWarTeamID() override { return m_dwID; }
    BOOL HasWarTeam() override { return m_dwID != 0 ? TRUE : FALSE; }
    const char* GetWarTeamName() override { return m_szName; }
    // The head title follows the messages; nothing is redrawn here.
    void RefreshWarTeamView() override {}
    int GetWarTeamValue() override { return m_nValue; }
    int GetWarTeamIcon() override { return m_nIconID; }

    void OnAction(IEvent* event) override;

  private:
    // The friend library's picture for the icon id; unchanged without the library.
    void TakeIconValue();
    // No war team: no name, value, icon or picture.
    void ClearIfNone();

    DWORD m_dwID = 0;
    char m_szName[PART_NAME_BUFFER] = {};
    int m_nValue = 0;
    int m_nIconID = -1;
    int m_nIconValue = 0;
};
