// A value placed over a thing's map-item view: it names the view's
// properties and commands and tests the pointer before every call, so that
// code working on a thing without a view (not made yet, or gone) does
// nothing; results are then 0 and a read-out position is (0, 0).
#pragma once

#include "platform/include/windows.h"

#include <cstdint>

struct IMapItemView;
struct IThing;

class CMapItemViewHelper
{
  public:
    CMapItemViewHelper() = default;
    explicit CMapItemViewHelper(IMapItemView* view) : m_pView(view) {}

    CMapItemViewHelper& Attach(IMapItemView* view)
    {
        m_pView = view;
        return *this;
    }
    BOOL IsValid() const { return m_pView != nullptr; }

    void SetThing(IThing* thing);
    void AddFlag(DWORD mask);
    void RemoveFlag(DWORD mask);
    // Packed position: x in the low 16 bits, y in the high, both signed.
    // The facade's map scene's result; 0 without a view or a map scene.
    BOOL AddToMap(DWORD packed);
    void SetPosture(int posture);
    void GetPos(int* xy);
    void SetPos(DWORD packed);
    void SetName(const char* name);
    void SetNameColorRGB(int r, int g, int b);
    void SetNameColor(DWORD rgb);
    int GetActionState();
    void SetWeaponKind(int kind);
    void SetAttackSound(int id);
    void SetBeHitSound(int id);
    void SetRideID(int id);
    void SetDirection(int* direction);
    int SetVipLevel(int level);
    void SetVipFlag(int value);
    void WalkPath(const void* points, int count);
    void ShowValue(const void* record);
    void PlayDie(int flag, void* pointer);
    void SetPart(int part, int resource);
    int SetNudePart(int part, int resource);
    void SetPartShow(int part, int resource);
    void Command9();
    void Command10();
    void PlaceAt(int x, int y);
    void Command25(int x, int y);
    void SetSpecialPosture();
    void SetHPBar(int current, int maximum);
    void PlaySkillAnimation(const void* record);
    void EndSkillAnimation();
    void PlaySkillAnimationEx(const void* record);
    void EndSkillAnimationEx();
    void SetMarkColor(DWORD rgb);
    // Through RGB565 and back, as the view would show it.
    void SetMarkColorRGB(int r, int g, int b);
    void SetTitle(const char* title, void* pointer);

    // x and y of a packed position.
    static void Unpack(DWORD packed, int* xy);

  private:
    int Send(int command, intptr_t arg, void* data);
    void SetValue(int property, int value);

    IMapItemView* m_pView = nullptr;
};
