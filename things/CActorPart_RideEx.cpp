#include "things/CActorPart_RideEx.h"
#include "include/things/ICreature.h"
#include "include/things/ThingTypes.h"

namespace {
enum
{
    HEROSTATE_DISMOUNT = 2,
    HEROSTATE_POSTURE = 3,
    HEROSTATE_RIDE = 6,
};
} // namespace

void CActorPart_RideEx::Mount(DWORD rideId, DWORD lookId)
{
    ICreature* rider = Rider();
    // Only a mount that will happen changes the state, and never a dead
    // rider's: a look refresh must not raise the dead.
    if (rider && HasHorse(lookId) && !rider->IsDead())
        rider->ChangeState(HEROSTATE_RIDE, 0, 0);
    CActorPart_Ride::Mount(rideId, lookId);
}

void CActorPart_RideEx::Dismount()
{
    if (ICreature* rider = Rider(); rider && !rider->IsDead())
        rider->ChangeState(rider->GetPropNum(THINGPROP_POSTURE) == 2 ? HEROSTATE_POSTURE : HEROSTATE_DISMOUNT,
                           0, 0);
    CActorPart_Ride::Dismount();
}
