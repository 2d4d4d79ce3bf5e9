/*
 * Adds a 10-byte block of bonuses to the plain weapon soul, stored right behind the 85 bytes of
 * equipment context. Both context setters let the base class take its part first and then read the
 * block; the getter writes it back in the same place. Attributes combine the block with the
 * configured entry for the current level, and without that entry they are all 0, the maximum level
 * included.
 */
#include "things/CSaintWeaponSoul.h"
#include "include/config/IConfigManager.h"
#include "include/config/SWEAPON_SOUL.h"
#include "outside/Glimmar/IEffectFactory.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

BOOL CSaintWeaponSoul::TakeBlock(const void* context, int length)
{
    if (!context || length < kContextSize)
        return FALSE;
    return ReadGoodsBytes(context, length, EQUIPMENT_CONTEXT_SIZE, &m_Block, sizeof m_Block);
}

BOOL CSaintWeaponSoul::OnSetPrivateContext(const void* context, int length)
{
    CWeaponSoul::OnSetPrivateContext(context, length);
    return TakeBlock(context, length);
}

BOOL CSaintWeaponSoul::OnSetPublicContext(const void* context, int length)
{
    CWeaponSoul::OnSetPublicContext(context, length);
    return TakeBlock(context, length);
}

BOOL CSaintWeaponSoul::OnGetPublicContext(void* buffer, int* length)
{
    if (!buffer || !length || *length < kContextSize)
        return FALSE;
    // The base call receives length and may change it, so the buffer's real size is kept for
    // writing the block.
    int capacity = *length;
    if (!CWeaponSoul::OnGetPublicContext(buffer, length))
        return FALSE;
    WriteGoodsBytes(buffer, capacity, EQUIPMENT_CONTEXT_SIZE, &m_Block, sizeof m_Block);
    // Reports at least 95 bytes, but keeps a larger length set by the base class.
    if (*length < kContextSize)
        *length = kContextSize;
    return TRUE;
}

int CSaintWeaponSoul::GetAttribute(int type)
{
    SWEAPON_SOUL_LEVEL* entry = LevelEntry();
    if (!entry)
        return 0;
    switch (type)
    {
    case 1:
    case 2:
    case 3:
    case 4:
        // Types 1 to 4 use array places 0 to 3.
        return m_Block.wBonus[type - 1] + entry->nValues[type - 1];
    case 5:
        // Level 4 with a level base of 2 gives 4 + 1 - 2 = 3.
        return GetLevel() + 1 - m_Block.byLevelBase;
    case 6:
        return m_Block.byAttribute6;
    case 7:
        return entry->nColumn3;
    case 8:
        return entry->nColumn2;
    default:
        return 0;
    }
}

bool CSaintWeaponSoul::IsEffectTop(int index)
{
    IEffect* effect = GetEffect(index);
    IConfigManager* config = g_pThingFacade ? g_pThingFacade->GetConfigManager() : nullptr;
    if (!effect || !config)
        return false;
    SWEAPON_SOUL_EFFECT_INDEX* place = config->GetWeaponSoulEffect(effect->GetEffectValue());
    // The top effect is the last in its row: place 5 of 5 is, place 4 of 5 is not.
    return place && place->nPosition == place->nCount;
}
