// The base of every part of a creature, as the creature, the other parts and
// the outside libraries call it: slots 0-10 in this order. Parts end with
// Release, never with delete through this interface, so it keeps no virtual
// destructor of its own (one would take slots of the part interfaces).
#pragma once

#include "platform/include/windows.h"

struct IThing;

struct IThingPart
{
    // Creators pass a null context and a length of 0.
    virtual BOOL Create(IThing* master, const char* context, int length) = 0;
    // Undoes the subscriptions, timers and containers and deletes the part.
    virtual void Release() = 0;
    // A THINGPART_ID.
    virtual DWORD GetPartID() = 0;
    virtual IThing* GetMaster() = 0;
    virtual BOOL SetContextA(const char* context, int length) = 0;
    virtual BOOL OnRelease() = 0;
    virtual BOOL GetContextA(char* buffer, int* length) = 0;
    virtual BOOL GetContextB(char* buffer, int* length) = 0;
    virtual BOOL GetContextC(char* buffer, int* length) = 0;
    virtual int OnNotify(int code, int a, int b) = 0;
    virtual BOOL SetContextB(const char* context, int length) = 0;

  protected:
    ~IThingPart() = default;
};
