// The ride part the creators make (part 23): mounting and dismounting also
// switch the rider's state (riding; posture or dismounted) before the look.
#pragma once

#include "things/CActorPart_Ride.h"

class CActorPart_RideEx final : public CActorPart_Ride
{
  public:
    CActorPart_RideEx() = default;
    ~CActorPart_RideEx() override = default;

    void Mount(DWORD rideId, DWORD lookId) override;
    void Dismount() override;
};
