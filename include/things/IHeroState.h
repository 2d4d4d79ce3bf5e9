// A state of the hero: every message sent to the hero passes it first.
// Slots in this order.
#pragma once

#include "platform/include/windows.h"

struct IActor;

enum HEROSTATE_ID : int
{
    HEROSTATE_DISMOUNT = 2,
    HEROSTATE_POSTURE = 3,
    HEROSTATE_NORMAL = 4, // the state a new hero starts in
    HEROSTATE_DEAD = 5,
    HEROSTATE_RIDE = 6,
};

struct IHeroState
{
    // Null -> 0.
    virtual BOOL SetOwner(IActor* hero) = 0;
    virtual int GetID() = 0;
    // 1 lets the message through to the hero's vote and action; 0 ends it.
    virtual BOOL OnMessage(DWORD message, const void* data, int length) = 0;
    virtual void OnEnter(int a, int b) = 0;
    virtual void OnLeave(int a, int b) = 0;
    // A tile position the hero's view reported.
    virtual BOOL OnPosition(IActor* hero, int x, int y) = 0;

  protected:
    ~IHeroState() = default;
};
