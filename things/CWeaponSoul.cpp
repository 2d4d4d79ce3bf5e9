/*
 * Keeps the soul's working numbers in step with the context held by CEquipment. On a set,
 * CEquipment takes the bytes first and the numbers are then copied out of it within their limits;
 * on a get, they are copied back before CEquipment writes. Attributes come from the config entry
 * for the goods id and current level, so a new level can change them.
 */
#include "things/CWeaponSoul.h"
#include "include/config/IConfigManager.h"
#include "include/config/SWEAPON_SOUL.h"
#include "common/TraceFormat.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

namespace {
const int kExpCeiling = 30000;
}

void CWeaponSoul::SyncFromContext()
{
    // The cast to int comes before the clamp: a stored 0xFFFFFFFF becomes -1 and then level 0,
    // while 50 becomes 39.
    m_nLevel = Clamp(static_cast<int>(m_Context.dwEquipLevel), 0, GetMaxLevel());
    m_nExpLimit = Clamp(static_cast<int>(m_Context.dwMaxValue), -1, kExpCeiling);
    // Uses the limit set on the line before, so the order matters: a limit of 500 cuts 700 to 500.
    // With a limit of -1, a value of 0 or more becomes -1.
    m_nExp = Clamp(static_cast<int>(m_Context.dwCurValue), 0, m_nExpLimit);
    m_nSoulParam = static_cast<int>(m_Context.Head.dwNumber);
}

void CWeaponSoul::SyncToContext()
{
    m_Context.dwEquipLevel = static_cast<DWORD>(Clamp(m_nLevel, 0, GetMaxLevel()));
    m_Context.dwMaxValue = static_cast<DWORD>(Clamp(m_nExpLimit, -1, kExpCeiling));
    m_Context.dwCurValue = static_cast<DWORD>(Clamp(m_nExp, 0, GetMaxExp()));
    m_Context.Head.dwNumber = static_cast<DWORD>(m_nSoulParam);
}

BOOL CWeaponSoul::OnSetPrivateContext(const void* context, int length)
{
    if (!CEquipment::OnSetPrivateContext(context, length))
        return FALSE;
    SyncFromContext();
    return TRUE;
}

BOOL CWeaponSoul::OnSetPublicContext(const void* context, int length)
{
    if (!CEquipment::OnSetPublicContext(context, length))
        return FALSE;
    SyncFromContext();
    return TRUE;
}

BOOL CWeaponSoul::OnGetPrivateContext(void* buffer, int* length)
{
    SyncToContext();
    return CEquipment::OnGetPrivateContext(buffer, length);
}

BOOL CWeaponSoul::OnGetPublicContext(void* buffer, int* length)
{
    SyncToContext();
    return CEquipment::OnGetPublicContext(buffer, length);
}

int CWeaponSoul::GetPropNum(DWORD id)
{
    return UnwornPropNum(id, "CWeaponSoul");
}

SWEAPON_SOUL_LEVEL* CWeaponSoul::LevelEntry()
{
    IConfigManager* config = g_pThingFacade ? g_pThingFacade->GetConfigManager() : nullptr;
    return config ? config->GetWeaponSoulLevel(static_cast<int>(GetGoodsID()), GetLevel()) : nullptr;
}

int CWeaponSoul::GetAttribute(int type)
{
    // Without an entry every type gives 0, even 6, 7 and 8, whose results don't come from the
    // entry.
    SWEAPON_SOUL_LEVEL* entry = LevelEntry();
    if (!entry)
        return 0;
    switch (type)
    {
    case 1:
    case 2:
    case 3:
    case 4:
        // Types 1 to 4 map to nValues[0] to nValues[3].
        return entry->nValues[type - 1];
    case 6:
    case 7:
        return 5;
    case 8:
        return GetMaxLevel();
    default:
        return 0;
    }
}
