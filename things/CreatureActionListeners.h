// The listeners of the local creature actions, one class per action.
#pragma once

#include "outside/Bellvar/IActionSink.h"

// The hero's accepted move: walk, and tell the server
class Actor_4003_Action final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Plays a skill animation
class Actor_400D_Action final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Plays an extended skill animation
class Actor_400E_Action final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Ends the extended skill animation
class Actor_400F_Action final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Ends the skill animation
class Actor_4010_Action final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// The hero's posture command, unless dead
class Actor_402C_Action final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// A player's death look and response
class Actor_402D_Action final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// A monster's death: look, response, release
class Monster_402D_Action final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// The look at creation
class Creature_4037_Action final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Wraps a player's tip into 0x103E
class Actor_403E_Action final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};
