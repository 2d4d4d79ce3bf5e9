// The training part the creators attach to the hero and other players: the
// training part as it stands.
#pragma once

#include "things/CActorPart_Train.h"

class CActorPart_NewLimit : public CActorPart_Train
{
  public:
    CActorPart_NewLimit() = default;
    ~CActorPart_NewLimit() override = default;
};
