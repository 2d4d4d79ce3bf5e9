/*
 * Turns a goods context into a live goods thing. CreateGoods reads the goods id from the front of
 * the context, looks up its configuration record and lets the record's class and subclass choose
 * the concrete type, with CreateEquipmentOf making the finer choice for equipment. Every choice
 * ends in Build, which takes each type through the same sequence of uid, context and creation
 * step. The caller gets either an item that passed all of it or null.
 */
#include "things/GoodsCreators.h"
#include "include/config/IConfigManager.h"
#include "include/config/SGOODS_CONFIG.h"
#include "things/CAvatar.h"
#include "things/CEquipment.h"
#include "things/CEudemonSkill.h"
#include "things/CGradedEquipment.h"
#include "things/CMedicamentSub11.h"
#include "things/CMedicamentSub14.h"
#include "things/CSaintWeaponSoul.h"
#include "things/CThingFacade.h"
#include "things/CValuables.h"
#include "things/CWarrant.h"
#include "things/CWeaponSoul.h"
#include "things/ThingGlobals.h"

namespace {
enum ContextOp
{
    PRIVATE_OP,
    PUBLIC_OP,
};

// uid, context, creation step; the item is released again on any failure.
template <class T, class Step>
IThing* Build(T* item, ContextOp op, DWORD uidLow, DWORD uidHigh, const void* context, int length, Step step)
{
    item->SetUID(uidLow, uidHigh);
    BOOL taken = op == PRIVATE_OP ? item->OnSetPrivateContext(context, length)
                                  : item->OnSetPublicContext(context, length);
    // The short circuit keeps the creation step from running on an item that refused its context.
    if (taken && step(item))
        return static_cast<IThing*>(item);
    item->Release();
    return nullptr;
}

template <class T>
IThing* BuildPlain(T* item, ContextOp op, DWORD uidLow, DWORD uidHigh, const void* context, int length)
{
    return Build(item, op, uidLow, uidHigh, context, length, [](T* t) { return t->CreateFromRecord(); });
}

IThing* CreateEquipmentOf(int subclass, ContextOp op, DWORD low, DWORD high, const void* context, int length)
{
    if (subclass == 15)
        return BuildPlain(new CWeaponSoul, op, low, high, context, length);
    if (subclass == 16 || subclass == 17)
        return BuildPlain(new CAvatar, op, low, high, context, length);
    // These five subclasses finish with CreateGraded, which BuildPlain would not call: it runs
    // CreateFromRecord.
    if (subclass >= 18 && subclass <= 22)
        return Build(new CGradedEquipment, op, low, high, context, length,
                     [](CGradedEquipment* t) { return t->CreateGraded(); });
    if (subclass == 23)
        return BuildPlain(new CSaintWeaponSoul, op, low, high, context, length);
    // PRIVATE_OP is fixed here whatever the caller asked for, so these two subclasses take even a
    // public request through OnSetPrivateContext.
    if (subclass == 24 || subclass == 25)
        return BuildPlain(new CEudemonSkill, PRIVATE_OP, low, high, context, length);
    // Any other subclass, 14 or 26 for example, becomes plain equipment.
    return BuildPlain(new CEquipment, op, low, high, context, length);
}
} // namespace

IThing* CreateGoods(bool privateContext, DWORD uidLow, DWORD uidHigh, const void* context, int length)
{
    DWORD goodsId = 0;
    // The full 17-byte head is required although only its first 4 bytes are read here, so a
    // 16-byte context is refused before anything is allocated.
    if (length < GOODS_HEAD_SIZE || !ReadGoodsBytes(context, length, 0, &goodsId, sizeof goodsId))
        return nullptr;
    IConfigManager* config = g_pThingFacade ? g_pThingFacade->GetConfigManager() : nullptr;
    SGOODS_CONFIG* record = config ? config->GetGoodsConfig(static_cast<int>(goodsId)) : nullptr;
    if (!record)
        return nullptr;
    ContextOp op = privateContext ? PRIVATE_OP : PUBLIC_OP;
    int subclass = record->nGoodsSubClass;
    switch (record->nGoodsClass)
    {
    case GOODS_CLASS_EQUIPMENT:
        return CreateEquipmentOf(subclass, op, uidLow, uidHigh, context, length);
    case GOODS_CLASS_MEDICAMENT:
        if (subclass == 11)
            return BuildPlain(new CMedicamentSub11, op, uidLow, uidHigh, context, length);
        if (subclass == 14)
            return BuildPlain(new CMedicamentSub14, op, uidLow, uidHigh, context, length);
        return BuildPlain(new CMedicament, op, uidLow, uidHigh, context, length);
    case GOODS_CLASS_WARRANT:
        return BuildPlain(new CWarrant, op, uidLow, uidHigh, context, length);
    case GOODS_CLASS_VALUABLES:
        return BuildPlain(new CValuables, op, uidLow, uidHigh, context, length);
    default:
        return nullptr;
    }
}
