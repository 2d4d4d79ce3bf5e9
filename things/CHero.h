// The local player (class 1, private context): a player with the whole
// private block, a state machine that filters its messages and three
// controller places that its Command runs. Create publishes it in the hub
// (IGlobal::m_pHero) and as the map's hero view; Release withdraws both.
#pragma once

#include "things/CActor.h"
#include "things/CHeroStateMachine.h"

struct IHeroController;

// The tile flags that let a position on a valid tile reach the hero's state.
constexpr DWORD HERO_TILE_STATE_FLAGS = 0x2010;

class CHero final : public CActor
{
  public:
    CHero() = default;

    BOOL Create() override;

    // 661 bytes, or 581 (offsets 581-660 keep their values). The public
    // context goes the same way.
    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL Command(int index, intptr_t a, intptr_t b) override;
    BOOL OnMessage(WORD message, const void* data, int length) override;
    int Accept(IThingVisitor* visitor) override;

    int SetPropNum(int propId, int value) override;
    int GetPropNum(int propId) override;
    const char* GetPropStr(int propId) override;
    BOOL ChangeState(int stateId, int a, int b) override { return m_StateMachine.ChangeState(stateId, a, b); }
    IHeroState* GetState() override { return m_StateMachine.GetState(); }
    BOOL SetController(IHeroController* controller) override;
    void SetDead(BOOL) override {}
    BOOL IsDead() override;

    const void* GetPrivateData8() override { return m_Block + 541; }
    const void* GetPrivateData32() override { return m_Block + 549; }
    const void* GetPrivateRecords(int* count) override;
    const void* GetPrivateData104() override { return m_Block + 437; }

    void OnPosition(int ignored, const short* xy) override;

  private:
    ~CHero() override = default;
    void OnLeaving() override;

    IHeroController* m_Controllers[3] = {};
    CHeroStateMachine m_StateMachine;
};
