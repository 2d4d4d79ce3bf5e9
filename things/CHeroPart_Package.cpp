/*
 * Makes the bag's container from an id the hero carries and gives it back in Release. With no
 * subscriptions to end, the container is all there is to undo before the part deletes itself.
 */
#include "things/CHeroPart_Package.h"
#include "include/things/ICreature.h"
#include "include/things/ThingTypes.h"
#include "things/PartContainers.h"
#include "things/PartLife.h"

BOOL CHeroPart_Package::Create(IThing* master, const char*, int)
{
    auto* hero = IsActorMaster(master) ? dynamic_cast<ICreature*>(master) : nullptr;
    if (!hero)
        return FALSE;
    m_pMaster = master;
    m_pContainer = CreatePartContainer(static_cast<DWORD>(hero->GetPropNum(THINGPROP_PACKAGE_CONTAINER)), 36);
    return m_pContainer ? TRUE : FALSE;
}

void CHeroPart_Package::Release()
{
    ReleasePartContainer(m_pContainer);
    OnRelease();
    delete this;
}
