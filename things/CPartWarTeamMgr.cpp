/*
 * Keeps one player's war-team data from message 0x1093 and passes the name and icon picture to the
 * player's map view as the head title. OnAction reads the sub-command byte, stores the matching
 * fields, and goes on to the title command only where something the title shows may have changed.
 * The friend library turns an icon id into its picture value as soon as the id arrives. A team id
 * of 0 means no team and resets the other fields. Release must end the subscription before the
 * object deletes itself.
 */
#include "things/CPartWarTeamMgr.h"
#include "outside/Amicor/IFriendSystem3.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Groundel/IMapItemView.h"
#include "common/TraceFormat.h"
#include "include/shell/IGlobal.h"
#include "include/things/IThing.h"
#include "include/things/ThingPartIds.h"
#include "things/CBufferArchive.h"
#include "things/CThingFacade.h"
#include "things/PartLife.h"
#include "things/PartMaster.h"
#include "things/ThingGlobals.h"

namespace {
const WORD kWarTeamMessage = 0x1093;
const char kClassName[] = "CPartWarTeamMgr";
// The sub-command and one field.
const int kMinimum = 5;
const int kHeadTitleCommand = 43;

enum : BYTE
{
    SUB_ID = 0,
    SUB_NAME = 1,
    SUB_ICON = 5,
    SUB_VALUE = 6,
    SUB_ALL = 7,
};

// Sub-command 7: id at 1, name at 5, icon id at 49, value at 53.
const int kAllNameOffset = 5;
const int kAllIconOffset = 49;
const int kAllLength = 57;
} // namespace

BOOL CPartWarTeamMgr::Create(IThing* master, const char*, int)
{
    m_pMaster = master;
    // Without a master the subscription would hear every player's war team.
    SubscribeMasterAction(this, kWarTeamMessage, EVENT_SRC_ACTOR, m_pMaster,
                          "CPartWarTeamMgr::__SubscribeBindMsg");
    return TRUE;
}

void CPartWarTeamMgr::Release()
{
    UnsubscribeMasterAction(this, kWarTeamMessage, EVENT_SRC_ACTOR, m_pMaster);
    OnRelease();
    delete this;
}

void CPartWarTeamMgr::TakeIconValue()
{
    if (IFriendSystem3* friends = g_pGlobal ? g_pGlobal->GetFriendSystem3() : nullptr)
        m_nIconValue = friends->GetIconValue(m_nIconID);
}

void CPartWarTeamMgr::ClearIfNone()
{
    if (m_dwID != 0)
        return;
    m_szName[0] = '\0';
    m_nValue = 0;
    m_nIconID = -1;
    m_nIconValue = 0;
}

void CPartWarTeamMgr::OnAction(IEvent* event)
{
    const void* data = nullptr;
    int length = 0;
    if (!TakePartMessage(event, kClassName, kMinimum, &data, &length))
        return;
    // The player the message is about, whose view shows the title.
    auto* player = static_cast<IThing*>(event->GetSource());
    if (!IsActorMaster(player))
        return;
    CBufferArchive reader(data, length);
    BYTE sub = 0;
    ArchiveRead(reader, sub);
    switch (sub)
    {
    case SUB_ID:
        ArchiveRead(reader, m_dwID);
        // A non-zero id keeps the old name and icon until their own messages come.
        ClearIfNone();
        break;
    case SUB_NAME:
        CopyPartName(m_szName, data, length, 1);
        break;
    case SUB_ICON:
        ArchiveRead(reader, m_nIconID);
        TakeIconValue();
        break;
    case SUB_VALUE:
        ArchiveRead(reader, m_nValue);
        // The title does not carry the value, so the view needs no command.
        return;
    case SUB_ALL: {
        // The full form needs 49 + 4 (icon id) + 4 (value) = 57 bytes. Checked before any member
        // changes.
        if (length < kAllLength)
        {
            TraceFormat(&g_ThingTrace, "%s::OnAction 收到不完整消息,长度(%d)", kClassName, length);
            return;
        }
        DWORD id = 0;
        ArchiveRead(reader, id);
        // The id ends at byte 4; this jump passes over the name in bytes 5 to 48.
        reader.SeekTo(kAllIconOffset);
        ArchiveRead(reader, m_nIconID);
        ArchiveRead(reader, m_nValue);
        m_dwID = id;
        TakeIconValue();
        CopyPartName(m_szName, data, length, kAllNameOffset);
        // Runs last, so that an id of 0 also wipes the name and icon just stored.
        ClearIfNone();
        break;
    }
    default:
        return;
    }
    if (IMapItemView* view = MasterView(player))
        view->Command(kHeadTitleCommand, reinterpret_cast<intptr_t>(m_szName),
                      reinterpret_cast<void*>(static_cast<intptr_t>(m_nIconValue)));
}
