// A container of goods: numbered places, each empty or holding one entry.
// The client names slots 5 and 14; the places of the other operations were
// chosen here, and the rest are placeholders.
//
// How this one behaves where callers could wonder:
// - GetCount counts places, not goods: it is one more than the highest place
//   that ever held goods (0 for a new container). Taking goods out empties
//   the place and leaves the count, so a walk over 0..GetCount-1 keeps its
//   indexes; GetGoods gives null for an empty place and for an index outside
//   0..GetCount-1.
// - Releasing a goods thing is the client's business: the container does not
//   hear of it, and its entry stays where it was until the server takes it out
//   or the container is released.
// - Goods are about to enter a place when the server (or a test) offers them:
//   the container then fires a vote at the event server of the hub it was made
//   with (the message given, source type 7, the IContainer pointer as source,
//   an SCONTAINER_VOTE as data). A refused vote leaves the place as it was.
//   An inactive container refuses every offer without a vote; without an
//   event server nobody can refuse.
#pragma once

#include "platform/include/windows.h"

struct IContainerGoods;

struct IContainer
{
    // Ends the container and its entries; the manager forgets it.
    virtual void Release() = 0;
    virtual DWORD GetID() = 0;
    // A container takes offered goods only while
    // active; it is inactive when made. Either may be called again.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // Places, see above.
    virtual int GetCount() = 0;
    // Slot 5: some place holds the goods of this uid.
    virtual BOOL HoldsGoods(DWORD uidLow, DWORD uidHigh) = 0;
    // The entry at that place, or null.
    virtual IContainerGoods* GetGoods(int index) = 0;
    // The container's own filter: FALSE for a null entry or
    // one of another container; otherwise TRUE unless value shares a bit with
    // the container's refused bits (none when made).
    virtual BOOL CheckGoods(IContainerGoods* entry, int value) = 0;
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    virtual void Reserved11() {}
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    // Slot 14: the container's flag, 0 when made. Non-zero on a costume
    // column means the costume is shown.
    virtual int GetFlag() = 0;

  protected:
    ~IContainer() = default;
};
