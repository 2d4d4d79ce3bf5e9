/*
 * Holds a metasoul's context and the effects created from it, and derives grades, level bands and
 * the equip check from its numbered properties. SetContext replaces the bytes, releases the former
 * effects and has the factory make new ones, which then serve GetEffect and FindGemByType. The
 * object owns these effects until the next context or its destructor.
 */
#include "things/CMetasoul.h"
#include "outside/Glimmar/IEffectFactory.h"
#include "things/CThingFacade.h"
#include "include/things/ICreature.h"
#include "include/things/IThingClass.h"
#include "things/ThingGlobals.h"

#include <cstdio>

namespace {
const WORD kTipMessage = 0x403E;

void SendTip(IThing* target, const char* text)
{
    // The whole buffer is sent, so it is zeroed first; snprintf cuts the text at 255 bytes and
    // terminates it.
    char tip[256] = {};
    snprintf(tip, sizeof tip, "%s", text);
    target->OnMessage(kTipMessage, tip, sizeof tip);
}

// Grade of ratio r against ascending thresholds: 0 for r of 0, i for r up to
// thresholds[i-1].
int GradeOf(int r, const int* thresholds, int count)
{
    if (r == 0)
        return 0;
    // With thresholds 2500, 5000, 7500 and 10000, a ratio of 2500 gives 1, 2501 gives 2 and
    // anything above 10000 gives 5.
    for (int i = 0; i < count; ++i)
        if (r <= thresholds[i])
            return i + 1;
    return count + 1;
}

int Ratio(int value, int limit)
{
    // In ten-thousandths: 30 of 120 gives 2500. A limit of 0 counts as full, and the product is
    // taken in 64 bits because an int overflows from a value of 214749.
    return limit == 0 ? 10000 : static_cast<int>(static_cast<long long>(value) * 10000 / limit);
}
} // namespace

CMetasoul::~CMetasoul()
{
    ReleaseEffects();
}

void CMetasoul::ReleaseEffects()
{
    // By reference, so that the null lands in the array and a second call releases nothing twice.
    for (IEffect*& effect : m_pEffects)
    {
        if (effect)
            effect->Release();
        effect = nullptr;
    }
}

BOOL CMetasoul::GetContext(void* buffer, int* length)
{
    if (!buffer || !length || *length < METASOUL_CONTEXT_SIZE)
        return FALSE;
    WriteGoodsBytes(buffer, *length, 0, &m_Context, METASOUL_CONTEXT_SIZE);
    *length = METASOUL_CONTEXT_SIZE;
    return TRUE;
}

BOOL CMetasoul::SetContext(const void* buffer, int length)
{
    if (length != METASOUL_CONTEXT_SIZE ||
        !ReadGoodsBytes(buffer, length, 0, &m_Context, METASOUL_CONTEXT_SIZE))
        return FALSE;
    // The new context is already stored at this point and stays stored even if the effects below
    // cannot be made.
    ReleaseEffects();
    IEffectFactory* factory = g_pThingFacade ? g_pThingFacade->GetEffectFactory() : nullptr;
    if (!factory)
        return FALSE;
    // An id of 0 leaves its slot empty. The first failure ends the call, and the effects made
    // before it are kept.
    for (int i = 0; i < 4; ++i)
        if (m_Context.wGemEffectID[i] &&
            (!factory->CreateEffect(m_Context.wGemEffectID[i], &m_pEffects[i]) || !m_pEffects[i]))
            return FALSE;
    if (m_Context.wExtraEffectID &&
        (!factory->CreateEffect(m_Context.wExtraEffectID, &m_pEffects[4]) || !m_pEffects[4]))
        return FALSE;
    return TRUE;
}

int CMetasoul::GetProp(int index)
{
    if (index >= 1 && index <= 7)
        return m_Context.byProp1To7[index - 1];
    if (index == 8)
        return m_Context.byProp8;
    if (index >= 9 && index <= 20)
        return m_Context.wProp9To20[index - 9];
    if (index == 21)
        return static_cast<int>(m_Context.dwProp21);
    if (index == 22)
        return static_cast<int>(m_Context.dwProp22);
    return 0;
}

