// Controller 2: the posture message 0x102C to the server. It carries the
// head only; the posture the local action hands over is not sent.
#pragma once

#include "include/things/IHeroController.h"

constexpr WORD THINGMSG_CSC_POSTURE = 0x102C;

class CPostureHeroController final : public IHeroController
{
  public:
    int GetIndex() override { return 2; }
    // data and length: the 4-byte posture; anything else (or no hero) is 0.
    BOOL Run(IActor* hero, intptr_t data, intptr_t length) override;
};

IHeroController* GetPostureHeroController();
