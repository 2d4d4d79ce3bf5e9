// A listener of votes: FALSE refuses, and the caller then fires no action.
#pragma once

#include "platform/include/windows.h"

struct IEvent;

struct IVoteSink
{
    virtual BOOL OnVote(IEvent* event) = 0;
};
