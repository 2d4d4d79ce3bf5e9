/*
 * Turns local creature events into changes of the creature's view and, for some of them, into a
 * message, a response or a hero command. Each handler resolves the event's source first and leaves
 * quietly when that is not the kind of thing it needs, then checks the payload's size before it
 * uses the bytes. The handlers hold no state: what lasts is kept by the creature and its view.
 */
#include "things/CreatureActionListeners.h"
#include "outside/Bellvar/IEvent.h"
#include "include/things/ICreature.h"
#include "include/things/IHeroState.h"
#include "things/CBufferArchive.h"
#include "things/CMapItemViewHelper.h"
#include "things/ClientMessage.h"
#include "things/CreatureEvents.h"
#include "things/CreatureMessages.h"
#include "include/things/ThingMessages.h"

namespace {
const int kMessageBuffer = 1024;
// The state byte is read only from a context of exactly the expected length, because its offset
// holds for that layout alone: byte 22 of 116 for an actor, byte 54 of 64 for a monster.
const int kActorContextLength = 116;
const int kActorStateAt = 22;
const int kMonsterContextLength = 64;
const int kMonsterStateAt = 54;
const BYTE kStateDead = 5;
const BYTE kStateSpecial = 3;
const int kPropPosture = 39;
const int kHeroCommandPosture = 2;

CMapItemViewHelper ViewOf(ICreature* creature)
{
    return CMapItemViewHelper(creature->GetMapItemView());
}
} // namespace

void Actor_4003_Action::OnAction(IEvent* event)
{
    ICreature* creature = EventCreature(event);
    CEventPayload payload(event);
    int count = 0;
    if (!creature || payload.Length() < 8 || !payload.Read(0, &count))
        return;
    // Dividing the bytes left after the count avoids multiplying an unchecked number: a 12-byte
    // payload holds (12 - 4) / 4 = 2 points, so a count of 3 is refused. A count of 0 passes and
    // is still sent.
    if (count < 0 || count > PATH_POINTS_MAX || count > (payload.Length() - 4) / 4)
        return;
    const char* points = static_cast<const char*>(payload.Data()) + 4;
    ViewOf(creature).WalkPath(points, count);
    // The server hears the move; points that do not fit the message are
    // refused by the archive (and traced), the head and the count still go.
    char buffer[kMessageBuffer];
    CBufferArchive archive(buffer, sizeof buffer);
    WriteMainActionHeadEx(archive, THINGMSG_CSC_PATH);
    archive.Write(&count, sizeof count);
    if (count > 0)
        archive.Write(points, count * 4);
    SendClientMessage(archive);
}

void Actor_400D_Action::OnAction(IEvent* event)
{
    PlaySkillEvent(event, FALSE, TRUE);
}

void Actor_400E_Action::OnAction(IEvent* event)
{
    PlaySkillEvent(event, TRUE, TRUE);
}

void Actor_400F_Action::OnAction(IEvent* event)
{
    if (ICreature* creature = EventCreature(event))
        ViewOf(creature).EndSkillAnimationEx();
}

void Actor_4010_Action::OnAction(IEvent* event)
{
    if (ICreature* creature = EventCreature(event))
        ViewOf(creature).EndSkillAnimation();
}

void Actor_402D_Action::OnAction(IEvent* event)
{
    ICreature* creature = EventCreature(event);
    if (!creature)
        return;
    ViewOf(creature).PlayDie(0, nullptr);
    creature->FireResponse(THINGMSG_ACTION_DIE, nullptr, 0);
}

void Monster_402D_Action::OnAction(IEvent* event)
{
    ICreature* creature = EventCreature(event);
    if (!creature)
        return;
    // The look and the response both need a live creature, so they must stay ahead of the release.
    ViewOf(creature).PlayDie(0, nullptr);
    creature->FireResponse(THINGMSG_ACTION_DIE, nullptr, 0);
    // The monster ends with its view: a view left on the map would keep
    // pointing at the released monster, and nothing would ever free it.
    creature->Release();
}

void Creature_4037_Action::OnAction(IEvent* event)
{
    ICreature* creature = EventCreature(event);
    if (!creature || IsHero(creature))
        return;
    CEventPayload payload(event);
    DWORD thingClass = ThingClassOf(creature);
    BYTE state = 0;
    if (thingClass == THINGCLASS_ACTOR && payload.Length() == kActorContextLength)
        payload.Read(kActorStateAt, &state);
    else if (thingClass == THINGCLASS_MONSTER && payload.Length() == kMonsterContextLength)
        payload.Read(kMonsterStateAt, &state);
    else
        return;
    CMapItemViewHelper view = ViewOf(creature);
    // A monster in this state does not stop here; it goes on to the posture property.
    if (state == kStateDead && thingClass == THINGCLASS_ACTOR)
    {
        view.PlayDie(1, nullptr);
        creature->SetDead(TRUE);
        return;
    }
    if (state == kStateSpecial)
    {
        view.SetSpecialPosture();
        return;
    }
    int posture = creature->GetPropNum(kPropPosture);
    // Posture 3 becomes 2 for a monster, while an actor's view is left as it is. For the other
    // values only zero or not matters: 0 gives 0, and 2 gives 1.
    if (posture == 3)
    {
        if (thingClass == THINGCLASS_MONSTER)
            view.SetPosture(2);
        return;
    }
    view.SetPosture(posture != 0);
}

void Actor_403E_Action::OnAction(IEvent* event)
{
    IThing* thing = EventThing(event);
    if (!thing || ThingClassOf(thing) != THINGCLASS_ACTOR)
        return;
    CEventPayload payload(event);
    char buffer[kMessageBuffer];
    CBufferArchive archive(buffer, sizeof buffer);
    // The message is a zero, the length, then the payload: a 256-byte tip makes 4 + 4 + 256 = 264
    // bytes.
    int zero = 0, length = payload.Length();
    archive.Write(&zero, sizeof zero);
    archive.Write(&length, sizeof length);
    if (length > 0)
        archive.Write(payload.Data(), length);
    thing->OnMessage(THINGMSG_CSC_TIP, buffer, archive.GetOffset());
}

void Actor_402C_Action::OnAction(IEvent* event)
{
    IThing* thing = EventThing(event);
    if (!IsHero(thing))
        return;
    auto* hero = static_cast<ICreature*>(thing);
    IHeroState* state = hero->GetState();
    if (!state || state->GetID() == HEROSTATE_DEAD)
        return;
    CEventPayload payload(event);
    // The command receives the payload's own address as a number, not a copy; an event without
    // data gives 0 and length 0.
    hero->Command(kHeroCommandPosture, reinterpret_cast<intptr_t>(payload.Data()), payload.Length());
}
