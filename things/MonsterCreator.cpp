// The creator of class 2: a monster from its public context, with its
// status, summon, cooldown and pet parts.
#include "outside/Condara/IStatusSystem.h"
#include "outside/Recharra/ICooldownSystem.h"
#include "common/TraceFormat.h"
#include "include/things/IThingPart.h"
#include "things/CCreaturePart_Conjure.h"
#include "things/CCreaturePart_Pet.h"
#include "things/CMonster.h"
#include "things/CThingFacade.h"
#include "things/ThingCreators.h"
#include "things/ThingGlobals.h"

#include <new>
#include <vector>

namespace {
// Ends the parts made so far and the monster; always null.
IThing* Fail(CMonster* monster, std::vector<IThingPart*>& parts, IThingPart* failed, const char* format)
{
    // The uid is copied and the name traced while the monster still exists; it is released further
    // down.
    THING_UID uid = monster->GetUID();
    TraceFormat(&g_ThingTrace, format, uid.dwLow, uid.dwHigh, monster->GetName());
    // These parts have not been added to the monster yet, so they are released one by one here,
    // before their master goes.
    for (IThingPart* part : parts)
        part->Release();
    if (failed)
        failed->Release();
    monster->Release();
    return nullptr;
}

// Allocates a part and creates it on the master. A part whose Create fails is released here, so
// the caller sees null both for that and for a failed allocation and has nothing left to hand to
// Fail.
template <class T> IThingPart* MakeOwn(IThing* master)
{
    T* part = new (std::nothrow) T;
    if (part && !part->Create(master, nullptr, 0))
    {
        part->Release();
        return nullptr;
    }
    return part;
}
} // namespace

IThing* CreateMonster(DWORD uidLow, DWORD uidHigh, const void* context, int length)
{
    CMonster* monster = new (std::nothrow) CMonster;
    if (!monster)
        return nullptr;
    monster->SetUID(uidLow, uidHigh);
    // No part exists at this point, so a failure needs only the monster released and does not go
    // through Fail.
    if (!monster->OnSetPublicContext(context, length) || !monster->Create())
    {
        monster->Release();
        return nullptr;
    }
    // Holds the finished parts until all four exist, and only then are they added to the monster.
    // If the pet part fails, for example, Fail releases the status, summon and cooldown parts and
    // then the monster.
    std::vector<IThingPart*> parts;

    IStatusSystem* status = g_pThingFacade ? g_pThingFacade->GetStatusSystem() : nullptr;
    if (!status)
        return Fail(monster, parts, nullptr, "取得状态部件系统失败！[uid = %08X%08X] [%s]");
    IThingPart* part = status->CreatePart();
    if (!part)
        return Fail(monster, parts, nullptr, "创建状态部件失败！[uid = %08X%08X] [%s]");
    part->Create(monster, nullptr, 0);
    parts.push_back(part);

    part = MakeOwn<CCreaturePart_Conjure>(monster);
    if (!part)
        return Fail(monster, parts, nullptr, "创建召唤部件失败！[uid = %08X%08X] [%s]");
    parts.push_back(part);

    // The facade is known to exist here, since the status system could not have been obtained
    // without it.
    ICooldownSystem* cooldown = g_pThingFacade->GetCooldownSystem();
    part = cooldown ? cooldown->CreatePart() : nullptr;
    if (!part)
        return Fail(monster, parts, nullptr, "创建冷却系统部件失败，[uid = %08X%08X] [%s]");
    part->Create(monster, nullptr, 0);
    parts.push_back(part);

    part = MakeOwn<CCreaturePart_Pet>(monster);
    if (!part)
        return Fail(monster, parts, nullptr, "创建宠物部件失败！[uid = %08X%08X] [%s]");
    parts.push_back(part);

    // A part the monster refuses (its id taken) would never be ended: end it here.
    for (IThingPart* made : parts)
        if (!monster->AddPart(made))
            made->Release();
    // A refused part does not fail the creation: the monster is returned without it.
    return monster;
}
