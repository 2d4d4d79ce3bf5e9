// The base of every world thing, as the program, the outside libraries and
// the parts call it: slots 0-19 in this order.
//
// Slots 12-19 go to the event server with the thing itself (this IThing
// pointer, one address per thing) as source and the source type of its
// class; with no event server they do nothing and return 0.
#pragma once

#include "platform/include/windows.h"
#include "include/things/ThingTypes.h"

#include <cstdint>

struct IThingClass;
struct IResponseSink;
struct IActionSink;
struct IVoteSink;

struct IThing
{
    // End of the thing's life: it leaves the world's thing table and the map
    // and deletes itself.
    virtual void Release() = 0;
    virtual void SetUID(DWORD uidLow, DWORD uidHigh) = 0;
    virtual THING_UID GetUID() = 0;
    // Bits 48-63 of the uid: what the server says, not what the thing is.
    virtual WORD GetThingClassID() = 0;
    // x in the low 16 bits, y in the high 16 bits.
    virtual void SetLoc(DWORD loc) = 0;
    virtual DWORD* GetLoc(DWORD* loc) = 0;
    virtual IThingClass* GetThingClassInfo() = 0;
    virtual BOOL OnSetPrivateContext(const void* context, int length) = 0;
    virtual BOOL OnGetPrivateContext(void* buffer, int* length) = 0;
    virtual BOOL OnSetPublicContext(const void* context, int length) = 0;
    virtual BOOL OnGetPublicContext(void* buffer, int* length) = 0;
    // a and b may carry a pointer and a length.
    virtual BOOL Command(int index, intptr_t a, intptr_t b) = 0;
    // Fired as a vote and, unless a vote listener refuses, as an action.
    virtual BOOL OnMessage(WORD message, const void* data, int length) = 0;
    virtual void FireResponse(WORD message, const void* data, int length) = 0;
    virtual BOOL SubscribeResponse(WORD message, IResponseSink* sink, const char* description) = 0;
    virtual BOOL SubscribeAction(WORD message, IActionSink* sink, const char* description) = 0;
    virtual BOOL SubscribeVote(WORD message, IVoteSink* sink, const char* description) = 0;
    virtual BOOL UnsubscribeResponse(WORD message, IResponseSink* sink) = 0;
    virtual BOOL UnsubscribeAction(WORD message, IActionSink* sink) = 0;
    virtual BOOL UnsubscribeVote(WORD message, IVoteSink* sink) = 0;
};
