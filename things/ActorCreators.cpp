/*
 * Builds the hero and other players, each from a uid and a block of context data. A creator makes
 * the thing, gives it its uid and context, calls its Create, and then has MakeParts run a table of
 * steps that fills an array of parts. Only when every step has succeeded are the parts attached,
 * in the order of a second table whose numbers are indexes into the first. The maker functions
 * hide how each part is obtained, whether allocated here or handed out by a system of the facade,
 * behind one result code that also picks the text to trace.
 */
#include "things/ActorCreators.h"
#include "outside/Condara/IStatusSystem.h"
#include "outside/Craftlin/IWorkSkillSystem.h"
#include "outside/Dextrell/ISkillManager.h"
#include "outside/Fraymark/IPKSystem.h"
#include "outside/Kinfold/IClanSystem.h"
#include "outside/Recharra/ICooldownSystem.h"
#include "include/things/IThingPart.h"
#include "common/TraceFormat.h"
#include "things/CActor.h"
#include "things/CActorPartVip.h"
#include "things/CActorPart_Edumon.h"
#include "things/CActorPart_Equip.h"
#include "things/CActorPart_Metasoul.h"
#include "things/CActorPart_NewLimit.h"
#include "things/CActorPart_Pet.h"
#include "things/CActorPart_RideEx.h"
#include "things/CCreaturePart_Conjure.h"
#include "things/CCreaturePart_Pet.h"
#include "things/CHero.h"
#include "things/CHeroPart_Edumon.h"
#include "things/CHeroPart_Equip.h"
#include "things/CHeroPart_EudemonStorage.h"
#include "things/CHeroPart_Metasoul.h"
#include "things/CHeroPart_Package.h"
#include "things/CNormalHeroController.h"
#include "things/CPartFamilyMgr.h"
#include "things/CPartWarTeamMgr.h"
#include "things/CPostureHeroController.h"
#include "things/CThingFacade.h"
#include "things/PartLife.h"
#include "things/ThingCreators.h"
#include "things/ThingGlobals.h"

#include <new>

namespace {
// A part of this library: allocated, then Create (master, null, 0).
template <class T> PART_MAKE_RESULT MakeOwn(IThing* master, IThingPart** out)
{
    // A failed allocation gives null instead of throwing, and so ends as an ordinary failed step.
    T* part = new (std::nothrow) T;
    *out = part;
    // The part was already stored in *out, so when its Create fails MakeParts can still release
    // it.
    if (!part || !part->Create(master, nullptr, 0))
        return PART_NOT_MADE;
    return PART_MADE;
}

// Parts of the outside libraries, from their systems through the facade.
// The facade is there whenever a creator runs (the export made it).
template <class System>
PART_MAKE_RESULT Finish(System* system, IThingPart* part, IThing* master, bool create, IThingPart** out)
{
    // *out is left untouched here, which is why MakeParts sets its pointer to null before each
    // step.
    if (!system)
        return PART_NO_SYSTEM;
    *out = part;
    if (!part)
        return PART_NOT_MADE;
    // create is false for MakePK, whose CreatePart has already received the master, and for
    // MakeSkill.
    if (create)
        part->Create(master, nullptr, 0);
    return PART_MADE;
}

PART_MAKE_RESULT MakeCooldown(IThing* master, IThingPart** out)
{
    ICooldownSystem* system = g_pThingFacade->GetCooldownSystem();
    // The argument is evaluated before Finish can look at system, so the null check is needed here
    // as well.
    return Finish(system, system ? system->CreatePart() : nullptr, master, true, out);
}

PART_MAKE_RESULT MakeStatus(IThing* master, IThingPart** out)
{
    IStatusSystem* system = g_pThingFacade->GetStatusSystem();
    return Finish(system, system ? system->CreatePart() : nullptr, master, true, out);
}

// The player-combat library hands out a part already made for the master.
PART_MAKE_RESULT MakePK(IThing* master, IThingPart** out)
{
    IPKSystem* system = g_pThingFacade->GetPKSystem();
    return Finish(system, system ? system->CreatePart(master, nullptr, 0) : nullptr, master, false, out);
}

PART_MAKE_RESULT MakeWorkSkill(IThing* master, IThingPart** out)
{
    IWorkSkillSystem* system = g_pThingFacade->GetWorkSkillSystem();
    if (!system)
        return PART_NO_SYSTEM;
    IThingPart* part = nullptr;
    // This system reports success apart from the part it hands out, so the step does not go
    // through Finish. The part is stored in *out before both are checked, and one that comes with
    // a failure is still released.
    BOOL made = system->CreatePart(&part);
    *out = part;
    if (!made || !part)
        return PART_NOT_MADE;
    part->Create(master, nullptr, 0);
    return PART_MADE;
}

// The skill part is attached without a Create.
PART_MAKE_RESULT MakeSkill(IThing* master, IThingPart** out)
{
    ISkillManager* system = g_pThingFacade->GetSkillManager();
    return Finish(system, system ? system->CreatePart() : nullptr, master, false, out);
}

PART_MAKE_RESULT MakeClan(IThing* master, IThingPart** out)
{
    IClanSystem* system = g_pThingFacade->GetClanSystem();
    return Finish(system, system ? system->CreatePart() : nullptr, master, true, out);
}

// Both texts of a step that fails the same way with or without its system.
#define SAME_TEXT(text) text, text

// The places of the hero's steps in the order the parts are attached.
const int kHeroAttachOrder[HERO_PART_STEPS] = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 2, 3};
// Step 1, CActorPart_Edumon, is made second but attached last, as steps 2 and 3 are for the hero.
// Moving or inserting a row in the step table means renumbering here, and each index must appear
// exactly once, or a part is left unattached or attached twice.
const int kActorAttachOrder[ACTOR_PART_STEPS] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1};

