/*
 * Keeps goods in numbered places and answers lookups on them by index, UID or entry pointer. Goods
 * arrive either through Put, which stores them at once, or through Offer, which needs an active
 * container and first puts the change to a vote on the manager's event server. Release ends the
 * object and tells the manager, unless Detach has cut that link. The two counters span the
 * containers of all managers.
 */
#include "outside/Holdcask/CContainer.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Holdcask/CContainerManager.h"
#include "include/things/SCONTAINER_VOTE.h"

#include <atomic>

namespace {
std::atomic<int> g_liveContainers{0};
std::atomic<int> g_endedActive{0};
} // namespace

int CContainer::LiveCount()
{
    return g_liveContainers;
}

CContainerEntry::CContainerEntry(const HoldcaskGoods& goods) : m_Goods(goods)
{
    // Forces a terminator, as GetName hands this buffer out as a C string.
    m_Goods.name[sizeof m_Goods.name - 1] = 0;
}

CContainer::CContainer(CContainerManager* manager, const SCONTAINER_CREATE_CONTEXT& context)
    : m_pManager(manager), m_Context(context)
{
    ++g_liveContainers;
}

CContainer::~CContainer()
{
    --g_liveContainers;
}

int CContainer::EndedActiveCount()
{
    return g_endedActive;
}

void CContainer::Release()
{
    if (m_bActive)
        ++g_endedActive;
    // The manager must drop its pointer before the object is deleted; after Detach there is nobody
    // to tell.
    if (m_pManager)
        m_pManager->Forget(this);
    delete this;
}

BOOL CContainer::HoldsGoods(DWORD uidLow, DWORD uidHigh)
{
    // The cast comes before the shift so that the high half survives: high 1 and low 2 give
    // 0x100000002.
    ULONGLONG uid = static_cast<ULONGLONG>(uidHigh) << 32 | uidLow;
    for (const auto& entry : m_Places)
        if (entry && entry->GetUID() == uid)
            return TRUE;
    return FALSE;
}

IContainerGoods* CContainer::GetGoods(int index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_Places[static_cast<size_t>(index)].get();
}

BOOL CContainer::CheckGoods(IContainerGoods* entry, int value)
{
    if (!entry)
        return FALSE;
    // The entry is only compared by address and never dereferenced, so a pointer this container
    // does not hold simply gives FALSE.
    for (const auto& held : m_Places)
        if (held.get() == entry)
            return (value & m_nRefusedBits) == 0 ? TRUE : FALSE;
    return FALSE;
}

BOOL CContainer::Put(const HoldcaskGoods& goods)
{
    if (goods.place < 0 || goods.place >= HOLDCASK_MAX_PLACES)
        return FALSE;
    size_t place = static_cast<size_t>(goods.place);
    // Skipped places stay null: a first Put at place 5 makes GetCount 6 with 0 to 4 empty.
    if (place >= m_Places.size())
        m_Places.resize(place + 1);
    m_Places[place] = std::make_unique<CContainerEntry>(goods);
    return TRUE;
}

BOOL CContainer::Take(int place)
{
    if (!GetGoods(place))
        return FALSE;
    m_Places[static_cast<size_t>(place)].reset();
    return TRUE;
}

BOOL CContainer::Offer(WORD message, const HoldcaskGoods& goods)
{
    if (!m_bActive || goods.place < 0 || goods.place >= HOLDCASK_MAX_PLACES)
        return FALSE;
    if (IEventServer* server = m_pManager ? m_pManager->EventServer() : nullptr)
    {
        SCONTAINER_VOTE vote;
        // The container type travels in dwReserved0, and the number of goods in dwReserved20.
        vote.dwReserved0 = m_Context.dwContainerType;
        vote.dwContainerID = m_Context.dwContainerID;
        vote.dwGoodsUIDLow = goods.uidLow;
        vote.dwGoodsUIDHigh = goods.uidHigh;
        vote.nPosition = goods.place;
        vote.dwReserved20 = static_cast<DWORD>(goods.number);
        IContainer* source = this;
        // A vote of FALSE leaves the places unchanged; without a server the goods go in unasked.
        if (!server->FireVote(&vote, static_cast<int>(sizeof vote), message, EVENT_SRC_CONTAINER, source))
            return FALSE;
    }
    return Put(goods);
}
