/*
 * Applies the server's creature messages to the creature that is the event's source: movement,
 * placing, posture, skill animations, shown values and death. Most handlers check the payload,
 * then drive the map-item view through a short-lived helper, and some also change the creature's
 * dead flag or the hero's state. The box message is the exception, as it finds its target by the
 * uid in the payload. A message whose size or source does not fit is dropped without a trace.
 */
#include "things/CreatureCSCListeners.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Chartel/IMapScene.h"
#include "include/shell/IGlobal.h"
#include "include/things/IBox.h"
#include "include/things/ICreature.h"
#include "things/CMapItemViewHelper.h"
#include "things/CThingFacade.h"
#include "things/CreatureEvents.h"
#include "things/CreatureMessages.h"
#include "things/ThingGlobals.h"

#include <cstdlib>

namespace {
// The hero's normal state.
const int kHeroStateNormal = 4;
const int kActionStateSpecial = 6;
const int kPostureSpecial = 2;
// A first point farther than this from the creature is walked as given.
const int kNearTiles = 3;

// The view is fetched from the creature on every call, so no helper outlives the handler that made
// it.
CMapItemViewHelper ViewOf(ICreature* creature)
{
    return CMapItemViewHelper(creature->GetMapItemView());
}

// {i16 x, i16 y} at the payload's start.
BOOL ReadPoint(const CEventPayload& payload, int* x, int* y)
{
    // Both halves are read before either output is written, so a payload shorter than 4 bytes
    // leaves the caller's values alone. The coordinates are signed 16-bit numbers.
    short px = 0, py = 0;
    if (!payload.Read(0, &px) || !payload.Read(2, &py))
        return FALSE;
    *x = px;
    *y = py;
    return TRUE;
}

void Position(ICreature* creature, int* xy)
{
    DWORD loc = 0;
    creature->GetLoc(&loc);
    CMapItemViewHelper::Unpack(loc, xy);
}

DWORD Pack(int x, int y)
{
    // Each coordinate goes through WORD first, so a negative x cannot spread its sign bits over y:
    // x = -1 and y = 2 give 0x0002FFFF.
    return static_cast<WORD>(x) | static_cast<DWORD>(static_cast<WORD>(y)) << 16;
}

// The hero, placed anew by the server, stands again.
void HeroStands(ICreature* creature)
{
    if (IsHero(creature))
        creature->ChangeState(kHeroStateNormal, 0, 0);
}

// Shared by the two value messages, which differ only in length and offsets. The exact length
// check is what makes the unchecked reads below succeed, so the offsets passed in must fit it: in
// the 20-byte form the amount ends at 16 + 4 = 20, in the 18-byte form at 14 + 4 = 18. A negative
// secondAt means the message has no second word, and 0 is shown for it.
void ShowValue(IEvent* event, int expected, int kindAt, int secondAt, int amountAt, BOOL negate)
{
    ICreature* creature = EventCreature(event);
    CEventPayload payload(event);
    if (!creature || payload.Length() != expected)
        return;
    DWORD low = 0, high = 0;
    WORD kind = 0, second = 0;
    int amount = 0;
    payload.Read(0, &low);
    payload.Read(4, &high);
    payload.Read(kindAt, &kind);
    if (secondAt >= 0)
        payload.Read(secondAt, &second);
    payload.Read(amountAt, &amount);
    BOOL known = TRUE;
    SVALUE_VIEW_PARAM param{};
    param.dwKind = kind;
    param.dwSecond = second;
    // Negated without overflow: the smallest amount stays as it is.
    param.nAmount = negate ? static_cast<int>(0u - static_cast<unsigned>(amount)) : amount;
    // The known flag is not consulted: a value from a thing that cannot be found is still shown,
    // with no other view. PlaySkillEvent, in contrast, drops such an event.
    param.pOtherView = ViewOfThing(low, high, &known);
    ViewOf(creature).ShowValue(&param);
}
} // namespace

void Creature_1003_CSC::OnAction(IEvent* event)
{
    ICreature* creature = EventCreature(event);
    CEventPayload payload(event);
    int count = 0;
    if (!creature || payload.Length() < 8 || !payload.Read(0, &count))
        return;
    // A path holds 1 to 255 points here, and all of them must lie inside the payload: 3 points
    // need 4 + 3 * 4 = 16 bytes.
    if (count < 1 || count >= PATH_POINTS_MAX || count > (payload.Length() - 4) / 4)
        return;
    const char* points = static_cast<const char*>(payload.Data()) + 4;
    CMapItemViewHelper view = ViewOf(creature);
    short first[2] = {};
    payload.Read(4, &first[0]);
    payload.Read(6, &first[1]);
    if (count == 1)
    {
        view.PlaceAt(first[0], first[1]);
        return;
    }
    int here[2];
    Position(creature, here);
    // From (10, 10), a first point of (14, 10) is 4 tiles off and the server's points are walked
    // unchanged. With (13, 13) both differences are 3, so the creature finds its own way from
    // where it stands.
    if (abs(first[0] - here[0]) > kNearTiles || abs(first[1] - here[1]) > kNearTiles)
    {
        view.WalkPath(points, count);
        return;
    }
    short last[2] = {};
    // Only the end point matters on this branch; the points between are replaced by the path
    // found. With 3 points the last one starts at byte 4 + 4 * 2 = 12.
    payload.Read(4 + 4 * (count - 1), &last[0]);
    payload.Read(6 + 4 * (count - 1), &last[1]);
    IMapScene* scene = g_pGlobal ? g_pGlobal->m_pMapScene : nullptr;
    const void* path = nullptr;
    int found = scene ? scene->FindPath(Pack(here[0], here[1]), Pack(last[0], last[1]), &path) : 0;
    // Without a scene or a path the creature stays where it is.
    if (found > 0 && path)
        view.WalkPath(path, found);
}

