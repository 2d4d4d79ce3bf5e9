// The event server: carries 16-bit messages from a firing object to its
// listeners. Slots the client does not call are placeholders.
//
// How this one behaves where callers could wonder:
// - A subscription (message M, type T, source S) hears an event (message M,
//   type U, source X) when S is 0 or X, and U is T or lies under T: actor and
//   monster lie under creature; creature, goods, chunnel, box and stall lie
//   under thing. A vote subscription of type container with message 0 hears
//   every vote of containers.
// - Delivery is synchronous and may nest. Listeners of one event are called
//   in the order they subscribed. A subscription removed during a delivery is
//   not called afterwards; one added during a delivery is not called for the
//   events already being delivered.
// - Votes stop at the first refusal.
// - Subscribing the same sink, message, type and source again adds nothing and
//   returns TRUE (the first description stays). A null sink is refused.
// - Unsubscribing what is not subscribed does nothing.
// - The payload pointer and length reach the listeners unchanged, never copied.
// - Release drops the remaining subscriptions without calling any sink.
// - The event file named at creation is not read: the source-type tree is
//   fixed. A missing file is not an error.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IResponseSink.h"
#include "outside/Bellvar/IVoteSink.h"
#include "platform/include/windows.h"

// Who fires an event. Values 5, 8, 11, 12 and 14 do not occur.
enum EVENT_SRC_TYPE : BYTE
{
    EVENT_SRC_THING = 1,
    EVENT_SRC_CREATURE = 2,
    EVENT_SRC_ACTOR = 3,
    EVENT_SRC_MONSTER = 4,
    EVENT_SRC_GOODS = 6,
    EVENT_SRC_CONTAINER = 7,
    EVENT_SRC_CHUNNEL = 9,
    EVENT_SRC_BOX = 10,
    EVENT_SRC_WORLD = 13,
    EVENT_SRC_STALL = 15,
};

struct IEventServer
{
    virtual void Reserved0() {}
    // Non-zero when no vote listener refused (also when nobody listens).
    virtual BOOL FireVote(const void* data, int length, WORD message, BYTE srcType, void* source) = 0;
    virtual void Reserved2() {}
    // Always TRUE; callers rely on nothing.
    virtual BOOL FireAction(const void* data, int length, WORD message, BYTE srcType, void* source) = 0;
    virtual void Reserved4() {}
    // Always TRUE; callers rely on nothing.
    virtual BOOL FireResponse(const void* data, int length, WORD message, BYTE srcType, void* source) = 0;
    virtual void Reserved6() {}
    // source 0 means any source; description is the subscriber's "Class::Method".
    virtual BOOL SubscribeResponse(IResponseSink* sink, WORD message, BYTE srcType, void* source,
                                   const char* description) = 0;
    virtual BOOL SubscribeAction(IActionSink* sink, WORD message, BYTE srcType, void* source,
                                 const char* description) = 0;
    virtual BOOL SubscribeVote(IVoteSink* sink, WORD message, BYTE srcType, void* source,
                               const char* description) = 0;
    // A subscription is named by all four values it was made with.
    virtual void UnsubscribeResponse(IResponseSink* sink, WORD message, BYTE srcType, void* source) = 0;
    virtual void UnsubscribeAction(IActionSink* sink, WORD message, BYTE srcType, void* source) = 0;
    virtual void UnsubscribeVote(IVoteSink* sink, WORD message, BYTE srcType, void* source) = 0;
    virtual void Release() = 0;
};

struct IResMgr;
struct ITrace;
// Writes the new server into *out. version must be 1; the resource manager,
// the trace object and the event file may be null.
typedef BOOL (*PFN_CreateEventServer)(IEventServer** out, IResMgr* resMgr, ITrace* trace,
                                      const char* eventFile, int version);