int CMetasoul::SetProp(int index, int value)
{
    // Of properties 1 to 7 only 3 can be changed; unknown indexes are ignored, and the result is 0
    // either way. Values are cut to the field's width.
    if (index == 3)
        m_Context.byProp1To7[2] = static_cast<BYTE>(value);
    else if (index == 8)
        m_Context.byProp8 = static_cast<BYTE>(value);
    else if (index >= 9 && index <= 20)
        m_Context.wProp9To20[index - 9] = static_cast<WORD>(value);
    else if (index == 21)
        m_Context.dwProp21 = static_cast<DWORD>(value);
    else if (index == 22)
        m_Context.dwProp22 = static_cast<DWORD>(value);
    return 0;
}

const int* CMetasoul::GetEmptyData(int)
{
    // Static, so the returned address stays valid after the call.
    static const int kEmpty = 0;
    return &kEmpty;
}

IEffect* CMetasoul::GetEffect(int index)
{
    return index >= 0 && index < 5 ? m_pEffects[index] : nullptr;
}

int CMetasoul::GetLifeGrade()
{
    if (GetProp(8))
        return 4;
    int r = Ratio(GetProp(11), GetProp(12));
    // More than the limit is reported as -1 instead of a grade.
    if (r > 10000)
        return -1;
    static const int kLife[] = {2500, 5000, 7500, 10000};
    return GradeOf(r, kLife, 4);
}

int CMetasoul::GetVitalityGrade()
{
    if (GetProp(8))
        return 5;
    int r = Ratio(GetProp(9), GetProp(10));
    // Four thresholds give grades up to 5: a ratio of 8001 already reaches the grade that a
    // nonzero property 8 gives.
    static const int kVitality[] = {2000, 4000, 6000, 8000};
    return GradeOf(r, kVitality, 4);
}

BOOL CMetasoul::IsLevelMilestone()
{
    int level = GetProp(3);
    return level == 10 || level == 20 || level == 30 || level == 40 || level == 50;
}

int CMetasoul::GetLevelBand()
{
    int level = GetProp(3);
    if (level <= 0 || level > 50)
        return -1;
    // Subtracting 1 keeps the round levels in the lower band: 10 gives 0, 11 gives 1 and 50 gives
    // 4.
    return (level - 1) / 10;
}

int CMetasoul::FindGemByType(int type)
{
    // Compares hundreds only: type 305 matches effect values 300 to 399. The extra effect in slot
    // 4 is searched too.
    int wanted = (type & 0xFFFF) / 100;
    for (int i = 0; i < 5; ++i)
        if (m_pEffects[i] && m_pEffects[i]->GetEffectValue() / 100 == wanted)
            return i;
    return -1;
}

BOOL CMetasoul::CanEquip(IThing* target, int position)
{
    if (!target)
        return FALSE;
    IThingClass* info = target->GetThingClassInfo();
    if (!info || info->GetThingClassID() != THINGCLASS_ACTOR)
        return TRUE;
    // The descriptor said player; still only a creature answers properties.
    auto* creature = dynamic_cast<ICreature*>(target);
    if (!creature)
        return TRUE;
    // Level 10 with an advanced value of 2 counts as 13, enough for a property 4 of up to 13.
    if (creature->GetPropNum(THINGPROP_LEVEL) + 1 + creature->GetPropNum(THINGPROP_ADVANCED) < GetProp(4))
    {
        SendTip(target, "您等级不够，元神装备失败！");
        return FALSE;
    }
    int kind = GetProp(1);
    // Kind 1 fits positions 8 to 11 and kind 2 positions 0 to 7; other kinds are not bound to a
    // position.
    if ((kind == 1 && (position < 8 || position > 11)) || (kind == 2 && (position < 0 || position > 7)))
    {
        SendTip(target, "装备位置错误，元神装备失败！");
        return FALSE;
    }
    return TRUE;
}
