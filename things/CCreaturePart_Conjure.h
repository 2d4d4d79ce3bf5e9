// A creature's summons (part 16, the hero, other players and monsters): the
// creature's conjure uid and the uids of its summoned creatures, as the last
// summon message 0x105E said.
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "include/things/CThingPartOf.h"
#include "include/things/IConjurePart.h"
#include "include/things/ThingPartIds.h"

#include <list>

class CCreaturePart_Conjure final : public CThingPartOf<IConjurePart>, public IActionSink
{
  public:
    // The least summon message: up to the count.
    static constexpr int kMinLength = 20;

    CCreaturePart_Conjure() : CThingPartOf(THINGPART_CONJURE) {}

    BOOL Create(IThing* master, const char* context, int length) override;
    void Release() override;

    ULONGLONG GetConjureUID() override { return m_qwConjureUID; }
    BOOL IsConjured(DWORD uidLow, DWORD uidHigh) override;
    std::list<ULONGLONG>& GetConjureList(std::list<ULONGLONG>& out) override;

    void OnAction(IEvent* event) override;

  private:
    // Release deletes the part itself.
    ~CCreaturePart_Conjure() = default;

    ULONGLONG m_qwConjureUID = ~0ULL;
    std::list<ULONGLONG> m_Summoned;
};
