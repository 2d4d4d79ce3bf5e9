/*
 * Accepts only an actor as master and subscribes nothing, so Release has nothing to unsubscribe.
 */
#include "things/CActorPart_Metasoul.h"
#include "things/PartLife.h"

BOOL CActorPart_Metasoul::Create(IThing* master, const char*, int)
{
    if (!IsActorMaster(master))
        return FALSE;
    m_pMaster = master;
    return TRUE;
}

void CActorPart_Metasoul::Release()
{
    OnRelease();
    delete this;
}
