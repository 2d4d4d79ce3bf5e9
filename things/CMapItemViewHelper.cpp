/*
 * Turns named requests on a map-item view into the numbered commands of its Command method. Most
 * methods pack their arguments and go through Send, which answers 0 when there is no view; the few
 * that call another method of the view test the pointer themselves. Properties travel as a number
 * plus a pointer to the value, other commands as plain numbers or pointers cast to fit the two
 * arguments. Several calls pass the address of a local or a parameter, which is valid only until
 * the call returns.
 */
#include "things/CMapItemViewHelper.h"
#include "outside/Chartel/IMapScene.h"
#include "outside/Groundel/IMapItemView.h"
#include "common/CColor565.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

namespace {
// First argument of IMapItemView::Command. The number decides how the other two arguments are
// read, so a command and its argument packing must change together.
enum : int
{
    CMD_SET = 1,
    CMD_GET = 2,
    CMD_WALK = 3,
    CMD_SHOW_VALUE = 4,
    CMD_DIE = 5,
    CMD_PART = 7,
    CMD_NUDE_PART = 8,
    CMD_9 = 9,
    CMD_10 = 10,
    CMD_PLACE = 11,
    CMD_HP_BAR = 13,
    CMD_PART_SHOW = 16,
    CMD_SPECIAL_POSTURE = 18,
    CMD_SKILL = 21,
    CMD_SKILL_END = 22,
    CMD_SKILL_EX = 23,
    CMD_SKILL_EX_END = 24,
    CMD_25 = 25,
    CMD_TITLE = 33,
    CMD_TITLE_CLEAR = 34,
};

// Second argument of CMD_SET and CMD_GET; the third then points at the value to read or fill.
enum : int
{
    PROP_POSTURE = 1,
    PROP_POS = 2,
    PROP_NAME = 3,
    PROP_NAME_COLOR = 5,
    PROP_WEAPON_KIND = 7,
    PROP_ATTACK_SOUND = 8,
    PROP_BEHIT_SOUND = 9,
    PROP_ACTION_STATE = 11,
    PROP_RIDE = 12,
    PROP_DIRECTION = 13,
    PROP_VIP_LEVEL = 16,
    PROP_VIP_FLAG = 17,
};
} // namespace

void CMapItemViewHelper::Unpack(DWORD packed, int* xy)
{
    // The casts to short restore the sign: 0x0002FFFF gives x = -1 and y = 2, where the bare mask
    // would give x = 65535.
    xy[0] = static_cast<short>(packed & 0xFFFF);
    xy[1] = static_cast<short>(packed >> 16);
}

int CMapItemViewHelper::Send(int command, intptr_t arg, void* data)
{
    return IsValid() ? m_pView->Command(command, arg, data) : 0;
}

void CMapItemViewHelper::SetValue(int property, int value)
{
    // The address is that of this function's own copy, so callers may pass constants.
    Send(CMD_SET, property, &value);
}

void CMapItemViewHelper::SetThing(IThing* thing)
{
    if (IsValid())
        m_pView->SetThing(thing);
}

void CMapItemViewHelper::AddFlag(DWORD mask)
{
    if (IsValid())
        m_pView->AddFlag(mask);
}

void CMapItemViewHelper::RemoveFlag(DWORD mask)
{
    if (IsValid())
        m_pView->RemoveFlag(mask);
}

BOOL CMapItemViewHelper::AddToMap(DWORD packed)
{
    IMapScene* scene = g_pThingFacade ? g_pThingFacade->GetMapScene() : nullptr;
    if (!IsValid() || !scene)
        return FALSE;
    int xy[2];
    Unpack(packed, xy);
    return scene->AddItem(xy, m_pView, 0);
}

void CMapItemViewHelper::SetPosture(int posture)
{
    SetValue(PROP_POSTURE, posture);
}

void CMapItemViewHelper::GetPos(int* xy)
{
    // Cleared first because Send leaves xy untouched without a view, and the caller would read
    // uninitialised numbers.
    xy[0] = xy[1] = 0;
    Send(CMD_GET, PROP_POS, xy);
}

void CMapItemViewHelper::SetPos(DWORD packed)
{
    int xy[2];
    Unpack(packed, xy);
    Send(CMD_SET, PROP_POS, xy);
}

void CMapItemViewHelper::SetName(const char* name)
{
    Send(CMD_SET, PROP_NAME, const_cast<char*>(name));
}

void CMapItemViewHelper::SetNameColorRGB(int r, int g, int b)
{
    CColor565 colour(r, g, b);
    // Passes the address of the colour's own word, not of an int, so SetValue cannot be used here.
    Send(CMD_SET, PROP_NAME_COLOR, &colour.m_wColor);
}

void CMapItemViewHelper::SetNameColor(DWORD rgb)
{
    CColor565 colour;
    colour.SetRGB24(rgb);
    Send(CMD_SET, PROP_NAME_COLOR, &colour.m_wColor);
}

