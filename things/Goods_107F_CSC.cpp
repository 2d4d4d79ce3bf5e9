// 0x107F: the server changes the metasoul a goods holds: one property, or its
// whole context (possibly taken from the goods that held it before).
#include "things/CreatureCSCListeners.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "include/things/IGoods.h"
#include "include/things/IMetasoul.h"
#include "things/CMetasoulManager.h"
#include "things/CThingFacade.h"
#include "things/CreatureEvents.h"
#include "things/CreatureMessages.h"
#include "things/ThingGlobals.h"

namespace {
enum : int
{
    METASOUL_PROPERTY = 1,
    METASOUL_CONTEXT = 3,
};

// Four ints: the kind at 0, the metasoul id at 4, the property index at 8 and the new value at 12.
// Longer payloads are accepted too.
const int kPropertyLength = 16;
const int kContextLength = 54;
const char kTipFeigned[] = "您的元神栏上有处于假死状态的元神，无法获得经验。";
const char kTipVitality[] = "您的元神栏上有元神将会因为元气的过量减少而导致其获得的经验衰减，请补充元气。";

// The hero's metasoul column hears which property fell.
void TellColumn(IThing* goods, int index)
{
    IThing* hero = HeroThing();
    IEventServer* server = g_pThingFacade->GetEventServer();
    // The facade is used without a check because OnAction returns early when there is none.
    if (!hero || !server || !g_pThingFacade->IsInHeroMetasoulColumn(goods))
        return;
    BYTE property = static_cast<BYTE>(index);
    server->FireAction(&property, 1, THINGMSG_ACTION_METASOUL, EVENT_SRC_ACTOR, hero);
}

void ChangeProperty(IThing* goods, const CEventPayload& payload)
{
    int id = 0, index = 0, value = 0;
    if (payload.Length() < kPropertyLength || !payload.Read(4, &id) || !payload.Read(8, &index) ||
        !payload.Read(12, &value))
        return;
    IMetasoul* metasoul = g_MetasoulManager.Find(&id);
    if (!metasoul)
        return;
    // Each grade is compared only with its own value from before the change.
    bool vitalityTaken = false, lifeTaken = false;
    int vitality = 0, life = 0;
    if (index == 9 || index == 10)
    {
        // A zero value shows the feigned tip and leaves the grade untaken, so the comparison after
        // SetProp is skipped and the column is not told.
        if (value == 0)
            SendHeroTip(kTipFeigned);
        else
        {
            vitality = metasoul->GetVitalityGrade();
            vitalityTaken = true;
        }
    }
    else if (index == 11 || index == 12)
    {
        if (value == 0)
            SendHeroTip(kTipFeigned);
        else
        {
            life = metasoul->GetLifeGrade();
            lifeTaken = true;
        }
    }
    metasoul->SetProp(index, value);
    // If property 9 takes the vitality grade from 3 to 2, the tip is shown and the column is told;
    // if the grade stays at 3, neither happens. A fallen life grade tells the column without a
    // tip.
    if (vitalityTaken && metasoul->GetVitalityGrade() < vitality)
    {
        SendHeroTip(kTipVitality);
        TellColumn(goods, index);
    }
    else if (lifeTaken && metasoul->GetLifeGrade() < life)
        TellColumn(goods, index);
}

void ChangeContext(IThing* thing, const CEventPayload& payload)
{
    auto* goods = dynamic_cast<IGoods*>(thing);
    // The length must match exactly: 4 bytes of kind and 54 of context, 58 in all.
    if (!goods || payload.Length() != 4 + kContextLength)
        return;
    const char* context = static_cast<const char*>(payload.Data()) + 4;
    // Goods that already hold a metasoul take the new context in place, and the links between
    // goods, metasoul and manager stay as they are.
    if (IMetasoul* own = goods->GetMetasoul())
    {
        own->SetContext(context, kContextLength);
        return;
    }
    // The metasoul id is the first field of the context, so it sits right behind the kind.
    int id = 0;
    payload.Read(4, &id);
    IMetasoul* metasoul = g_MetasoulManager.Find(&id);
    if (!metasoul)
        return;
    // The former holder is found through this uid, so it is read before SetOwner names the new
    // one.
    THING_UID owner = metasoul->GetOwnerUID();
    const int none = 0;
    // Clearing the id on the former goods comes before the new goods get it, so the two do not
    // both refer to the same metasoul.
    if (auto* former = dynamic_cast<IGoods*>(g_pThingFacade->GetGoods(owner.dwLow, owner.dwHigh)))
        former->SetMetasoulID(&none);
    goods->SetMetasoulID(&id);
    THING_UID uid = thing->GetUID();
    g_MetasoulManager.SetOwner(id, uid.dwLow, uid.dwHigh);
    metasoul->SetContext(context, kContextLength);
}
} // namespace

void Goods_107F_CSC::OnAction(IEvent* event)
{
    IThing* goods = EventThing(event);
    CEventPayload payload(event);
    int kind = 0;
    if (!goods || !g_pThingFacade || !payload.Read(0, &kind))
        return;
    if (kind == METASOUL_PROPERTY)
        ChangeProperty(goods, payload);
    else if (kind == METASOUL_CONTEXT)
        ChangeContext(goods, payload);
}
