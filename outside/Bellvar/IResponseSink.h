// A listener of responses.
#pragma once

struct IEvent;

struct IResponseSink
{
    virtual void OnResponse(IEvent* event) = 0;
};
