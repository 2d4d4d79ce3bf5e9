// A listener of actions.
#pragma once

struct IEvent;

struct IActionSink
{
    virtual void OnAction(IEvent* event) = 0;
};
