/*
 * Decides on the client whether a player may open a loot box, by comparing one number of the
 * player with the ids kept for that box. AddPopedom fills the table, and CheckPopedom and CanOpen
 * read it. A box that arrives too early waits in the pending set, and AddPendingBox itself starts
 * the subscription that will wake it. When an actor is created, OnAction checks the waiting boxes
 * against that actor and tells each one the result. Reset ends the subscription and then empties
 * both tables.
 */
#include "things/CBoxPopedomManager.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "include/shell/IGlobal.h"
#include "things/CLibrarySubscriptions.h"
#include "things/CThingFacade.h"
#include "include/things/IActor.h"
#include "include/things/IBox.h"
#include "include/things/IThingClass.h"
#include "things/ThingGlobals.h"
#include "include/things/ThingMessages.h"

#include <algorithm>

namespace {
// The low half comes first: 0x0000000200000001 becomes low 1 and high 2.
THING_UID Split(ULONGLONG uid)
{
    return {static_cast<DWORD>(uid), static_cast<DWORD>(uid >> 32)};
}

// Guards the static_casts to IActor and IBox, which check nothing themselves. A null thing or one
// without class info counts as no match.
bool HasClass(IThing* thing, DWORD classId)
{
    IThingClass* info = thing ? thing->GetThingClassInfo() : nullptr;
    return info && info->GetThingClassID() == classId;
}

IThing* Find(ULONGLONG uid)
{
    THING_UID u = Split(uid);
    return g_pThingFacade ? g_pThingFacade->GetThing(u.dwLow, u.dwHigh) : nullptr;
}
} // namespace

CBoxPopedomManager& CBoxPopedomManager::Instance()
{
    static CBoxPopedomManager manager;
    return manager;
}

CBoxPopedomManager::~CBoxPopedomManager()
{
    Reset();
}

BOOL CBoxPopedomManager::Init()
{
    // A failed attempt leaves the flag FALSE, so the next Init or AddPendingBox tries again.
    if (m_bSubscribed)
        return TRUE;
    if (!g_pThingFacade || !g_pThingFacade->GetEventServer())
        return FALSE;
    m_bSubscribed = CLibrarySubscriptions::SubscribeAction(this, THINGMSG_ACTION_CREATED, EVENT_SRC_ACTOR,
                                                           nullptr, "CBoxPopedomManager::Init");
    return m_bSubscribed;
}

void CBoxPopedomManager::Uninit()
{
    if (!m_bSubscribed)
        return;
    // Cleared even when the event server is already gone, so that a later Init subscribes afresh.
    m_bSubscribed = FALSE;
    if (IEventServer* server = g_pThingFacade ? g_pThingFacade->GetEventServer() : nullptr)
        server->UnsubscribeAction(this, THINGMSG_ACTION_CREATED, EVENT_SRC_ACTOR, nullptr);
}

void CBoxPopedomManager::Reset()
{
    Uninit();
    m_Popedoms.clear();
    m_Pending.clear();
}

void CBoxPopedomManager::AddPopedom(ULONGLONG boxUid, DWORD id)
{
    SPopedoms& box = m_Popedoms[boxUid];
    // The set reports whether the id is new. A duplicate therefore never reaches the vector, and
    // both keep the same ids.
    if (box.ids.insert(id).second)
        box.order.push_back(id);
}

void CBoxPopedomManager::RemovePopedom(ULONGLONG boxUid, DWORD id)
{
    auto it = m_Popedoms.find(boxUid);
    if (it == m_Popedoms.end())
        return;
    SPopedoms& box = it->second;
    // Removing the last id keeps the entry: HasBox still answers TRUE, while CheckPopedom now lets
    // everyone in.
    if (box.ids.erase(id))
        box.order.erase(std::find(box.order.begin(), box.order.end(), id));
}

BOOL CBoxPopedomManager::CheckPopedom(ULONGLONG boxUid, DWORD id)
{
    auto it = m_Popedoms.find(boxUid);
    if (it == m_Popedoms.end() || it->second.ids.empty())
        return TRUE;
    return it->second.ids.count(id) ? TRUE : FALSE;
}

BOOL CBoxPopedomManager::CanOpen(ULONGLONG boxUid, ULONGLONG playerUid)
{
    IThing* player = Find(playerUid);
    if (!HasClass(player, THINGCLASS_ACTOR))
        return FALSE;
    return CheckPopedom(boxUid, static_cast<DWORD>(static_cast<IActor*>(player)->GetProp1002()));
}

// Drops the permissions only. A box that is still pending stays so, and having no entry it will be
// decided as openable.
BOOL CBoxPopedomManager::RemoveBox(ULONGLONG boxUid)
{
    return m_Popedoms.erase(boxUid) ? TRUE : FALSE;
}

void CBoxPopedomManager::AddPendingBox(ULONGLONG boxUid)
{
    // The result is not needed here: the box is queued either way and is served once a later Init
    // succeeds.
    Init();
    m_Pending.insert(boxUid);
}

void CBoxPopedomManager::ForgetBox(ULONGLONG boxUid)
{
    m_Popedoms.erase(boxUid);
    m_Pending.erase(boxUid);
}

BOOL CBoxPopedomManager::HasBox(ULONGLONG boxUid)
{
    return m_Popedoms.count(boxUid) ? TRUE : FALSE;
}

void CBoxPopedomManager::GetPopedomList(ULONGLONG boxUid, DWORD* out, int capacity, int* count)
{
    auto it = m_Popedoms.find(boxUid);
    int n = it == m_Popedoms.end() ? 0 : static_cast<int>(it->second.order.size());
    // With 5 ids and a capacity of 3, three are copied and the count is 5. A null out just asks
    // for the count.
    for (int i = 0; out && i < n && i < capacity; ++i)
        out[i] = it->second.order[static_cast<size_t>(i)];
    if (count)
        *count = n;
}

int CBoxPopedomManager::GetPopedomCount(ULONGLONG boxUid)
{
    auto it = m_Popedoms.find(boxUid);
    return it == m_Popedoms.end() ? 0 : static_cast<int>(it->second.order.size());
}

// The first player made after a box was left pending decides it with its own
// property 1002, whoever it is, and the pending list is emptied. The source
// is a player only by its class descriptor.
void CBoxPopedomManager::OnAction(IEvent* event)
{
    if (!event || static_cast<WORD>(event->GetMsgID()) != THINGMSG_ACTION_CREATED)
        return;
    IThing* source = static_cast<IThing*>(event->GetSource());
    if (!HasClass(source, THINGCLASS_ACTOR))
        return;
    DWORD id = static_cast<DWORD>(static_cast<IActor*>(source)->GetProp1002());
    std::unordered_set<ULONGLONG> pending;
    // Emptied before the loop, so a box queued again during SetOpenable goes into the fresh set
    // and not into the one being walked.
    pending.swap(m_Pending);
    for (ULONGLONG boxUid : pending)
    {
        // Only the uid was kept, so the box is looked up again and its class checked before the
        // cast.
        IThing* box = Find(boxUid);
        if (HasClass(box, THINGCLASS_BOX))
            static_cast<IBox*>(box)->SetOpenable(CheckPopedom(boxUid, id));
    }
}
