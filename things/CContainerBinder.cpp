/*
 * Keeps the list of bound containers with their minutes left, as the server last reported it.
 * SubscribeBindMsg lets OnAction receive the master's bind messages, each of which replaces the
 * whole list. StartBindMonitor runs a timer that counts the minutes down between messages. The
 * query methods read only this list, so nothing counts as bound before the first message.
 */
#include "things/CContainerBinder.h"
#include "outside/Bellvar/IEventServer.h"
#include "things/CBufferArchive.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

namespace {
const WORD kBindMessage = 0x106E;
const int kBindLength = 16;
// Entry i has its container id at byte 2 + 4i and its minutes at 4 + 4i. The third entry ends at
// byte 13, so the count follows directly.
const int kCountOffset = 14;
// Only three entries fit in the message.
const int kMaxEntries = 3;
const DWORD kMonitorTimer = 0;
// In milliseconds, so one tick takes one minute off.
const DWORD kMonitorInterval = 60000;

int CodeOf(int containerId)
{
    return containerId == 6 || containerId == 7 || containerId == 9 ? 4900 : 4312;
}
} // namespace

CContainerBinder::~CContainerBinder()
{
    // The timer holds a pointer to this object and must be stopped before the object goes.
    StopBindMonitor();
}

const SCONTAINER_BIND* CContainerBinder::Find(int containerId) const
{
    for (const SCONTAINER_BIND& bind : m_Binds)
        if (bind.nContainerID == containerId)
            return &bind;
    return nullptr;
}

BOOL CContainerBinder::IsBound(int containerId)
{
    return Find(containerId) ? TRUE : FALSE;
}

int CContainerBinder::GetBindRemain(int containerId)
{
    const SCONTAINER_BIND* bind = Find(containerId);
    // 0 means either not bound or run out; IsBound tells the two apart.
    return bind ? bind->nMinutesLeft : 0;
}

int CContainerBinder::GetBindCode(int containerId)
{
    const SCONTAINER_BIND* bind = Find(containerId);
    return bind ? bind->nCode : -1;
}

int CContainerBinder::GetBindNum()
{
    return static_cast<int>(m_Binds.size());
}

BOOL CContainerBinder::StartBindMonitor()
{
    if (g_pThingFacade)
        g_pThingFacade->SetTimer(kMonitorTimer, this, kMonitorInterval, "CContainerBinder::StartBindMonitor");
    return TRUE;
}

void CContainerBinder::StopBindMonitor()
{
    if (g_pThingFacade)
        g_pThingFacade->KillTimer(kMonitorTimer, this);
}

void CContainerBinder::SubscribeBindMsg()
{
    IEventServer* server = ThingEventServer();
    if (server && m_pMaster)
        server->SubscribeAction(this, kBindMessage, EVENT_SRC_ACTOR, m_pMaster,
                                "CContainerBinder::SubscribeBindMsg");
}

void CContainerBinder::UnsubscribeBindMsg()
{
    IEventServer* server = ThingEventServer();
    // The master is part of the subscription's key, so this must run while m_pMaster is still the
    // one subscribed with.
    if (server && m_pMaster)
        server->UnsubscribeAction(this, kBindMessage, EVENT_SRC_ACTOR, m_pMaster);
}

// An entry that reaches 0 stays in the list, so IsBound keeps answering TRUE until a new message
// drops it.
void CContainerBinder::OnTimer(DWORD)
{
    if (!m_bLoaded)
        return;
    // Minutes of 0x8000 and more read as negative and stay as they are.
    for (SCONTAINER_BIND& bind : m_Binds)
        if (static_cast<short>(bind.nMinutesLeft) > 0)
            --bind.nMinutesLeft;
}

void CContainerBinder::OnAction(IEvent* event)
{
    if (!event || (event->GetMsgID() & 0xFFFF) != kBindMessage)
        return;
    int length = 0;
    const void* data = event->GetData(&length);
    if (!data || length != kBindLength)
        return;
    CBufferArchive reader(data, length);
    BYTE count = 0;
    if (reader.SeekTo(kCountOffset) < 0 || !ArchiveRead(reader, count))
        return;
    // A count beyond what the message holds makes the whole message suspect.
    if (count > kMaxEntries)
        return;
    // Filled aside and swapped in only when every entry has been read, so a rejected message
    // leaves the old list intact.
    std::vector<SCONTAINER_BIND> binds;
    for (int i = 0; i < count; ++i)
    {
        BYTE containerId = 0;
        WORD minutes = 0;
        // For i = 1 the id is at byte 6 and the minutes are at 8. The seek steps over the byte
        // between them.
        if (reader.SeekTo(2 + 4 * i) < 0 || !ArchiveRead(reader, containerId) ||
            reader.SeekTo(4 + 4 * i) < 0 || !ArchiveRead(reader, minutes))
            return;
        SCONTAINER_BIND bind;
        bind.nContainerID = containerId;
        bind.nMinutesLeft = minutes;
        bind.nCode = CodeOf(containerId);
        binds.push_back(bind);
    }
    // A count of 0 is valid and empties the list, which unbinds every container.
    m_Binds.swap(binds);
    m_bLoaded = 1;
}
