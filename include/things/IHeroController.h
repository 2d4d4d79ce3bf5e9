// What the hero's Command runs: controller index 0..2. Slots in this order.
#pragma once

#include "platform/include/windows.h"

#include <cstdint>

struct IActor;

struct IHeroController
{
    virtual int GetIndex() = 0;
    // a and b may carry a pointer and a length.
    virtual BOOL Run(IActor* hero, intptr_t a, intptr_t b) = 0;

  protected:
    ~IHeroController() = default;
};
