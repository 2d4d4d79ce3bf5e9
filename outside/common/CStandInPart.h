// The part a creature receives from a stand-in library: it keeps its master
// and listens to nothing. Each library counts its live parts for tests. A
// library whose part has operations of its own derives from the template over
// its part interface.
#pragma once

#include "include/things/CThingPartOf.h"

#include <atomic>

template <class Interface> class CStandInPartOf : public CThingPartOf<Interface>
{
  public:
    CStandInPartOf(DWORD partId, std::atomic<int>& live) : CThingPartOf<Interface>(partId), m_live(live)
    {
        ++m_live;
    }
    virtual ~CStandInPartOf() { --m_live; }

    BOOL Create(IThing* master, const char*, int) override { return this->KeepMaster(master); }
    void Release() override { delete this; }

  private:
    std::atomic<int>& m_live;
};

using CStandInPart = CStandInPartOf<IThingPart>;
