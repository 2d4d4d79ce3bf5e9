// A player's rides (part 23): the ride list with a look id per ride, the
// current ride, and the rider's look on the map while mounted. The ride
// messages 0x105F (mount), 0x1060 (dismount) and 0x1061 (ride list) drive it;
// the equipment parts pass in the costume ride key and ask for a refresh
// after every look change (OnNotify 3 and 2).
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "include/things/CThingPartOf.h"
#include "include/things/IRidePart.h"
#include "include/things/ThingPartIds.h"
#include "things/CValueHolder.h"

#include <list>

struct ICreature;
struct IMapItemView;

class CActorPart_Ride : public CThingPartOf<IRidePart>, public IActionSink
{
  public:
    CActorPart_Ride() : CThingPartOf(THINGPART_RIDE) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
    int OnNotify(int code, int a, int b) override;

    IValueHolder* FindRide(DWORD rideId) override;
    BOOL IsRiding() override { return m_dwCurRide != 0 ? TRUE : FALSE; }

    virtual void Mount(DWORD rideId, DWORD lookId);
    virtual void Dismount();
    virtual void OnRideUp(IEvent* event);
    virtual void OnRideDown(IEvent* event);
    virtual void OnRideList(IEvent* event);
    virtual void RefreshRide(int a, int b);
    virtual void SetRideState(int a, int b);

    void OnAction(IEvent* event) override;

    int GetRideState() const { return m_nRideState; }

  protected:
    ICreature* Rider() const;
    // The horse record Mount would draw for that look id, or null.
    static bool HasHorse(DWORD lookId);

  private:
    struct SRide
    {
        DWORD dwRideID;
        CValueHolder Look;
    };

    // The look id after a costume or the costume ride key replaced it.
    DWORD CostumeLook(DWORD lookId);
    // The profession-3 ride effect for the rider's sex, or 0.
    int RideEffect();
    void ShowRideEffect(int shown);

    std::list<SRide> m_Rides;
    DWORD m_dwCurRide = 0;
    int m_nFirstPart = 0;
    int m_nSecondPart = 0;
    int m_nRideState = 0;
};