// Runs the steps; on a failure traces it and releases what was made, the
// failed part included. FALSE then, and every entry of parts is null.
BOOL MakeParts(IThing* master, const SCreatorPartStep* steps, int count, IThingPart** parts, THING_UID uid,
               const char* name)
{
    for (int i = 0; i < count; ++i)
    {
        // Null at the start of each step, so that after a failure it tells whether there is a part
        // to release.
        IThingPart* part = nullptr;
        PART_MAKE_RESULT result = steps[i].make(master, &part);
        if (result == PART_MADE)
        {
            parts[i] = part;
            continue;
        }
        const char* text = result == PART_NO_SYSTEM ? steps[i].noSystemText : steps[i].notMadeText;
        // The low half comes first: a uid with low 0x1234 and high 0x20000 prints as
        // 0000123400020000. The name is passed for every text, though those without %s do not use
        // it.
        TraceFormat(&g_ThingTrace, text, uid.dwLow, uid.dwHigh, name);
        if (part)
            part->Release();
        // Goes backwards from the last part made: if step 3 fails, parts 2, 1 and 0 are released.
        // Entries from i on were never filled and are still null from the caller's initialisation.
        for (int j = i - 1; j >= 0; --j)
        {
            parts[j]->Release();
            parts[j] = nullptr;
        }
        return FALSE;
    }
    return TRUE;
}
} // namespace

