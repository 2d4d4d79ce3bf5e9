/*
 * Turns a costume's fixed-size record into the equipment context and back, and answers for its
 * effects, pet and expiry. The private setter fills the context; the public one runs it first and
 * then creates the effect objects, which stay with the costume until ReleaseEffects. For a pet
 * costume the same bytes of the record hold the pet's id, and no effects are made.
 */
#include "things/CAvatar.h"
#include "include/config/IConfigManager.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "outside/Glimmar/IEffectFactory.h"
#include "common/TraceFormat.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

#include <ctime>

namespace {
const int kRecordSize = sizeof(SAVATAR_PROPERTY);
const int kPetPlace = 3;

DWORD TickNow()
{
    return GetTickCount();
}

int TimeNow()
{
    return static_cast<int>(time(nullptr));
}
} // namespace

CAvatar::Clock CAvatar::s_Clock = {TickNow, TimeNow};

CAvatar::~CAvatar()
{
    ReleaseEffects();
}

void CAvatar::ReleaseEffects()
{
    for (int i = 0; i < kEffects; ++i)
    {
        if (m_pEffects[i])
            m_pEffects[i]->Release();
        // Cleared because the public setter and the destructor both come through here; a stale
        // pointer would be released twice.
        m_pEffects[i] = nullptr;
    }
}

BOOL CAvatar::OnSetPrivateContext(const void* context, int length)
{
    SAVATAR_PROPERTY record;
    if (length != kRecordSize || !ReadGoodsBytes(context, length, 0, &record, kRecordSize))
        return FALSE;
    m_Context.Head.dwGoodsID = record.dwGoodsID;
    m_nExpireTime = record.nExpireTime;
    m_nParamA = static_cast<int>(record.dwParamA);
    m_nParamB = static_cast<int>(record.dwParamB);
    m_Context.Head.dwFlags = record.dwFlags;
    m_Context.Head.dwParam = record.dwParam;
    m_Context.dwEquipLevel = record.dwEquipLevel;
    m_Context.dwEquipParam = record.dwEquipParam;
    memcpy(m_Context.wEffectID, record.byEffects, sizeof record.byEffects);
    // Expiry times -1 and 0 mean no expiry. The remaining time is then left as it was, and
    // GetExpireState answers before reading it.
    if (m_nExpireTime != -1 && m_nExpireTime != 0)
    {
        // Both times come from the record, so the local wall clock plays no part: expiry 5000 and
        // server time 4400 leave 600 seconds.
        long long remaining = static_cast<long long>(m_nExpireTime) - record.nServerTime;
        m_nRemaining = remaining > INT32_MAX
                           ? INT32_MAX
                           : (remaining < INT32_MIN ? INT32_MIN : static_cast<int>(remaining));
        m_dwReceiptTick = s_Clock.tick();
    }
    // Must follow the goods id above, since IsPetAvatar looks the costume up by it.
    if (IsPetAvatar())
        memcpy(&m_PetID, m_Context.wEffectID, sizeof m_PetID);
    return TRUE;
}

BOOL CAvatar::OnSetPublicContext(const void* context, int length)
{
    // The result is kept, not acted on: after a refused record the effects are made again from the
    // ids already in the context, and FALSE is still returned.
    BOOL result = CAvatar::OnSetPrivateContext(context, length);
    ReleaseEffects();
    if (IsPetAvatar())
        return result;
    IEffectFactory* factory = g_pThingFacade ? g_pThingFacade->GetEffectFactory() : nullptr;
    if (!factory)
        return FALSE;
    for (int i = 0; i < kEffects; ++i)
    {
        int id = m_Context.wEffectID[i];
        // Id 0 is an empty slot. An effect that cannot be made leaves its slot null and does not
        // fail the call.
        if (id && !factory->CreateEffect(id, &m_pEffects[i]))
        {
            m_pEffects[i] = nullptr;
            goods::TraceCostumeEffectFailure(id, GetName());
        }
    }
    return result;
}

BOOL CAvatar::OnGetPrivateContext(void* buffer, int* length)
{
    if (!buffer || !length || *length < kRecordSize)
        return FALSE;
    SAVATAR_PROPERTY record = {};
    record.dwGoodsID = m_Context.Head.dwGoodsID;
    // The local clock stands in for the server time, so a costume set from this record counts from
    // now: expiry 5000 read back at 4700 leaves 300 seconds.
    record.nServerTime = s_Clock.now();
    record.nExpireTime = m_nExpireTime;
    record.dwParamA = static_cast<DWORD>(m_nParamA);
    record.dwParamB = static_cast<DWORD>(m_nParamB);
    record.dwFlags = m_Context.Head.dwFlags;
    record.dwParam = m_Context.Head.dwParam;
    record.dwEquipLevel = m_Context.dwEquipLevel;
    record.dwEquipParam = m_Context.dwEquipParam;
    memcpy(record.byEffects, m_Context.wEffectID, sizeof record.byEffects);
    WriteGoodsBytes(buffer, *length, 0, &record, kRecordSize);
    *length = kRecordSize;
    return TRUE;
}

BOOL CAvatar::OnGetPublicContext(void* buffer, int* length)
{
    return CAvatar::OnGetPrivateContext(buffer, length);
}

int CAvatar::GetPropNum(DWORD id)
{
    return UnwornPropNum(id, "CAvatar");
}

IEffect* CAvatar::GetEffect(int index)
{
    return index >= 0 && index < kEffects ? m_pEffects[index] : nullptr;
}

// Returns 1 for expired and 2 for still valid or without expiry.
int CAvatar::GetExpireState()
{
    if (m_nExpireTime == -1 || m_nExpireTime == 0)
        return 2;
    if (m_nRemaining <= 0)
        return 1;
    // Unsigned subtraction stays right when the tick counter wraps once. With 600 seconds left,
    // 599999 ms gives 599 and is still valid; 600000 ms gives 600 and has expired.
    DWORD elapsed = (s_Clock.tick() - m_dwReceiptTick) / 1000;
    return elapsed >= static_cast<DWORD>(m_nRemaining) ? 1 : 2;
}

const SGUID* CAvatar::GetPetGUID()
{
    static const SGUID kNone;
    return memcmp(&m_PetID, &kNone, sizeof kNone) == 0 ? nullptr : &m_PetID;
}

BOOL CAvatar::IsPetAvatar()
{
    IConfigManager* config = g_pThingFacade ? g_pThingFacade->GetConfigManager() : nullptr;
    if (!config)
        return FALSE;
    // GetEquipLevel is overridden to 0 in this class, so the lookup uses level 0 whatever level
    // the record carried.
    SEQUIPMENT_CONFIG* record = config->GetEquipmentConfig(static_cast<int>(GetGoodsID()), GetEquipLevel());
    return record && record->Goods.nGoodsID && record->nPlace[0] == kPetPlace;
}
