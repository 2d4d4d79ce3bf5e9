// Container library stand-in: real containers of goods (IContainer.h), and
// the test hooks of HoldcaskTestHooks.h.
#include "outside/Holdcask/CContainer.h"
#include "outside/Holdcask/CContainerManager.h"

namespace {
// An unchecked downcast: the object must really be a CContainer, since another IContainer would be
// misread. Callers test for null first.
CContainer* Own(IContainer* container)
{
    return static_cast<CContainer*>(container);
}
} // namespace

extern "C" BOOL CreateContainerMgr(IContainerManager** out, IGlobal* hub)
{
    // Only a null out is refused, and nothing is allocated then.
    if (!out)
        return 0;
    *out = new CContainerManager(hub);
    return 1;
}

// For tests: managers created and not yet released.
extern "C" int HoldcaskLiveObjects()
{
    return LiveManagerCount();
}

extern "C" int HoldcaskLiveContainers()
{
    return CContainer::LiveCount();
}

extern "C" int HoldcaskListContainers(IContainerManager* manager, IContainer** out, int capacity)
{
    // The same unchecked cast, so manager must be one CreateContainerMgr made; null counts as no
    // containers.
    return manager ? static_cast<CContainerManager*>(manager)->List(out, capacity) : 0;
}

extern "C" BOOL HoldcaskPutGoods(IContainer* container, const HoldcaskGoods* goods)
{
    // The && binds tighter than ?:, so either null pointer gives FALSE before Own or the
    // dereference is reached.
    return container && goods ? Own(container)->Put(*goods) : FALSE;
}

extern "C" BOOL HoldcaskTakeGoods(IContainer* container, int place)
{
    return container ? Own(container)->Take(place) : FALSE;
}

extern "C" BOOL HoldcaskOfferGoods(IContainer* container, WORD message, const HoldcaskGoods* goods)
{
    return container && goods ? Own(container)->Offer(message, *goods) : FALSE;
}

extern "C" void HoldcaskSetFlag(IContainer* container, int flag)
{
    if (container)
        Own(container)->SetFlag(flag);
}

extern "C" void HoldcaskSetRefusedBits(IContainer* container, int bits)
{
    // With no return value, a null container is skipped silently.
    if (container)
        Own(container)->SetRefusedBits(bits);
}

extern "C" BOOL HoldcaskCreateContext(IContainer* container, SCONTAINER_CREATE_CONTEXT* context)
{
    // On failure the caller's context is left unwritten.
    if (!container || !context)
        return FALSE;
    *context = Own(container)->Context();
    return TRUE;
}

extern "C" int HoldcaskEndedActive()
{
    return CContainer::EndedActiveCount();
}

extern "C" BOOL HoldcaskIsActive(IContainer* container)
{
    // Tests for null before asking, and folds the answer to exactly TRUE or FALSE.
    return container && Own(container)->IsActive() ? TRUE : FALSE;
}
