/*
 * Turns raw context bytes and configuration records into a working piece of equipment, then
 * answers property reads from the stored block. A public context drives most of the work: the
 * bytes are copied, the inscription text is refreshed, old effects are released and new ones
 * created, and last the metasoul is attached or removed. The equip check takes its limits from the
 * configuration record instead, looked up by goods id and equip level, so both must be set before
 * it is asked. The metasoul lives in a global manager and this object keeps just its id.
 */
#include "things/CEquipment.h"
#include "things/ArcherAvstarConfig.h"
#include "include/config/IConfigManager.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "outside/Glimmar/IEffectFactory.h"
#include "common/TraceFormat.h"
#include "things/CMetasoulManager.h"
#include "things/CThingFacade.h"
#include "include/things/ICreature.h"
#include "include/things/IMetasoul.h"
#include "things/ThingGlobals.h"
#include "include/things/ThingMessages.h"

#include <cstdio>

namespace {
const WORD kTipMessage = 0x403E;
const int kInscriptionSubClassWithoutEffect = 34;
const int kArcher = 5;
} // namespace

CEquipment::CEquipment()
{
    m_ClassInfo.SetEquipment();
}

CEquipment::~CEquipment()
{
    // Inside a destructor the virtual call binds to this class's version, whatever a derived class
    // overrides.
    ReleaseEffects();
}

void CEquipment::Release()
{
    // The release message goes out before the effects are released and the item leaves the world.
    // After the delete no member may be touched.
    OnMessage(THINGMSG_ACTION_RELEASE, nullptr, 0);
    ReleaseEffects();
    LeaveWorld();
    delete this;
}

void CEquipment::ReleaseEffects()
{
    goods::ReleaseEffects(m_pEffects);
    if (m_pInscriptionEffect)
        m_pInscriptionEffect->Release();
    // Release and the destructor both come through here, so the pointer is nulled to keep the
    // second pass from releasing the same effect again.
    m_pInscriptionEffect = nullptr;
}

BOOL CEquipment::CreateFromRecord()
{
    return goods::ApplyGoodsRecord(GetGoodsID(), m_szName, sizeof m_szName, &m_nSubClass);
}

// Replaces the stored block and the text copy only. Effects and metasoul stay as they are, since
// just the public context rebuilds them.
BOOL CEquipment::OnSetPrivateContext(const void* context, int length)
{
    if (!ReadGoodsBytes(context, length, 0, &m_Context, EQUIPMENT_CONTEXT_SIZE))
        return FALSE;
    KeepInscriptionText();
    return TRUE;
}

// Must follow every change to the inscription bytes, or GetInscriptionText goes on returning the
// old text.
void CEquipment::KeepInscriptionText()
{
    memcpy(m_szInscription, m_Context.Inscription.szText, 16);
    m_szInscription[16] = '\0';
}

BOOL CEquipment::OnSetPublicContext(const void* context, int length)
{
    if (!ReadGoodsBytes(context, length, 0, &m_Context, EQUIPMENT_CONTEXT_SIZE))
        return FALSE;
    KeepInscriptionText();
    // The creation below writes into the same pointers, so a repeated context would lose the
    // earlier effects if they were not released first.
    ReleaseEffects();
    IEffectFactory* factory = g_pThingFacade ? g_pThingFacade->GetEffectFactory() : nullptr;
    // FALSE here does not mean that nothing changed: the block and the text are already replaced
    // and the old effects are gone.
    if (!factory)
        return FALSE;
    goods::CreateEffects(factory, m_Context.wEffectID, m_pEffects, GetName());
    int inscription = GetInscriptionEffectID();
    // Subclass 34 gets no inscription effect even when its context names one. A failed creation is
    // only traced and the pointer reset to null, so the item stays usable and the later release
    // skips it.
    if (inscription && m_nSubClass != kInscriptionSubClassWithoutEffect &&
        !factory->CreateEffect(inscription, &m_pInscriptionEffect))
    {
        m_pInscriptionEffect = nullptr;
        goods::TraceInscriptionEffectFailure(GetName());
    }
    if (m_Context.Head.byMetasoulFlags & GOODS_METASOUL_FOLLOWS)
    {
        // A metasoul announced but not carried in full is left out.
        int offset = MetasoulOffset();
        if (length - offset < METASOUL_CONTEXT_SIZE)
            return TRUE;
        // Exactly 54 bytes are passed on, however many follow the offset, because the attach step
        // refuses any other length.
        return SetMetasoulContext(static_cast<const char*>(context) + offset, METASOUL_CONTEXT_SIZE);
    }
    // Reached only when no metasoul follows, as the branch above returns either way. The id is
    // passed by address, so it is zeroed after the removal; zero then marks an item without
    // metasoul and a repeated drop flag does nothing.
    if ((m_Context.Head.byMetasoulFlags & GOODS_METASOUL_DROP) && m_nMetasoulID)
    {
        g_MetasoulManager.Remove(&m_nMetasoulID);
        m_nMetasoulID = 0;
    }
    return TRUE;
}

