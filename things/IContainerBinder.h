// The bind monitor of a container part, as the user-interface libraries ask
// it: which containers the server bound, for how many minutes.
#pragma once

#include "platform/include/windows.h"

struct IContainerBinder
{
    virtual BOOL IsBound(int containerId) = 0;
    // Minutes left, 0 without a record.
    virtual int GetBindRemain(int containerId) = 0;
    // 4900 or 4312 by the container id, -1 without a record.
    virtual int GetBindCode(int containerId) = 0;
    virtual int GetBindNum() = 0;
    // The one-minute countdown.
    virtual BOOL StartBindMonitor() = 0;
    virtual void StopBindMonitor() = 0;

  protected:
    ~IContainerBinder() = default;
};
