// A player's family (hero and other players): what message 0x106F last said
// of the family id, name, members and flag; the name goes on the player's
// map-item view when the flag and the user interface ask for it.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "include/things/CThingPartOf.h"
#include "include/things/IFamilyPart.h"
#include "include/things/ThingPartIds.h"
#include "things/PartNameText.h"

#include <list>

class CPartFamilyMgr : public CThingPartOf<IFamilyPart, TRUE>, public IActionSink
{
  public:
    CPartFamilyMgr() : CThingPartOf(THINGPART_FAMILY) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    DWORD GetFamilySubID() override { return m_dwSubID; }
    BOOL HasFamilySubID() override { return m_dwSubID != NO_SUB_ID ? TRUE : FALSE; }
    DWORD GetFamilyID() override { return m_dwFamilyID; }
    const char* GetFamilyName() override { return m_szName; }
    void ShowFamilyName() override;
    BOOL IsFamilyMember(DWORD memberId) override;
    int GetFamilyMemberNum() override { return static_cast<int>(m_Members.size()); }
    int GetFamilyFlag() override { return m_nFlag; }

    void OnAction(IEvent* event) override;

    static constexpr DWORD NO_SUB_ID = 0xFFFFFFFF;

  private:
    void OnMembers(const void* data, int length);
    // The user interface's window 125 says whether family names are shown.
    void AskToShow();

    std::list<DWORD> m_Members;
    DWORD m_dwFamilyID = 0;
    DWORD m_dwSubID = NO_SUB_ID;
    char m_szName[PART_NAME_BUFFER] = {};
    int m_nFlag = 0;
};
