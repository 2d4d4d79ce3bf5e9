// The world's listener for message 2 of the world: it does nothing.
#pragma once

#include "outside/Bellvar/IActionSink.h"

class CWorldActionSink : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};
