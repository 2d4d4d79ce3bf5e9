// Controller 0: runs nothing. The factory does not install it.
#pragma once

#include "include/things/IHeroController.h"

class CNullHeroController final : public IHeroController
{
  public:
    int GetIndex() override { return 0; }
    BOOL Run(IActor*, intptr_t, intptr_t) override { return FALSE; }
};

IHeroController* GetNullHeroController();