int CMapItemViewHelper::GetActionState()
{
    // Stays 0 when there is no view to fill it in.
    int state = 0;
    Send(CMD_GET, PROP_ACTION_STATE, &state);
    return state;
}

void CMapItemViewHelper::SetWeaponKind(int kind)
{
    SetValue(PROP_WEAPON_KIND, kind);
}

void CMapItemViewHelper::SetAttackSound(int id)
{
    SetValue(PROP_ATTACK_SOUND, id);
}

void CMapItemViewHelper::SetBeHitSound(int id)
{
    SetValue(PROP_BEHIT_SOUND, id);
}

void CMapItemViewHelper::SetRideID(int id)
{
    SetValue(PROP_RIDE, id);
}

void CMapItemViewHelper::SetDirection(int* direction)
{
    Send(CMD_SET, PROP_DIRECTION, direction);
}

int CMapItemViewHelper::SetVipLevel(int level)
{
    return Send(CMD_SET, PROP_VIP_LEVEL, &level);
}

void CMapItemViewHelper::SetVipFlag(int value)
{
    SetValue(PROP_VIP_FLAG, value);
}

void CMapItemViewHelper::WalkPath(const void* points, int count)
{
    // The count itself is carried in the pointer argument, not an address; going through intptr_t
    // first matches the pointer's width on 64-bit builds.
    Send(CMD_WALK, reinterpret_cast<intptr_t>(points), reinterpret_cast<void*>(static_cast<intptr_t>(count)));
}

void CMapItemViewHelper::ShowValue(const void* record)
{
    Send(CMD_SHOW_VALUE, reinterpret_cast<intptr_t>(record), nullptr);
}

void CMapItemViewHelper::PlayDie(int flag, void* pointer)
{
    Send(CMD_DIE, flag, pointer);
}

void CMapItemViewHelper::SetPart(int part, int resource)
{
    Send(CMD_PART, part, reinterpret_cast<void*>(static_cast<intptr_t>(resource)));
}

int CMapItemViewHelper::SetNudePart(int part, int resource)
{
    return Send(CMD_NUDE_PART, part, reinterpret_cast<void*>(static_cast<intptr_t>(resource)));
}

void CMapItemViewHelper::SetPartShow(int part, int resource)
{
    Send(CMD_PART_SHOW, part, reinterpret_cast<void*>(static_cast<intptr_t>(resource)));
}

void CMapItemViewHelper::Command9()
{
    Send(CMD_9, 0, nullptr);
}

void CMapItemViewHelper::Command10()
{
    Send(CMD_10, 0, nullptr);
}

void CMapItemViewHelper::PlaceAt(int x, int y)
{
    int xy[2] = {x, y};
    // Here the coordinates go by address in the integer argument, unlike SetPos, which passes them
    // as the data pointer of a property.
    Send(CMD_PLACE, reinterpret_cast<intptr_t>(xy), nullptr);
}

void CMapItemViewHelper::Command25(int x, int y)
{
    int xy[2] = {x, y};
    Send(CMD_25, reinterpret_cast<intptr_t>(xy), nullptr);
}

void CMapItemViewHelper::SetSpecialPosture()
{
    Send(CMD_SPECIAL_POSTURE, 1, nullptr);
}

void CMapItemViewHelper::SetHPBar(int current, int maximum)
{
    // Both numbers go by address, the current value in the integer argument and the maximum in the
    // data pointer.
    Send(CMD_HP_BAR, reinterpret_cast<intptr_t>(&current), &maximum);
}

void CMapItemViewHelper::PlaySkillAnimation(const void* record)
{
    Send(CMD_SKILL, reinterpret_cast<intptr_t>(record), nullptr);
}

void CMapItemViewHelper::EndSkillAnimation()
{
    Send(CMD_SKILL_END, 0, nullptr);
}

void CMapItemViewHelper::PlaySkillAnimationEx(const void* record)
{
    Send(CMD_SKILL_EX, reinterpret_cast<intptr_t>(record), nullptr);
}

void CMapItemViewHelper::EndSkillAnimationEx()
{
    Send(CMD_SKILL_EX_END, 0, nullptr);
}

void CMapItemViewHelper::SetMarkColor(DWORD rgb)
{
    if (IsValid())
        m_pView->SetMarkColor(rgb);
}

void CMapItemViewHelper::SetMarkColorRGB(int r, int g, int b)
{
    SetMarkColor(CColor565(r, g, b).ToRGB());
}

void CMapItemViewHelper::SetTitle(const char* title, void* pointer)
{
    // The clear has to come first; sent afterwards it would act on the title just set.
    Send(CMD_TITLE_CLEAR, 0, nullptr);
    Send(CMD_TITLE, reinterpret_cast<intptr_t>(title), pointer);
}
