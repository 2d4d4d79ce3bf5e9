// A look at the live subscriptions of a server, for tests: after a thing is
// released, none may still name it.
#pragma once

#include "platform/include/windows.h"

struct IEventServer;

enum BELLVAR_KIND
{
    BELLVAR_VOTE = 1,
    BELLVAR_ACTION = 2,
    BELLVAR_RESPONSE = 3,
};

struct BellvarSubscription
{
    int kind;   // BELLVAR_KIND
    void* sink; // the IVoteSink, IActionSink or IResponseSink given
    WORD message;
    BYTE srcType;
    void* source;            // 0: any
    const char* description; // valid until the server changes
};

// Copies at most capacity live subscriptions, in the order they were made,
// into out and returns how many there are (-1 without a server). out may be
// null when capacity is 0.
typedef int (*PFN_BellvarListSubscriptions)(IEventServer* server, BellvarSubscription* out, int capacity);
