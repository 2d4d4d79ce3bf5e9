// A costume's expiry and pet binding, as IEquipment::GetAvatar hands it out.
#pragma once

#include "platform/include/windows.h"

struct SGUID;

struct IAvatar
{
    virtual int GetExpireTime() = 0;
    virtual int GetAvatarParamA() = 0;
    virtual int GetAvatarParamB() = 0;
    // 2: no limit or still valid; 1: expired.
    virtual int GetExpireState() = 0;
    // Null when the pet id is all zero.
    virtual const SGUID* GetPetGUID() = 0;
    virtual BOOL IsPetAvatar() = 0;
};
