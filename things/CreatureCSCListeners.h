// The listeners of the server's creature messages, one class per message.
#pragma once

#include "outside/Bellvar/IActionSink.h"

struct IThing;

// Walks the creature along the server's path
class Creature_1003_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Places the creature; it lives again
class Creature_1004_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// View command 25 at a point
class Creature_1018_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// The posture the server gives
class Creature_102C_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Ends the extended skill animation
class Creature_100F_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Plays a skill animation
class Creature_100D_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Plays an extended skill animation
class Creature_100E_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Ends the skill animation
class Creature_1010_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Shows a value (amount negated)
class Creature_1012_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Shows a value
class Creature_1014_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// The creature dies
class Creature_102D_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// View command 10
class Creature_1030_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Refreshes a property and the view
class Creature_BrushProData_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
    // Shows the hero's experience change as a tip; nothing calls it.
    static void ShowExpChange(IThing* hero, int oldValue, int newValue);
};

// Hands the box message to its loot box
class Thing_103B_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// View command 9 and response 0x4040
class Creature_1040_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Places the creature; it lives again
class Creature_1033_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Updates the metasoul of a goods
class Goods_107F_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};

// Heard and left alone
class Creature_108C_CSC final : public IActionSink
{
  public:
    void OnAction(IEvent* event) override;
};
