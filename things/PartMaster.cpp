#include "things/PartMaster.h"
#include "include/things/ICreature.h"
#include "things/PartLife.h"

ICreature* MasterCreature(IThing* master)
{
    // Every creature class derives from ICreature along its one base line.
    return IsCreatureMaster(master) ? static_cast<ICreature*>(master) : nullptr;
}

IThingPart* MasterPart(IThing* master, DWORD partId)
{
    ICreature* creature = MasterCreature(master);
    return creature ? creature->GetPart(partId) : nullptr;
}

IMapItemView* MasterView(IThing* master)
{
    ICreature* creature = MasterCreature(master);
    return creature ? creature->GetMapItemView() : nullptr;
}
