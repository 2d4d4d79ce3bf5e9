// Loot boxes: slots 23-30 after IMapThing.
#pragma once

#include "include/things/IMapThing.h"

struct IBox : IMapThing
{
    // The box's 72-byte context (SBOX_PROPERTY).
    virtual const void* GetContext() = 0;
    // Ask the server to open or close the box.
    virtual BOOL RequestOpen() = 0;
    virtual BOOL RequestClose() = 0;
    // The server's box message: the part of 0x103B after the box uid.
    virtual void OnBoxMessage(const void* data, int length) = 0;
    virtual DWORD GetBoxType() = 0;
    virtual DWORD GetBoxParam() = 0;
    // Shows whether the hero may open the box.
    virtual void SetOpenable(BOOL openable) = 0;
    virtual BOOL CanOpen() = 0;
};
