/*
 * Builds a container part on its master: Create finds the container through a property of the
 * master, subscribes to its votes and starts the bind messages and monitor, and Release takes
 * these down again and deletes the part. The goods queries hand m_pContainer to shared helpers;
 * the Ex pair differs in passing TRUE as the last argument. A vote that can be read is recorded
 * before its place is judged.
 */
#include "tests/things/PartSample.h"
#include "outside/Bellvar/IEvent.h"
#include "include/things/ICreature.h"
#include "things/PartContainers.h"
#include "things/PartLife.h"

namespace part_test {
int CSamplePart::s_live = 0;

BOOL CSamplePart::Create(IThing* master, const char*, int)
{
    if (!IsActorMaster(master))
        return FALSE;
    m_pMaster = master;
    m_Binder.SetMaster(master);
    int containerId = static_cast<ICreature*>(master)->GetPropNum(kContainerProp);
    m_pContainer = CreatePartContainer(static_cast<DWORD>(containerId), kContainerType);
    if (!m_pContainer)
        return FALSE;
    if (!SubscribeContainerVote(this, 0, m_pContainer, "CSamplePart::Create"))
    {
        DropPartContainer(m_pContainer);
        return FALSE;
    }
    m_Binder.SubscribeBindMsg();
    m_Binder.StartBindMonitor();
    return TRUE;
}

void CSamplePart::Release()
{
    // The votes are unsubscribed by container, so this comes before the container is released.
    UnsubscribeContainerVote(this, 0, m_pContainer);
    m_Binder.UnsubscribeBindMsg();
    m_Binder.StopBindMonitor();
    ReleasePartContainer(m_pContainer);
    OnRelease();
    delete this;
}

BOOL CSamplePart::HasGoods(int goodsId, unsigned n)
{
    return PartHasGoods(m_pContainer, goodsId, n, FALSE);
}

int CSamplePart::GetGoodsNum(int goodsId)
{
    return PartGoodsNum(m_pContainer, goodsId, FALSE);
}

BOOL CSamplePart::HasGoodsEx(int goodsId, unsigned n)
{
    return PartHasGoods(m_pContainer, goodsId, n, TRUE);
}

int CSamplePart::GetGoodsNumEx(int goodsId)
{
    return PartGoodsNum(m_pContainer, goodsId, TRUE);
}

BOOL CSamplePart::OnVote(IEvent* event)
{
    SCONTAINER_VOTE vote;
    if (!ReadContainerVote(event, &vote))
        return FALSE;
    // Recorded even when the place is refused: place 16 lands in votes and still returns FALSE.
    votes.push_back(vote);
    return vote.nPosition >= 0 && vote.nPosition < kPlaces ? TRUE : FALSE;
}
} // namespace part_test