BOOL CEquipment::SetMetasoulContext(const void* context, int length)
{
    return goods::AttachMetasoul(&m_nMetasoulID, m_Uid, context, length);
}

BOOL CEquipment::OnGetPublicContext(void* buffer, int* length)
{
    return goods::WriteContextWithMetasoul(buffer, length, &m_Context, EQUIPMENT_CONTEXT_SIZE,
                                           &m_Context.Head.byMetasoulFlags, MetasoulOffset(), GetMetasoul());
}

int CEquipment::GetPropNum(DWORD id)
{
    // Properties 4 and 7 go through virtual getters, so a derived class can change them by
    // overriding those; 5, 6, 9 and 10 read the block directly. An unknown id such as 8 is traced
    // and gives 0, which a caller cannot tell from a real zero.
    switch (id)
    {
    case 4:
        return GetNumber();
    case 5:
        return static_cast<int>(m_Context.dwCurValue);
    case 6:
        return static_cast<int>(m_Context.dwMaxValue);
    case 7:
        return GetEquipLevel();
    case 9:
        return m_Context.byZLGrade;
    case 10:
        return m_Context.byProp10;
    default:
        TraceFormat(&g_ThingTrace, "error : CEquipment::GetPropNum : Invalid Propertiy ID[ %d ]!",
                    static_cast<int>(id));
        return 0;
    }
}

const char* CEquipment::GetStrProp(DWORD id)
{
    if (id == 2)
        return GetName();
    if (id == 11)
    {
        // The word is worked out from property 9 at each call, so it follows the latest context. A
        // value of 2 gives 女娲, while 0 or 4 gives an empty string rather than null.
        switch (GetPropNum(9))
        {
        case 1:
            return "神农";
        case 2:
            return "女娲";
        case 3:
            return "伏羲";
        default:
            return "";
        }
    }
    TraceFormat(&g_ThingTrace, "error : CEquipment::GetStrProp : Invalid Propertiy ID[ %d ]!",
                static_cast<int>(id));
    return "";
}

void* CEquipment::QueryGoodsInterface(DWORD interfaceId)
{
    // The cast to IGoods fixes which base address goes into the void pointer, so the receiver must
    // cast it back to IGoods and to no other type.
    return interfaceId == GOODS_IFACE_EQUIPMENT ? static_cast<IGoods*>(this) : nullptr;
}

void CEquipment::GetCurMaxValue(int* cur, int* max)
{
    if (cur)
        *cur = static_cast<int>(m_Context.dwCurValue);
    if (max)
        *max = static_cast<int>(m_Context.dwMaxValue);
}

BOOL CEquipment::SetInscriptionText(const char* text)
{
    if (!text)
        return FALSE;
    char* field = m_Context.Inscription.szText;
    memset(field, 0, sizeof m_Context.Inscription.szText);
    // The field is cleared first so that no tail of a longer former text remains. The zero at
    // index 16 sets the limit: a text of 20 characters keeps its first 16.
    memcpy(field, text, strnlen(text, sizeof m_Context.Inscription.szText));
    field[16] = '\0';
    KeepInscriptionText();
    return TRUE;
}

BOOL CEquipment::SetInscription(const void* block)
{
    if (!block)
        return FALSE;
    // The block must be at least as large as the inscription structure, since no length comes with
    // it.
    memcpy(&m_Context.Inscription, block, sizeof m_Context.Inscription);
    KeepInscriptionText();
    return TRUE;
}

BOOL CEquipment::SetInscriptionFlag(BYTE value)
{
    m_Context.Inscription.byFlag = value;
    return TRUE;
}

BOOL CEquipment::SetInscriptionEffectID(int id)
{
    // Only the stored id changes. The effect object is rebuilt by OnSetPublicContext, which takes
    // the id from its own bytes.
    m_Context.Inscription.dwEffectID = static_cast<DWORD>(id);
    return TRUE;
}

