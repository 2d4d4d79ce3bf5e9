/*
 * Gives the creature listeners their common ground: typed access to an event's source and payload,
 * the lookup of the hero and of views by uid, and the two larger jobs of showing a tip and playing
 * a skill. A listener usually goes from event to creature to payload and then to the view. The
 * hero and the thing facade come from globals that may be null, and the helpers answer with null,
 * 0 or FALSE in that case.
 */
#include "things/CreatureEvents.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Dextrell/ISkillManager.h"
#include "include/things/ICreature.h"
#include "things/CMapItemViewHelper.h"
#include "include/shell/IGlobal.h"
#include "include/things/IActor.h"
#include "include/things/IThingClass.h"
#include "things/CThingFacade.h"
#include "things/CreatureMessages.h"
#include "things/ThingGlobals.h"

#include <cstdio>

// Null data or a length of 0 or less leaves both members at their defaults, so a positive Length()
// also means that Data() is not null. The bytes are borrowed from the event, not copied.
CEventPayload::CEventPayload(IEvent* event)
{
    if (!event)
        return;
    int length = 0;
    const void* data = event->GetData(&length);
    if (data && length > 0)
    {
        m_pData = data;
        m_nLength = length;
    }
}

IThing* EventThing(IEvent* event)
{
    // The cast holds only if the event was fired with an IThing pointer as its source.
    return event ? static_cast<IThing*>(event->GetSource()) : nullptr;
}

ICreature* EventCreature(IEvent* event)
{
    IThing* thing = EventThing(event);
    if (!thing)
        return nullptr;
    IThingClass* info = thing->GetThingClassInfo();
    // Only creatures fire with a creature source type; the descriptor says so.
    if (!info || !info->IsCreature())
        return nullptr;
    return static_cast<ICreature*>(thing);
}

DWORD ThingClassOf(IThing* thing)
{
    IThingClass* info = thing ? thing->GetThingClassInfo() : nullptr;
    return info ? info->GetThingClassID() : 0;
}

IThing* HeroThing()
{
    return g_pGlobal && g_pGlobal->m_pHero ? static_cast<IThing*>(g_pGlobal->m_pHero) : nullptr;
}

BOOL IsHero(IThing* thing)
{
    // The null test matters when there is no hero: otherwise a null thing would equal the null
    // hero.
    return thing && thing == HeroThing();
}

IMapItemView* ViewOfThing(DWORD uidLow, DWORD uidHigh, BOOL* known)
{
    *known = TRUE;
    // Null has two meanings that known keeps apart: no target or a thing without a view (TRUE),
    // and a uid that leads to nothing (FALSE).
    if (uidLow == 0xFFFFFFFF && uidHigh == 0xFFFFFFFF)
        return nullptr;
    IThing* thing = g_pThingFacade ? g_pThingFacade->GetThing(uidLow, uidHigh) : nullptr;
    IThingClass* info = thing ? thing->GetThingClassInfo() : nullptr;
    if (!thing || !info)
    {
        *known = FALSE;
        return nullptr;
    }
    // Goods have no view; every other thing is a map thing.
    return info->GetThingClassID() == THINGCLASS_GOODS ? nullptr
                                                       : static_cast<IMapThing*>(thing)->GetMapItemView();
}

void SendHeroTip(const char* text)
{
    IThing* hero = HeroThing();
    if (!hero)
        return;
    char buffer[TIP_BUFFER_LENGTH] = {};
    snprintf(buffer, sizeof buffer, "%s", text);
    // The whole 256-byte buffer is sent whatever the text's length; longer text is cut to 255
    // bytes and a terminator.
    hero->OnMessage(THINGMSG_ACTION_TIP, buffer, sizeof buffer);
}

void PlaySkillEvent(IEvent* event, BOOL extended, BOOL withExtra)
{
    ICreature* creature = EventCreature(event);
    CEventPayload payload(event);
    SSKILL_ANIMATION in;
    if (!creature || payload.Length() != static_cast<int>(sizeof in) || !payload.Read(0, &in))
        return;
    BOOL known = TRUE;
    IMapItemView* target = ViewOfThing(in.dwTargetLow, in.dwTargetHigh, &known);
    if (!known)
        return;
    SSKILL_VIEW_PARAM param{};
    // The view gets the low 16 bits, but the skill data is looked up with the full value:
    // 0x00020005 is shown as 5.
    param.dwSkillID = in.dwSkillID & 0xFFFF;
    ISkillManager* skills = g_pThingFacade ? g_pThingFacade->GetSkillManager() : nullptr;
    param.pSkillData = skills ? skills->GetSkillData(in.dwSkillID, 16) : nullptr;
    param.dwExtra = withExtra ? in.wExtra : 0;
    param.nTargetX = in.nTargetX;
    param.nTargetY = in.nTargetY;
    param.pTargetView = target;
    CMapItemViewHelper view(creature->GetMapItemView());
    if (extended)
    {
        param.pSource = creature;
        view.PlaySkillAnimationEx(&param);
    }
    else
        view.PlaySkillAnimation(&param);
}
