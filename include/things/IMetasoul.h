// A metasoul an item carries, slots 0-13.
#pragma once

#include "platform/include/windows.h"
#include "include/things/ThingTypes.h"

struct IThing;
struct IEffect;

struct IMetasoul
{
    // The length goes by pointer here, so the call can change it, but by value in SetContext,
    // which only reads the caller's buffer.
    virtual BOOL GetContext(void* buffer, int* length) = 0;
    virtual BOOL SetContext(const void* buffer, int length) = 0;
    virtual int GetID() = 0;
    virtual int GetProp(int index) = 0;
    virtual const int* GetEmptyData(int unused) = 0;
    virtual IEffect* GetEffect(int index) = 0; // 0-3 the gems, 4 the extra effect
    virtual int GetLifeGrade() = 0;
    virtual int GetVitalityGrade() = 0;
    virtual BOOL IsLevelMilestone() = 0;
    virtual int GetLevelBand() = 0;
    virtual int FindGemByType(int type) = 0;
    // Returned by value, so the full type must be included, and its size is part of the binary
    // interface.
    virtual THING_UID GetOwnerUID() = 0;
    virtual int SetProp(int index, int value) = 0;
    virtual BOOL CanEquip(IThing* target, int position) = 0;
};
