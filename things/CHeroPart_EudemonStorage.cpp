/*
 * Keeps a container described by message 0x1096 and answers how many goods of an id it holds.
 * Create only subscribes; sub-command 1 then sets capacity and type and makes the container, while
 * sub-command 3 sets the capacity alone. OnVote admits goods by m_nCapacity, and the goods queries
 * and Release go by Places(), which also heeds the container's own count.
 */
#include "things/CHeroPart_EudemonStorage.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Holdcask/IContainer.h"
#include "common/TraceFormat.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "things/CBufferArchive.h"
#include "things/CThingFacade.h"
#include "things/GuardianParts.h"
#include "things/PartContainers.h"
#include "things/ThingGlobals.h"
#include "things/PartLife.h"

#include <algorithm>
#include <climits>

namespace {
const WORD MSG_STORAGE = 0x1096;
const WORD SUB_CONTAINER = 1;
const int CONTAINER_LENGTH = 14; // u16 sub-command, u32 id, u32 capacity, u32 type
const WORD SUB_SIZE = 3;
const int SIZE_LENGTH = 10; // u16 sub-command, u32 flag, u32 n
const int SUBCLASS_GUARDIAN = 24;

// A capacity from the server's u32: at most INT_MAX, so that it stays a count.
int Capacity(ULONGLONG value)
{
    // The comparison is made in 64 bits, so 0xFFFFFFFF becomes 2147483647 and not -1.
    return static_cast<int>(std::min<ULONGLONG>(value, INT_MAX));
}
} // namespace

BOOL CHeroPart_EudemonStorage::Create(IThing* master, const char*, int)
{
    m_pMaster = master;
    SubscribeMasterAction(this, MSG_STORAGE, EVENT_SRC_ACTOR, master,
                          "CHeroPart_EudemonStorage::__SubscribeBindMsg");
    return TRUE;
}

void CHeroPart_EudemonStorage::Release()
{
    UnsubscribeMasterAction(this, MSG_STORAGE, EVENT_SRC_ACTOR, m_pMaster);
    // Places() is worked out before the call begins, while the container is still there to be
    // asked for its count.
    ReleaseGuardianContainer(m_pContainer, this, Places());
    OnRelease();
    delete this;
}

int CHeroPart_EudemonStorage::Places() const
{
    // The two numbers can differ, since a size message changes only the capacity: capacity 12 over
    // a count of 10 gives 10. Without a container there are no places.
    return m_pContainer ? std::min(m_nCapacity, m_pContainer->GetCount()) : 0;
}

BOOL CHeroPart_EudemonStorage::HasGoods(int goodsId, unsigned n)
{
    return PartHasGoods(m_pContainer, goodsId, n, FALSE, Places());
}

int CHeroPart_EudemonStorage::GetGoodsNum(int goodsId)
{
    return PartGoodsNum(m_pContainer, goodsId, FALSE, Places());
}

BOOL CHeroPart_EudemonStorage::HasGoodsEx(int goodsId, unsigned n)
{
    return PartHasGoods(m_pContainer, goodsId, n, TRUE, Places());
}

int CHeroPart_EudemonStorage::GetGoodsNumEx(int goodsId)
{
    return PartGoodsNum(m_pContainer, goodsId, TRUE, Places());
}

void CHeroPart_EudemonStorage::OnAction(IEvent* event)
{
    if (!IsFromMaster(event, m_pMaster))
        return;
    int length = 0;
    const void* data = event->GetData(&length);
    // Two bytes are enough to read the sub-command; the length each layout needs is tested once it
    // is known.
    if (!data || length < 2)
        return;
    CBufferArchive reader(data, length);
    WORD sub = 0;
    ArchiveRead(reader, sub);
    // Each layout whole or nothing: a shorter message is not read.
    if (sub == SUB_CONTAINER && length >= CONTAINER_LENGTH)
    {
        DWORD containerId = 0, capacity = 0, type = 0;
        ArchiveRead(reader, containerId);
        ArchiveRead(reader, capacity);
        ArchiveRead(reader, type);
        // Both fields are set before CreateStorage, which reads the type. A repeated message
        // updates them but keeps the first container.
        m_nCapacity = Capacity(capacity);
        m_nContainerType = static_cast<int>(type);
        TraceFormat(&g_ThingTrace, "守护神仓库容器id %u,%u,%u", containerId, capacity, type);
        CreateStorage(containerId);
    }
    else if (sub == SUB_SIZE && length >= SIZE_LENGTH)
    {
        DWORD flag = 0, n = 0;
        ArchiveRead(reader, flag);
        ArchiveRead(reader, n);
        if (!flag)
            return;
        // The message counts places beyond the first six, so n = 4 gives 10. Adding in 64 bits
        // lets Capacity cap a huge n, where a 32-bit sum would wrap round to a small one.
        m_nCapacity = Capacity(static_cast<ULONGLONG>(n) + kFirstCapacity);
        TraceFormat(&g_ThingTrace, "守护神仓库容器 ");
    }
}

BOOL CHeroPart_EudemonStorage::CreateStorage(DWORD containerId)
{
    if (m_pContainer)
        return TRUE;
    if (!g_pThingFacade->GetContainerManager())
        return FALSE;
    return CreateGuardianContainer(m_pContainer, containerId, static_cast<DWORD>(m_nContainerType), this,
                                   "CHeroPart_EudemonStorage::Create");
}

BOOL CHeroPart_EudemonStorage::OnVote(IEvent* event)
{
    SCONTAINER_VOTE vote;
    const SEQUIPMENT_CONFIG* record = GuardianVoteRecord(event, &vote);
    if (!record || record->Goods.nGoodsSubClass != SUBCLASS_GUARDIAN)
        return FALSE;
    // One unsigned comparison tests both ends: capacity 6 admits places 0 to 5, and place -1 turns
    // into 4294967295 and is refused.
    return static_cast<unsigned>(vote.nPosition) < static_cast<unsigned>(m_nCapacity) ? TRUE : FALSE;
}
