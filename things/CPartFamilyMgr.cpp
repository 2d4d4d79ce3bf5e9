/*
 * Keeps one player's family data current from message 0x106F and puts the name on the player's map
 * view. Create subscribes with the master as the source; each message then reaches OnAction, where
 * the first byte says what the rest holds: ids, name, members or flag. A new name or a new flag
 * leads through AskToShow to ShowFamilyName, so the two may arrive in either order. Ids, members
 * and flag are read into locals and stored only when complete, so a short message leaves the old
 * ones in place. Release must end the subscription before the object deletes itself.
 */
#include "things/CPartFamilyMgr.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Fraymark/IPKPart.h"
#include "outside/Groundel/IMapItemView.h"
#include "outside/Playcore/IWindowManager.h"
#include "common/TraceFormat.h"
#include "include/shell/IGlobal.h"
#include "include/things/ThingPartIds.h"
#include "things/CBufferArchive.h"
#include "things/CThingFacade.h"
#include "things/PartLife.h"
#include "things/PartMaster.h"
#include "things/ThingGlobals.h"

#include <algorithm>
#include <vector>

namespace {
const WORD kFamilyMessage = 0x106F;
const char kClassName[] = "CPartFamilyMgr";

enum : BYTE
{
    SUB_IDS = 0,
    SUB_NAME = 1,
    SUB_MEMBERS = 2,
    SUB_FLAG = 3,
};

// The window that answers whether family names are shown, and its question.
const int kFamilyWindow = 125;
const int kAskShowName = 9;
const int kShowNameCommand = 31;
// Part 13 hears whether the player has family members under this kind.
const int kFamilyCompanions = 3;

// The class's incomplete-message trace, for a sub-command whose fields run
// past the end of the message.
void TraceShort(int length)
{
    TraceFormat(&g_ThingTrace, "%s::OnAction 收到不完整消息,长度(%d)", kClassName, length);
}
} // namespace

BOOL CPartFamilyMgr::Create(IThing* master, const char*, int)
{
    m_pMaster = master;
    // Without a master the subscription would hear every player's family.
    SubscribeMasterAction(this, kFamilyMessage, EVENT_SRC_ACTOR, m_pMaster,
                          "CContainerBinder::SubscribeBindMsg");
    return TRUE;
}

void CPartFamilyMgr::Release()
{
    UnsubscribeMasterAction(this, kFamilyMessage, EVENT_SRC_ACTOR, m_pMaster);
    OnRelease();
    delete this;
}

BOOL CPartFamilyMgr::IsFamilyMember(DWORD memberId)
{
    return std::find(m_Members.begin(), m_Members.end(), memberId) != m_Members.end() ? TRUE : FALSE;
}

void CPartFamilyMgr::ShowFamilyName()
{
    IMapItemView* view = MasterView(m_pMaster);
    // Flags 0 and 1 keep the name off the view; any other value, negative ones included, lets it
    // through.
    if (!view || m_nFlag == 0 || m_nFlag == 1)
        return;
    view->Command(kShowNameCommand, reinterpret_cast<intptr_t>(m_szName), nullptr);
}

void CPartFamilyMgr::AskToShow()
{
    IWindowManager* windows = g_pGlobal ? g_pGlobal->m_pWindowManager : nullptr;
    if (!windows)
        return;
    // Stays 0, and so shows nothing, when the window writes no answer.
    int answer = 0;
    windows->WindowCommand(kFamilyWindow, kAskShowName, reinterpret_cast<intptr_t>(&answer), 0);
    if (answer)
        ShowFamilyName();
}

void CPartFamilyMgr::OnMembers(const void* data, int length)
{
    CBufferArchive reader(data, length);
    int count = 0;
    // Byte 0 is the sub-command, so the count starts at byte 1.
    if (reader.SeekTo(1) < 0 || !ArchiveRead(reader, count))
    {
        TraceShort(length);
        return;
    }
    std::vector<DWORD> members;
    // A count of 0 or less skips this block and empties the stored list. Otherwise the division
    // avoids the overflow that count * 4 could have: a 13-byte message has 8 bytes left after the
    // count, room for 2 ids, so a count of 3 is refused and the old list stays.
    if (count > 0)
    {
        // A count beyond the ids the message holds makes the whole list suspect.
        if (count > reader.GetLeft() / static_cast<int>(sizeof(DWORD)))
        {
            TraceShort(length);
            return;
        }
        members.resize(static_cast<size_t>(count));
        for (DWORD& member : members)
            ArchiveRead(reader, member);
    }
    m_Members.assign(members.begin(), members.end());
    if (auto* pk = static_cast<IPKPart*>(MasterPart(m_pMaster, THINGPART_PK)))
        pk->SetCompanions(m_Members.empty() ? 0 : 1, kFamilyCompanions);
}

void CPartFamilyMgr::OnAction(IEvent* event)
{
    const void* data = nullptr;
    int length = 0;
    if (!TakePartMessage(event, kClassName, 1, &data, &length))
        return;
    CBufferArchive reader(data, length);
    BYTE sub = 0;
    ArchiveRead(reader, sub);
    switch (sub)
    {
    case SUB_IDS: {
        DWORD family = 0, second = 0;
        if (!ArchiveRead(reader, family) || !ArchiveRead(reader, second))
        {
            TraceShort(length);
            return;
        }
        m_dwFamilyID = family;
        m_dwSubID = second;
        break;
    }
    case SUB_NAME:
        CopyPartName(m_szName, data, length, 1);
        AskToShow();
        break;
    case SUB_MEMBERS:
        OnMembers(data, length);
        break;
    case SUB_FLAG: {
        // Signed, so the byte 0xFF is stored as -1 and not as 255.
        signed char flag = 0;
        if (!ArchiveRead(reader, flag))
        {
            TraceShort(length);
            return;
        }
        m_nFlag = flag;
        AskToShow();
        break;
    }
    default:
        break;
    }
}