// The row number is the step number that kHeroAttachOrder refers to, and the rows run in this
// order. MakeParts reads the table on each call, so a replaced maker takes effect with the next
// hero.
SCreatorPartStep g_HeroPartSteps[HERO_PART_STEPS] = {
    {MakeOwn<CHeroPart_Equip>, SAME_TEXT("创建装备栏部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CHeroPart_Package>, SAME_TEXT("创建包裹栏部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CHeroPart_Edumon>, SAME_TEXT("创建守护神部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CHeroPart_EudemonStorage>, SAME_TEXT("创建守护神部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeCooldown, SAME_TEXT("创建冷却系统部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeStatus, "取得状态模块失败，创建主角失败！[uid = %08X%08X]",
     "创建状态部件失败，创建主角失败！[uid = %08X%08X]"},
    {MakePK, "取得PK系统失败，创建主角失败！[uid = %08X%08X]",
     "创建PK部件失败，创建主角失败！[uid = %08X%08X]"},
    {MakeWorkSkill, "取得工作技能系统失败，创建主角失败！[uid = %08X%08X]",
     "创建工作技能部件失败，创建主角失败！[uid = %08X%08X]"},
    {MakeSkill, "取得技能系统失败，创建主角失败！[uid = %08X%08X]",
     "创建技能部件失败，创建主角失败！[uid = %08X%08X]"},
    {MakeClan, SAME_TEXT("创建氏族部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CCreaturePart_Conjure>, SAME_TEXT("创建召唤部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CActorPart_RideEx>, SAME_TEXT("创建骑乘部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CPartFamilyMgr>, SAME_TEXT("创建家庭部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CActorPart_NewLimit>, SAME_TEXT("创建新上限部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CActorPartVip>, SAME_TEXT("创建VIP部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CCreaturePart_Pet>, SAME_TEXT("创建宠物部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CHeroPart_Metasoul>, SAME_TEXT("创建元神栏部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CPartWarTeamMgr>, SAME_TEXT("创建战队部件失败，创建主角失败！[uid = %08X%08X]")},
};

// From step 7 on the texts are the hero's, without the name.
SCreatorPartStep g_ActorPartSteps[ACTOR_PART_STEPS] = {
    {MakeOwn<CActorPart_Equip>, SAME_TEXT("创建装备栏部件失败！[uid = %08X%08X] [%s]")},
    {MakeOwn<CActorPart_Edumon>, SAME_TEXT("创建守护神部件失败！[uid = %08X%08X] [%s]")},
    {MakeStatus, "取得状态部件系统失败！[uid = %08X%08X] [%s]", "创建状态部件失败！[uid = %08X%08X] [%s]"},
    {MakeClan, SAME_TEXT("创建氏族部件失败！[uid = %08X%08X] [%s]")},
    {MakeOwn<CCreaturePart_Conjure>, SAME_TEXT("创建召唤部件失败！[uid = %08X%08X] [%s]")},
    {MakeOwn<CActorPart_RideEx>, SAME_TEXT("创建骑乘部件失败！[uid = %08X%08X] [%s]")},
    {MakePK, "取得PK系统失败，创建主角失败！[uid = %08X%08X]",
     "创建PK部件失败，创建主角失败！[uid = %08X%08X]"},
    {MakeOwn<CPartFamilyMgr>, SAME_TEXT("创建家庭部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CActorPart_NewLimit>, SAME_TEXT("创建新上限部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CActorPartVip>, SAME_TEXT("创建VIP部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CActorPart_Pet>, SAME_TEXT("创建宠物部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CActorPart_Metasoul>, SAME_TEXT("创建元神栏部件失败，创建主角失败！[uid = %08X%08X]")},
    {MakeOwn<CPartWarTeamMgr>, SAME_TEXT("创建战队部件失败，创建主角失败！[uid = %08X%08X]")},
};

// Returns the finished hero or null; no half-built hero is handed out.
IThing* CreateHero(DWORD uidLow, DWORD uidHigh, const void* context, int length)
{
    THING_UID uid = {uidLow, uidHigh};
    // A uid of none or an empty context is refused before anything is allocated or traced.
    if (uid.IsNone() || !context || length <= 0)
        return nullptr;
    TraceFormat(&g_ThingTrace, "开始创建主角! [uid = %08X%08X]", uidLow, uidHigh);
    CHero* hero = new (std::nothrow) CHero;
    if (!hero)
        return nullptr;
    hero->SetUID(uidLow, uidHigh);
    if (!hero->OnSetPrivateContext(context, length))
    {
        TraceFormat(&g_ThingTrace, "设置主角属性失败！[uid = %08X%08X]", uidLow, uidHigh);
        // From here on each early return has to release the hero itself, because the caller
        // receives only null.
        hero->Release();
        return nullptr;
    }
    if (!hero->Create())
    {
        TraceFormat(&g_ThingTrace, "创建主角失败！[uid = %08X%08X]", uidLow, uidHigh);
        hero->Release();
        return nullptr;
    }
    // Must start out zeroed: MakeParts clears only the entries it had filled, and its promise of
    // all nulls on failure rests on this.
    IThingPart* parts[HERO_PART_STEPS] = {};
    if (!MakeParts(hero, g_HeroPartSteps, HERO_PART_STEPS, parts, uid, hero->GetName()))
    {
        // MakeParts has already released the parts, and none was attached, so only the hero is
        // left to release.
        hero->Release();
        return nullptr;
    }
    // Every part exists by now, so no part is attached to a hero that still lacks another one.
    for (int step : kHeroAttachOrder)
        AttachPart(hero, parts[step]);
    // The controllers come from getters and are not made here, so no failure path has to release
    // them.
    hero->SetController(GetNormalHeroController());
    hero->SetController(GetPostureHeroController());
    TraceFormat(&g_ThingTrace, "创建主角成功！");
    return hero;
}

// Follows the same order as CreateHero, but reads a public context, runs 13 steps, and sets no
// controller.
IThing* CreateActor(DWORD uidLow, DWORD uidHigh, const void* context, int length)
{
    THING_UID uid = {uidLow, uidHigh};
    CActor* actor = new (std::nothrow) CActor;
    if (!actor)
        return nullptr;
    actor->SetUID(uidLow, uidHigh);
    if (!actor->OnSetPublicContext(context, length))
    {
        TraceFormat(&g_ThingTrace, "设置角色属性失败! [uid = %08X%08X]", uidLow, uidHigh);
        actor->Release();
        return nullptr;
    }
    if (!actor->Create())
    {
        // The name can be traced here because the context has been read; the failure above happens
        // before that and traces the uid alone.
        TraceFormat(&g_ThingTrace, "创建角色失败! [uid = %08X%08X] [%s]", uidLow, uidHigh, actor->GetName());
        actor->Release();
        return nullptr;
    }
    IThingPart* parts[ACTOR_PART_STEPS] = {};
    if (!MakeParts(actor, g_ActorPartSteps, ACTOR_PART_STEPS, parts, uid, actor->GetName()))
    {
        actor->Release();
        return nullptr;
    }
    // Runs through 0, 2 to 12 and then 1, so the array filled in making order is read out of order
    // here.
    for (int step : kActorAttachOrder)
        AttachPart(actor, parts[step]);
    return actor;
}
