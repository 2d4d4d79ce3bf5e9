// A creature's summons (part 16, the hero, other players and monsters): the
// creature's conjure uid and the uids of its summoned creatures, as the last
// summon message 0x105E said.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "include/things/IConjurePart.h"
#include "include/things/ThingPartIds.h"

#include <list>

class CCreaturePart_Conjure final : public IConjurePart, public IActionSink
{
  public:
    // The least summon message: up to the count.
    static constexpr int kMinLength = 20;

    CCreaturePart_Conjure() = default;
    CCreaturePart_Conjure(const CCreaturePart_Conjure&) = delete;
    CCreaturePart_Conjure& operator=(const CCreaturePart_Conjure&) = delete;

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;
    DWORD GetPartID() override { return THINGPART_CONJURE; }
    IThing* GetMaster() override { return m_pMaster; }
    BOOL SetContextA(const char*, int) override { return TRUE; }
    BOOL OnRelease() override { return TRUE; }
    BOOL GetContextA(char*, int* length) override { return NoContext(length); }
    BOOL GetContextB(char*, int* length) override { return NoContext(length); }
    BOOL GetContextC(char*, int* length) override { return NoContext(length); }
    int OnNotify(int, int, int) override { return 0; }
    BOOL SetContextB(const char*, int) override { return TRUE; }

    ULONGLONG GetConjureUID() override { return m_qwConjureUID; }
    BOOL IsConjured(DWORD uidLow, DWORD uidHigh) override;
    std::list<ULONGLONG>& GetConjureList(std::list<ULONGLONG>& out) override;

    void OnAction(IEvent* event) override;

  private:
    // Not virtual: Release deletes the part itself.
    ~CCreaturePart_Conjure() = default;
    static BOOL NoContext(int* length);

    ULONGLONG m_qwConjureUID = ~0ULL;
    std::list<ULONGLONG> m_Summoned;
    IThing* m_pMaster = nullptr;
};
