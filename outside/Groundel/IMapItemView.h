// A map-item view of the item class factory: how a thing shows on the map.
// Slots the client does not call are placeholders.
#pragma once

#include "platform/include/windows.h"

#include <cstdint>

struct IThing;
struct IActor;
struct IBitmap;

struct IMapItemView
{
    // Slot 0. Command 1 sets view property arg from what data points to (a
    // text for the name), command 2 reads property arg into *data; the other
    // commands take what their caller names. arg may carry a pointer.
    virtual int Command(int command, intptr_t arg, void* data) = 0;
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    // Slot 5. The thing the view shows (not owned).
    virtual void SetThing(IThing* thing) = 0;
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    // Slot 10. Ends the view.
    virtual void Release() = 0;
    virtual void Reserved11() {}
    virtual void Reserved12() {}
    // Slot 13. The view's tile.
    virtual void GetTile(int* x, int* y) = 0;
    // Slot 14. 0x00RRGGBB.
    virtual void SetMarkColor(DWORD colour) = 0;
    virtual void Reserved15() {}
    virtual void Reserved16() {}
    virtual void Reserved17() {}
    virtual void Reserved18() {}
    virtual void Reserved19() {}
    virtual void Reserved20() {}
    virtual void Reserved21() {}
    // Slot 22. The image of a head view; null for other views.
    virtual IBitmap* GetImage() = 0;
    virtual void Reserved23() {}
    virtual void Reserved24() {}
    virtual void Reserved25() {}
    virtual void Reserved26() {}
    // Slots 27 and 28.
    virtual void AddFlag(DWORD mask) = 0;
    virtual void RemoveFlag(DWORD mask) = 0;
    virtual void Reserved29() {}
    virtual void Reserved30() {}
    virtual void Reserved31() {}
    virtual void Reserved32() {}
    virtual void Reserved33() {}
    virtual void Reserved34() {}
    virtual void Reserved35() {}
    virtual void Reserved36() {}
    // Slot 37. Tells a player view its player.
    virtual void SetActor(IActor* actor) = 0;

  protected:
    ~IMapItemView() = default;
};