void Creature_1004_CSC::OnAction(IEvent* event)
{
    ICreature* creature = EventCreature(event);
    int x = 0, y = 0;
    if (!creature || !ReadPoint(CEventPayload(event), &x, &y))
        return;
    ViewOf(creature).PlaceAt(x, y);
    creature->SetDead(FALSE);
    HeroStands(creature);
}

void Creature_1018_CSC::OnAction(IEvent* event)
{
    ICreature* creature = EventCreature(event);
    int x = 0, y = 0;
    if (!creature || !ReadPoint(CEventPayload(event), &x, &y))
        return;
    ViewOf(creature).Command25(x, y);
    HeroStands(creature);
}

void Creature_102C_CSC::OnAction(IEvent* event)
{
    ICreature* creature = EventCreature(event);
    CEventPayload payload(event);
    int posture = 0;
    if (!creature || payload.Length() != 4 || !payload.Read(0, &posture))
        return;
    CMapItemViewHelper view = ViewOf(creature);
    // Placing the creature on its own tile comes before the new posture is set, and is done only
    // when it leaves the special state. A creature that is not in that state goes straight to
    // SetPosture, where any value but 0 and 2 counts as 1.
    if (view.GetActionState() == kActionStateSpecial && posture != kPostureSpecial)
    {
        int here[2];
        Position(creature, here);
        view.PlaceAt(here[0], here[1]);
    }
    else if (posture == kPostureSpecial)
        view.SetSpecialPosture();
    if (posture != kPostureSpecial)
        view.SetPosture(posture != 0);
}

void Creature_100F_CSC::OnAction(IEvent* event)
{
    if (ICreature* creature = EventCreature(event))
        ViewOf(creature).EndSkillAnimationEx();
}

void Creature_100D_CSC::OnAction(IEvent* event)
{
    // The extra value is left out here, so the view gets 0 for it, while the local action 0x400D
    // passes it on.
    PlaySkillEvent(event, FALSE, FALSE);
}

void Creature_100E_CSC::OnAction(IEvent* event)
{
    PlaySkillEvent(event, TRUE, TRUE);
}

void Creature_1010_CSC::OnAction(IEvent* event)
{
    if (ICreature* creature = EventCreature(event))
        ViewOf(creature).EndSkillAnimation();
}

void Creature_1012_CSC::OnAction(IEvent* event)
{
    ShowValue(event, 20, 8, 14, 16, TRUE);
}

void Creature_1014_CSC::OnAction(IEvent* event)
{
    ShowValue(event, 18, 8, -1, 14, FALSE);
}

void Creature_102D_CSC::OnAction(IEvent* event)
{
    ICreature* creature = EventCreature(event);
    if (!creature)
        return;
    int length = 0;
    const void* data = event->GetData(&length);
    // The dead flag has to be set before the message, since the creature may be gone once
    // OnMessage returns.
    creature->SetDead(TRUE);
    // A monster's death releases it: nothing touches it after this.
    creature->OnMessage(THINGMSG_ACTION_DIE, data, length);
}

void Creature_1030_CSC::OnAction(IEvent* event)
{
    if (ICreature* creature = EventCreature(event))
        ViewOf(creature).Command10();
}

void Thing_103B_CSC::OnAction(IEvent* event)
{
    CEventPayload payload(event);
    DWORD low = 0, high = 0;
    // The first 8 bytes are the uid of the target and the rest is the box's own message, which may
    // be empty: a payload of exactly 8 bytes hands over length 0.
    if (payload.Length() < 8 || !payload.Read(0, &low) || !payload.Read(4, &high) || !g_pThingFacade)
        return;
    IThing* thing = g_pThingFacade->GetThing(low, high);
    // What the thing is, not what its uid says: only a loot box hears it.
    IBox* box = thing && ThingClassOf(thing) == THINGCLASS_BOX ? dynamic_cast<IBox*>(thing) : nullptr;
    if (box)
        box->OnBoxMessage(static_cast<const char*>(payload.Data()) + 8, payload.Length() - 8);
}

void Creature_1040_CSC::OnAction(IEvent* event)
{
    ICreature* creature = EventCreature(event);
    if (!creature)
        return;
    ViewOf(creature).Command9();
    creature->FireResponse(THINGMSG_ACTION_1040, nullptr, 0);
}

void Creature_1033_CSC::OnAction(IEvent* event)
{
    ICreature* creature = EventCreature(event);
    int x = 0, y = 0;
    if (!creature || !ReadPoint(CEventPayload(event), &x, &y))
        return;
    ViewOf(creature).PlaceAt(x, y);
    // Unlike 0x1004, this leaves the hero's state unchanged.
    creature->SetDead(FALSE);
}

void Creature_108C_CSC::OnAction(IEvent* event)
{
    EventCreature(event);
}
