// 0x1035: the server refreshes one property of a creature (or its whole
// private context), then the view shows it anew.
#include "things/CreatureCSCListeners.h"
#include "outside/Bellvar/IEvent.h"
#include "common/TraceFormat.h"
#include "include/things/ICreature.h"
#include "include/things/IRidePart.h"
#include "include/things/ThingPartIds.h"
#include "things/CActor.h"
#include "things/CMapItemViewHelper.h"
#include "things/CreatureEvents.h"
#include "things/CreatureMessages.h"
#include "things/ThingGlobals.h"

#include <cstdio>
#include <cstring>

namespace {
// The first byte of the payload picks one of these; the layout of what follows depends on it.
enum : BYTE
{
    REFRESH_NUMBER = 1,
    REFRESH_TEXT = 2,
    REFRESH_CONTEXT = 3,
};

const int kPropCurrent = 7;
const int kPropMaximum = 8;
const int kPropPosture = 39;
const int kPropAdvanced = 60;
const int kPropDirection = 40;

void TraceLength(int length)
{
    TraceFormat(&g_ThingTrace, "Creature_BrushProData_CSC Len ERR nLen=%d \n", length);
}

// The kind's change; FALSE (traced) when the payload is too short for it.
BOOL Apply(ICreature* creature, const CEventPayload& payload, BYTE kind)
{
    const char* data = static_cast<const char*>(payload.Data());
    WORD id = 0;
    switch (kind)
    {
    case REFRESH_NUMBER: {
        int value = 0;
        // The value sits unaligned at byte 3, right after the 2-byte id, so this kind needs at
        // least 1 + 2 + 4 = 7 bytes.
        if (!payload.Read(1, &id) || !payload.Read(3, &value))
            return FALSE;
        creature->SetPropNum(id, value);
        // A player's advancement level carries its light.
        if (id == kPropAdvanced && ThingClassOf(creature) == THINGCLASS_ACTOR)
            if (auto* actor = dynamic_cast<CActor*>(creature))
                actor->RefreshSamsaraLight(FALSE);
        return TRUE;
    }
    case REFRESH_TEXT: {
        // SetPropStr gets a bare pointer into the payload, so a terminator must be found inside it
        // first. The length test comes before memchr because the subtraction is cast to an
        // unsigned size.
        if (!payload.Read(1, &id) || payload.Length() <= 3 ||
            !memchr(data + 3, '\0', static_cast<size_t>(payload.Length() - 3)))
            return FALSE;
        creature->SetPropStr(id, data + 3);
        return TRUE;
    }
    case REFRESH_CONTEXT:
        creature->OnSetPrivateContext(data + 1, payload.Length() - 1);
        return TRUE;
    // An unknown kind changes nothing but counts as applied, so the view is still refreshed and
    // the response still fires.
    default:
        return TRUE;
    }
}

bool IsRiding(ICreature* creature)
{
    // A creature without the part gives null, which the cast passes on, and so counts as not
    // riding.
    auto* ride = dynamic_cast<IRidePart*>(creature->GetPart(THINGPART_RIDE));
    return ride && ride->IsRiding();
}

void RefreshView(ICreature* creature)
{
    CMapItemViewHelper view(creature->GetMapItemView());
    int current = creature->GetPropNum(kPropCurrent);
    int maximum = creature->GetPropNum(kPropMaximum);
    // The bar's maximum is never below its current value: 120 of 100 is shown as 120 of 120, which
    // also covers a maximum that has not caught up yet.
    view.SetHPBar(current, current > maximum ? current : maximum);
    // A rider sits in the riding posture whatever its property says.
    switch (IsRiding(creature) ? -1 : creature->GetPropNum(kPropPosture))
    {
    case -1:
        view.SetPosture(2);
        break;
    case 2:
        view.SetSpecialPosture();
        break;
    case 3:
        // Posture 3 is shown as 2 for a monster and as 1 for everyone else.
        view.SetPosture(ThingClassOf(creature) == THINGCLASS_MONSTER ? 2 : 1);
        break;
    case 0:
        view.SetPosture(0);
        break;
    default:
        view.SetPosture(1);
        break;
    }
    int direction = creature->GetPropNum(kPropDirection);
    view.SetDirection(&direction);
    view.SetName(creature->GetName());
}
} // namespace

// Changes the data first and the view second, because RefreshView reads everything back from the
// creature. It redraws bar, posture, direction and name whichever property came in. The response
// fires last, so those who hear it find both up to date; a payload that is too short is traced and
// gives neither refresh nor response.
void Creature_BrushProData_CSC::OnAction(IEvent* event)
{
    ICreature* creature = EventCreature(event);
    if (!creature)
        return;
    CEventPayload payload(event);
    BYTE kind = 0;
    if (payload.Length() < 3 || !payload.Read(0, &kind))
    {
        TraceLength(payload.Length());
        return;
    }
    if (!Apply(creature, payload, kind))
    {
        TraceLength(payload.Length());
        return;
    }
    RefreshView(creature);
    creature->FireResponse(THINGMSG_CSC_PROPERTY, nullptr, 0);
}

void Creature_BrushProData_CSC::ShowExpChange(IThing* hero, int oldValue, int newValue)
{
    if (!IsHero(hero))
        return;
    // Widened before subtracting, as the difference of two ints may not fit an int: 2147483647 -
    // (-1) is 2147483648.
    long long change = static_cast<long long>(newValue) - oldValue;
    if (change == 0)
        return;
    char text[64];
    snprintf(text, sizeof text, change > 0 ? "获得经验%lld" : "失去经验%lld", change);
    SendHeroTip(text);
}
