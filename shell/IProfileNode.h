// One section of the profile tree: its calls and times, its place in the tree.
#pragma once

#include "platform/include/windows.h"

struct IProfileNode
{
    virtual IProfileNode* GetParent() = 0;
    virtual IProfileNode* GetSibling() = 0;
    virtual IProfileNode* GetChild() = 0;
    // The child of that name; a new last child when there is none.
    virtual IProfileNode* GetSubNode(const char* name) = 0;
    virtual void Reset() = 0;
    virtual void Call() = 0;
    // TRUE when the outermost call has returned.
    virtual BOOL Return() = 0;
    virtual const char* GetName() = 0;
    virtual int GetTotalCalls() = 0;
    virtual float GetTotalTime() = 0;
    virtual float GetAverageTime() = 0;
    virtual float GetMaxTime() = 0;
    virtual float GetMinTime() = 0;
};
