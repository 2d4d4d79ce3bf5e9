// Controller 1: the hero back in the normal state, placed on its tile, and
// the stand message 0x1033 (head only) to the server.
#pragma once

#include "include/things/IHeroController.h"

constexpr WORD THINGMSG_CSC_STAND = 0x1033;

class CNormalHeroController final : public IHeroController
{
  public:
    int GetIndex() override { return 1; }
    // 0 without a hero.
    BOOL Run(IActor* hero, intptr_t a, intptr_t b) override;
};

IHeroController* GetNormalHeroController();
