// What the five hero states share: the owner, the message filter over the
// state class's own handler table (65536 entries by message id, filled once
// by the library's entry), and the handlers the tables are made of.
//
// A handler that takes a message over runs its own vote and, when it passes,
// moves the hero on; it always answers 0, so the hero fires nothing more for
// the message that reached it.
#pragma once

#include "include/things/IHeroState.h"

constexpr WORD THINGMSG_REQUEST_MOVE = 0x5003;
constexpr WORD THINGMSG_REQUEST_5006 = 0x5006;
constexpr WORD THINGMSG_CSC_DEATH = 0x102D;
constexpr WORD THINGMSG_ACTION_MOVE = 0x4003;
constexpr WORD THINGMSG_ACTION_DEATH = 0x402D;

class CHeroStateBase : public IHeroState
{
  public:
    typedef BOOL (*HANDLER)(CHeroStateBase* state, const void* data, int length);
    enum : int
    {
        HANDLER_COUNT = 0x10000,
    };

    BOOL SetOwner(IActor* hero) override;
    BOOL OnMessage(DWORD message, const void* data, int length) override;
    void OnEnter(int, int) override {}
    void OnLeave(int, int) override {}
    BOOL OnPosition(IActor*, int, int) override { return FALSE; }

    IActor* GetOwner() const { return m_pOwner; }

    // Vote 0x5003; when it passes the hero goes to state 4, then gets 0x4003.
    static BOOL MoveWithStateChange(CHeroStateBase* state, const void* data, int length);
    // Vote 0x5003; when it passes the hero gets 0x4003 in the state it is in.
    static BOOL MoveWithoutStateChange(CHeroStateBase* state, const void* data, int length);
    // Vote 0x102D; when it passes the hero goes to state 5, then gets 0x402D.
    static BOOL Death(CHeroStateBase* state, const void* data, int length);
    static BOOL Refuse(CHeroStateBase* state, const void* data, int length);

  protected:
    explicit CHeroStateBase(HANDLER* handlers) : m_pHandlers(handlers) {}
    ~CHeroStateBase() = default;
    // States 2 and 6: a position that reaches them returns the hero to the
    // normal state through controller 1.
    BOOL LeaveByController();

  private:
    HANDLER* m_pHandlers;
    IActor* m_pOwner = nullptr;
};
