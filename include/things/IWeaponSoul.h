// A weapon soul's level and experience, as IEquipment::GetWeaponSoul hands it out.
#pragma once

struct IWeaponSoul
{
    virtual int GetLevel() = 0;
    virtual int GetMaxLevel() = 0;
    virtual int GetExp() = 0;
    virtual int GetMaxExp() = 0;
    virtual int GetSoulParam() = 0;
    virtual int GetAttribute(int type) = 0;
    virtual int SoulReserved1(int a, int b, int c) = 0;
    virtual int SoulReserved2(int a, int b, int c) = 0;
    virtual bool IsEffectTop(int index) = 0;
    virtual bool IsSaint() = 0;
};
