/*
 * Gives the parts that own a goods container their common operations: creating it, subscribing to
 * its votes, counting its goods and ending it. ReleasePartContainer also releases the goods
 * inside, while DropPartContainer leaves them alone. Both set the caller's pointer to null, so
 * votes have to be unsubscribed beforehand. The two counting functions share one walk and differ
 * in whether it may stop early.
 */
#include "things/PartContainers.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Holdcask/IContainer.h"
#include "outside/Holdcask/IContainerGoods.h"
#include "outside/Holdcask/IContainerManager.h"
#include "common/TraceFormat.h"
#include "things/CBufferArchive.h"
#include "things/CThingFacade.h"
#include "include/things/IThing.h"
#include "things/ThingGlobals.h"

namespace {
// A negative places stands for the container's own count. The loops call this in their condition,
// so GetCount is asked again at every step.
int WalkEnd(IContainer* container, int places)
{
    return places < 0 ? container->GetCount() : places;
}

// Adds up the counts of the goods of that id; stops once they reach stopAt
// (never when stopAt is null) and says whether they did.
bool Sum(IContainer* container, int goodsId, BOOL filtered, int places, const unsigned* stopAt, int* sum)
{
    *sum = 0;
    if (!container)
        return false;
    for (int i = 0; i < WalkEnd(container, places); ++i)
    {
        IContainerGoods* entry = container->GetGoods(i);
        // Empty places and goods of another id are passed over without ending the walk.
        if (!entry || entry->GetGoodsID() != goodsId)
            continue;
        if (filtered && !container->CheckGoods(entry, entry->GetFilterValue()))
            continue;
        *sum += entry->GetNumber();
        // With stacks of 5, 4 and 7 and a stopAt of 8, the sum reaches 9 at the second stack and
        // the third is not looked at. The test follows an addition, so a container without
        // matching goods gives false even for a stopAt of 0.
        if (stopAt && static_cast<unsigned>(*sum) >= *stopAt)
            return true;
    }
    return false;
}
} // namespace

IContainer* CreatePartContainer(DWORD containerId, DWORD containerType)
{
    IContainerManager* manager = g_pThingFacade ? g_pThingFacade->GetContainerManager() : nullptr;
    if (!manager)
        return nullptr;
    SCONTAINER_CREATE_CONTEXT context;
    context.dwContainerID = containerId;
    context.dwContainerType = containerType;
    context.dwWord3 = 1;
    context.dwWord4 = 1;
    context.dwWord5 = 1;
    IContainer* container = manager->CreateContainer(&context, static_cast<int>(sizeof context));
    if (!container)
        return nullptr;
    TraceFormat(&g_ThingTrace, "创建容器 = %u", container->GetID());
    // The container is activated before the caller receives it, so callers do not activate it
    // themselves.
    container->Activate();
    return container;
}

BOOL SubscribeContainerVote(IVoteSink* sink, WORD message, IContainer* container, const char* description)
{
    IEventServer* server = ThingEventServer();
    if (!server || !container)
        return FALSE;
    return server->SubscribeVote(sink, message, EVENT_SRC_CONTAINER, container, description);
}

void UnsubscribeContainerVote(IVoteSink* sink, WORD message, IContainer* container)
{
    if (IEventServer* server = ThingEventServer(); server && container)
        server->UnsubscribeVote(sink, message, EVENT_SRC_CONTAINER, container);
}

void DropPartContainer(IContainer*& container)
{
    if (!container)
        return;
    TraceFormat(&g_ThingTrace, "释放容器 = %u", container->GetID());
    container->Release();
    container = nullptr;
}

void ReleasePartContainer(IContainer*& container, int places, BOOL trace)
{
    if (!container)
        return;
    for (int i = 0; i < WalkEnd(container, places); ++i)
    {
        IContainerGoods* entry = container->GetGoods(i);
        if (!entry)
            continue;
        // The entry keeps the uid as one 64-bit value: 0x0000000200000001 splits into low 1 and
        // high 2.
        ULONGLONG uid = entry->GetUID();
        IThing* goods = g_pThingFacade
                            ? g_pThingFacade->GetGoods(static_cast<DWORD>(uid), static_cast<DWORD>(uid >> 32))
                            : nullptr;
        // Goods the facade no longer finds are skipped, and the container is still released.
        if (goods)
            goods->Release();
    }
    container->Deactivate();
    // The id is asked for before Release, after which the container may not be used here.
    if (trace)
        TraceFormat(&g_ThingTrace, "释放容器 = %u", container->GetID());
    container->Release();
    container = nullptr;
}

BOOL PartHasGoods(IContainer* container, int goodsId, unsigned n, BOOL filtered, int places)
{
    int sum = 0;
    return Sum(container, goodsId, filtered, places, &n, &sum) ? TRUE : FALSE;
}

int PartGoodsNum(IContainer* container, int goodsId, BOOL filtered, int places)
{
    int sum = 0;
    // Without a stopAt the walk covers all places and its result is false, so only the sum
    // matters.
    Sum(container, goodsId, filtered, places, nullptr, &sum);
    return sum;
}

BOOL ReadContainerVote(IEvent* event, SCONTAINER_VOTE* vote)
{
    if (!event || !vote)
        return FALSE;
    int length = 0;
    const void* data = event->GetData(&length);
    if (!data || length != static_cast<int>(sizeof(SCONTAINER_VOTE)))
        return FALSE;
    CBufferArchive reader(data, length);
    // The fields go into a local first and are copied out once all six reads succeed, so a failure
    // leaves the caller's vote unchanged.
    SCONTAINER_VOTE read;
    if (!ArchiveRead(reader, read.dwReserved0) || !ArchiveRead(reader, read.dwContainerID) ||
        !ArchiveRead(reader, read.dwGoodsUIDLow) || !ArchiveRead(reader, read.dwGoodsUIDHigh) ||
        !ArchiveRead(reader, read.nPosition) || !ArchiveRead(reader, read.dwReserved20))
        return FALSE;
    *vote = read;
    return TRUE;
}
