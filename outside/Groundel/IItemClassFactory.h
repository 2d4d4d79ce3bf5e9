// The item class factory: it makes the map-item views. Slots the client does
// not call are placeholders; CreateView's slot is not given by the client and
// was chosen (0).
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct IMapItemView;

struct IItemClassFactory
{
    // A new view of that type made from the context's bytes
    // (length bytes are read; the view keeps a copy of at most 16); null for
    // a null context or a length of 0 or less.
    virtual IMapItemView* CreateView(int type, const void* context, int length) = 0;
    virtual void Reserved1() {}
    virtual void Release() = 0;
};

// Writes the new factory into *out; version must be 3.
typedef BOOL (*PFN_CreateItemClassFactory)(DWORD version, IItemClassFactory** out, IGlobal* hub);
