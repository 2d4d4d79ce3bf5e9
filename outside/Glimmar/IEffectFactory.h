// The effect factory and its effect objects.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

// An effect made by id. Only slots 6 and 8 are called by the client.
struct IEffect
{
    virtual void Reserved0() = 0;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
    virtual int GetEffectValue() = 0; // slot 6
    virtual void Reserved7() = 0;
    virtual void Release() = 0; // slot 8
};

struct IEffectFactory
{
    virtual void Release() = 0;
    // Writes a new effect into *out; FALSE (and *out untouched) when the id
    // makes none.
    virtual BOOL CreateEffect(int effectId, IEffect** out) = 0;
    // Slots 2 and 3 (chosen): the pet attribute an effect value raises, and by
    // how much. Here an effect value v raises attribute v / 1000 by v % 1000.
    virtual int GetEffectPropIndex(int effectValue) = 0;
    virtual int GetEffectPropValue(int effectValue) = 0;
};

// Writes the new factory into *out; the client passes 0 as the last argument.
typedef BOOL (*PFN_CreateEffectFactory)(IEffectFactory** out, IGlobal* hub, int reserved);

// Test exports of the stand-in.
// Ids that CreateEffect refuses from now on (count 0 clears the list).
typedef void (*PFN_GlimmarSetFailingIds)(const int* ids, int count);
// Effects made and not yet released.
typedef int (*PFN_GlimmarLiveEffects)();
// Copies at most capacity ids asked for, in order, and returns how many there are.
typedef int (*PFN_GlimmarAskedIds)(int* out, int capacity);