SEQUIPMENT_CONFIG* CEquipment::EquipmentRecord()
{
    IConfigManager* config = g_pThingFacade ? g_pThingFacade->GetConfigManager() : nullptr;
    if (!config)
        return nullptr;
    // GetEquipLevel is virtual, so a class that reports a fixed level is looked up at that level.
    SEQUIPMENT_CONFIG* record = config->GetEquipmentConfig(static_cast<int>(GetGoodsID()), GetEquipLevel());
    return record && record->Goods.nGoodsID ? record : nullptr;
}

int CEquipment::UnwornPropNum(DWORD id, const char* className)
{
    switch (id)
    {
    case 4:
        return 1;
    case 5:
    case 6:
        return 10;
    case 7:
    case 8:
    case 9:
    case 10:
        return 0;
    default:
        TraceFormat(&g_ThingTrace, "error : %s::GetPropNum : Invalid Propertiy ID[ %d ]!", className,
                    static_cast<int>(id));
        return 0;
    }
}

void CEquipment::UnwornCurMaxValue(int* cur, int* max)
{
    if (cur)
        *cur = 10;
    if (max)
        *max = 10;
}

ICreature* CEquipment::PlayerOf(IThing* target)
{
    IThingClass* info = target->GetThingClassInfo();
    return info && info->GetThingClassID() == THINGCLASS_ACTOR ? dynamic_cast<ICreature*>(target) : nullptr;
}

BOOL CEquipment::Refuse(IThing* target, const char* format, const char* name, const char* grade)
{
    char tip[256] = {};
    // A format with a single %s leaves grade unread, which is why null can be its default. Long
    // text is cut and still terminated, and the message carries the whole 256-byte buffer, not
    // just the text.
    snprintf(tip, sizeof tip, format, name, grade);
    target->OnMessage(kTipMessage, tip, sizeof tip);
    return FALSE;
}

// The checks run in order and the first failure ends them, so a player gets one tip at most. A
// missing target or record is refused without a tip.
BOOL CEquipment::CanEquip(IThing* target, int place)
{
    if (!target)
        return FALSE;
    SEQUIPMENT_CONFIG* record = EquipmentRecord();
    if (!record)
        return FALSE;
    ICreature* player = PlayerOf(target);
    // The rules below bind players only; another kind of thing is accepted at once.
    if (!player)
        return TRUE;
    char name[33] = {};
    // The zeroed buffer must stay longer than the record's name field, so that a name filling the
    // field still ends in a zero.
    memcpy(name, record->Goods.szName, sizeof record->Goods.szName);
    if (!TestFlags(GOODS_FLAG_EQUIPPABLE))
        return Refuse(target, "%s无法装备！", name);
    if (player->GetPropNum(THINGPROP_LEVEL) < record->Goods.nLevel)
        return Refuse(target, "您等级不够，%s装备失败！", name);
    int profession = player->GetPropNum(THINGPROP_OCCUPATION);
    // Occupation 0 in the record leaves the item open to every profession.
    if (record->Goods.nOccupation != 0 && record->Goods.nOccupation != profession)
        return Refuse(target, "无法匹配职业，%s装备失败！", name);
    if (place != record->nPlace[0] && place != record->nPlace[1] && place != record->nPlace[2])
        return Refuse(target, "装备位置错误，%s装备失败！", name);
    int subclass = record->Goods.nGoodsSubClass;
    if (subclass != 16 && subclass != 17)
        return TRUE;
    if (profession == kArcher && !g_ArcherAvstarConfig.CanArcherWear(static_cast<int>(GetGoodsID())))
        return Refuse(target, "该天衣当前职业暂时无法穿戴，%s装备失败！", name);
    // The sex rule applies only when the record's first place is 0 or 2; with another first place
    // the item is accepted here.
    if (record->nPlace[0] != 0 && record->nPlace[0] != 2)
        return TRUE;
    int sex = player->GetPropNum(THINGPROP_SEX);
    // Subclass 16 needs sex 1 and subclass 17 needs sex 2, so sex 2 with subclass 16 falls through
    // to the refusal, as does any other sex value.
    if ((sex == 1 && subclass == 16) || (sex == 2 && subclass == 17))
        return TRUE;
    return Refuse(target, "装备性别错误，%s装备失败！", name);
}
